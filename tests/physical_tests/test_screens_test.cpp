// The test import screen and the test manager, offscreen, driven by their keys as a coach would.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "../records/analysis/older_layouts_fixture.h"
#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "core/guarded_rewrite.h"
#include "formats/lists/tests_file.h"
#include "log_capture.h"
#include "physical_tests/physical_tests_screens.h"
#include "physical_tests/testimport/newtestVC.h"
#include "physical_tests/testimport/testmanagerVC.h"
#include "records/sensors/test_session.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "test_samples.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Starts from the first athlete of the filled fixture, so the fields not set here still hold
// values. The total is passed in and not added up: the caller has to keep it equal to the sum of
// the times, as with 30 + 31 + 32 + 33 + 34 = 160.
athletedata031 runOf(const std::string& name, std::vector<double> times, double total) {
    athletedata031 a = full<splittakerdata031>().athletes[0];
    a.names = {name};
    a.sectioninfo.times = std::move(times);
    a.sectioninfo.totaltime = total;
    return a;
}

// Runs the real screens on a scripted application state. A test queues the answers to the coming
// dialogs, sends a key, then reads the recorded alerts and panels, the table and the files in the
// temporary folder.
class TestScreens : public TempDirTest {
protected:
    // The state is installed before the screens are registered, and both come before a test asks
    // instantiateController for a screen by its id.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerPhysicalTestsScreens();
    }
    // The screens go first, while the state they work on is still installed. The global state is
    // then cleared before the object behind it is destroyed, so it is not left pointing at freed
    // memory.
    void TearDown() override {
        vc.reset();
        manager.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The cast is unchecked, so "testID" has to stay registered to a newtestVC. Handling the
    // pending events lets the show and layout take effect before the first key is sent.
    void openImportScreen() {
        vc.reset(static_cast<newtestVC*>(instantiateController("testID").release()));
        vc->show();
        QApplication::processEvents();
    }
    // Writes one day file with three runs and, beside it, a sensor file for each athlete. The
    // panel is later given the day file alone, so the sensor files must carry the same names as
    // the runs, followed by "_8test.bms".
    void writeTestDay() {
        splittakerdata031 day = full<splittakerdata031>();
        day.athletes = {runOf("Mario", {30, 31, 32, 33, 34}, 160), runOf("Clara", {29, 30, 31, 32, 33}, 155),
                        runOf("ARI", {31, 32, 33, 34, 35}, 165)};
        writeFile(file("day.gkx"), encoded(day));
        for (const char* name : {"Mario", "Clara", "ARI"})
            writeFile(file(std::string(name) + "_8test.bms"), encoded(fiveLapEightTest()));
    }
    // Both answers are queued before the key, because the dialogs come up while the key is being
    // handled. Callers check the rows straight afterwards.
    void importEightTest() {
        dialogs->answerAlert(0);  // "8 Test"
        dialogs->answerOpenPanel({QString::fromStdString(file("day.gkx").string())});
        QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    }
    // Reads the cells in the order shown, so it follows searches and sorts. Each row needs an item
    // in column c, since item() gives null for a cell that was never set.
    QStringList column(int c) const {
        QStringList out;
        for (int r = 0; r < vc->dataTV->rowCount(); ++r) out << vc->dataTV->item(r, c)->text();
        return out;
    }
    // The file existing is not enough, as it may be there while it or a later report is still
    // being written. The wait therefore also asks the screen whether it is done. It keeps events
    // running meanwhile and gives false when the time runs out.
    bool waitForFile(const fs::path& path) {
        return QTest::qWaitFor([&] { return fs::exists(path) && !vc->reportsBeingWritten(); },
                               gt::test::hangMs);
    }

    // Declared before the screens: members are destroyed in reverse order, so the state would
    // outlive them even without the resets in TearDown.
    std::unique_ptr<AppState> state;
    // Not owned here: it is set in SetUp and never deleted by the fixture.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<newtestVC> vc;
    std::unique_ptr<testmanagerVC> manager;
};

