// The custom export: the runs ticked in its pane written as an analysis file of their own and
// offered to share.
#include <QCheckBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "app/helpers/share_copies.h"
#include "core/log.h"
#include "splittaker/saves/save_context.h"
#include "splittaker/setup/control_makers.h"
#include "splittaker/split_file.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/table_cells.h"

namespace gt::splittaker {

// Lets the coach tick runs in a pane and writes the session's custom export to an analysis file
// that is then offered for sharing. The ticks live in the session's customExport rows, not in the
// table: check boxes write through to them, and the table is refilled from them each time the pane
// opens. The pane takes the place of eight others, whose hidden states are remembered in
// restViewsStates_ until it closes.
QWidget* SplitSaves::buildCustomExportPane(QWidget* stack) {
    vc_.customExportV = pane(stack, "customExportV");
    auto* exp = new QVBoxLayout(vc_.customExportV);
    vc_.customExportTV = new QTableWidget(0, 3, vc_.customExportV);
    vc_.customExportTV->setObjectName(QStringLiteral("customExportTV"));
    vc_.customExportTV->setHorizontalHeaderLabels({QString(), QStringLiteral("Pos"), QStringLiteral("Name")});
    vc_.customExportTV->horizontalHeader()->setStretchLastSection(true);
    vc_.customExportTV->setSelectionMode(QAbstractItemView::NoSelection);
    auto* share = new QPushButton(QStringLiteral("Export selected runs"), vc_.customExportV);
    share->setObjectName(QStringLiteral("airdropCustomExportB"));
    exp->addWidget(vc_.customExportTV, 1);
    exp->addWidget(share);
    QObject::connect(share, &QPushButton::clicked, &vc_, [this] { exportCustomSelection(); });
    return vc_.customExportV;
}

void SplitSaves::toggleCustomExportPane() {
    // States are saved and restored by position, so the order of this list must be the same for
    // hiding and for restoring. The 8 in the loop below is its length.
    QWidget* rest[] = {vc_.sectioncommentsV,   vc_.pendetailsV, vc_.fixcamerasV,       vc_.teamradioV,
                       vc_.resultsOfInterestV, vc_.strategyV,   vc_.microsplitsGroupV, vc_.upstreamGroupV};
    if (!vc_.customExportV->isHidden()) {
        vc_.customExportV->hide();
        for (std::size_t i = 0; i < 8 && i < restViewsStates_.size(); ++i)
            rest[i]->setHidden(restViewsStates_[i]);
        return;
    }
    // Cleared first, or states from an earlier opening would come before the new ones and be
    // restored in their place.
    restViewsStates_.clear();
    // All states are read before any pane is hidden. isHidden gives a widget's own flag, so a pane
    // isn't recorded as hidden merely because its parent isn't on screen.
    for (QWidget* w : rest) restViewsStates_.push_back(w->isHidden());
    for (QWidget* w : rest) w->hide();
    vc_.customExportV->show();
    reloadCustomExportTable();
}

void SplitSaves::exportCustomSelection() {
    if (!vc_.gates().checkGates()) return;
    // Made at the first export and kept in the member, so later exports write to the same folder.
    if (!exportDir_) exportDir_ = makeShareFolder();
    if (!exportDir_->isValid()) {
        showFailure(QStringLiteral("The export folder could not be made."), exportDir_->errorString());
        return;
    }
    const std::string firstPhase =
        vc_.session().athletesdata.empty() ? std::string() : vc_.session().athletesdata.front().phase;
    // Before the session has a file the export takes the name the file would get.
    const QString name =
        vc_.session().splitsfile
            ? QFileInfo(*vc_.session().splitsfile).fileName()
            : QFileInfo(renamedSplitsFile(QStringLiteral("/x"), vc_.session().category, firstPhase))
                  .fileName();
    const QString path = exportDir_->filePath(name);
    const auto record = customExportRecord(vc_.session(), vc_.setup().sessionHeader(), nowSince2001());
    // A failed write ends here, so no file is offered that wasn't written.
    if (!writeAnalysisFile(path, record, true)) return;
    offerSharedCopy(path, SharedCopyLasts::untilWindowCloses);
}

void SplitSaves::reloadCustomExportTable() {
    vc_.customExportTV->setRowCount(static_cast<int>(vc_.session().customExport.size()));
    for (int row = 0; row < vc_.customExportTV->rowCount(); ++row) {
        const auto& r = vc_.session().customExport[static_cast<std::size_t>(row)];
        // Made without a parent because setCellWidget hands it to the table.
        auto* check = new QCheckBox;
        // Set before the signal is connected, so filling the table doesn't trigger the handler.
        check->setChecked(r.checked);
        QObject::connect(check, &QCheckBox::toggled, &vc_, [this, row](bool on) {
            // The handler keeps only a row number, and the list may have become shorter since the
            // table was filled, so the index is checked again.
            if (static_cast<std::size_t>(row) < vc_.session().customExport.size())
                vc_.session().customExport[static_cast<std::size_t>(row)].checked = on;
            listCheckedExportRows();
        });
        vc_.customExportTV->setCellWidget(row, 0, check);
        vc_.customExportTV->setCellWidget(row, 1, textCell(QString::number(r.pos)));
        vc_.customExportTV->setCellWidget(row, 2, textCell(q(r.name)));
    }
}

// Writes the names of the ticked runs to the log after each change of a tick; it alters nothing.
void SplitSaves::listCheckedExportRows() {
    for (const auto& row : vc_.session().customExport)
        if (row.checked) gt::log(QString::fromStdString(row.name) + QStringLiteral(" yes"));
}

}  // namespace gt::splittaker
