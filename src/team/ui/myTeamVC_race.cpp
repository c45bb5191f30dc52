// The race editor, the race import and the keys of the team screen.
#include <QComboBox>
#include <QDateEdit>
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "team/phase_editor.h"
#include "team/ui/myTeamVC.h"
#include "team/ui/team_report_chain.h"

namespace gt {

namespace {
// The start of 2001 (UTC) in seconds of the Unix epoch. secondsSince2001() subtracts it and
// dayOf() adds it back, so both have to use the same value.
constexpr qint64 referenceDateEpochSeconds = 978307200;

// Noon is taken instead of midnight so that a shift of an hour or so, as with summer time, cannot
// move the value to a neighbouring day. In a UTC zone, 1 January 2001 gives 43200, and
// dayOf(43200) gives that day again.
double secondsSince2001(const QDate& day) {
    return static_cast<double>(QDateTime(day, QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch() -
                               referenceDateEpochSeconds);
}

QDate dayOf(double seconds) {
    return QDateTime::fromMSecsSinceEpoch(
               static_cast<qint64>(seconds * 1000.0) + referenceDateEpochSeconds * 1000, Qt::LocalTime)
        .date();
}
}  // namespace

void myTeamVC::showRacePhases() {
    const mtRaceStruct* race = selectedRace(appState().myTeamList, selection());
    if (!race) {
        raceV->hide();
        return;
    }
    // The free function has the same name as this method, which would hide it without gt::.
    const RaceEditorTexts texts = gt::showRacePhases(*race);
    raceV->show();
    eventCB->setCurrentText(QString::fromStdString(texts.event));
    locationCB->setCurrentText(QString::fromStdString(texts.location));
    for (std::size_t s = 0; s < 4; ++s) {
        const RaceSlotTexts& slot = texts.phaseSlots[s];
        timeTF[s]->setText(QString::fromStdString(slot.time));
        penTF[s]->setText(QString::fromStdString(slot.pen));
        posTF[s]->setText(QString::fromStdString(slot.pos));
        if (slot.date) dateDP[s]->setDate(dayOf(*slot.date));
    }
    crossPosTF->clear();
    crossPosTF->setPlaceholderText(QStringLiteral("-"));
}

void myTeamVC::addEmptyRace() {
    mtSeasonStruct* season = selectedSeason(appState().myTeamList, selection());
    if (!season) return;
    // The new race goes to the end, and the table is reloaded before its last row is chosen, since
    // that row does not exist until then.
    season->races.push_back(mtRaceStruct{"", "", 0, {}});
    markTeamChanged();
    reloadRaces();
    chooseRace(racesTV->rowCount() - 1);
}

void myTeamVC::saveRacePhases() {
    const TeamSelection s = selection();
    auto& roster = appState().myTeamList;
    mtRaceStruct* race = selectedRace(roster, s);
    if (!race) return;
    RaceEditorTexts typed;
    typed.event = eventCB->currentText().toStdString();
    typed.location = locationCB->currentText().toStdString();
    std::array<double, 4> dates{};
    for (std::size_t i = 0; i < 4; ++i) {
        typed.phaseSlots[i] = {timeTF[i]->text().toStdString(), penTF[i]->text().toStdString(),
                               posTF[i]->text().toStdString(), std::nullopt};
        // The dates travel in their own array, slot by slot beside the typed texts, whose own date
        // is left empty.
        dates[i] = secondsSince2001(dateDP[i]->date());
    }
    // The typed texts are turned into a new race first. If one is refused, the stored race is
    // untouched and the editor stays open with what was typed.
    auto saved = racePhasesFromEditor(*race, typed, dates);
    if (!saved) {
        appState().dialogs().message(QStringLiteral("The race was not saved."),
                                     QString::fromStdString(saved.error().message));
        return;
    }
    *race = std::move(*saved);
    // Runs after the edited race is in place, because the rules are applied to the whole season
    // that holds it.
    applySeasonRules(*selectedSeason(roster, s), selectedCategory(roster, s)->cat);
    markTeamChanged();
    reloadRaces();
    raceV->hide();
}

void myTeamVC::deleteSelectedRace() {
    const TeamSelection s = selection();
    mtSeasonStruct* season = selectedSeason(appState().myTeamList, s);
    // The race is looked up only to prove that s.race is a valid index; erase() would be undefined
    // for one out of range.
    if (!season || !selectedRace(appState().myTeamList, s)) return;
    season->races.erase(season->races.begin() + s.race);
    markTeamChanged();
    reloadRaces();
}

void myTeamVC::importRacesFromFiles(std::vector<std::filesystem::path> files) {
    // One import at a time: the flag is set before the reading starts and cleared in
    // finishImport().
    if (importRunning_) {
        appState().dialogs().message(QStringLiteral("Races are being imported."),
                                     QStringLiteral("Drop the files again once the import has finished."));
        return;
    }
    importRunning_ = true;
    auto* watcher = new QFutureWatcher<std::vector<RaceFileRead>>(this);
    // Connected before setFuture(), so a quick finish cannot be missed. The watcher is sending
    // this signal, so it is deleted later by the event loop and its result can still be read here.
    connect(watcher, &QFutureWatcher<std::vector<RaceFileRead>>::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishImport(watcher->result());
    });
    // The background thread gets its own list of files and only reads them. The roster is changed
    // in finishImport(), back on the screen's thread, so it needs no lock.
    watcher->setFuture(QtConcurrent::run([files = std::move(files)] { return readRaceFiles(files); }));
}

void myTeamVC::finishImport(std::vector<RaceFileRead> reads) {
    const RaceImportReport report = importRaceFiles(appState().myTeamList, reads);
    // Files that were read but added no phase leave the roster without unsaved changes.
    if (report.phasesAdded > 0) markTeamChanged();
    // From here a new import may start, although the messages about this one are still to come.
    importRunning_ = false;
    showSeason();
    std::vector<LeftOutFile> left;
    for (const auto& [file, why] : report.addedNothing)
        left.push_back({displayText(file.filename()), QString::fromStdString(why)});
    tellLeftOutFiles(report.filesAdding, QStringLiteral("race file"), QStringLiteral("race files"), left,
                     QStringLiteral("imported"));
    const std::string unreadable = unreadableFilesMessage(report);
    if (!unreadable.empty())
        appState().dialogs().message(QStringLiteral("Some files could not be imported."),
                                     QString::fromStdString(unreadable));
    UpgradeNotes upgraded;
    for (const RaceFileRead& r : reads)
        if (r.note.upgraded) upgraded.emplace_back(r.file, r.note);
    appState().olderFileNotices.tellAll(appState().dialogs(), upgraded);
    // Sent last, when the roster, the season shown and the messages are all done.
    emit racesImported();
}

void myTeamVC::updateICFRanking() {
    const TeamSelection s = selection();
    auto& roster = appState().myTeamList;
    mtSeasonStruct* season = selectedSeason(roster, s);
    if (!season) return;
    // The season was found through the same selection, so its category and athlete are taken to
    // exist. The fields are rewritten only when the ranking lookup reports a change.
    if (gt::updateICFRanking(*season, selectedCategory(roster, s)->cat, selectedAthlete(roster, s)->name,
                             appState().icfRankingHistory)) {
        markTeamChanged();
        icfRankPosTF->setText(QString::number(season->icfrankingpos));
        icfRankPointsTF->setText(QString::fromStdString(rankingPointsText(season->icfrankingpoints)));
    }
}

void myTeamVC::storeICFRankFields() {
    mtSeasonStruct* season = selectedSeason(appState().myTeamList, selection());
    if (!season) return;
    // Kept to compare with after storing: leaving the fields as they were must not mark the team
    // as changed.
    const auto before = std::make_pair(season->icfrankingpos, season->icfrankingpoints);
    gt::storeICFRankFields(*season, icfRankPosTF->text().toStdString(),
                           icfRankPointsTF->text().toStdString());
    if (before != std::make_pair(season->icfrankingpos, season->icfrankingpoints)) markTeamChanged();
}

void myTeamVC::toggleTeamExportView() {
    chooseRace(-1);
    // isHidden() tells whether the view itself was hidden; isVisible() would also be false while a
    // parent is not shown, and the toggle would then go wrong.
    exportV->setVisible(exportV->isHidden());
}

// True means the key was used here; false leaves it to others.
bool myTeamVC::handleTeamKey(QKeyEvent* event) {
    // Other bits, such as the keypad's, are masked out so that the exact comparisons below still
    // match.
    const auto mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event->key()) {
        // These work with any modifier and count as used even when no race is selected, in which
        // case nothing is deleted.
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            deleteSelectedRace();
            return true;
        case Qt::Key_S:
            if (mods != Qt::NoModifier) return false;
            chooseReportFolder(*this);
            return true;
        case Qt::Key_A:
            if (mods != Qt::NoModifier) return false;
            exportTeamCSV();
            return true;
        case Qt::Key_E:
            // Exactly Control: Control+Shift+E is not taken.
            if (mods != Qt::ControlModifier) return false;
            toggleTeamExportView();
            return true;
        default:
            return false;
    }
}

}  // namespace gt
