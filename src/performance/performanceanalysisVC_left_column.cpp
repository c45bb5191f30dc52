// The screen's left column: the athlete and race tables, the filters and the drop target for
// race files.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/column_fit.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/empty_hint.h"
#include "app/helpers/key_commands.h"
#include "app/helpers/key_event_views.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/view_helpers.h"
#include "performance/performanceanalysisVC.h"

namespace gt {

namespace {
QTableView* makeTable(const QString& name, PerformanceTableModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setObjectName(name);
    table->setModel(model);
    table->setItemDelegate(new MyRowView(table));
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Transparent through the palette: a style sheet would hand the check boxes to the style
    // sheet's drawing, which paints a ticked and an unticked race alike (a black square).
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    table->setPalette(palette);
    return table;
}
}  // namespace

void performanceanalysisVC::buildLeftColumn(QWidget* column) {
    auto* v = new QVBoxLayout(column);
    selectionOptionPUB = new QComboBox(column);
    selectionOptionPUB->setObjectName(QStringLiteral("selectionOptionPUB"));
    athleteCategorySC =
        new SegmentedControl({QStringLiteral("K1"), QStringLiteral("C1"), QStringLiteral("All")}, column);
    athleteCategorySC->setObjectName(QStringLiteral("athleteCategorySC"));
    customAthletesV = new QWidget(column);
    customAthletesV->setObjectName(QStringLiteral("customAthletesV"));
    auto* filters = new QVBoxLayout(customAthletesV);
    filters->setContentsMargins(0, 0, 0, 0);
    customAthletesCB = new QComboBox(customAthletesV);
    customAthletesCB->setObjectName(QStringLiteral("customAthletesCB"));
    customAthletesCB->setEditable(true);
    customAthletesCB->setInsertPolicy(QComboBox::NoInsert);
    customCountryPUB = new QComboBox(customAthletesV);
    customCountryPUB->setObjectName(QStringLiteral("customCountryPUB"));
    customCatPUB = new QComboBox(customAthletesV);
    customCatPUB->setObjectName(QStringLiteral("customCatPUB"));
    filters->addWidget(customAthletesCB);
    auto* pops = new QHBoxLayout;
    pops->addWidget(customCountryPUB);
    pops->addWidget(customCatPUB);
    filters->addLayout(pops);
    athletesTV = makeTable(QStringLiteral("athletesTV"), athletesModel, column);
    athletesTV->setSelectionMode(QAbstractItemView::SingleSelection);
    athletesTV->horizontalHeader()->setStretchLastSection(true);
    raceYearPUB = new QComboBox(column);
    raceYearPUB->setObjectName(QStringLiteral("raceYearPUB"));
    racesTV = makeTable(QStringLiteral("racesTV"), racesModel, column);
    racesTV->setSelectionMode(QAbstractItemView::NoSelection);
    racesTV->setColumnWidth(0, 28);
    // The year as wide as its title; the race's name takes the rest, on one line where it fits.
    racesTV->setColumnWidth(2, std::max(50, racesTV->horizontalHeader()->sectionSizeHint(2)));
    keepColumnTakingTheRoom(racesTV, 1, 100);

    v->addWidget(selectionOptionPUB);
    v->addWidget(athleteCategorySC);
    v->addWidget(customAthletesV);
    v->addWidget(athletesTV, 3);
    teamNoteL = new QLabel(column);
    teamNoteL->setObjectName(QStringLiteral("teamNoteL"));
    teamNoteL->setWordWrap(true);
    teamNoteL->hide();
    v->addWidget(teamNoteL);
    v->addWidget(raceYearPUB);
    v->addWidget(racesTV, 2);

    // Races arrive by drops on the race list; the target is its own: a drop loads on this screen.
    racesDragIV = new AnalysisDropTarget(
        this,
        [this](const AnalysisDrop& drop) {
            if (drop.folder) mainFolder = *drop.folder;
            loadRaceFiles(drop.files);
        },
        column);
    racesDragIV->setObjectName(QStringLiteral("racesDragIV"));
    racesDragIV->hide();
    racesDragIV->watch(racesTV);
    racesDragIV->watch(racesTV->viewport());
    racesHintL = addEmptyHint(racesTV, QStringLiteral("Drop race files or folders of them here"));
    racesHintL->setObjectName(QStringLiteral("racesHintL"));
    showWhileEmpty(racesHintL, racesModel);
}

}  // namespace gt
