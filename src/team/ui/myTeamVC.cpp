/*
 * Keeps the three pop-ups and the race table in step with the roster in the app state. Control
 * runs downwards: athletes fill categories, categories fill seasons, and the season fills the
 * ranking fields and the race table, ending in showRacePhases. No separate selection is stored;
 * selection() reads it back from the widgets. The entries must therefore stand in the same order
 * as the roster's vectors, since an index in a pop-up is used as an index into the data.
 */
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
// Used both to add the entry and to recognise it in chooseAthlete, so the two texts cannot drift
// apart.
constexpr const char* addNewTitle = "Add new";

}  // namespace

myTeamVC::myTeamVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("My team"));
    buildControls();
    resize(900, 560);
}

myTeamVC::~myTeamVC() = default;

void myTeamVC::viewDidLoad() {
    appState().screens.curMyTeamVC = this;
    keys_ = new KeyCommandFilter(this, [this](QKeyEvent* e) { return handleTeamKey(e); });
    // These starting states come before loadAthletes, which enables editB again when the roster
    // has athletes; disabling it afterwards would undo that.
    editB->setEnabled(false);
    raceV->hide();
    exportV->hide();
    loadAthletes();
    log("Finding 0s...");
    for (const auto& line : listZeroPositions(appState().myTeamList)) log(line);
}

TeamSelection myTeamVC::selection() const {
    TeamSelection s;
    // With an empty roster the pop-up stands on "-" at index 0, which is no athlete, so the index
    // stays -1.
    if (!appState().myTeamList.empty()) s.athlete = athletesPUB->currentIndex();
    s.category = catPUB->currentIndex();
    s.season = yearPUB->currentIndex();
    const auto rows = racesTV->selectionModel()->selectedRows();
    s.race = rows.isEmpty() ? -1 : rows.first().row();
    // A pop-up can have a current entry with no record behind it, such as "-"; callers then get -1
    // for the season.
    if (!selectedSeason(appState().myTeamList, s)) s.season = -1;
    return s;
}

void myTeamVC::loadAthletes() {
    const auto& roster = appState().myTeamList;
    athletesPUB->clear();
    for (const auto& a : roster) athletesPUB->addItem(QString::fromStdString(a.name));
    if (roster.empty()) athletesPUB->addItem(QStringLiteral("-"));
    // Added last so that the athletes keep their roster indexes: two athletes take 0 and 1, and
    // this entry is 2.
    athletesPUB->addItem(QString::fromLatin1(addNewTitle));
    athletesPUB->setCurrentIndex(0);
    // Without athletes the lower pop-ups get placeholders directly, and reloadRaces still runs to
    // empty the table and refresh the race editor.
    if (roster.empty()) {
        catPUB->clear();
        catPUB->addItem(QStringLiteral("-"));
        yearPUB->clear();
        yearPUB->addItem(QStringLiteral("-"));
        editB->setEnabled(false);
        reloadRaces();
        return;
    }
    loadCategories();
    editB->setEnabled(true);
}

void myTeamVC::chooseAthlete(int index) {
    auto& roster = appState().myTeamList;
    // Text and last place are both checked, so an athlete who happens to have this name can still
    // be chosen.
    if (athletesPUB->itemText(index) == QString::fromLatin1(addNewTitle) &&
        index == athletesPUB->count() - 1) {
        log("adding...");
        // Steps back to the entry before: with three athletes, index 3 becomes 2. With none, index
        // 1 becomes 0, the "-".
        athletesPUB->setCurrentIndex(std::max(0, index - 1));
        if (!roster.empty()) loadCategories();
        openAthleteEditor(false);
        return;
    }
    athletesPUB->setCurrentIndex(index);
    if (roster.empty() || index < 0 || static_cast<std::size_t>(index) >= roster.size()) return;
    // This reorders the stored seasons themselves, so it must precede loadCategories; otherwise
    // the season pop-up would list the old order and its indexes would point to other seasons.
    for (auto& category : roster[static_cast<std::size_t>(index)].cats)
        sortSeasonsNewestFirst(category.seasons);
    loadCategories();
}