TEST_F(TestScreens, ImportShowAndWriteEverythingByKeys) {
    writeTestDay();
    openImportScreen();
    EXPECT_EQ(vc->distanceTF->text(), "20 m");
    EXPECT_EQ(vc->turnLimitTF->text(), "5");
    EXPECT_EQ(vc->dataTV->rowCount(), 0);
    // One column for the name, five for the laps of the opening turn limit and one for the total.
    // Lap n is therefore in column n, and the total in column 6.
    EXPECT_EQ(vc->dataTV->columnCount(), 7);
    EXPECT_EQ(vc->dataTV->horizontalHeaderItem(3)->text(), "Lap 3");
    EXPECT_EQ(vc->dataTV->horizontalHeaderItem(6)->text(), "Total");

    importEightTest();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"8 Test", "Sprint", "Cancel"}));
    ASSERT_EQ(vc->dataTV->rowCount(), 3);
    EXPECT_EQ(column(0), (QStringList{"Mario", "Clara", "ARI"}));
    EXPECT_EQ(column(1), (QStringList{"30.00", "29.00", "31.00"}));
    // Whichever measure is chosen, the first lap's cell must show something.
    for (int choice = 0; choice <= 5; ++choice) {
        vc->dataChoicesSC->clickSegment(choice);
        EXPECT_FALSE(vc->dataTV->item(0, 1)->text().isEmpty()) << choice;
    }

    vc->distanceS->setValue(25);
    // Going from five laps to four also changes the export below: its header ends with Lap 4 and
    // the total, with no Lap 5.
    vc->turnLimitS->setValue(4);
    EXPECT_EQ(vc->distanceTF->text(), "25 m");
    EXPECT_EQ(vc->turnLimitTF->text(), "4");

    dialogs->answerSavePanel(QString::fromStdString(file("Summary.csv").string()));
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    const std::string csv = readFile(file("Summary.csv"));
    // The leading line break makes this match a row that begins with the name, not the name
    // somewhere inside a line.
    EXPECT_NE(csv.find("\nMario;"), std::string::npos);
    EXPECT_NE(csv.find("Name;Date;Lap 1;Lap 2;Lap 3;Lap 4;Total;"), std::string::npos);
    ASSERT_EQ(dialogs->alerts.size(), 2u) << "the saved file is named on screen";
    EXPECT_EQ(dialogs->alerts[1].message, QString::fromStdString("Test results written to \u2026/" +
                                                                 dir().filename().string() + "/Summary.csv"));
    EXPECT_EQ(dialogs->alerts[1].informativeText, QString::fromStdString(file("Summary.csv").string()));
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"OK", "Show file"}));
    // Drops the message about the saved file so that the list holds just the import question
    // again. The sprint report's alert then lands at index 1 and the figure-eight report's at
    // index 2.
    dialogs->alerts.erase(dialogs->alerts.begin() + 1);

    // Figure-eight rows have no strokes over time: the sprint report skips them all.
    LogCapture console;
    QTest::keyClick(vc.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(fs::exists(file("Mario_Sprint.pdf")));
    // The reason is checked in the console and again in the alert, so a skipped report has to be
    // told in both places.
    EXPECT_TRUE(console.contains("No report for Mario: per-stroke lists of unequal lengths"));
    ASSERT_EQ(dialogs->alerts.size(), 2u) << "the skipped reports are said on screen too";
    EXPECT_EQ(dialogs->alerts[1].message, "No report was written.");
    EXPECT_TRUE(dialogs->alerts[1].informativeText.contains("No report for Mario"))
        << dialogs->alerts[1].informativeText.toStdString();

    QList<QUrl> revealed;
    // Records the address instead of opening a file manager. The list is captured by reference and
    // so has to be declared before the function that fills it.
    state->revealURL = [&](const QUrl& url) {
        revealed << url;
        return true;
    };
    // Button 1 of "OK" and "Show file". It is queued before the key because the message comes up
    // by itself once the reports are done.
    dialogs->answerAlert(1);  // Show file
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
    // ARI is the last row. The wait also requires that no report is still being written, so the
    // other two files can be checked below without waiting for them.
    EXPECT_TRUE(waitForFile(file("ARI_8test.pdf")));
    for (const char* name : {"Mario_8test.pdf", "Clara_8test.pdf"})
        EXPECT_TRUE(fs::exists(file(name))) << name;
    // The files went where no panel showed them: the message names their folder and each file,
    // and Show file shows the first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->alerts.size() == 3u; }, gt::test::hangMs));
    // The message shortens the path to the last folder name, while the text under it gives full
    // paths in the order of the rows.
    EXPECT_EQ(dialogs->alerts[2].message,
              QString::fromStdString("3 reports written to \u2026/" + dir().filename().string()));
    const QString folder = QString::fromStdString(dir().string()) + QLatin1Char('/');
    EXPECT_EQ(dialogs->alerts[2].informativeText,
              folder + "Mario_8test.pdf\n" + folder + "Clara_8test.pdf\n" + folder + "ARI_8test.pdf");
    EXPECT_EQ(dialogs->alerts[2].buttons, (QStringList{"OK", "Show file"}));
    // Three files were written but one is revealed, so Show file must not run once per report.
    ASSERT_EQ(revealed.size(), 1);
    EXPECT_EQ(revealed[0].toLocalFile(), folder + "Mario_8test.pdf");
}

