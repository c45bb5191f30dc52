// The data import window offscreen: heart data, statistics, removal, the athlete change and
// the ranking read over a local FTP server.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "app/app_state.h"
#include "app/installation/installation_settings.h"
#include "ftp_server.h"
#include "planning/ui/adddataVC.h"
#include "planning/ui/planningVC.h"
#include "planning_fixture.h"
#include "platform/keychain/secret_store.h"
#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt {
namespace {

// Drives the data import window through its own widgets and checks the season records that it
// changes. A test opens the window on one athlete and season, presses a row's import or remove
// button, then compares the planning in state with the text the table shows. File and folder
// imports are done when the click returns, with panel answers queued beforehand. The ranking read
// goes on after the click and ends in rankingReadFinished, so its test waits for that signal.
class DataImportScreen : public test::TempDirTest {
protected:
    void SetUp() override {
        dialogs = test::installScriptedState(state);
        registerPlanningScreens();
        state->curPlanning.athletes.push_back(test::plannedAthlete("Ana", {2024, 2025}));
        state->curPlanning.athletes.push_back(test::plannedAthlete("Jan", {2025}));
    }
    void TearDown() override {
        // The window goes first, while the application state is still installed; the installed
        // pointer is then cleared before the state it refers to is destroyed.
        vc.reset();
        setInstallationSettingsPath({});
        installAppState(nullptr);
        state.reset();
    }
    // The new window is built before the assignment destroys an earlier one. Both indices are set
    // before show(), so the window appears with its selection in place. The defaults pick Ana's
    // second season, 2025.
    void open(int athlete = 0, int season = 1) {
        vc = std::make_unique<adddataVC>();
        vc->setProperty("selectedAthlete", athlete);
        vc->setProperty("selectedYear", season);
        vc->show();
        QApplication::processEvents();
    }
    // Reads the label in column 1. A cell without a QLabel gives an empty string, so the
    // comparison in the test fails instead of a null pointer being used.
    QString count(int row) const {
        auto* table = vc->findChild<QTableWidget*>(QStringLiteral("adddataTV"));
        auto* label = qobject_cast<QLabel*>(table->cellWidget(row, 1));
        return label ? label->text() : QString();
    }
    // Same lookup as count(), in column 2. A kind not imported yet reads "Unknown", which stays
    // distinct from the empty string of a missing label.
    QString lastUpdate(int row) const {
        auto* table = vc->findChild<QTableWidget*>(QStringLiteral("adddataTV"));
        auto* label = qobject_cast<QLabel*>(table->cellWidget(row, 2));
        return label ? label->text() : QString();
    }
    // A missing button fails the test and leaves press() before the null pointer is used.
    void press(const char* column, int row) {
        auto* table = vc->findChild<QTableWidget*>(QStringLiteral("adddataTV"));
        // Wrapping one side in std::string compares the text, not the two pointers. Any name other
        // than idAction means the remove button in column 4.
        const int c = column == std::string("idAction") ? 3 : 4;
        auto* button = qobject_cast<QPushButton*>(table->cellWidget(row, c));
        ASSERT_NE(button, nullptr);
        button->click();
    }
    // Returns a reference into the planning, so tests plant data and read results through it. The
    // second argument is an index into the athlete's seasons, not a calendar year, and its default
    // matches that of open().
    yearsplannings_v6& season(int athlete = 0, int s = 1) {
        return state->curPlanning.athletes[static_cast<std::size_t>(athlete)]
            .year[static_cast<std::size_t>(s)];
    }