void myTeamVC::loadCategories() {
    catPUB->clear();
    // Only the athlete index is read by selectedAthlete; the levels below are being refilled, so
    // they are left at -1.
    const TeamSelection s{athletesPUB->currentIndex(), -1, -1, -1};
    if (const myTeamStruct* athlete = selectedAthlete(appState().myTeamList, s))
        for (const auto& c : athlete->cats) catPUB->addItem(QString::fromStdString(c.cat));
    catPUB->setCurrentIndex(catPUB->count() > 0 ? 0 : -1);
    loadSeasons();
}

void myTeamVC::chooseCategory(int index) {
    catPUB->setCurrentIndex(index);
    loadSeasons();
}

void myTeamVC::loadSeasons() {
    yearPUB->clear();
    const TeamSelection s{athletesPUB->currentIndex(), catPUB->currentIndex(), -1, -1};
    if (const mtCatsStruct* category = selectedCategory(appState().myTeamList, s))
        for (const auto& season : category->seasons) yearPUB->addItem(QString::number(season.year));
    // -1 marks an empty pop-up, and showSeason then finds no season.
    yearPUB->setCurrentIndex(yearPUB->count() > 0 ? 0 : -1);
    showSeason();
}

void myTeamVC::chooseSeason(int index) {
    yearPUB->setCurrentIndex(index);
    showSeason();
}

void myTeamVC::showSeason() {
    if (const mtSeasonStruct* season = selectedSeason(appState().myTeamList, selection())) {
        // setText does not send editingFinished, so showing the values does not write them back
        // through storeICFRankFields.
        icfRankPosTF->setText(QString::number(season->icfrankingpos));
        icfRankPointsTF->setText(QString::fromStdString(rankingPointsText(season->icfrankingpoints)));
    }
    reloadRaces();
}

void myTeamVC::reloadRaces() {
    // Emptying the table can change its selection, and the handler of that signal does nothing
    // while filling_ is set. The race editor is refreshed once, at the end, when the table is
    // complete.
    filling_ = true;
    racesTV->clearSelection();
    racesTV->setRowCount(0);
    if (const mtSeasonStruct* season = selectedSeason(appState().myTeamList, selection())) {
        racesTV->setRowCount(static_cast<int>(season->races.size()));
        for (int r = 0; r < racesTV->rowCount(); ++r) {
            const mtRaceStruct& race = season->races[static_cast<std::size_t>(r)];
            auto* event = new QTableWidgetItem(QString::fromStdString(race.event));
            auto* pos = new QTableWidgetItem(race.finalPos >= 1 ? QString::number(race.finalPos)
                                                                : QStringLiteral("-"));
            event->setTextAlignment(Qt::AlignCenter);
            pos->setTextAlignment(Qt::AlignCenter);
            // The table takes ownership of the items, so they are not deleted here.
            racesTV->setItem(r, 0, event);
            racesTV->setItem(r, 1, pos);
        }
    }
    filling_ = false;
    showRacePhases();
}

void myTeamVC::chooseRace(int row) {
    if (row < 0)
        racesTV->clearSelection();
    else
        racesTV->selectRow(row);
}

void myTeamVC::openAthleteEditor(bool editSelected) {
    auto editor = std::make_unique<newAthleteForMyTeamVC>(this);
    if (editSelected) {
        log("editing...");
        const TeamSelection s = selection();
        if (const myTeamStruct* athlete = selectedAthlete(appState().myTeamList, s))
            editor->edit(*athlete, s.athlete);
    }
    // release() ends the pointer's ownership; otherwise the editor would be destroyed on return
    // while its window is open.
    editor.release()->presentInNewWindow();
}

void registerTeamScreens() {
    registerController(QStringLiteral("myTeam"), [] { return std::make_unique<myTeamVC>(); });
    // Made without a parent here, whereas openAthleteEditor passes the team screen.
    registerController(QStringLiteral("newathlmyteamID"),
                       [] { return std::make_unique<newAthleteForMyTeamVC>(nullptr); });
}

}  // namespace gt
