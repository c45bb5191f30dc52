/*
 * Drives the table window and its player window with drops, key clicks and scripted dialogs, then
 * reads back the state, the models, the alerts and the frames shown. The fixture installs an app
 * state and shows the screen for each test; session() adds a race with numbered clips for the
 * tests that need video. Answers to dialogs are queued before the action that asks for them.
 * Opening and seeking a video finish after the call that starts them, so the tests wait for the
 * player before they read a frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "../../records/analysis/older_layouts_fixture.h"
#include "app/app_state.h"
#include "app/helpers/drop_target.h"
#include "app/helpers/highlight_header.h"
#include "app/preferences/preferences.h"
#include "core/file_urls.h"
#include "formats/analysis/analysis.h"
#include "support/active_screen.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/settings_fixture.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "table_fixture.h"
#include "video_tools/tableanalyzer/tableanalyzerVC.h"
#include "video_tools/tableanalyzer/tableanalyzer_tables.h"
#include "video_tools/tableanalyzer/tableanalyzerplayerVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
using namespace gt::video_tools::test;
namespace fs = std::filesystem;

// Reads the number out of the picture itself, so it tells which frame is shown and not which
// position the player reports.
int frameNumber(media::Player* p) {
    return readFrameNumber(p->currentFrame().image);
}
// True once a video is loaded, no work is pending and there is a frame to read. Reading a frame
// number earlier could hit an invalid frame or the one before a seek.
bool settled(media::Player* p) {
    return p->hasItem() && !p->isBusy() && p->currentFrame().isValid();
}

// The player window reads a video off its thread: true once the player has answered.
bool answered(media::Player* p) {
    return QTest::qWaitFor([p] { return !p->isOpening(); }, gt::test::hangMs);
}

// Marks count 600 units a second, so a frame at 25 a second is 24 units: frame 13 is 0.52 s or 312
// units. Rounding matters because 0.52 has no exact binary form, and cutting off a product just
// below 312 would give 311.
CMTime at(double seconds) {
    return CMTime{std::int64_t(std::llround(seconds * 600)), 600, CMTime::Valid, 0};
}

void writeAnalysisFile(const fs::path& path, const splittakerdata031& record) {
    auto bytes = encodeDocument(record);
    // The assertion leaves the helper before an empty result could be dereferenced in the next
    // step.
    ASSERT_TRUE(bytes);
    writeFile(path, *bytes);
}

// Holds one table screen with its app state for each test. TempDirTest supplies the folder,
// dialogs records the alerts and panels that were shown and hands out queued answers, and vc gives
// the tests direct access to the state, models and widgets.
class TableAnalyzerScreen : public TempDirTest {
protected:
    // The state has to be in place before the screen is created. A screen that cannot be shown
    // ends the set-up here, since the tests use vc without checking it.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerTableAnalyzerScreens();
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("tableanalyzer"), vc));
    }
    // The screen goes first, while the state it works with still exists; then the installed state
    // is withdrawn before the object is destroyed, so nothing is left pointing at it.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // A key click is a press and a release, so it also reaches the actions that wait for the
    // release, such as the arrows.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(vc.get(), Qt::Key(k), mods);
    }
    QStringList names() const {
        QStringList out;
        for (const analyzerdata& r : vc->st.alldata) out << QString::fromStdString(r.name);
        return out;
    }
    tableanalyzerplayerVC* player() const { return vc->playerWindow(); }

    // Three runs of a three-section race, each section a numbered clip of 25 frames a second;
    // section k of run r starts at frame 5 r + k.
    void session() {
        if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
        std::vector<RunSpec> runs;
        for (int r = 1; r <= 3; ++r) {
            // Run r takes 20 + r seconds in section 1 and 25 and 30 in the others, hence the total
            // of 75 + r. Neighbouring runs are thus exactly one second apart in section 1 and
            // equal elsewhere.
            RunSpec spec(std::string(1, char('A' + r - 1)), {20.0 + r, 25, 30}, {0, 0, 0}, 75.0 + r, 0);
            for (int k = 1; k <= 3; ++k)
                spec.videos.push_back("R" + std::to_string(r) + "_S" + std::to_string(k) + ".MOV");
            runs.push_back(spec);
        }
        auto file = fileOf("Race", 3, runs);
        fs::create_directories(dir() / "race");
        for (int r = 1; r <= 3; ++r) {
            auto& marks = file.athletes[std::size_t(r) - 1].sectioninfo.cmtimes;
            // The first mark is the start, the second the end at 1.5 s. Run 2, section 3 starts at
            // frame 5 * 2 + 3 = 13. The nine start frames, 6 to 18, are all different, so a frame
            // number alone shows whether the right mark was used.
            for (int k = 1; k <= 3; ++k) marks.push_back({at((5 * r + k) * 0.04), at(1.5)});
            for (int k = 1; k <= 3; ++k) {
                VideoSpec v;
                // Stored as .MOV, on disk as .mp4: found after "mov" and "MP4".
                v.name = "R" + std::to_string(r) + "_S" + std::to_string(k) + ".mp4";
                // Two seconds hold 50 frames, which leaves room to step on from the latest start,
                // frame 18.
                v.seconds = 2.0;
                v.fps = 25;
                v.width = 160;
                v.height = 120;
                ASSERT_FALSE(makeVideo(dir() / "race", v).empty());
            }
        }
        writeAnalysisFile(dir() / "race" / "race.gkx", file);
        // Loading goes through the file on disk, so the clips and the analysis file have to share
        // a folder: stored video names are looked up beside the file.
        vc->loadAnalysisFiles({dir() / "race" / "race.gkx"});
        ASSERT_EQ(vc->st.alldata.size(), 3u);
    }

    // Declared before the state and the screen, so it is set up earlier and, as members are
    // destroyed in reverse order, goes after them.
    ScopedSettings settings;  // each test starts from the default preferences
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<tableanalyzerVC> vc;
};

TEST_F(TableAnalyzerScreen, ADroppedFolderLoadsEveryAnalysisFileInOrderAndTellsOfTheUnreadable) {
    writeAnalysisFile(
        file("season/sub/a.gkx"),
        fileOf("Training", 3, {RunSpec("Ann", {20, 21, 22}, {}, 63), RunSpec("Bea", {22, 21, 23}, {}, 66)}));
    writeAnalysisFile(file("season/sub/b.gkx"), fileOf("Race", 2, {RunSpec("Cid", {30, 31}, {}, 61)}));
    // A readable record under an autosave name: if the folder search took it, its run would show
    // up in the table, which is checked below.
    writeFile(file("season/sub/.a.gkxautosave"),
              encoded(fileOf("Race", 2, {RunSpec("Autosaved", {1, 2}, {}, 3)})));
    // A filled record in an older layout, to show that such a file is upgraded while loading and
    // its runs are counted with the rest.
    const auto older = full<splittakerdata022>();
    writeFile(file("season/c_old.gkx"), encoded(older));
    writeFile(file("season/junk.gkx"), "not an analysis file");
    writeFile(file("season/notes.txt"), "x");
    // A name that is no UTF-8 (an old stick's Latin-1) loads and keeps its bytes.
    const fs::path odd = file("season/sub/caf\xe9.gkx");
    writeAnalysisFile(odd, fileOf("Race", 2, {RunSpec("Dan", {30, 32}, {}, 62)}));

    // A drag with just a video is refused. The file does not even exist, so the refusal goes by
    // the name.
    EXPECT_TRUE(dragAndDrop(vc->splitsTV->viewport(),
                            QStringList{QString::fromStdString(file("season/x.mov").string())})
                    .taken == false);
    // Capturing begins before the drop, so the messages of the load itself are in the log.
    LogCapture log;
    const DropOutcome drop = dragAndDrop(vc->splitsTV->viewport(), std::vector<fs::path>{file("season")});
    EXPECT_TRUE(drop.entered);
    EXPECT_TRUE(drop.taken);

    // Byte order of the paths below the folder: c_old.gkx, junk.gkx, sub/a.gkx, sub/b.gkx.
    const std::size_t oldRuns = older.athletes.size();
    // Besides the older file's runs there are Ann and Bea, Cid, and Dan: four more. Dan's file
    // sorts after a.gkx and b.gkx, so his run is the last.
    ASSERT_EQ(vc->st.alldata.size(), oldRuns + 4);
    EXPECT_EQ(names().mid(int(oldRuns)), (QStringList{"Ann", "Bea", "Cid", "Dan"}));
    // The path goes into a URL and back without losing the byte that is not UTF-8; otherwise the
    // file and the videos beside it could not be found again.
    EXPECT_EQ(localPathOf(QUrl(QString::fromStdString(vc->st.alldata.back().fileURL.text))), odd);
    EXPECT_FALSE(names().contains("Autosaved"));
    // The older layout was upgraded in place; the junk file is told once, the others loaded.
    EXPECT_TRUE(readAnalysisFile(file("season/c_old.gkx")).has_value());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The file could not be read.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("junk.gkx: "))
        << dialogs->alerts[0].informativeText.toStdString();
    // A file that cannot be read is left on disk as it was.
    EXPECT_EQ(readFile(file("season/junk.gkx")), "not an analysis file");
    EXPECT_TRUE(log.contains("Trying version 0.30"));
    // Laying the columns out says nothing on the console.
    for (const std::string& line : log.lines()) EXPECT_NE(line.rfind("TCs ", 0), 0u) << line;

    // The first file read laid out the columns; the rows show every run.
    EXPECT_EQ(vc->splitsModel()->rowCount(), int(oldRuns) + 4);
    EXPECT_EQ(vc->splitsModel()->columnId(0), "idName");
    // Two rows past the older runs: Ann is at +0, Bea at +1 and Cid at +2.
    EXPECT_EQ(
        vc->splitsModel()->data(vc->splitsModel()->index(int(oldRuns) + 2, 0), Qt::DisplayRole).toString(),
        "Cid");
}

TEST_F(TableAnalyzerScreen, EveryDroppedFileLoadsOnceAndEachRowNamesItsRace) {
    // Three races of the same athlete, dropped together.
    struct Race {
        const char* file;
        const char* event;
        const char* place;
    } races[] = {{"cup1.gkx", "World Cup", "Tacen"},
                 {"cup2.gkx", "World Cup", "Pau"},
                 {"euros.gkx", "European Championship", "Ivrea"}};
    std::vector<fs::path> files;
    for (const Race& r : races) {
        // Name and times are the same in all three races, so a row can be told from the others
        // just by its event, place and file.
        auto race = fileOf("Race", 2, {RunSpec("Ana Novak", {30, 31}, {}, 61)});
        race.info.event = r.event;
        race.info.place = r.place;
        writeAnalysisFile(file(std::string("races/") + r.file), race);
        files.push_back(file(std::string("races/") + r.file));
    }
    const DropOutcome drop = dragAndDrop(vc->splitsTV->viewport(), files);
    EXPECT_TRUE(drop.taken);
    ASSERT_EQ(vc->st.alldata.size(), 3u) << "every dropped file";
    EXPECT_TRUE(dialogs->alerts.empty());
    auto* model = vc->splitsModel();
    ASSERT_EQ(model->rowCount(), 3);
    // The tooltip of the name column is what tells equal looking rows apart: event, place and file
    // name.
    const QStringList tips = {model->data(model->index(0, 0), Qt::ToolTipRole).toString(),
                              model->data(model->index(1, 0), Qt::ToolTipRole).toString(),
                              model->data(model->index(2, 0), Qt::ToolTipRole).toString()};
    EXPECT_EQ(tips, (QStringList{"World Cup, Tacen - cup1.gkx", "World Cup, Pau - cup2.gkx",
                                 "European Championship, Ivrea - euros.gkx"}));

    // Dropped again, with a file not yet shown: only the new one is added, the others are named.
    writeAnalysisFile(file("races/cup3.gkx"), fileOf("Race", 2, {RunSpec("Ana Novak", {29, 31}, {}, 60)}));
    files.push_back(file("races/cup3.gkx"));
    // The drop is taken although three of its four files are already shown; the known ones are
    // named in a single alert, not one each.
    EXPECT_TRUE(dragAndDrop(vc->splitsTV->viewport(), files).taken);
    ASSERT_EQ(vc->st.alldata.size(), 4u);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Already in the table");
    for (const Race& r : races) EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(r.file)) << r.file;
    EXPECT_FALSE(dialogs->alerts[0].informativeText.contains("cup3.gkx"));
    // The same file by another path, and through the open panel, is not added again either.
    dialogs->answerOpenPanel(
        {QString::fromStdString((dir() / "races" / ".." / "races" / "cup1.gkx").string())});
    // The open panel leads to the same check as a drop: the row count stays at 4 and a second
    // alert is shown.
    vc->loadAnalysisFile();
    EXPECT_EQ(vc->st.alldata.size(), 4u);
    EXPECT_EQ(dialogs->alerts.size(), 2u);
}

TEST_F(TableAnalyzerScreen, TheEmptyTableSaysHowRunsGetInAndAFileShownAgainNamesItsRace) {
    ASSERT_NE(vc->emptyHintL, nullptr);
    EXPECT_TRUE(vc->emptyHintL->isVisible());
    EXPECT_EQ(vc->emptyHintL->text(), "Drop analysis files or press Ctrl+I");
    // As a child of the viewport the hint lies over the empty rows and not beside the table.
    EXPECT_EQ(vc->emptyHintL->parentWidget(), vc->splitsTV->viewport());

    // Two race folders hold files of the same name.
    for (const char* place : {"Tacen", "Pau"}) {
        // Both files agree in name, athlete, times and event and differ in place and folder. A
        // check for duplicates by file name would leave out the second one.
        auto race = fileOf("Race", 2, {RunSpec("Ana Novak", {30, 31}, {}, 61, 0, 3, 64)});
        race.info.event = "World Cup";
        race.info.place = place;
        writeAnalysisFile(file(std::string(place) + "/splits_MK1_H1.gkx"), race);
    }
    const std::vector<fs::path> both = {file("Tacen/splits_MK1_H1.gkx"), file("Pau/splits_MK1_H1.gkx")};
    EXPECT_TRUE(dragAndDrop(vc->splitsTV->viewport(), both).taken);
    ASSERT_EQ(vc->st.alldata.size(), 2u);
    EXPECT_FALSE(vc->emptyHintL->isVisible());

    // One of the two again: the alert has to name Pau and must not mention Tacen, whose file has
    // the same name.
    EXPECT_TRUE(dragAndDrop(vc->splitsTV->viewport(), std::vector<fs::path>{both[1]}).taken);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Already in the table");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("World Cup, Pau - splits_MK1_H1.gkx"))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_FALSE(dialogs->alerts[0].informativeText.contains("Tacen"));
}

// Files dropped with something that is no analysis file: the runs of the files come in and the
// one line says what was left out and why, naming it.
TEST_F(TableAnalyzerScreen, AFileDroppedAmongAnalysisFilesThatIsNoneIsNamedAsLeftOut) {
    writeAnalysisFile(file("race/cup1.gkx"), fileOf("Race", 2, {RunSpec("Ana Novak", {30, 31}, {}, 61)}));
    writeFile(file("race/notes.txt"), "gate 7 upstream");
    EXPECT_TRUE(dragAndDrop(vc->splitsTV->viewport(),
                            std::vector<fs::path>{file("race/cup1.gkx"), file("race/notes.txt")})
                    .taken);
    EXPECT_EQ(vc->st.alldata.size(), 1u);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    // One line covers both results: how many files were loaded, and how many were left out and
    // why. The name of the file left out goes into the text below it.
    EXPECT_EQ(dialogs->alerts[0].message, "1 analysis file loaded; 1 left out: not an analysis file (.gkx)");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("notes.txt"))
        << dialogs->alerts[0].informativeText.toStdString();
}

TEST_F(TableAnalyzerScreen, ARunWithoutARealTimeHasNoSprintAndNoRealTime) {
    // The split taker stores the sprint as the real time less the total: -(sum of splits)
    // for a run that has no real time.
    auto race = fileOf("Race", 2,
                       {RunSpec("Timed", {12.1, 12.32}, {}, 24.42, 0, 3.1, 27.52),
                        RunSpec("Unsaved Run", {1.2, 1.47}, {}, 2.67, 0, -2.67, 0)});
    race.athletes[1].sectioninfo.sprinttime = -2.67;
    writeAnalysisFile(file("r.gkx"), race);
    writeAnalysisFile(file("later.gkx"),
                      fileOf("Race", 2, {RunSpec("Later", {11, 12}, {}, 23.22, 0, -23.22, 0)}));
    // The first file lays out Sprint and Real time only when its sprints are complete.
    writeAnalysisFile(file("first.gkx"), fileOf("Race", 2, {RunSpec("Full", {11, 12}, {}, 23, 0, 2, 25)}));
    // The order matters: first.gkx is complete and thus lays out the sprint and real time columns,
    // which r.gkx would not. The rows become Full, Timed, Unsaved Run and Later.
    vc->loadAnalysisFiles({file("first.gkx"), file("r.gkx"), file("later.gkx")});
    ASSERT_EQ(vc->st.alldata.size(), 4u);
    auto* model = vc->splitsModel();
    // columnOf returns a negative index for a column that was not laid out, hence the checks
    // before the indexes are used.
    const int sprint = model->columnOf("idSprint"), real = model->columnOf("idRealTime");
    ASSERT_GE(sprint, 0);
    ASSERT_GE(real, 0);
    EXPECT_EQ(model->data(model->index(0, sprint), Qt::DisplayRole).toString(), "2.00");
    EXPECT_EQ(model->data(model->index(1, sprint), Qt::DisplayRole).toString(), "3.10");
    EXPECT_EQ(model->data(model->index(0, real), Qt::DisplayRole).toString(), "25.00");
    EXPECT_EQ(model->data(model->index(1, real), Qt::DisplayRole).toString(), "27.52");
    // Rows 2 and 3 hold sprints of -2.67 and -23.22 and no real time. The cells stay blank and
    // also get no background, since a colour would rank a value that does not exist.
    for (int row : {2, 3})
        for (int column : {sprint, real}) {
            SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
            EXPECT_EQ(model->data(model->index(row, column), Qt::DisplayRole).toString(), "");
            EXPECT_FALSE(model->data(model->index(row, column), Qt::BackgroundRole).isValid());
        }
    // Nor in the comparison of a timed run with one that has none.
    vc->st.selectedAthlete = 0;
    vc->toggleComparison();
    vc->moveSelectedRun(+2);
    auto* comparison = vc->comparisonModel();
    // Two runs and their difference. The difference is blank too when one side is missing;
    // otherwise 2.00 would be compared with -2.67.
    ASSERT_EQ(comparison->rowCount(), 3);
    const int compSprint = comparison->columnOf("idSprint");
    ASSERT_GE(compSprint, 0);
    EXPECT_EQ(comparison->data(comparison->index(0, compSprint), Qt::DisplayRole).toString(), "2.00");
    EXPECT_EQ(comparison->data(comparison->index(1, compSprint), Qt::DisplayRole).toString(), "");
    EXPECT_EQ(comparison->data(comparison->index(2, compSprint), Qt::DisplayRole).toString(), "");
    const int compReal = comparison->columnOf("idRealTime");
    EXPECT_EQ(comparison->data(comparison->index(0, compReal), Qt::DisplayRole).toString(), "25.00");
    EXPECT_EQ(comparison->data(comparison->index(1, compReal), Qt::DisplayRole).toString(), "");
    EXPECT_EQ(comparison->data(comparison->index(2, compReal), Qt::DisplayRole).toString(), "");
}

TEST_F(TableAnalyzerScreen, AReadOnlyFolderOfOlderFilesLoadsFromMemoryAndAnUnreadableFileIsTold) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and writes every file";
    const auto older = full<splittakerdata022>();
    writeFile(file("stick/old.gkx"), encoded(older));
    // The name sorts and loads after old.gkx, yet its alert comes first: the notice about older
    // files follows once the whole load is done.
    writeAnalysisFile(file("stick/secret.gkx"), fileOf("Race", 2, {RunSpec("Eve", {30, 32}, {}, 62)}));
    fs::permissions(file("stick/secret.gkx"), fs::perms::none);
    // Reading and entering the folder stay allowed and writing does not, so an older file can be
    // read but not replaced by its upgraded form.
    fs::permissions(dir() / "stick", fs::perms::owner_read | fs::perms::owner_exec);
    vc->loadAnalysisFiles({file("stick/old.gkx"), file("stick/secret.gkx")});
    // The rights come back before anything is checked, so that the temporary folder can be read
    // and removed even when a check fails.
    fs::permissions(dir() / "stick", fs::perms::owner_all);
    fs::permissions(file("stick/secret.gkx"), fs::perms::owner_all);
    // The older runs are in the table although their file could not be rewritten.
    EXPECT_EQ(vc->st.alldata.size(), older.athletes.size());
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "The file could not be read.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("secret.gkx: "));
    EXPECT_EQ(dialogs->alerts[1].message, OlderFileNotices::message());
    EXPECT_EQ(readFile(file("stick/old.gkx")), encoded(older));  // nothing written
}

TEST_F(TableAnalyzerScreen, CtrlIOpensOneFileAndTheModelsHoldUnderTheTester) {
    // Seven times from 20 to 26 add up to 161. Seven sections give the 11 columns and the width of
    // 790 checked below.
    writeAnalysisFile(file("t.gkx"),
                      fileOf("Training", 7, {RunSpec("Ann", {20, 21, 22, 23, 24, 25, 26}, {}, 161)}));
    // First a cancelled panel: it is shown once with its filter, and the table stays empty.
    dialogs->cancelOpenPanel();
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, QStringList{"gkx"});
    EXPECT_FALSE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_TRUE(vc->st.alldata.empty());
    key(Qt::Key_I);  // I alone opens nothing
    EXPECT_EQ(dialogs->openPanels.size(), 1u);

    // Both testers are attached while the models are still empty, so they watch the load and the
    // later reload. In fatal mode the first broken model rule ends the run instead of being
    // logged.
    QAbstractItemModelTester splits(vc->splitsModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester comparison(vc->comparisonModel(),
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
    dialogs->answerOpenPanel({QString::fromStdString(file("t.gkx").string())});
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(vc->st.alldata.size(), 1u);
    // Name, hand, phase, seven splits and the total. Hand exists in the model but is hidden in the
    // view, so column 3 is the first split whether or not it is shown.
    EXPECT_EQ(vc->splitsModel()->columnCount(), 11);
    EXPECT_TRUE(vc->splitsTV->isColumnHidden(1));
    EXPECT_EQ(vc->splitsTV->columnWidth(3), 60);
    EXPECT_EQ(vc->splitsTV->verticalHeader()->defaultSectionSize(), 30);
    // The window takes the columns' width.
    EXPECT_GE(vc->width(), 790);
    EXPECT_LE(vc->width(), 790 + 40);

    // Wider split columns with the penalty beside the time, at the next reload.
    Preferences().setBool(pref::penaltiesVisible, true);
    vc->tableclickaction();
    EXPECT_EQ(vc->splitsTV->columnWidth(3), 90);
    EXPECT_EQ(vc->splitsModel()->data(vc->splitsModel()->index(0, 3), Qt::DisplayRole).toString(),
              "20.00 (0)");
}

// The player window opens over the table's window, which the window manager keeps it above
// (a maximised table hid it), and wholly on the screen.
TEST_F(TableAnalyzerScreen, ThePlayerWindowOpensOverTheTableOnTheScreen) {
    ASSERT_NO_FATAL_FAILURE(session());
    // A maximised table leaves no room beside it, so the player has to open on top.
    vc->window()->showMaximized();
    // Lets the window system's answer arrive before the player takes its place from the table's
    // geometry.
    QApplication::processEvents();
    vc->butfunc(1, "idS3");
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(player()->isVisible());
    ASSERT_NE(player()->windowHandle(), nullptr);
    // The transient parent is what tells the window manager to keep the player above the table.
    EXPECT_EQ(player()->windowHandle()->transientParent(), vc->window()->windowHandle());
    const QRect available = player()->screen()->availableGeometry();
    // frameGeometry includes title bar and borders, so the whole window has to fit and not just
    // its contents.
    EXPECT_TRUE(available.contains(player()->frameGeometry()))
        << player()->frameGeometry().y() << " + " << player()->frameGeometry().height() << " in "
        << available.height();
}

// Where the screen has room beside the table, the player opens there: the names and splits the
// coach clicks stay in sight, and the race's spacers add no empty column to the table.
TEST_F(TableAnalyzerScreen, ThePlayerWindowOpensBesideTheTable) {
    ASSERT_NO_FATAL_FAILURE(session());
    // An untitled column stands for a spacer, and a visible one would show as an empty strip at
    // the table's edge.
    for (int c = 0; c < vc->splitsModel()->columnCount(); ++c)
        if (vc->splitsModel()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty()) {
            EXPECT_TRUE(vc->splitsTV->isColumnHidden(c)) << "an untitled column at " << c;
        }
    const QRect available = vc->window()->screen()->availableGeometry();
    // A third of the screen's width at its top left corner leaves the space to the right free for
    // the player.
    vc->window()->resize(available.width() / 3, available.height() / 2);
    vc->window()->move(available.topLeft());
    QApplication::processEvents();
    vc->butfunc(1, "idS3");
    ASSERT_NE(player(), nullptr);
    ASSERT_TRUE(player()->isVisible());
    // The positions are compared after pending events have run, so that late moves and frame sizes
    // are included.
    QApplication::processEvents();
    EXPECT_TRUE(available.contains(player()->frameGeometry()));
    EXPECT_FALSE(player()->frameGeometry().intersects(vc->window()->frameGeometry()))
        << "the player at x " << player()->frameGeometry().x() << " over the table ending at "
        << vc->window()->frameGeometry().right();
}

TEST_F(TableAnalyzerScreen, AClickedSplitShowsItsMarksFrameAndTheKeysStepIt) {
    ASSERT_NO_FATAL_FAILURE(session());
    LogCapture log;
    // Run 2, split 3: its video (stored .MOV, found .mp4) at its mark, frame 13.
    vc->butfunc(1, "idS3");
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(player()->isVisible());
    EXPECT_EQ(appState().screens.curTableanalyzerplayerVC, player());
    EXPECT_EQ(vc->st.selectedAthlete, 1);
    EXPECT_EQ(vc->st.selectedSection, 3);
    // The column is looked up by its id, as its position depends on the layout.
    EXPECT_TRUE(vc->splitsHeader()->isMarked(vc->splitsModel()->columnOf("idS3")));
    media::Player* main = player()->mainPlayer();
    // Opening has to be still under way when the click returns; a player that had already answered
    // would mean the window was blocked while the video was read.
    EXPECT_TRUE(main->isOpening()) << "the open held the window's thread";
    ASSERT_TRUE(answered(main));
    EXPECT_TRUE(main->path().endsWith("R2_S3.mp4"));
    // An opened player still has to seek to the mark and decode, so the test polls until a frame
    // is ready. The frame has to be 5 * 2 + 3 = 13, not the first of the clip.
    QTRY_VERIFY(settled(main));
    EXPECT_EQ(frameNumber(main), 13);
    EXPECT_FALSE(main->isPlaying());

    // D goes one frame on and A one frame back; each step is awaited before the next key, since
    // the picture changes after the key has returned.
    key(Qt::Key_D);
    QTRY_COMPARE(frameNumber(main), 14);
    key(Qt::Key_A, Qt::ControlModifier);  // modifiers do not matter for A
    QTRY_COMPARE(frameNumber(main), 13);
    key(Qt::Key_A);
    QTRY_COMPARE(frameNumber(main), 12);

    // Section 1 of the same run: its first video is the one shown, so only a seek happens.
    vc->butfunc(1, "idName");
    EXPECT_TRUE(log.contains("It's teh same bro"));
    ASSERT_TRUE(answered(main));
    EXPECT_TRUE(main->path().endsWith("R2_S1.mp4"));
    // Frame 11 is 5 * 2 + 1, the mark of section 1 in run 2.
    QTRY_VERIFY(settled(main) && frameNumber(main) == 11);

    // The arrows move on release: right to section 2, down to run 3.
    key(Qt::Key_Right);
    EXPECT_EQ(vc->st.selectedSection, 2);
    // Path, state and number are polled together, because the old video's frame may still be
    // showing just after the key. The mark is 5 * 2 + 2 = 12.
    QTRY_VERIFY(main->path().endsWith("R2_S2.mp4") && settled(main) && frameNumber(main) == 12);
    key(Qt::Key_Down);
    EXPECT_EQ(vc->st.selectedAthlete, 2);
    // Down keeps the section and changes the run, so section 2 of run 3 starts at 5 * 3 + 2 = 17.
    QTRY_VERIFY(main->path().endsWith("R3_S2.mp4") && settled(main) && frameNumber(main) == 17);

    // The speed key: 3/4 on the badge, and it starts the player at that rate.
    key(Qt::Key_S);
    // The table and the player each keep a rate, and the key has to set both along with the rate
    // of the video itself.
    EXPECT_FLOAT_EQ(vc->rt, 0.75f);
    EXPECT_FLOAT_EQ(player()->rt, 0.75f);
    EXPECT_EQ(vc->speedV->texts(), QStringList{"3/4"});
    EXPECT_EQ(vc->speedV->parentWidget(), player());
    EXPECT_DOUBLE_EQ(main->rate(), 0.75);
    // The speed key has already started the video, so Space pauses it here.
    key(Qt::Key_Space);
    EXPECT_FALSE(main->isPlaying());

    // The player window closed and opened again by a click keeps its controller.
    tableanalyzerplayerVC* kept = player();
    // Closing hides the window and keeps the object: the pointer taken before is still valid, and
    // the next click shows the same controller again.
    kept->close();
    EXPECT_FALSE(vc->playerWindowOpen());
    key(Qt::Key_D);  // no player window: nothing
    vc->butfunc(0, "idS1");
    EXPECT_EQ(player(), kept);
    EXPECT_TRUE(kept->isVisible());
}

TEST_F(TableAnalyzerScreen, ComparisonStacksTwoPlayersThatPlayAndPauseTogether) {
    ASSERT_NO_FATAL_FAILURE(session());
    key(Qt::Key_C);  // no run selected: nothing
    EXPECT_FALSE(vc->st.iscomparing);
    // A run has to be selected before C can work; this click also fixes section 2 for both
    // players.
    vc->butfunc(0, "idS2");
    key(Qt::Key_C, Qt::ShiftModifier);  // a modifier: no comparison
    EXPECT_FALSE(vc->st.iscomparing);
    key(Qt::Key_C);
    EXPECT_TRUE(vc->st.iscomparing);
    EXPECT_TRUE(vc->comparisonSV->isVisible());
    // Until a second run is chosen the comparison has one row, and the lower player is shown
    // without a video.
    EXPECT_EQ(vc->comparisonModel()->rowCount(), 1);
    EXPECT_TRUE(player()->compPV->isVisible());
    EXPECT_FALSE(player()->compPlayer()->hasItem());
    // A chronometer tick without a compared player leaves its fields alone.
    QTRY_VERIFY(settled(player()->mainPlayer()));
    key(Qt::Key_T);
    ASSERT_EQ(player()->timerTFs.size(), 3u);
    // The tick is called by hand, so the reading does not depend on when the timer fires. With no
    // second player the compared time and the difference stay empty instead of showing 0.
    player()->chronotimerfunc();
    EXPECT_EQ(player()->timerTFs[0]->text(), "0.0");
    EXPECT_TRUE(player()->timerTFs[1]->text().isEmpty());
    EXPECT_TRUE(player()->timerTFs[2]->text().isEmpty());
    // Switched off again, so that the later T starts the chronometer anew with both videos loaded.
    key(Qt::Key_T);
    // In a comparison Down leaves the first run alone and makes the next row, run 2, the compared
    // one.
    key(Qt::Key_Down);
    EXPECT_EQ(vc->st.compIndex2, 1);
    EXPECT_EQ(vc->comparisonModel()->rowCount(), 3);
    EXPECT_EQ(vc->comparisonModel()->data(vc->comparisonModel()->index(2, 0), Qt::DisplayRole).toString(),
              "Difference");
    // Column 3 is the first split: 21 less 22 gives -1.00.
    EXPECT_EQ(vc->comparisonModel()->data(vc->comparisonModel()->index(2, 3), Qt::DisplayRole).toString(),
              "-1.00");

    media::Player* main = player()->mainPlayer();
    media::Player* comp = player()->compPlayer();
    QTRY_VERIFY(settled(main) && settled(comp));
    EXPECT_TRUE(main->path().endsWith("R1_S2.mp4"));
    EXPECT_TRUE(comp->path().endsWith("R2_S2.mp4"));
    // Section 2 starts at 5 * 1 + 2 = 7 in run 1 and at 5 * 2 + 2 = 12 in run 2, so each player
    // uses the mark of its own run.
    EXPECT_EQ(frameNumber(main), 7);
    EXPECT_EQ(frameNumber(comp), 12);
    // Stacked: main above, compared below, each half the window.
    EXPECT_EQ(player()->mainPV->geometry().bottom() + 1, player()->compPV->geometry().top());
    EXPECT_EQ(player()->mainPV->height(), player()->height() / 2);

    key(Qt::Key_D);
    // One key steps both videos by a frame, from 7 and 12 to 8 and 13, and the distance between
    // them stays the same.
    QTRY_VERIFY(frameNumber(main) == 8 && frameNumber(comp) == 13);

    // The chronometer: three fields; ticked by hand after a step of each player.
    key(Qt::Key_T);
    ASSERT_EQ(player()->timerTFs.size(), 3u);
    key(Qt::Key_D);
    QTRY_VERIFY(frameNumber(main) == 9 && frameNumber(comp) == 14);
    player()->chronotimerfunc();
    EXPECT_EQ(player()->timerTFs[0]->text(), "0.04");
    EXPECT_EQ(player()->timerTFs[1]->text(), "0.04");
    // Equal times give "+0.0" and the orange of a run that is not ahead: #ff8000 is the colour
    // (255, 128, 0).
    EXPECT_EQ(player()->timerTFs[2]->text(), "+0.0");
    EXPECT_TRUE(player()->timerTFs[2]->styleSheet().contains("#ff8000"));

    key(Qt::Key_Space);
    EXPECT_TRUE(main->isPlaying());
    EXPECT_TRUE(comp->isPlaying());
    key(Qt::Key_Space);
    EXPECT_FALSE(main->isPlaying());
    EXPECT_FALSE(comp->isPlaying());

    key(Qt::Key_T);
    // T removes the fields, so the timer has to stop as well; a later tick would have no fields to
    // write to.
    EXPECT_TRUE(player()->timerTFs.empty());
    EXPECT_FALSE(player()->chronotimer.isActive());

    key(Qt::Key_C);
    EXPECT_FALSE(vc->st.iscomparing);
    EXPECT_FALSE(vc->comparisonSV->isVisible());
    EXPECT_FALSE(player()->compPV->isVisible());
    // Without the second video the main one takes the full height again, and the comparison table
    // is emptied.
    EXPECT_EQ(player()->mainPV->height(), player()->height());
    EXPECT_EQ(vc->comparisonModel()->rowCount(), 0);
}

TEST_F(TableAnalyzerScreen, AVideoMissingUnderEveryExtensionIsSaidAndNothingStarts) {
    RunSpec spec("Ann", {20, 21}, {}, 41);
    // One video for two sections: the first is stored but has no file on disk, the second has no
    // video at all. Both cases are tried below.
    spec.videos = {"gone.MOV"};
    writeAnalysisFile(file("f/t.gkx"), fileOf("Training", 2, {spec}));
    vc->loadAnalysisFiles({file("f/t.gkx")});
    // Nothing has to be awaited here: the file is looked for before anything is opened, so the
    // message is there when the click returns.
    vc->butfunc(0, "idS1");
    EXPECT_FALSE(player()->mainPlayer()->hasItem());
    // The message gives the stored name and not one of the extensions that were tried.
    EXPECT_EQ(player()->mainPV->message(), "Video not found: gone.MOV");
    key(Qt::Key_Space);
    EXPECT_FALSE(player()->mainPlayer()->isPlaying());
    key(Qt::Key_T);  // no video: no chronometer
    EXPECT_TRUE(player()->timerTFs.empty());
    // A section past the run's videos starts nothing either.
    vc->butfunc(0, "idS2");
    EXPECT_FALSE(player()->mainPlayer()->hasItem());
    // What is said for a section without a video is left open; the view just must not stay blank.
    EXPECT_FALSE(player()->mainPV->message().isEmpty());
}

TEST_F(TableAnalyzerScreen, AVideoThatDoesNotOpenIsSaidOnceTheWindowHasReadIt) {
    RunSpec ann("Ann", {20, 21}, {}, 41);
    ann.videos = {"broken.MOV"};
    // The file exists, so the lookup succeeds and the failure comes from opening it, which is a
    // different message from a missing video.
    writeFile(file("f/broken.MOV"), "not a video");
    writeAnalysisFile(file("f/t.gkx"), fileOf("Training", 2, {ann}));
    vc->loadAnalysisFiles({file("f/t.gkx")});
    vc->butfunc(0, "idS1");
    // The failure is known once the player has answered; checked earlier, the message would not be
    // there yet.
    ASSERT_TRUE(answered(player()->mainPlayer()));
    EXPECT_FALSE(player()->mainPlayer()->hasItem());
    const QString told = QStringLiteral("Cannot play broken.MOV: ");
    EXPECT_TRUE(player()->mainPV->message().startsWith(told)) << player()->mainPV->message().toStdString();
    // Longer than the fixed part, which shows that a reason was added without tying the test to
    // its wording.
    EXPECT_GT(player()->mainPV->message().size(), told.size()) << "the reason follows";
    key(Qt::Key_Space);
    EXPECT_FALSE(player()->mainPlayer()->isPlaying());
}

TEST_F(TableAnalyzerScreen, ThePictureOfTheSplitAreaIsSharedFromAPrivateFolderOrSaved) {
    // Before a load, and outside the split area, a right click offers nothing.
    EXPECT_EQ(vc->contextMenuAt(vc->splitsSV->geometry().center()), nullptr);
    writeAnalysisFile(file("t.gkx"), fileOf("Training", 3, {RunSpec("Ann", {20, 21, 22}, {}, 63)}));
    vc->loadAnalysisFiles({file("t.gkx")});
    // Selects a run and starts a comparison so that the comparison area is visible: its centre is
    // then a real place to click and still offers no menu.
    vc->butfunc(0, "idName");
    key(Qt::Key_C);
    ASSERT_TRUE(vc->comparisonSV->isVisible());
    EXPECT_EQ(vc->contextMenuAt(vc->comparisonSV->geometry().center()), nullptr);
    QMenu* menu = vc->contextMenuAt(vc->splitsSV->geometry().center());
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (QAction* a : menu->actions()) titles << (a->isSeparator() ? QStringLiteral("-") : a->text());
    // The two leading spaces and the two dots belong to the titles and are compared exactly.
    EXPECT_EQ(titles, (QStringList{"  Share picture", "-", "Save as picture to.."}));
    // The menu belongs to the caller, who has to delete it.
    delete menu;

    const QImage picture = vc->splitsPicture();
    // The picture is taken in device pixels: at a ratio of 2 it is twice as wide and high as the
    // area.
    EXPECT_EQ(picture.size(), vc->splitsSV->size() * vc->splitsSV->devicePixelRatioF());

    // Two answers are queued, one for each of the two shares below; each share shows an alert of
    // its own.
    dialogs->answerAlert(2);
    dialogs->answerAlert(2);
    vc->AirDropPicture();
    const QString shared = vc->sharedPicturePath();
    ASSERT_FALSE(shared.isEmpty());
    EXPECT_TRUE(shared.endsWith("/splits.png"));
    // The copy must not lie directly in the common temporary folder under its fixed name, but in a
    // folder of its own.
    EXPECT_FALSE(shared.startsWith(QDir::tempPath() + "/splits.png"));
    // Masks the bits that let other users list or change the folder; none of them may be set.
    EXPECT_EQ(QFileInfo(QFileInfo(shared).path()).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
    vc->AirDropPicture();  // the second replaces the first
    // A single file after two shares: the name stays the same, so the path told to the user
    // remains valid and copies do not pile up.
    EXPECT_EQ(QDir(QFileInfo(shared).path()).entryList(QDir::Files), QStringList{"splits.png"});
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              shared +
                  "\n\nThis is a temporary copy for sharing: it is removed when this window closes. Copy "
                  "it elsewhere to keep it.");
    EXPECT_FALSE(QImage(shared).isNull());

    dialogs->answerSavePanel(QString::fromStdString(file("out/table.png").string()));
    // The target folder has to exist before savepictureto writes into it; the queued answer alone
    // creates nothing.
    fs::create_directories(dir() / "out");
    vc->savepictureto();
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"png"});
    // Reading the file back shows that a whole picture was written, in the same device pixels as
    // the one on screen.
    EXPECT_EQ(QImage(QString::fromStdString(file("out/table.png").string())).size(), picture.size());
    // A picture saved says where it went.
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    // The alert shortens the folder in its headline and gives the full path in the text below.
    EXPECT_EQ(dialogs->alerts[2].message, QStringLiteral("Splits picture written to \u2026/out/table.png"));
    EXPECT_EQ(dialogs->alerts[2].informativeText, QString::fromStdString(file("out/table.png").string()));

    // A folder that cannot be written: the coach is told.
    fs::create_directories(dir() / "locked");
    // Without the write right no file can be created in the folder, so saving fails after the
    // panel was answered.
    fs::permissions(dir() / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    dialogs->answerSavePanel(QString::fromStdString(file("locked/table.png").string()));
    LogCapture log;
    vc->savepictureto();
    // Writing is allowed again before the checks, so that the folder can be removed whatever their
    // result.
    fs::permissions(dir() / "locked", fs::perms::owner_all);
    if (!fs::exists(dir() / "locked" / "table.png")) {  // root writes anywhere
        ASSERT_EQ(dialogs->alerts.size(), 4u);
        EXPECT_EQ(dialogs->alerts[3].message, "The picture could not be saved.");
        // The user gets a plain sentence, and the technical reason goes to the log, where its
        // fixed start is looked for.
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind("save file error: ", 0) == 0; }));
    }
}

}  // namespace
}  // namespace gt::video_tools