TEST_F(TestScreens, ATestDayOfTenAthletesShowsEveryRowAndColumnAndWholeNamesAtTheOpeningSize) {
    splittakerdata031 day = full<splittakerdata031>();
    day.athletes.clear();
    for (int r = 0; r < 10; ++r) {
        // Odd rows get a long name with accented letters and even rows a short one. The number at
        // the end, 1 to 10, keeps the names apart, and with them the sensor files named after
        // them.
        const std::string name = (r % 2 ? "Benjamin Savšek-Zupančič Oblak " : "Ana ") + std::to_string(r + 1);
        // The first lap and the total grow together, so the total stays the sum of the laps: the
        // last row has 39 + 31 + 32 + 33 + 34 = 169.
        day.athletes.push_back(runOf(name, {30.0 + r, 31, 32, 33, 34}, 160 + r));
        writeFile(file(name + "_8test.bms"), encoded(fiveLapEightTest()));
    }
    writeFile(file("day.gkx"), encoded(day));
    // Opened as the menu opens it: a window of its own fitted to the screen.
    vc.reset(static_cast<newtestVC*>(instantiateController("testID").release()));
    vc->presentInNewWindow();
    QApplication::processEvents();
    importEightTest();
    ASSERT_EQ(vc->dataTV->rowCount(), 10);
    // The geometry is measured below, so the layout changes caused by the new rows have to be
    // carried out first.
    QApplication::processEvents();
    EXPECT_LE(vc->width(), 1280);
    EXPECT_LE(vc->height(), 800);
    EXPECT_FALSE(vc->dataTV->verticalScrollBar()->isVisible());
    EXPECT_FALSE(vc->dataTV->horizontalScrollBar()->isVisible());
    // Hidden scroll bars alone would not show that the cells fit, so each cell's whole rectangle
    // must also lie inside the visible area.
    const QRect viewport = vc->dataTV->viewport()->rect();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < vc->dataTV->columnCount(); ++c)
            EXPECT_TRUE(viewport.contains(vc->dataTV->visualItemRect(vc->dataTV->item(r, c))))
                << "row " << r << " column " << c;
    // Each name whole on one line.
    const QFontMetrics fm(vc->dataTV->font());
    for (int r = 0; r < 10; ++r) {
        const QTableWidgetItem* name = vc->dataTV->item(r, 0);
        // Measured with the table's own font. The cell has to be at least six pixels wider than
        // the text, so a name that just fits is not enough.
        EXPECT_GE(vc->dataTV->visualItemRect(name).width(), fm.horizontalAdvance(name->text()) + 6)
            << name->text().toStdString();
    }
}

TEST_F(TestScreens, CommandsThatCannotDoTheirWorkSayWhy) {
    openImportScreen();
    LogCapture console;
    // Nothing imported yet: neither report has anything to be made of.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_S}) {
        // Cleared on each round, so that index 0 is the alert of the key just pressed and not of
        // the one before.
        dialogs->alerts.clear();
        QTest::keyClick(vc.get(), k, Qt::ControlModifier);
        ASSERT_EQ(dialogs->alerts.size(), 1u) << k;
        EXPECT_EQ(dialogs->alerts[0].message, "No report was written.") << k;
        EXPECT_FALSE(dialogs->alerts[0].informativeText.isEmpty()) << k;
    }

    // The results saved where no file can be (a folder that is a file): the coach is told, and
    // the console still has its lines.
    writeTestDay();
    importEightTest();
    ASSERT_EQ(vc->dataTV->rowCount(), 3);
    // Removes the import question, so the one alert counted below belongs to the failed save.
    dialogs->alerts.clear();
    // Uses day.gkx, an ordinary file, as if it were a folder. Nothing can be created beneath it,
    // so the save fails without any change to permissions.
    const QString target = QString::fromStdString(file("day.gkx").string()) + "/Summary.csv";
    dialogs->answerSavePanel(target);
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The test results could not be saved.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith(target))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_TRUE(console.contains("Failed to create file"));
}

