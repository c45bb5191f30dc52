// The runs table: one row a stored run, its name button choosing the run for change or removal.
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "core/log.h"
#include "splittaker/record_text.h"
#include "splittaker/split_values.h"
#include "splittaker/splittakerVC.h"
#include "splittaker/table_cells.h"

namespace gt::splittaker {

namespace {}  // namespace

// Rebuilds the runs table from the session on every call and lets a click on a run's name choose
// that run or let it go. The choice lives in the session's selectedAthlete, where -1 means none;
// the table only reflects it, so chooseRun sets it before reloading. Columns are name, phase, one
// for each split, then total. Widths are gathered while the cells are filled and applied at the
// end.
void SplitResults::reloadRunsTable() {
    const int splits = static_cast<int>(vc_.session().totalsplits);
    vc_.splitsTV->clear();
    // The three extra columns are name, phase and total. With 7 splits there are 10 columns: split
    // n stands in column n + 1, so splits fill 2 to 8 and the total is column 9.
    vc_.splitsTV->setColumnCount(splits + 3);
    QStringList headers{QStringLiteral("Name"), QStringLiteral("Phase")};
    // A split without a stored title gets a numbered one, so there are as many headers as columns.
    for (int n = 1; n <= splits; ++n)
        headers << (static_cast<std::size_t>(n - 1) < vc_.session().splitTitles.size()
                        ? q(vc_.session().splitTitles[n - 1])
                        : QStringLiteral("Split %1").arg(n));
    headers << QStringLiteral("Total");
    vc_.splitsTV->setHorizontalHeaderLabels(headers);
    // A final's ten runs are seen under the titles at the window's least height.
    vc_.splitsTV->setMinimumHeight(vc_.splitsTV->horizontalHeader()->sizeHint().height() +
                                   2 * vc_.splitsTV->frameWidth() +
                                   10 * vc_.splitsTV->verticalHeader()->defaultSectionSize());
    // Every column as wide as its widest text, the name's up to a start list's longest: a
    // seven-split course shows its Total without scrolling.
    const QFontMetrics fm = vc_.splitsTV->fontMetrics();
    // Room for 32 letters plus the same 14 pixels of padding that every measured text gets.
    const int nameRoom = fm.horizontalAdvance(QString(32, QLatin1Char('n'))) + 14;
    std::vector<int> widths(static_cast<std::size_t>(splits + 3), 0);
    // Widths start from the headers, so a column of short or empty cells still shows its title in
    // full.
    for (int c = 0; c < splits + 3; ++c)
        widths[static_cast<std::size_t>(c)] = fm.horizontalAdvance(headers[c]) + 14;
    auto widen = [&](int column, const QString& text) {
        auto& w = widths[static_cast<std::size_t>(column)];
        w = std::max(w, fm.horizontalAdvance(text) + 14);
    };
    vc_.splitsTV->setRowCount(static_cast<int>(vc_.session().athletesdata.size()));
    for (int row = 0; row < vc_.splitsTV->rowCount(); ++row) {
        const auto& run = vc_.session().athletesdata[static_cast<std::size_t>(row)];
        const QString whole = run.names.empty() ? QString() : q(run.names.front());
        // The padding is added for the comparison and taken off again for the eliding, so a
        // shortened name with its padding fits nameRoom. The full name stays reachable as a
        // tooltip.
        const QString shown = fm.horizontalAdvance(whole) + 14 > nameRoom
                                  ? fm.elidedText(whole, Qt::ElideRight, nameRoom - 14)
                                  : whole;
        auto* name = buttonCell(shown, vc_.session().selectedAthlete == row);
        if (shown != whole) name->setToolTip(whole);
        // Measures the shortened text; the whole name would undo the limit set by nameRoom.
        widen(0, shown);
        widen(1, q(run.phase));
        name->setObjectName(QStringLiteral("runNameB%1").arg(row));
        QObject::connect(name, &QPushButton::clicked, &vc_,
                         [this, row] { chooseRun(static_cast<std::size_t>(row)); });
        vc_.splitsTV->setCellWidget(row, 0, name);
        vc_.splitsTV->setCellWidget(row, 1, textCell(q(run.phase)));
        const auto& times = run.sectioninfo.times;
        for (int n = 1; n <= splits; ++n) {
            const auto i = static_cast<std::size_t>(n - 1);
            // A run may have fewer times than the course has splits; the missing ones become empty
            // cells, so no index runs past the end of times.
            vc_.splitsTV->setCellWidget(row, n + 1,
                                        textCell(i < times.size() ? q(twoDecimals(times[i])) : QString()));
        }
        for (int n = 1; n <= splits; ++n)
            if (static_cast<std::size_t>(n - 1) < times.size()) widen(n + 1, q(twoDecimals(times[n - 1])));
        vc_.splitsTV->setCellWidget(row, splits + 2, textCell(q(twoDecimals(run.sectioninfo.totaltime))));
        widen(splits + 2, q(twoDecimals(run.sectioninfo.totaltime)));
    }
    for (int c = 0; c < splits + 3; ++c) vc_.splitsTV->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
}

// Works as a toggle: clicking row 3 loads that run for editing, and clicking it again clears the
// run in hand. Clicking row 5 while row 3 is chosen moves straight to row 5. The captions of the
// save and reset buttons change along with the choice.
void SplitResults::chooseRun(std::size_t row) {
    if (vc_.session().selectedAthlete != -1 &&
        vc_.session().selectedAthlete == static_cast<std::int64_t>(row)) {
        vc_.session().selectedAthlete = -1;
        vc_.saveB->setText(QStringLiteral("Save"));
        vc_.resetB->setText(QStringLiteral("Reset"));
        vc_.marks().clearCurrentRun();
        // Needed in both branches, since the name button's highlight is computed only while the
        // table is built.
        reloadRunsTable();
        return;
    }
    vc_.session().selectedAthlete = static_cast<std::int64_t>(row);
    vc_.marks().loadRunForEditing(row);
    vc_.saveB->setText(QStringLiteral("Change"));
    vc_.resetB->setText(QStringLiteral("Remove"));
    reloadRunsTable();
    gt::log(QStringLiteral("%1 %2").arg(vc_.session().selectedAthlete).arg(vc_.saveB->text()));
}

}  // namespace gt::splittaker
