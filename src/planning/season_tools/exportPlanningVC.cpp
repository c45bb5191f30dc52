/*
 * Shows one athlete's seasons with a tick for each and writes the ticked ones to a planning file
 * on Ctrl+E. The ticks live in toExportBs, indexed by athlete and then by season; the check boxes
 * are just a view of it, rebuilt by reloadTable, so ticks survive a switch to another athlete and
 * back. viewDidLoad must fill those lists before the first reloadTable. exportPlanning reads the
 * choice from the same lists and not from the table.
 */
#include "planning/season_tools/exportPlanningVC.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/name_popup.h"
#include "app/helpers/view_helpers.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "planning/season_tools/planning_export.h"
#include "planning/season_view.h"

namespace gt {

exportPlanningVC::exportPlanningVC(QWidget* parent) : ViewControllerBase(parent) {
    setObjectName(QStringLiteral("exportID"));
    setWindowTitle(QStringLiteral("Export planning"));
}

void exportPlanningVC::viewDidLoad() {
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    athletePUB = named(new QComboBox(this), "athletePUB");
    fitPopUpToNames(athletePUB);
    selectedAthleteExportB = named(new QCheckBox(this), "selectedAthleteExportB");
    selectedAthleteExportB->setChecked(false);
    selectedAthleteExportB->hide();  // nothing reads it
    top->addWidget(new QLabel(QStringLiteral("Athlete"), this));
    top->addWidget(athletePUB);
    top->addStretch(1);
    root->addLayout(top);
    exportTV = named(new QTableWidget(0, 2, this), "exportTV");
    exportTV->setHorizontalHeaderLabels({QStringLiteral("Season"), QStringLiteral("Export")});
    exportTV->horizontalHeaderItem(0)->setData(Qt::UserRole, QStringLiteral("yearID"));
    exportTV->horizontalHeaderItem(1)->setData(Qt::UserRole, QStringLiteral("exportID"));
    exportTV->verticalHeader()->hide();
    exportTV->setSelectionMode(QAbstractItemView::NoSelection);
    exportTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    exportTV->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    root->addWidget(exportTV);
    root->addWidget(new QLabel(QStringLiteral("Ctrl+E exports the ticked seasons"), this));
    resize(320, 300);

    const planningdatac_v6& planning = appState().curPlanning;
    for (const auto& athlete : planning.athletes) {
        athletePUB->addItem(QString::fromStdString(athlete.name));
        // One list per athlete, in the planning's order and as long as its seasons, with every
        // season ticked at first.
        toExportBs.emplace_back(athlete.year.size(), true);
    }
    // Setting the row from code doesn't fire activated, so the table is filled by the direct call
    // that follows.
    athletePUB->setCurrentIndex(selectedAthlete);
    reloadTable();
    connect(athletePUB, &QComboBox::activated, this, [this] { athletePUBA(); });
    new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleExportKey(e); });
}

void exportPlanningVC::athletePUBA() {
    reloadTable();
}

void exportPlanningVC::reloadTable() {
    // Drops the old rows together with their check boxes, whose handlers are bound to the former
    // athlete's index. With no athlete chosen the table stays empty.
    exportTV->setRowCount(0);
    const int a = athletePUB->currentIndex();
    const athletesplanning_v6* athlete = planning::athleteAt(appState().curPlanning, a);
    if (!athlete) return;
    exportTV->setRowCount(int(athlete->year.size()));
    for (int s = 0; s < int(athlete->year.size()); ++s) {
        auto* year = new QTableWidgetItem(QString::number(athlete->year[std::size_t(s)].year));
        // Enabled alone: the year can be neither selected nor edited.
        year->setFlags(Qt::ItemIsEnabled);
        year->setTextAlignment(Qt::AlignCenter);
        exportTV->setItem(s, 0, year);
        auto* tick = new QCheckBox;
        tick->setObjectName(QStringLiteral("exportCheck%1").arg(s));
        // The rows come from the planning as it is now, the ticks from lists sized when the window
        // loaded. A season beyond those lists shows unticked, and the same bounds in the handler
        // keep its toggle from writing past the end.
        tick->setChecked(std::size_t(a) < toExportBs.size() &&
                         std::size_t(s) < toExportBs[std::size_t(a)].size() &&
                         toExportBs[std::size_t(a)][std::size_t(s)]);
        // Connected after setChecked, so filling the table doesn't write back. The indexes are
        // captured by value, because the loop's s changes and the chosen athlete may too.
        connect(tick, &QCheckBox::toggled, this, [this, a, s](bool on) {
            if (std::size_t(a) < toExportBs.size() && std::size_t(s) < toExportBs[std::size_t(a)].size())
                toExportBs[std::size_t(a)][std::size_t(s)] = on;
        });
        // A cell widget is stretched over its whole cell, so the check box sits in a centring
        // layout inside a plain widget. The table takes ownership of that widget.
        auto* cell = new QWidget;
        auto* centred = new QHBoxLayout(cell);
        centred->setContentsMargins(0, 0, 0, 0);
        centred->setAlignment(Qt::AlignCenter);
        centred->addWidget(tick);
        exportTV->setCellWidget(s, 1, cell);
    }
}

bool exportPlanningVC::handleExportKey(QKeyEvent* event) {
    // Ctrl+E exactly: with Shift, Alt or Meta also down it is not the export.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_E && mods == Qt::ControlModifier) {
        exportPlanning();
        // True marks the key as handled, even if the save panel is then cancelled or the writing
        // fails.
        return true;
    }
    return false;
}

void exportPlanningVC::exportPlanning() {
    const planningdatac_v6& planning = appState().curPlanning;
    const int chosen = athletePUB->currentIndex();
    SavePanelRequest request;
    request.title = QStringLiteral("Export planning");
    request.suggestedName = QString::fromStdString(planning::exportFileStem(planning, chosen));
    request.extensions = {QStringLiteral("planning")};
    auto target = appState().dialogs().savePanel(request);
    // No path means the panel was dismissed: nothing is built or written, and no message appears.
    if (!target) return;
    // Added just where the name has no extension: "ana" becomes "ana.planning", while "ana.txt"
    // and "ana.v2" stay as typed.
    if (QFileInfo(*target).suffix().isEmpty()) *target += QStringLiteral(".planning");
    // Built after the path is known, from the chosen athlete and the tick lists. The result stays
    // in the member after the write, until the next export replaces it.
    toExportData = planning::exportedPlanning(planning, chosen, toExportBs);
    auto written = planning::writePlanningFile(chosenFile(filePathOf(*target)), *toExportData);
    // The reason goes to the log and to the user, and the return keeps the success message below
    // from following a failed write.
    if (!written) {
        log("Failed to create file");
        log(written.error().reason);
        appState().dialogs().message(QStringLiteral("The planning could not be exported."),
                                     QString::fromStdString(written.error().reason));
        return;
    }
    tellFileWritten(QStringLiteral("Planning"), *target);
}

}  // namespace gt