TEST_F(TestScreens, TheImportWarningCanBeCancelled) {
    writeTestDay();
    openImportScreen();
    importEightTest();
    ASSERT_EQ(vc->dataTV->rowCount(), 3);
    // Counted after the first import, which has already opened a panel. What matters is that the
    // cancelled import adds none.
    const std::size_t panels = dialogs->openPanels.size();
    dialogs->answerAlert(2);  // "Cancel"
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].buttons.back(), "Cancel");
    EXPECT_EQ(dialogs->openPanels.size(), panels) << "no panel after Cancel";
    EXPECT_EQ(vc->dataTV->rowCount(), 3) << "the old data stay";
}

TEST_F(TestScreens, SearchSortEditsAndKeysThatAreNotCommands) {
    writeTestDay();
    openImportScreen();
    importEightTest();

    // The search looks inside names and minds the case: "ar" is found in Mario and Clara but not
    // in ARI.
    vc->athleteSearchTF->setText("ar");
    EXPECT_EQ(column(0), (QStringList{"Mario", "Clara"}));
    vc->athleteSearchTF->clear();
    EXPECT_EQ(column(0), (QStringList{"Mario", "Clara", "ARI"}));

    QHeaderView* header = vc->dataTV->horizontalHeader();
    const int total = 6;
    // Sends the header's own signal in place of a mouse click. The totals are 155, 160 and 165, so
    // the first click sorts ascending, the second descending and the third ascending again.
    emit header->sectionClicked(total);
    EXPECT_EQ(column(0), (QStringList{"Clara", "Mario", "ARI"}));
    emit header->sectionClicked(total);
    EXPECT_EQ(column(0), (QStringList{"ARI", "Mario", "Clara"}));
    emit header->sectionClicked(total);
    EXPECT_EQ(column(0), (QStringList{"Clara", "Mario", "ARI"}));
    // A click on the name column changes nothing. The rows stay ordered by total, which is neither
    // the ascending nor the descending order of the names.
    emit header->sectionClicked(0);
    EXPECT_EQ(column(0), (QStringList{"Clara", "Mario", "ARI"}));

    EXPECT_FALSE(vc->dataTV->item(2, total)->flags() & Qt::ItemIsEditable);
    vc->isTVEditableS->setChecked(true);
    ASSERT_TRUE(vc->dataTV->item(2, total)->flags() & Qt::ItemIsEditable);
    // The editing switch is still on here, so it is the chosen measure that locks the lap cells.
    vc->dataChoicesSC->clickSegment(1);
    EXPECT_FALSE(vc->dataTV->item(2, 1)->flags() & Qt::ItemIsEditable) << "straight times are never edited";
    {
        LogCapture console;
        // Setting the text makes the table report a changed item, as an edit by hand does, so the
        // screen's handling of edits runs. The console is captured around this step alone.
        vc->dataTV->item(2, total)->setText("1");
        EXPECT_TRUE(console.contains("1702"));
    }

    // Ctrl+Shift+I, a plain I, and Ctrl+A in the search field start nothing.
    const std::size_t alerts = dialogs->alerts.size();
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(vc.get(), Qt::Key_I);
    vc->athleteSearchTF->setText("Clara");
    vc->athleteSearchTF->setFocus();
    // Sent to the field and not to the window: there Ctrl+A is the line edit's own select all,
    // which the selected text proves, and the report command must not run as well.
    QTest::keyClick(vc->athleteSearchTF, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(vc->athleteSearchTF->selectedText(), "Clara");
    EXPECT_EQ(dialogs->alerts.size(), alerts);
    EXPECT_TRUE(dialogs->savePanels.empty());
}

TEST_F(TestScreens, TheTestManagerOpensAndSavesTheGroupsTestsFile) {
    manager.reset(static_cast<testmanagerVC*>(instantiateController("testmanagerID").release()));
    manager->show();
    QApplication::processEvents();

    dialogs->answerSavePanel(QString::fromStdString(file("first.testing").string()));
    QTest::keyClick(manager.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    auto first = readTestsFile(file("first.testing"));
    ASSERT_TRUE(first);
    // Saved before anything was opened, so this is the record a new manager starts with: a default
    // group name and no athletes.
    EXPECT_EQ(first->group, "My group");
    EXPECT_TRUE(first->athletes.empty());

    // It names a group but lacks the rest of the record. If the file were taken over in part, the
    // group would become "B", so the check below shows that it is refused as a whole.
    writeFile(file("broken.testing"), R"({"group": "B"})");
    dialogs->answerOpenPanel({QString::fromStdString(file("broken.testing").string())});
    QTest::keyClick(manager.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(state->curTestsData.group, "My group") << "the previous record is kept";

    testsData_v1 juniors = full<testsData_v1>();
    juniors.group = "Juniors";
    writeFile(file("juniors.testing"), encoded(juniors));
    dialogs->answerOpenPanel({QString::fromStdString(file("juniors.testing").string())});
    QTest::keyClick(manager.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(state->curTestsData.group, "Juniors");

    // Ctrl+S writes back to the file opened, without a panel.
    state->curTestsData.group = "Juniors 2027";
    const std::size_t panels = dialogs->savePanels.size();
    QTest::keyClick(manager.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialogs->savePanels.size(), panels);
    EXPECT_EQ(readTestsFile(file("juniors.testing"))->group, "Juniors 2027");

    // Another program adds an athlete to the file; the coach's next change and Ctrl+S keep it.
    testsData_v1 other = *readTestsFile(file("juniors.testing"));
    // Copies a complete athlete, so that the added one is valid in the file. Passing push_back an
    // element of the same vector is allowed by the standard.
    other.athletes.push_back(other.athletes.front());
    other.athletes.back().name = "Added elsewhere";
    writeFile(file("juniors.testing"), encoded(other));
    // The two sides changed different things, a club here and a new athlete in the file, so the
    // save can join them without a question.
    state->curTestsData.athletes.front().club = "KK Tacen";
    QTest::keyClick(manager.get(), Qt::Key_S, Qt::ControlModifier);
    const auto both = readTestsFile(file("juniors.testing"));
    ASSERT_TRUE(both);
    ASSERT_EQ(both->athletes.size(), other.athletes.size());
    EXPECT_EQ(both->athletes.front().club, "KK Tacen");
    EXPECT_EQ(both->athletes.back().name, "Added elsewhere");
    EXPECT_EQ(both->group, "Juniors 2027");
    EXPECT_EQ(state->curTestsData.athletes.size(), other.athletes.size()) << "the screen holds what it wrote";
}

// Another program adds an athlete between the opening and the save: Ctrl+S and a Save As onto
// the same file both keep it beside the coach's change. A save that cannot be made is told, and
// writes nothing.
TEST_F(TestScreens, TheTestManagerSavesBesideAnotherProgramAndTellsAFailedSave) {
    manager.reset(static_cast<testmanagerVC*>(instantiateController("testmanagerID").release()));
    manager->show();
    QApplication::processEvents();
    const auto qs = [](const fs::path& p) { return QString::fromStdString(p.string()); };
    // Writes a new file and opens it, which also replaces the record left by the round before. The
    // returned copy is the common starting point from which the file and the screen then move
    // apart.
    const auto openJuniors = [&](const fs::path& path) {
        testsData_v1 juniors = full<testsData_v1>();
        juniors.group = "Juniors";
        writeFile(path, encoded(juniors));
        dialogs->answerOpenPanel({qs(path)});
        QTest::keyClick(manager.get(), Qt::Key_I, Qt::ControlModifier);
        return juniors;
    };
    // The name serves as the trace text and as the file name, so every case works on a file of its
    // own.
    struct Case {
        const char* name;
        Qt::KeyboardModifiers keys;
    } cases[] = {{"Ctrl+S", Qt::ControlModifier},
                 {"Save As onto the same file", Qt::ControlModifier | Qt::ShiftModifier}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path path = file(std::string(c.name) + ".testing");
        testsData_v1 other = openJuniors(path);
        other.athletes.push_back(other.athletes.front());
        other.athletes.back().name = "Added elsewhere";
        writeFile(path, encoded(other));
        state->curTestsData.athletes.front().club = "KK Tacen";
        // Only the variant with Shift asks for a path. It is given the path already open, so a
        // Save As has to join the changes there too and not simply overwrite the file.
        if (c.keys & Qt::ShiftModifier) dialogs->answerSavePanel(qs(path));
        QTest::keyClick(manager.get(), Qt::Key_S, c.keys);
        const auto both = readTestsFile(path);
        ASSERT_TRUE(both);
        ASSERT_EQ(both->athletes.size(), other.athletes.size());
        EXPECT_EQ(both->athletes.front().club, "KK Tacen");
        EXPECT_EQ(both->athletes.back().name, "Added elsewhere");
    }

    // Both changed the group's name: the coach's answer is what the message tells.
    struct Answer {
        const char* name;
        int button;  // Keep mine, Keep the file's
        const char* group;
        const char* told;
    } answers[] = {{"keep mine", 0, "Juniors A", " had changed in another program: replaced the file's "},
                   {"keep the file's", 1, "Juniors B", " had changed in another program: kept the file's "}};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.name);
        const fs::path path = file(std::string(a.name) + ".testing");
        testsData_v1 other = openJuniors(path);
        other.group = "Juniors B";
        writeFile(path, encoded(other));
        state->curTestsData.group = "Juniors A";
        dialogs->answerAlert(a.button);
        const std::size_t alerts = dialogs->alerts.size();
        QTest::keyClick(manager.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(readTestsFile(path)->group, a.group);
        ASSERT_EQ(dialogs->alerts.size(), alerts + 2) << "the question, then what was done";
        const QString told = dialogs->alerts.back().message;
        EXPECT_TRUE(told.startsWith(QString::fromStdString(path.filename().string()) + QLatin1String(a.told)))
            << told.toStdString();
    }

    // A folder that is not there, and a file another program rewrites at every try.
    const fs::path restless = file("restless.testing");
    const testsData_v1 opened = openJuniors(restless);
    // Follows the last content the other program wrote. It starts as the opened file, which still
    // holds for the first failure, and moves on with every rewrite in the second.
    std::string lastWritten = encoded(opened);
    int rewrites = 0;
    // The order matters. The failed Save As comes first, and the Ctrl+S after it must still go to
    // restless.testing, so a failed save may not change which file counts as open.
    struct Failure {
        const char* name;
        Qt::KeyboardModifiers keys;
        fs::path chosen;  // for the panel; empty: Ctrl+S to the file opened
        bool rewritten;
        const char* reason;
    } failures[] = {
        {"no such folder", Qt::ControlModifier | Qt::ShiftModifier, dir() / "missing" / "x.testing", false,
         "x.testing"},
        {"kept changing", Qt::ControlModifier, {}, true, "kept changing"},
    };
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        if (f.rewritten) {
            // Another athlete's name each time: no question, only a file that never holds still.
            test_hooks::setAfterGuardedRead([&](const fs::path& at) {
                testsData_v1 next = opened;
                next.athletes.back().name = "Rewrite " + std::to_string(++rewrites);
                lastWritten = encoded(next);
                writeFile(at, lastWritten);
            });
        }
        if (!f.chosen.empty()) dialogs->answerSavePanel(qs(f.chosen));
        const std::size_t alerts = dialogs->alerts.size();
        // The group changes on the screen alone, while the rewrites touch an athlete's name.
        // Nothing collides, so the one new alert has to be the failure.
        state->curTestsData.group = "Seniors";
        QTest::keyClick(manager.get(), Qt::Key_S, f.keys);
        // Removed before the first ASSERT, which leaves the test at once when it fails. The hook
        // refers to local variables and must not remain set after they are gone.
        test_hooks::setAfterGuardedRead({});
        ASSERT_EQ(dialogs->alerts.size(), alerts + 1) << "the failure is told";
        EXPECT_EQ(dialogs->alerts.back().message, "The tests file could not be saved.");
        EXPECT_TRUE(dialogs->alerts.back().informativeText.contains(f.reason))
            << dialogs->alerts.back().informativeText.toStdString();
        // The save must not create the folder that was missing, in either round.
        EXPECT_FALSE(fs::exists(dir() / "missing"));
        // Compared inside EXPECT_TRUE, so a failure does not print both files in full.
        EXPECT_TRUE(readFile(restless) == lastWritten) << "the other program's file is left as it wrote it";
    }
}

}  // namespace
}  // namespace gt::test
