// The team screen's controls: the athlete, category and season pop-ups, the race table, the
// numbers of the chosen season and the buttons, made and wired once.
#include "team/ui/myTeamVC.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/key_commands.h"
#include "app/places/places.h"
#include "core/log.h"
#include "team/phase_editor.h"
#include "team/team_selection.h"
#include "team/ui/newAthleteForMyTeamVC.h"

namespace gt {
namespace {

// The field is created without a parent; it gets one when its layout belongs to a widget. The
// object name lets it be found with findChild.
QLineEdit* field(const QString& name, int width) {
    auto* f = new QLineEdit;
    f->setObjectName(name);
    f->setFixedWidth(width);
    return f;
}

// Names are plain Latin-1 literals, while the title is a QString that may hold any text.
QPushButton* button(const char* name, const QString& title) {
    auto* b = new QPushButton(title);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

// Runs once, from the constructor, because viewDidLoad and the loaders use these widgets without
// checking for null. The screen has two columns: pop-ups, ranking, races, buttons, drop area and
// export hints on the left, the race editor on the right. Signals are connected last, when the
// widgets their handlers touch exist.
void myTeamVC::buildControls() {
    // Giving the layout this widget as parent installs it on the screen; widgets added through the
    // nested layouts then become the screen's children and are deleted with it.
    auto* root = new QHBoxLayout(this);

    auto* left = new QVBoxLayout;
    root->addLayout(left);
    auto* pickers = new QGridLayout;
    left->addLayout(pickers);
    athletesPUB = new QComboBox;
    athletesPUB->setObjectName(QStringLiteral("athletesPUB"));
    catPUB = new QComboBox;
    catPUB->setObjectName(QStringLiteral("catPUB"));
    yearPUB = new QComboBox;
    yearPUB->setObjectName(QStringLiteral("yearPUB"));
    editB = button("editB", QStringLiteral("Edit athlete"));
    pickers->addWidget(new QLabel(QStringLiteral("Athlete")), 0, 0);
    pickers->addWidget(athletesPUB, 0, 1);
    pickers->addWidget(editB, 0, 2);
    pickers->addWidget(new QLabel(QStringLiteral("Category")), 1, 0);
    pickers->addWidget(catPUB, 1, 1);
    pickers->addWidget(new QLabel(QStringLiteral("Season")), 2, 0);
    pickers->addWidget(yearPUB, 2, 1);

    auto* ranking = new QHBoxLayout;
    left->addLayout(ranking);
    icfRankPosTF = field(QStringLiteral("icfRankPosTF"), 60);
    icfRankPointsTF = field(QStringLiteral("icfRankPointsTF"), 80);
    updateICFRankingB = button("updateICFRankingB", QStringLiteral("Update ranking"));
    ranking->addWidget(new QLabel(QStringLiteral("ICF Ranking")));
    ranking->addWidget(icfRankPosTF);
    ranking->addWidget(new QLabel(QStringLiteral("Points")));
    ranking->addWidget(icfRankPointsTF);
    ranking->addWidget(updateICFRankingB);
    ranking->addStretch(1);

    // Starts without rows; the two columns match the items that reloadRaces puts in column 0
    // (event) and column 1 (position).
    racesTV = new QTableWidget(0, 2);
    racesTV->setObjectName(QStringLiteral("racesTV"));
    racesTV->setHorizontalHeaderLabels({QStringLiteral("Race"), QStringLiteral("Position")});
    racesTV->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    racesTV->verticalHeader()->setVisible(false);
    racesTV->verticalHeader()->setDefaultSectionSize(22);
    // selection() asks for selectedRows(), which returns only rows selected across all columns. If
    // single cells could be selected, a click would leave the race index at -1.
    racesTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One row at most, since selection() takes the first selected row as the race.
    racesTV->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells only display the roster; text typed into them would not reach the race records.
    racesTV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The stretch of 1 gives the table the spare height of the column.
    left->addWidget(racesTV, 1);

    auto* actions = new QHBoxLayout;
    left->addLayout(actions);
    addRaceB = button("addRaceB", QStringLiteral("Add race"));
    testB = button("testB", QStringLiteral("Medals"));
    saveB = button("saveB", QStringLiteral("Save"));
    actions->addWidget(addRaceB);
    actions->addWidget(testB);
    actions->addWidget(saveB);
    saveStatusL = new QLabel;
    saveStatusL->setObjectName(QStringLiteral("saveStatusL"));
    actions->addWidget(saveStatusL, 1);

    // The handler captures this screen and hands the dropped files straight to
    // importRacesFromFiles, which reads them on a worker.
    importRacesMyTeamDragImageView =
        new AnalysisDropTarget(this, [this](const AnalysisDrop& drop) { importRacesFromFiles(drop.files); });
    importRacesMyTeamDragImageView->setObjectName(QStringLiteral("importRacesMyTeamDragImageView"));
    importRacesMyTeamDragImageView->setText(QStringLiteral("Drop race files or a folder here"));
    importRacesMyTeamDragImageView->setAlignment(Qt::AlignCenter);
    importRacesMyTeamDragImageView->setMinimumHeight(60);
    importRacesMyTeamDragImageView->setFrameShape(QFrame::StyledPanel);
    left->addWidget(importRacesMyTeamDragImageView);

    // Built visible like the rest, then hidden by viewDidLoad before the athletes are loaded.
    exportV = new QWidget;
    exportV->setObjectName(QStringLiteral("exportV"));
    auto* exportLayout = new QVBoxLayout(exportV);
    exportLayout->addWidget(
        new QLabel(QStringLiteral("S: team reports into a folder\nA: the athlete's results as CSV")));
    left->addWidget(exportV);

    raceV = new QWidget;
    raceV->setObjectName(QStringLiteral("raceV"));
    raceV->setFixedWidth(430);
    // Aligned to the top, so the editor keeps its natural height beside the taller left column
    // instead of spreading its rows.
    root->addWidget(raceV, 0, Qt::AlignTop);
    auto* race = new QGridLayout(raceV);
    eventCB = new QComboBox;
    eventCB->setObjectName(QStringLiteral("eventCB"));
    // The list only offers suggestions: an event that is not in it can be typed, and the same
    // holds for the location.
    eventCB->setEditable(true);
    // The length is passed explicitly, because data() alone does not promise a closing null
    // character.
    for (auto e : teamRaceEvents) eventCB->addItem(QString::fromUtf8(e.data(), static_cast<int>(e.size())));
    locationCB = new QComboBox;
    locationCB->setObjectName(QStringLiteral("locationCB"));
    locationCB->setEditable(true);
    locationCB->addItems(teamPlaces());
    race->addWidget(new QLabel(QStringLiteral("Event")), 0, 0);
    race->addWidget(eventCB, 0, 1, 1, 4);
    race->addWidget(new QLabel(QStringLiteral("Location")), 1, 0);
    race->addWidget(locationCB, 1, 1, 1, 4);
    const char* heads[] = {"Time", "Penalty", "Position", "Date"};
    // The headings start at column 1; column 0 is kept for the phase codes of the rows below.
    for (int c = 0; c < 4; ++c) race->addWidget(new QLabel(QString::fromLatin1(heads[c])), 2, c + 1);
    const char* prefixes[] = {"h1", "h2", "sf", "fl"};
    // One index ties together a phase's prefix, code, widgets and grid row. For s = 2 the prefix
    // is "sf", the widgets are named "sfTTF", "sfPTF", "sfPosTF" and "sfDP", and they stand in row
    // 5. The order of prefixes must therefore match that of raceSlotCodes.
    for (int s = 0; s < 4; ++s) {
        const QString p = QString::fromLatin1(prefixes[s]);
        timeTF[s] = field(p + QStringLiteral("TTF"), 80);
        penTF[s] = field(p + QStringLiteral("PTF"), 60);
        posTF[s] = field(p + QStringLiteral("PosTF"), 60);
        // A date field cannot be empty, so it starts at today's date.
        dateDP[s] = new QDateEdit(QDate::currentDate());
        dateDP[s]->setObjectName(p + QStringLiteral("DP"));
        dateDP[s]->setCalendarPopup(true);
        dateDP[s]->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        race->addWidget(new QLabel(QString::fromLatin1(raceSlotCodes[static_cast<std::size_t>(s)])), s + 3,
                        0);
        race->addWidget(timeTF[s], s + 3, 1);
        race->addWidget(penTF[s], s + 3, 2);
        race->addWidget(posTF[s], s + 3, 3);
        race->addWidget(dateDP[s], s + 3, 4);
    }
    crossPosTF = field(QStringLiteral("crossPosTF"), 60);
    // The dash is a placeholder, shown while the field is empty; text() still returns an empty
    // string.
    crossPosTF->setPlaceholderText(QStringLiteral("-"));
    // Row 7 follows the four phase rows, which take rows 3 to 6; another phase would need this row
    // and the button's row moved down.
    race->addWidget(new QLabel(QStringLiteral("Cross")), 7, 0);
    race->addWidget(crossPosTF, 7, 1);
    savePhasesB = button("savePhasesB", QStringLiteral("Save race"));
    race->addWidget(savePhasesB, 8, 4);

    // activated is sent only when the user picks an entry. With currentIndexChanged, the clear,
    // addItem and setCurrentIndex calls of the loaders would start these handlers again in the
    // middle of a refill.
    connect(athletesPUB, &QComboBox::activated, this, [this](int index) { chooseAthlete(index); });
    connect(catPUB, &QComboBox::activated, this, [this](int index) { chooseCategory(index); });
    connect(yearPUB, &QComboBox::activated, this, [this](int index) { chooseSeason(index); });
    connect(racesTV, &QTableWidget::itemSelectionChanged, this, [this] {
        // While reloadRaces rebuilds the rows, the table does not yet match the season, so
        // selection changes are ignored until it calls showRacePhases itself.
        if (!filling_) showRacePhases();
    });
    connect(editB, &QPushButton::clicked, this, [this] { openAthleteEditor(true); });
    connect(updateICFRankingB, &QPushButton::clicked, this, [this] { updateICFRanking(); });
    // editingFinished comes on Return or when the field loses focus, not at each keystroke, so
    // half-typed numbers are not stored. Both fields share one handler.
    connect(icfRankPosTF, &QLineEdit::editingFinished, this, [this] { storeICFRankFields(); });
    connect(icfRankPointsTF, &QLineEdit::editingFinished, this, [this] { storeICFRankFields(); });
    connect(addRaceB, &QPushButton::clicked, this, [this] { addEmptyRace(); });
    connect(savePhasesB, &QPushButton::clicked, this, [this] { saveRacePhases(); });
    connect(testB, &QPushButton::clicked, this, [this] { printMedalSummary(); });
    connect(saveB, &QPushButton::clicked, this, [this] { saveTeam(); });
}

}  // namespace gt