    std::unique_ptr<AppState> state;
    test::ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<adddataVC> vc;
};

TEST_F(DataImportScreen, HeartCsvAndHeartFileAndTheirRemoval) {
    open();
    season().heartdata.resting.push_back({1, 50});
    // Week starts count seconds from 1 January 2001 UTC; adding 978307200 turns them into Unix
    // seconds. Taking the day from the season's fourth week keeps the CSV row inside the season
    // whatever dates the fixture uses.
    const QDate monday = QDateTime::fromSecsSinceEpoch(qint64(season().micros[3].monday) + 978307200).date();
    const auto csv = file("heart.csv");
    // The middle field is empty and the value has a decimal comma: "41,5" must arrive as 41.5.
    test::writeFile(csv, "day;rMSSD\n" + monday.toString(Qt::ISODate).toStdString() + ";;41,5\n");
    dialogs->answerOpenPanel({QString::fromStdString(csv.string())});
    press("idAction", 0);
    ASSERT_EQ(season().heartdata.variability.size(), 1u);
    EXPECT_DOUBLE_EQ(season().heartdata.variability[0].rMSSD, 41.5);
    EXPECT_EQ(season().heartdata.resting.size(), 1u);  // the CSV carries none: kept
    EXPECT_EQ(count(0), "2") << "the imported variability record counts too";

    // A CSV with no usable row changes nothing and says so.
    test::writeFile(csv, "nothing;here\n");
    dialogs->answerOpenPanel({QString::fromStdString(csv.string())});
    press("idAction", 0);
    // One alert in total, so the good import before it raised none.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No heart data was imported.");
    EXPECT_EQ(season().heartdata.variability.size(), 1u);

    // A heart data file replaces both lists; an upper-case extension changes nothing.
    heartdataplanning_v2 heart{};
    heart.resting = {{5, 48}, {6, 49}};
    test::writeFile(file("h.gkh"), *encodeDocument(heart));
    test::writeFile(file("h.GKH"), *encodeDocument(heartdataplanning_v2{}));
    dialogs->answerOpenPanel({QString::fromStdString(file("h.GKH").string())});
    press("idAction", 0);
    // The upper-case file holds empty lists, so reading it would have left 0 entries; the 1 is the
    // resting value planted at the start.
    EXPECT_EQ(season().heartdata.resting.size(), 1u);
    dialogs->answerOpenPanel({QString::fromStdString(file("h.gkh").string())});
    press("idAction", 0);
    EXPECT_EQ(season().heartdata.resting.size(), 2u);
    // The file carries no variability, and the 41.5 record goes all the same. The CSV import, by
    // contrast, kept the list it did not bring.
    EXPECT_TRUE(season().heartdata.variability.empty());
    EXPECT_EQ(count(0), "2");

    press("idRemoveAction", 0);
    EXPECT_TRUE(season().heartdata.resting.empty());
    EXPECT_EQ(count(0), "0");
}

TEST_F(DataImportScreen, StatisticsFromAFolderAndTheAthleteChange) {
    open();
    splittakerdata031 race{};
    race.info.date = 1000;
    race.info.session = "Race";
    race.info.totalsplits = 1;
    athletedata031 run{};
    run.names = {"Ana"};
    run.sectioninfo.times = {50};
    run.sectioninfo.pens = {0};
    race.athletes = {run};
    test::writeFile(file("sessions/r.gkx"), *encodeDocument(race));
    race.info.session = "Training";
    test::writeFile(file("sessions/t.gkx"), *encodeDocument(race));
    EXPECT_EQ(lastUpdate(1), "Unknown");
    // The short format can move on to the next minute during the import, so the shown text may
    // match either this time or the one read at the check.
    const QDateTime before = QDateTime::currentDateTime();
    // One panel answer is queued for each press, and the count is read after both passes over the
    // same folder.
    for (int i = 0; i < 2; ++i) {
        dialogs->answerOpenPanel({QString::fromStdString(file("sessions").string())});
        press("idAction", 1);
    }
    ASSERT_TRUE(dialogs->openPanels.back().chooseDirectories);
    EXPECT_EQ(count(1), "2");
    // The import's date and time, as the coach's locale writes them; a kind not imported stays unknown.
    const QString shown = lastUpdate(1);
    EXPECT_TRUE(shown == QLocale().toString(before, QLocale::ShortFormat) ||
                shown == QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat))
        << shown.toStdString();
    EXPECT_EQ(lastUpdate(2), "Unknown");
    // The window opened again shows it too.
    open();
    // open() has built a new window, so the date must come from something kept outside the first
    // one.
    EXPECT_EQ(lastUpdate(1), shown);
    press("idRemoveAction", 1);
    EXPECT_EQ(count(1), "0");
    EXPECT_TRUE(season().statisticsdata.pendata.date.empty());

    // Another athlete: the season index follows the refilled pop-up.
    auto* athletes = vc->findChild<QComboBox*>(QStringLiteral("athletePUB"));
    athletes->setCurrentIndex(1);
    // Qt sends activated for a user's choice and not for setCurrentIndex(), so it is emitted here
    // to run the window's handler.
    emit athletes->activated(1);
    EXPECT_EQ(vc->selectedAthlete, 1);
    // Jan has one season. The index 1 that was right for Ana would lie past the end of his list.
    EXPECT_EQ(vc->selectedYear, 0);
    EXPECT_EQ(vc->findChild<QComboBox*>(QStringLiteral("yearPUB"))->currentText(), "2025");
}

TEST_F(DataImportScreen, RankingsFromThePlanningServer) {
    QDir().mkpath(qdir() + "/root/ranking");
    test::writeFile(file("root/ranking/2025/MK1_a.gkc"), "3;Ana;700\r\n");
    test::writeFile(file("root/ranking/2025/MK1_b.gkc"), "2;Ana;750.5\r\n");
    test::LocalFtpServer server(qdir() + "/root", "coach", "pa55");
    ASSERT_TRUE(server.running()) << server.output().toStdString();
    test::writeFile(file("gatetracer.ini"), "[planningServer]\naddress=" + server.address().toStdString() +
                                                "\nuser=coach\nrequireTls=false\n");
    setInstallationSettingsPath(QString::fromStdString(file("gatetracer.ini").string()));
    // The account name for the secret is worked out from the loaded settings, so the ini file must
    // be in place before the password is stored.
    const InstallationSettings installation = loadInstallationSettings();
    ASSERT_TRUE(state->secrets().write(QLatin1String(planningServerSecretService),
                                       planningServerSecretAccount(installation), "pa55"));
    open();
    QSignalSpy finished(vc.get(), &adddataVC::rankingReadFinished);
    press("idAction", 3);
    // Choosing another season meanwhile does not redirect the read.
    auto* seasons = vc->findChild<QComboBox*>(QStringLiteral("yearPUB"));
    seasons->setCurrentIndex(0);
    emit seasons->activated(0);
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    // Each of the two files holds one row: the signal carries 2 and the season gets releases 1 and
    // 2.
    EXPECT_EQ(finished.front().front().toInt(), 2);
    EXPECT_EQ(season().icfdata.release, (std::vector<std::int64_t>{1, 2}));
    // Index 0 is the season chosen while the read was running. Entries here would mean that the
    // read took its target at the end and not at the press.
    EXPECT_TRUE(season(0, 0).icfdata.release.empty());
}

}  // namespace
}  // namespace gt
