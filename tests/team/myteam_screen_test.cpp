/*
 * Drives the team screen, the athlete editor and the report run through real widgets, and checks
 * what reaches the screen, the roster, the stored settings and the files. The fixture installs a
 * new program state with scripted dialogs for each test; a test queues its answers, acts, and then
 * reads the recorded alerts and panels. Screen and test work on the same roster in that state, so
 * a change made by one is seen by the other. Imports and report runs finish later, by a signal or
 * a callback, and have to be waited for before their results are checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>

#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/installation/installation_settings.h"
#include "records/coding/coding.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"
#include "team/ui/myTeamVC.h"
#include "team/ui/newAthleteForMyTeamVC.h"
#include "team/ui/team_report_chain.h"
#include "team_fixtures.h"

namespace gt {
namespace {
using namespace gt::test;

// Holds the state, the screen and a borrowed pointer to the dialogs, which the state owns; the
// pointer is good until the state is reset. The first athlete's seasons are stored as 2022, 2024,
// 2023, so a test can see whether and when they are sorted.
class TeamScreen : public TempDirTest {
protected:
    void SetUp() override {
        // The state is installed before the screens are registered, and the roster is filled
        // before open() builds the screen. A test that needs another roster replaces it between
        // SetUp and open().
        dialogs = installScriptedState(state);
        registerTeamScreens();
        state->myTeamList = {
            athleteOf(
                "Anna Berg",
                {categoryOf("WK1", {seasonOf(2022),
                                    seasonOf(2024, {mtRaceStruct{
                                                       "Pau",
                                                       "WC2",
                                                       5,
                                                       {phaseOf("H1", 12, 95.0, 2, localDate(2024, 6, 14)),
                                                        phaseOf("H2", 4, 93.5, 0, localDate(2024, 6, 14))}}}),
                                    seasonOf(2023)})}),
            athleteOf("Jon Dahl", {categoryOf("MK1", {seasonOf(2024)})}),
        };
    }
    // Builds the screen through the registry by name. The cast is unchecked and relies on
    // registerTeamScreens having tied "myTeam" to this type. A failed assertion here ends only
    // this helper, not the calling test.
    void open() {
        auto made = instantiateController("myTeam");
        ASSERT_NE(made, nullptr);
        vc.reset(static_cast<myTeamVC*>(made.release()));
        vc->show();
        QApplication::processEvents();
    }
    // Takes things down from the outside in: editors, the screen, the installed pointer, then the
    // state they all work on.
    void TearDown() override {
        // Deleting a window deletes its popups, which are top-level widgets too: pick first.
        std::vector<QPointer<QWidget>> editors;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<newAthleteForMyTeamVC*>(w)) editors.emplace_back(w);
        // Deleting one editor may delete another with it; QPointer is then null, and deleting null
        // does nothing. A plain pointer would be deleted twice.
        for (auto& w : editors) delete w.data();
        vc.reset();
        // The program's pointer is cleared before the state is destroyed, so it never refers to
        // freed memory.
        installAppState(nullptr);
        state.reset();
    }
    // The season popup's texts from top to bottom, so a comparison checks the order as well as the
    // content.
    QStringList years() const {
        QStringList out;
        for (int i = 0; i < vc->yearPUB->count(); ++i) out << vc->yearPUB->itemText(i);
        return out;
    }
    // Sends the enter and drop events straight to the drop view, without a platform drag.
    // sendEvent returns only after the event is handled, so the local MIME data outlives its use.
    // The result is whether the drop was accepted, not whether an import succeeded.
    bool dropOn(const std::filesystem::path& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path.string()))});
        QWidget* target = vc->importRacesMyTeamDragImageView;
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
        return dropped.isAccepted();
    }
    std::vector<myTeamStruct>& roster() { return state->myTeamList; }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<myTeamVC> vc;
};

TEST_F(TeamScreen, ChoosingAnAthleteSortsItsSeasonsNewestFirst) {
    LogCapture log;
    open();
    // Opening alone leaves the stored order; the sort comes with choosing an athlete.
    EXPECT_EQ(years(), (QStringList{"2022", "2024", "2023"}));
    EXPECT_TRUE(log.contains("Finding 0s..."));
    // Two athletes fill items 0 and 1, so the extra item stands at index 2.
    EXPECT_EQ(vc->athletesPUB->itemText(2), "Add new");
    EXPECT_TRUE(vc->editB->isEnabled());
    vc->chooseAthlete(0);
    EXPECT_EQ(years(), (QStringList{"2024", "2023", "2022"}));
    // The roster itself is reordered, not just the popup, so index 0 now means 2024 and the table
    // shows that season's race.
    EXPECT_EQ(roster()[0].cats[0].seasons[0].year, 2024);
    ASSERT_EQ(vc->racesTV->rowCount(), 1);
    EXPECT_EQ(vc->racesTV->item(0, 0)->text(), "WC2");
    EXPECT_EQ(vc->racesTV->item(0, 1)->text(), "5");
    EXPECT_TRUE(vc->raceV->isHidden());
    vc->chooseAthlete(1);
    EXPECT_EQ(vc->catPUB->currentText(), "MK1");
    // This athlete's only season has no races, so rows left over from the first athlete would show
    // here.
    EXPECT_EQ(vc->racesTV->rowCount(), 0);
}

TEST_F(TeamScreen, EditsAndSavesARace) {
    open();
    vc->chooseAthlete(0);
    // Fills the phase fields: index 0 is H1, 1 is H2 and 2 is SF.
    vc->chooseRace(0);
    ASSERT_FALSE(vc->raceV->isHidden());
    EXPECT_EQ(vc->timeTF[0]->text(), "95.00");
    EXPECT_EQ(vc->posTF[1]->text(), "4");
    EXPECT_EQ(vc->dateDP[0]->date(), QDate(2024, 6, 14));

    // One field that is not a number refuses the whole save, and the alert names that field.
    vc->posTF[1]->setText("xx");
    vc->saveRacePhases();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("H2 position"));
    EXPECT_EQ(roster()[0].cats[0].seasons[0].races[0].phases[1].pos, 4) << "a refused save changes nothing";

    vc->posTF[1]->setText("7");
    // A comma works as the decimal sign: "91,5" is stored as 91.5. The third phase did not exist
    // before and is created from these two fields.
    vc->timeTF[2]->setText("91,5");
    vc->posTF[2]->setText("9");
    vc->saveRacePhases();
    // A reference into the roster's own vector, last used before addEmptyRace, because adding a
    // race can move the elements.
    const auto& race = roster()[0].cats[0].seasons[0].races[0];
    ASSERT_EQ(race.phases.size(), 3u);
    EXPECT_EQ(race.phases[2].phase, "SF");
    EXPECT_DOUBLE_EQ(race.phases[2].time, 91.5);
    // The final position was 5 and now follows the last phase, SF, with its 9.
    EXPECT_EQ(race.finalPos, 9);
    EXPECT_TRUE(vc->raceV->isHidden());

    // The new race is opened for editing at once, with empty fields.
    vc->addEmptyRace();
    EXPECT_EQ(vc->racesTV->rowCount(), 2);
    EXPECT_FALSE(vc->raceV->isHidden());
    EXPECT_TRUE(vc->timeTF[0]->text().isEmpty());
}

TEST_F(TeamScreen, DeleteRemovesTheSelectedRaceButNotFromAField) {
    open();
    vc->chooseAthlete(0);
    vc->chooseRace(0);
    // Focus decides who gets the key: in a text field Backspace edits the text and leaves the race
    // alone.
    vc->timeTF[0]->setFocus();
    QTest::keyClick(vc->timeTF[0], Qt::Key_Backspace);
    EXPECT_EQ(roster()[0].cats[0].seasons[0].races.size(), 1u) << "the key belongs to the field";
    // With the focus on the table, the delete key removes the chosen race and closes its phase
    // view.
    vc->racesTV->setFocus();
    QTest::keyClick(vc->racesTV, Qt::Key_Delete);
    EXPECT_TRUE(roster()[0].cats[0].seasons[0].races.empty());
    EXPECT_EQ(vc->racesTV->rowCount(), 0);
    EXPECT_TRUE(vc->raceV->isHidden());
}

TEST_F(TeamScreen, DropOfAFolderImportsRacesAndNamesTheUnreadableFile) {
    open();
    const auto folder = dir() / "races";
    // The one file of the three that can be imported: its category, season and athlete are all in
    // the roster.
    writeFile(folder / "a.gkx", *encodeDocument(raceFileOf("WK1", "WC1", localDate(2024, 5, 1),
                                                           {runOf("Anna Berg", "H1", 3)})));
    // Lies one folder deeper and is still reported, so the import also walks subfolders.
    writeFile(folder / "deep" / "t.gkx",
              *encodeDocument(
                  raceFileOf("WK1", "WC3", localDate(2024, 5, 1), {runOf("Anna Berg", "1", 3)}, "Training")));
    writeFile(folder / "broken.gkx", "nothing to read");
    // Created before the drop, so a signal sent early is still recorded.
    QSignalSpy imported(vc.get(), &myTeamVC::racesImported);
    ASSERT_TRUE(dropOn(folder));
    ASSERT_TRUE(imported.wait(gt::test::hangMs));
    // Two alerts come from one drop: the first sums up the files that were read, the second names
    // the one that could not be. The broken file is not part of the first alert's "1 left out".
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "1 race file imported; 1 left out: not a race session");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "t.gkx: not a race session");
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("broken.gkx"));
    // No athlete has been chosen, so the seasons are still in stored order and 2024 is at index 1.
    // The imported race of 1 May stands before the stored race of 14 June.
    const auto& races = roster()[0].cats[0].seasons[1].races;
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[0].event, "WC1");
    EXPECT_EQ(races[0].finalPos, 3);
    EXPECT_TRUE(vc->teamChanged());
}

TEST_F(TeamScreen, RaceFilesThatAddNothingSayWhyAndSeveralFilesNameTheUnread) {
    open();
    const auto races = dir() / "races";
    // The roster has WK1, but its seasons are 2022 to 2024, so this file fails on the season.
    writeFile(races / "wk1_2021.gkx", *encodeDocument(raceFileOf("WK1", "WC1", localDate(2021, 5, 1),
                                                                 {runOf("Anna Berg", "H1", 3)})));
    // The athlete is on the team but is stored with MK1 only, so a matching name does not help
    // when the category is MC1.
    writeFile(races / "c1.gkx",
              *encodeDocument(raceFileOf("MC1", "WC1", localDate(2024, 5, 1), {runOf("Jon Dahl", "H1", 3)})));
    // Category and season both match here, which leaves the missing athlete as the reason.
    writeFile(races / "others.gkx", *encodeDocument(raceFileOf("MK1", "WC1", localDate(2024, 5, 1),
                                                               {runOf("Someone Else", "H1", 3)})));
    struct Case {
        const char* file;
        const char* why;
    } cases[] = {{"wk1_2021.gkx", "no 2021 season of the team's WK1 athletes"},
                 {"c1.gkx", "no team athlete races in MC1"},
                 {"others.gkx", "no run of a team athlete"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs->alerts.clear();
        // A new spy for each case, so that the wait concerns this drop and no earlier one.
        QSignalSpy imported(vc.get(), &myTeamVC::racesImported);
        ASSERT_TRUE(dropOn(races / c.file));
        ASSERT_TRUE(imported.wait(gt::test::hangMs));
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("No race file imported; 1 left out: ") + c.why);
    }

    // Several files: the first is read and the others are named.
    dialogs->alerts.clear();
    QSignalSpy imported(vc.get(), &myTeamVC::racesImported);
    const DropOutcome out =
        dragAndDrop(vc->importRacesMyTeamDragImageView,
                    std::vector<std::filesystem::path>{races / "c1.gkx", races / "others.gkx"});
    EXPECT_TRUE(out.taken);
    ASSERT_TRUE(imported.wait(gt::test::hangMs));
    // The alert about the files not read comes first, before the one about the file that was.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "Only the first file is read here: c1.gkx");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Not read: others.gkx");

    // An empty team takes nothing from any race file.
    roster().clear();
    dialogs->alerts.clear();
    ASSERT_TRUE(dropOn(races / "c1.gkx"));
    // wait() returns on a new signal, not on one already recorded, so the spy of the previous drop
    // can serve again.
    ASSERT_TRUE(imported.wait(gt::test::hangMs));
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message,
              "No race file imported; 1 left out: the team has no athletes yet");
}

TEST_F(TeamScreen, SaveStoresTheRosterUnderMt) {
    open();
    vc->chooseAthlete(0);
    // "12a" is not a number and is stored as position 0, while the points beside it are stored as
    // 3.5.
    vc->icfRankPosTF->setText("12a");
    vc->icfRankPointsTF->setText("3.5");
    vc->storeICFRankFields();
    vc->saveTeam();
    EXPECT_TRUE(dialogs->alerts.empty());
    // Opened with the same two names the program uses; the test main has pointed QSettings at a
    // temporary folder.
    QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));
    auto decoded = decodeTeamRoster(settings.value("mt").toByteArray().toStdString());
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    // Choosing the athlete sorted the seasons, and the stored copy has that order too.
    EXPECT_EQ((*decoded)[0].cats[0].seasons[0].year, 2024);
    EXPECT_EQ((*decoded)[0].cats[0].seasons[0].icfrankingpos, 0);
    EXPECT_DOUBLE_EQ((*decoded)[0].cats[0].seasons[0].icfrankingpoints, 3.5);
}

// The Save button tells what it did, and the line goes with the next change; a refused save
// leaves it empty beside its alert.
TEST_F(TeamScreen, SaveButtonSaysItSavedUntilTheNextChange) {
    open();
    auto* status = vc->findChild<QLabel*>(QStringLiteral("saveStatusL"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().isEmpty());
    vc->chooseAthlete(0);
    // Setting the text from code is not enough: storeICFRankFields is what takes the fields into
    // the roster.
    vc->icfRankPointsTF->setText("3.5");
    vc->storeICFRankFields();
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_EQ(status->text(), QStringLiteral("The team was saved (2 athletes)."));
    EXPECT_TRUE(status->isVisible());

    // A second change after the save, so the status line no longer matches what is stored.
    vc->icfRankPointsTF->setText("4.5");
    vc->storeICFRankFields();
    EXPECT_TRUE(status->text().isEmpty()) << "a change since makes the line untrue";

    state->myTeamListUnreadable = true;
    {
        // The inner scope destroys the settings object, which writes its values out before the
        // screen saves.
        QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));
        settings.setValue("mt", QByteArray("garbled"));
    }
    // Drops the pending change. The save is then refused with one alert, because the stored team
    // is marked as unreadable and nothing has been changed since.
    vc->discardChanges();
    QTest::mouseClick(vc->saveB, Qt::LeftButton);
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(status->text().isEmpty());
}

TEST_F(TeamScreen, SaveKeepsAnUnreadableStoredTeamUntilItIsChanged) {
    roster().clear();
    state->myTeamListUnreadable = true;
    {
        QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));
        settings.setValue("mt", QByteArray("garbled"));
    }
    open();
    vc->saveTeam();
    // The save of the empty roster is refused, so the bytes that could not be read are still there
    // afterwards.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));
    EXPECT_EQ(settings.value("mt").toByteArray(), QByteArray("garbled"));
}

TEST_F(TeamScreen, KeysExportTheCSVAndToggleTheExportView) {
    open();
    vc->chooseAthlete(0);
    const QString csv = qdir() + "/anna.csv";
    // Queued before the key press, because the panel is asked for while the key is being handled.
    dialogs->answerSavePanel(csv);
    vc->racesTV->setFocus();
    QTest::keyClick(vc->racesTV, Qt::Key_A);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    // The time written is the run time plus the penalty: 95.0 + 2 gives 97.0, and 93.5 + 0 stays
    // 93.5. Seasons run newest first, and a season without races still gets its heading.
    EXPECT_EQ(QString::fromStdString(readFile(csv.toStdString())),
              "\nSeason;2024\n14/06/2024;WC2;5;H1;97.0;12;H2;93.5;4;\n\nSeason;2023\n\nSeason;2022\n\n");

    vc->chooseRace(0);
    // Shift added to the shortcut must not open the export view; Control with E alone does.
    QTest::keyClick(vc->racesTV, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(vc->exportV->isHidden());
    QTest::keyClick(vc->racesTV, Qt::Key_E, Qt::ControlModifier);
    EXPECT_FALSE(vc->exportV->isHidden());
    EXPECT_TRUE(vc->raceV->isHidden()) << "the race is deselected";

    dialogs->alerts.clear();  // the first export's
    dialogs->answerSavePanel(qdir() + "/results.csv");
    vc->exportTeamCSV();
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "the export says where it went";
    // The message shortens the path to its last folder and the file name, so the expected text is
    // built from the temporary folder's own name.
    EXPECT_EQ(dialogs->alerts[0].message,
              QStringLiteral("Results written to \u2026/") + QFileInfo(qdir()).fileName() + "/results.csv");
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Show file"}));
    dialogs->alerts.clear();
    // The folder does not exist, so the file cannot be created.
    dialogs->answerSavePanel(qdir() + "/missing/folder/x.csv");
    vc->exportTeamCSV();
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "a failed write is an alert";
}

TEST_F(TeamScreen, SWritesTheTeamReportsAndAsksBeforeReplacingThem) {
    open();
    const QString folder = qdir();
    // The expected names follow the clock: the categorization has the current year, the other
    // three the year before. A run in 2030 would write "2030 Categorization.pdf" and "2029 Full
    // results.pdf".
    const QString year = QString::number(QDate::currentDate().year());
    const QString categorization = folder + "/" + year + " Categorization.pdf";
    const QString last = QString::number(QDate::currentDate().year() - 1);
    const QString fullResults = folder + "/" + last + " Full results.pdf";
    const QString teamPerformance = folder + "/" + last + " Performance report.pdf";
    const QString athletePerformance = folder + "/" + last + " Athlete Performance report slalom.pdf";
    LogCapture log;
    bool finished = false;
    TeamReportRunResult result;
    QList<QUrl> revealed;
    // Replaces the call that would open a file manager with one that notes the address. It writes
    // to a local of this test by reference, so it must not be called after the test ends.
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return true;
    };
    // Both answers have to be queued before the run starts, as the panel is answered inside the
    // call and the closing alert comes during the wait.
    dialogs->answerOpenPanel({folder});
    dialogs->answerAlert(1);  // Show file
    vc->racesTV->setFocus();
    // The callback receives the result once the run ends and fills locals by reference, so the
    // test has to wait for it before returning.
    chooseReportFolder(*vc, [&](const TeamReportRunResult& r) {
        result = r;
        finished = true;
    });
    // The panel has already been asked when the call returns; only the writing goes on afterwards.
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].title, "Select a folder to save the reports");
    EXPECT_TRUE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels[0].chooseFiles);
    // Keeps the event loop running while it waits; a plain sleep would hold up whatever the run
    // does on this thread.
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    EXPECT_EQ(result.written,
              (QStringList{categorization, fullResults, teamPerformance, athletePerformance}));
    EXPECT_TRUE(result.failed.isEmpty());
    // The run says what it wrote and where, and Show file shows the first report.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message,
              QStringLiteral("4 team reports written to \u2026/") + QFileInfo(folder).fileName());
    EXPECT_EQ(dialogs->alerts[0].informativeText, result.written.join('\n'));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Show file"}));
    ASSERT_EQ(revealed.size(), 1);
    // Of the four files written, the one shown is the first in the list of results.
    EXPECT_EQ(revealed[0].toLocalFile(), categorization);
    dialogs->alerts.clear();
    // The time differs from run to run, so only the start of the line is compared; contains()
    // would need the whole line.
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("Total time:  ", 0) == 0;
    })) << "the run's time closes it";
    // An outside program opens each file, which shows that it is a readable PDF with A4 pages.
    for (const QString& path : result.written) {
        QProcess info;
        info.start("pdfinfo", {path});
        ASSERT_TRUE(info.waitForFinished(gt::test::hangMs));
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("(A4)")) << path.toStdString();
    }

    // A second run asks first; "No" writes nothing.
    const auto before = QFileInfo(categorization).lastModified();
    dialogs->answerOpenPanel({folder});
    // The alert is a different one now: its second button is the refusal, where the first run's
    // second button was Show file.
    dialogs->answerAlert(1);
    finished = false;
    chooseReportFolder(*vc, [&](const TeamReportRunResult&) { finished = true; });
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("Categorization.pdf"));
    // Runs the event loop for a moment, so a callback already queued would arrive before the
    // check.
    QTest::qWait(50);
    EXPECT_FALSE(finished);
    EXPECT_EQ(QFileInfo(categorization).lastModified(), before);

    // S on the screen opens the panel; an empty roster opens nothing.
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc->racesTV, Qt::Key_S);
    // Two panels from the runs above and one from the key make three; the key on an empty roster
    // leaves the count at three.
    EXPECT_EQ(dialogs->openPanels.size(), 3u);
    roster().clear();
    QTest::keyClick(vc->racesTV, Qt::Key_S);
    EXPECT_EQ(dialogs->openPanels.size(), 3u);
}

TEST_F(TeamScreen, ReportsReadSeasonsNewestFirstWithTheInstallationsNames) {
    // Medals in 2024 and 2023 only, stored after two empty seasons: as stored, the two latest
    // seasons would be the empty ones and nobody would be categorized.
    std::vector<myTeamStruct> roster = {athleteOf(
        "Anna Berg",
        {categoryOf("WK1", {seasonOf(2021), seasonOf(2022), seasonOf(2024, {mtRaceStruct{"", "WC1", 1, {}}}),
                            seasonOf(2023, {mtRaceStruct{"", "WC2", 2, {}}})})})};
    const QString ini = qdir() + "/gatetracer.ini";
    {
        // The scope ends the settings object, so the file is written before
        // loadInstallationSettings reads it.
        QSettings settings(ini, QSettings::IniFormat);
        settings.setValue("teamReports/federationLabel", "CZE");
        settings.setValue("teamReports/extraResultAthlete", "Anna Berg");
    }
    const InstallationSettings installation = loadInstallationSettings(ini);
    EXPECT_EQ(installation.extraResultAthlete, "Anna Berg");
    // With 2025 as the year of the run, the categorization is named after 2025 and the other three
    // after 2024, the latest season in this roster.
    const auto reports = layOutTeamReports(roster, TeamReportYears{2025}, installation);
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[3].fileName, "2024 Athlete Performance report slalom.pdf");
    EXPECT_NE(reports[0].pages[0].findText("CZE - 2025"), nullptr);
    EXPECT_NE(reports[1].pages[0].findText("CZE"), nullptr);
    EXPECT_NE(reports[2].pages[0].findText("CZE - 2024"), nullptr);
    EXPECT_NE(reports[3].pages[0].findText("CZE - 2024"), nullptr);
    // Every cover names the season its file is named after.
    for (const auto& report : reports) {
        // The first word of the file name is the year: "2025 Categorization.pdf" gives "2025".
        const QString season = report.fileName.section(QLatin1Char(' '), 0, 0);
        for (const pdf::TextItem* t : report.pages[0].texts())
            if (t->text.startsWith(QLatin1String("CZE - "))) {
                EXPECT_EQ(t->text, "CZE - " + season) << report.fileName.toStdString();
            }
    }
    EXPECT_NE(reports[0].pages[2].findText("Anna Berg"), nullptr) << "categorized on 2024 and 2023";
    EXPECT_NE(reports[0].pages[2].findText("Categorization: Senior development *"), nullptr);
    // The reports need the seasons newest first, but the sorting must not reach the caller's
    // roster, whose first season is still 2021.
    EXPECT_EQ(roster[0].cats[0].seasons[0].year, 2021) << "the roster itself keeps its order";

    // A missing file is no error: each setting falls back to its default.
    const InstallationSettings defaults = loadInstallationSettings(qdir() + "/missing.ini");
    EXPECT_EQ(defaults.reportFederationLabel, "Team");
    EXPECT_TRUE(defaults.extraResultAthlete.isEmpty()) << "the 2021 correction applies to nobody";
    // Hundredths are cut off, not rounded: 12.349 gives 12.34, where rounding would give 12.35. A
    // whole number keeps one decimal.
    EXPECT_EQ(totalTimeLine(12.349), "Total time:  12.34 s");
    EXPECT_EQ(totalTimeLine(3), "Total time:  3.0 s");
}

// A roster that already holds this year's season: the results, charts and file names run to
// this season, so its medal is reported, on screen (the files written) and in the pages.
TEST_F(TeamScreen, TheReportsIncludeTheSeasonOfTheRunsYear) {
    // The season has to be the current one for the screen's run to include it, so the year is
    // taken from the clock.
    const int year = QDate::currentDate().year();
    state->myTeamList = {athleteOf(
        "Ana Kos",
        {categoryOf("WK1", {seasonOf(year, {mtRaceStruct{"Tacen", "WC1", 1, {}}}), seasonOf(year - 1)})})};
    open();
    const QString folder = qdir();
    const QString y = QString::number(year);
    bool finished = false;
    TeamReportRunResult result;
    dialogs->answerOpenPanel({folder});
    chooseReportFolder(*vc, [&](const TeamReportRunResult& r) {
        result = r;
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    // All four names now have the current year. With a roster that stops earlier, only the
    // categorization would.
    EXPECT_EQ(result.written,
              (QStringList{folder + "/" + y + " Categorization.pdf", folder + "/" + y + " Full results.pdf",
                           folder + "/" + y + " Performance report.pdf",
                           folder + "/" + y + " Athlete Performance report slalom.pdf"}));

    // forRoster takes the year of the run and looks at the roster to decide where the results end;
    // here that is the same year.
    const TeamReportYears years = TeamReportYears::forRoster(year, state->myTeamList);
    EXPECT_EQ(years.chartedYears().back(), year);
    const auto reports = layOutTeamReports(state->myTeamList, years, InstallationSettings{});
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_NE(reports[0].pages[0].findText("Team - " + y), nullptr);
    EXPECT_NE(reports[1].pages[0].findText(QString::number(year - 1) + " - " + y), nullptr)
        << "the seasons the team holds";
    EXPECT_NE(reports[2].pages[0].findText("Team - " + y), nullptr);
    // Both texts have to be on the same page; a medal count beside another season alone would not
    // do.
    bool medal = false;  // the full results' row of this season, and its "1" at WC1
    for (const pdf::Page& page : reports[1].pages)
        medal = medal || (page.findText(y) && page.findText("Medals: 1"));
    EXPECT_TRUE(medal);

    // Without a season of the run's year the reports stay on the year before.
    const TeamReportYears before = TeamReportYears::forRoster(year + 1, state->myTeamList);
    EXPECT_EQ(before.fullResultsFile(), y + " Full results.pdf");
    EXPECT_EQ(before.chartedYears().back(), year);
}

// One slalom World Cup race and no cross result: the Performance report the screen writes has a
// "Cross" page that says so instead of drawing the slalom results; the Slalom page charts them.
// The file's pages are the laid-out pages (the text is drawn as outlines, so it is read from
// the layout the file was rendered from).
TEST_F(TeamScreen, TheCrossPageOfAReportWithoutCrossResultsSaysSo) {
    const int year = QDate::currentDate().year();
    // Second place at a World Cup gives the slalom page a medal to chart and leaves cross without
    // a result.
    state->myTeamList = {athleteOf(
        "Ana Kos",
        {categoryOf("WK1", {seasonOf(year, {mtRaceStruct{"Tacen", "WC1", 2, {}}}), seasonOf(year - 1)})})};
    open();
    bool finished = false;
    TeamReportRunResult result;
    dialogs->answerOpenPanel({qdir()});
    chooseReportFolder(*vc, [&](const TeamReportRunResult& r) {
        result = r;
        finished = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 60000);
    const QString file = qdir() + "/" + QString::number(year) + " Performance report.pdf";
    ASSERT_TRUE(result.written.contains(file));

    const TeamReportYears years = TeamReportYears::forRoster(year, state->myTeamList);
    // Laid out again from the same roster and years as the screen's run, so these pages stand for
    // those in the file; the page count below ties the two together.
    const auto reports = layOutTeamReports(state->myTeamList, years, InstallationSettings{});
    ASSERT_EQ(reports.size(), 4u);
    const std::vector<pdf::Page>& pages = reports[2].pages;
    QProcess info;
    info.start("pdfinfo", {file});
    ASSERT_TRUE(info.waitForFinished(gt::test::hangMs));
    // The line break in the pattern ends the number, so 1 page cannot match a file of 12.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages.size()))));
    // A page's section title stands at the top, 80 points under the edge.
    std::map<QString, std::vector<const pdf::Page*>> bySection;
    // Section names can also occur lower on a page, so a page counts only if the text found sits
    // at title height. The vertical position is measured from the bottom edge, hence the
    // subtraction from the page height.
    for (const pdf::Page& page : pages)
        for (const QString section : {"Overall", "Slalom", "Cross", "MX1", "WX1"})
            if (const auto* t = page.findText(section); t && t->frame.y == pdf::pageHeight - 80)
                bySection[section].push_back(&page);
    // Indexing the map with a section that was not found makes an empty list, so a missing page
    // fails this check instead of reading past the end.
    ASSERT_EQ(bySection["Cross"].size(), 1u);
    const pdf::Page& cross = *bySection["Cross"][0];
    EXPECT_NE(cross.findText("There are no cross results."), nullptr);
    // The chart titles have to be absent as well, since the notice could otherwise stand above
    // charts of slalom results.
    EXPECT_EQ(cross.findText("Medals per race"), nullptr) << "no charts of results";
    EXPECT_EQ(cross.findText("Semifinals per race"), nullptr);
    ASSERT_EQ(bySection["MX1"].size(), 2u);  // the page and its repeat
    EXPECT_NE(bySection["MX1"][0]->findText("There are no MX1 results."), nullptr);
    ASSERT_FALSE(bySection["Slalom"].empty());
    EXPECT_NE(bySection["Slalom"][0]->findText("Medals per race"), nullptr);
    EXPECT_EQ(bySection["Slalom"][0]->findText("There are no cross results."), nullptr);
}

TEST_F(TeamScreen, TheEditorWritesIntoTheScreenThatOpenedIt) {
    LogCapture log;
    open();
    vc->chooseAthlete(0);
    // Opens the editor for the chosen athlete as a window of its own.
    vc->editB->click();
    newAthleteForMyTeamVC* editor = nullptr;
    // The editor is a top-level widget, so it is found by type among all windows. The visibility
    // check passes over editors that exist but are not shown.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<newAthleteForMyTeamVC*>(w); e && e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(editor->nameCB->currentText(), "Anna Berg");
    // The athlete already has WK1, so this add is refused and logged; the table still has one row
    // when MK1 follows.
    editor->catPUB->setCurrentText("WK1");
    editor->addCategoryToAthlete();
    EXPECT_TRUE(log.contains("It has!!!"));
    editor->catPUB->setCurrentText("MK1");
    editor->addCategoryToAthlete();
    // A season goes to the category selected in the table: row 1 is MK1, the one just added.
    editor->catTV->selectRow(1);
    EXPECT_TRUE(editor->addYearB->isEnabled());
    editor->yearPUB->setCurrentText("2021");
    editor->addSeasonToCategory();
    // A changed name in an editor opened on an existing athlete renames that entry; the roster
    // still has two.
    editor->nameCB->setCurrentText("Anna Berg-Lund");
    editor->retiredB->setChecked(true);
    editor->saveEditedAthlete();
    ASSERT_EQ(roster().size(), 2u);
    EXPECT_EQ(roster()[0].name, "Anna Berg-Lund") << "MK1 comes first; renamed, not duplicated";
    EXPECT_TRUE(roster()[0].isretired);
    // MK1 was added second, so it is at index 1 with the season given to it.
    EXPECT_EQ(roster()[0].cats[1].seasons[0].year, 2021);
    EXPECT_EQ(vc->athletesPUB->itemText(0), "Anna Berg-Lund");
}

// A new athlete's first category leads to its seasons: the category added is the one chosen,
// Add season works at once, a hint says where seasons go, and Save asks before keeping a
// category without a season.
TEST_F(TeamScreen, TheEditorLeadsFromACategoryToItsSeasons) {
    open();
    // Choosing the last item opens an empty editor.
    vc->chooseAthlete(vc->athletesPUB->count() - 1);  // the add-new item
    newAthleteForMyTeamVC* editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<newAthleteForMyTeamVC*>(w); e && e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    EXPECT_FALSE(editor->addYearB->isEnabled());
    EXPECT_EQ(editor->seasonHintL->text(), "Add a category first: seasons are added to a category.");
    EXPECT_FALSE(editor->addYearB->toolTip().isEmpty()) << "the disabled button says why";

    // Typed key by key into the line edit, so the field's own edit signals are sent as for a user.
    QTest::keyClicks(editor->nameCB->lineEdit(), "Zala Kos");
    editor->catPUB->setCurrentText("MC1");
    QTest::mouseClick(editor->addCatB, Qt::LeftButton);
    ASSERT_EQ(editor->catTV->rowCount(), 1);
    // Adding the category also selects it, which is what enables the season button.
    EXPECT_TRUE(editor->addYearB->isEnabled()) << "no click on the new row needed";
    EXPECT_EQ(editor->seasonHintL->text(), "Add season adds the season chosen above to MC1.");

    // Save with the category still without a season asks; the first answer goes back to it.
    const auto saveAnswering = [&](int answer) {
        // Cleared on every call, so the count below covers this save alone.
        dialogs->alerts.clear();
        dialogs->answerAlert(answer);
        QTest::mouseClick(editor->addB, Qt::LeftButton);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "MC1 has no season yet");
        EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Add a season", "Save without a season"}));
    };
    // The first button returns to the editor: it stays open, and nothing has been added to the
    // roster.
    saveAnswering(0);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(std::none_of(roster().begin(), roster().end(),
                             [](const myTeamStruct& a) { return a.name == "Zala Kos"; }));
    EXPECT_TRUE(editor->addYearB->isEnabled());
    editor->yearPUB->setCurrentText("2023");
    QTest::mouseClick(editor->addYearB, Qt::LeftButton);
    ASSERT_EQ(editor->yearTV->rowCount(), 1);
    dialogs->alerts.clear();
    QTest::mouseClick(editor->addB, Qt::LeftButton);
    EXPECT_TRUE(dialogs->alerts.empty()) << "every category has a season: nothing to ask";
    // Looked up by name, because a save orders the roster by category and the new entry can land
    // anywhere.
    const auto zala = std::find_if(roster().begin(), roster().end(),
                                   [](const myTeamStruct& a) { return a.name == "Zala Kos"; });
    ASSERT_NE(zala, roster().end());
    ASSERT_EQ(zala->cats.size(), 1u);
    ASSERT_EQ(zala->cats[0].seasons.size(), 1u);
    EXPECT_EQ(zala->cats[0].seasons[0].year, 2023);

    // Saving without a season stays possible, once asked.
    vc->chooseAthlete(vc->athletesPUB->count() - 1);
    // Looked up afresh rather than kept: the pointer belongs to the editor of the previous
    // athlete.
    editor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<newAthleteForMyTeamVC*>(w); e && e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    QTest::keyClicks(editor->nameCB->lineEdit(), "Ivo Rus");
    editor->catPUB->setCurrentText("MC1");
    QTest::mouseClick(editor->addCatB, Qt::LeftButton);
    // The second button saves despite the empty category.
    saveAnswering(1);
    EXPECT_TRUE(std::any_of(roster().begin(), roster().end(),
                            [](const myTeamStruct& a) { return a.name == "Ivo Rus"; }));
}

// The "Born" picker is the athlete's birth year: a new athlete shows 1991, the picked year is
// what Save stores, and it comes back from the team file into the picker.
TEST_F(TeamScreen, TheBornPickerShowsAndStoresTheBirthYear) {
    open();
    const auto shownEditor = [] {
        newAthleteForMyTeamVC* editor = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<newAthleteForMyTeamVC*>(w); e && e->isVisible()) editor = e;
        return editor;
    };
    vc->chooseAthlete(vc->athletesPUB->count() - 1);  // the add-new item
    newAthleteForMyTeamVC* editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->yearDP->date().year(), 1991);
    editor->nameCB->setCurrentText("Zala Kos");
    editor->catPUB->setCurrentText("WC1");
    editor->addCategoryToAthlete();
    editor->addSeasonToCategory();
    // Only the year of the date is stored as the birth year; day and month just fill the picker.
    editor->yearDP->setDate(QDate(2004, 1, 1));
    editor->saveEditedAthlete();
    // The editor's save reaches the roster in memory; this call writes that roster to the
    // settings.
    vc->saveTeam();
    ASSERT_TRUE(dialogs->alerts.empty());

    QSettings settings(QStringLiteral("GateTracer"), QStringLiteral("GateTracer"));
    auto decoded = decodeTeamRoster(settings.value("mt").toByteArray().toStdString());
    ASSERT_TRUE(decoded);
    const auto zala = std::find_if(decoded->begin(), decoded->end(),
                                   [](const myTeamStruct& a) { return a.name == "Zala Kos"; });
    ASSERT_NE(zala, decoded->end());
    EXPECT_EQ(zala->birthYear, 2004);

    // Read back as the program's roster: the editor on her shows 2004, and an edit keeps it.
    roster() = *decoded;
    // The roster was replaced behind the screen's back, so the athlete popup has to be filled
    // again before an item is looked up in it.
    vc->loadAthletes();
    const int index = vc->athletesPUB->findText("Zala Kos");
    ASSERT_GE(index, 0);
    vc->chooseAthlete(index);
    vc->editB->click();
    editor = shownEditor();
    ASSERT_NE(editor, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(editor->yearDP->date().year(), 2004);
    // Changes one unrelated field, so 2004 has to survive the way through the picker and back; a
    // picker left at its starting year would store 1991.
    editor->retiredB->setChecked(true);
    editor->saveEditedAthlete();
    const auto edited = std::find_if(roster().begin(), roster().end(),
                                     [](const myTeamStruct& a) { return a.name == "Zala Kos"; });
    ASSERT_NE(edited, roster().end());
    EXPECT_EQ(edited->birthYear, 2004);
    EXPECT_TRUE(edited->isretired);
}

}  // namespace
}  // namespace gt

#include "app/places/places.h"

namespace gt {
namespace {

// One carriage return before a line feed belongs to the line end and is dropped, so "Tacen\r\r\n"
// keeps its other one. The doubled line feed gives an empty piece in the middle, and the final one
// an empty piece at the end.
TEST(TeamPlaces, SplitAtLineFeedsKeepingEmptyPieces) {
    EXPECT_EQ(splitPlaceLines("Pau\r\nTacen\r\r\n\nAugsburg\n"),
              (QStringList{"Pau", "Tacen\r", "", "Augsburg", ""}));
    // The list that comes with the program must hold at least one place and must not begin with an
    // empty one.
    const QStringList shipped = teamPlaces();
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_FALSE(shipped.first().isEmpty());
}

}  // namespace
}  // namespace gt
