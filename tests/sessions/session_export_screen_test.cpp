// The browser's export panel on the offscreen platform: Ctrl+E, the destination, the kinds of
// export run on the worker, the one question about files already there, the summary, the
// progress of clips and the "Ups!" alert.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/installation/installation_settings.h"
#include "session_files.h"
#include "session_rows.h"
#include "sessions/sessionVC.h"
#include "sessions/session_export.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Drives a real sessionVC through its named child widgets, with scripted dialogs answering where a
// user would. The fixture installs the state first, addSession then puts files on disk and rows
// into the index, and open builds the window on them. An export is started by the button and ends
// with exportFinished, after which the tests read the destination folder, the widgets and the
// recorded alerts. The clip tests cut from the short video described here.
VideoSpec twoSecondVideo() {
    VideoSpec v;
    v.name = "R1.mov";
    v.seconds = 2.0;
    v.fps = 20;
    return v;
}

class SessionExportScreenTest : public TempDirTest {
protected:
    // The settings path is pointed into the test's own folder, so that settings used by the window
    // stay apart from the user's; TearDown clears it again.
    void SetUp() override {
        dialogs = installScriptedState(state);
        setInstallationSettingsPath(qdir() + "/gatetracer.ini");
    }
    // The order matters: the window goes while the state it was built on is still installed, and
    // the installed pointer is withdrawn before the state behind it is destroyed.
    void TearDown() override {
        vc.reset();
        setInstallationSettingsPath({});
        installAppState(nullptr);
        state.reset();
    }
    // A session of the index whose row points at a real file.
    fs::path addSession(const std::string& relative, const splittakerdata031& s,
                        const std::vector<std::string>& videos, std::vector<QStringList> rowTags = {}) {
        const fs::path file = writeSession(dir() / "Sessions" / relative, s);
        // A video that is already there is left alone, so a test can place a real one with
        // makeVideo first; otherwise a short text stands in, enough for copying but not for
        // cutting clips.
        for (const std::string& v : videos)
            if (!fs::exists(file.parent_path() / v)) writeFile(file.parent_path() / v, "video " + v);
        // Each row is dated one second later for each row already in the index, so the third
        // session gets two seconds more than the first and no two added here share a date.
        RowSpec spec(localSeconds2001(2024, 4, 1) + static_cast<double>(state->sessionIndex.size()),
                     QString::fromStdString(s.info.place));
        spec.tags = std::move(rowTags);
        eventdataRef row = rowOf(spec);
        // The row is only a summary; this address is what leads from it to the file on disk.
        row->fileurl = QUrl::fromLocalFile(QString::fromStdString(file.string()));
        state->sessionIndex.push_back(row);
        return file;
    }
    void open() {
        vc = std::make_unique<sessionVC>();
        vc->show();
        QApplication::processEvents();
    }
    // Finds a widget by its object name. A wrong name or type is reported here by name, before the
    // caller uses the null pointer.
    template <class T>
    T* child(const char* name) const {
        T* w = vc->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The answer is laid ready before the click, since the click itself opens the panel and takes
    // it.
    void chooseDestination(const fs::path& folder) {
        fs::create_directories(folder);
        dialogs->answerOpenPanel({QString::fromStdString(folder.string())});
        child<QPushButton>("desfolB")->click();
    }
    // Presses Export and waits for the summary.
    bool exportAndWait() {
        // The spy has to exist before the click. Its wait counts only signals that arrive while it
        // waits, so this fits exports that end from the event loop; one refused during the click
        // would run into the time limit and give false.
        QSignalSpy done(vc.get(), &sessionVC::exportFinished);
        child<QPushButton>("exportB")->click();
        return done.wait(gt::test::hangMs);
    }
    QStringList alertTitles() const {
        QStringList out;
        for (const AlertRequest& a : dialogs->alerts) out << a.message;
        return out;
    }

    // Declared before the window, so that the window would also be destroyed first without
    // TearDown's explicit resets.
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<sessionVC> vc;
};

TEST_F(SessionExportScreenTest, CtrlETogglesThePanelAndTheButtonWaitsForADestination) {
    open();
    auto* panel = child<QWidget>("exportgroupV");
    EXPECT_TRUE(panel->isHidden());
    QTest::keyClick(child<QTableView>("infoTV"), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(child<QPushButton>("exportB")->isEnabled());
    // No session was added, so there is nothing to count.
    EXPECT_EQ(child<QLineEdit>("exportquantityL")->text(), "Files to export: 0");

    // A cancelled panel must not count as a destination: the button stays off until a folder is
    // really chosen.
    dialogs->cancelOpenPanel();
    child<QPushButton>("desfolB")->click();
    EXPECT_FALSE(child<QPushButton>("exportB")->isEnabled());
    chooseDestination(dir() / "Out Folder");
    // The destination is shown as the path it is: the test folder is not in the home folder.
    EXPECT_EQ(child<QLineEdit>("destfolderL")->text(),
              QString::fromStdString((dir() / "Out Folder").string()));
    EXPECT_TRUE(child<QPushButton>("exportB")->isEnabled());
    EXPECT_TRUE(dialogs->openPanels.back().chooseDirectories);

    // Files only sets the option control to copies.
    child<SegmentedControl>("exportOptionSC")->clickSegment(1);
    // The option control was just set to segment 1, so finding it at 0 below shows that this click
    // moved it.
    child<SegmentedControl>("exportLengthOptionSC")->clickSegment(2);
    EXPECT_EQ(child<SegmentedControl>("exportOptionSC")->selectedSegment(), 0);

    // A Ctrl chord reaches the screen from a search field too, and closes the panel.
    auto* field = child<QLineEdit>("locationsearchTF");
    field->setFocus();
    // The hiding is awaited rather than checked at once, because the panel does not have to be
    // gone when the key press returns.
    QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(panel->isHidden(), 3000);

    // A press while the panel closes opens it again, and it stays open.
    QTest::keyClick(child<QTableView>("infoTV"), Qt::Key_E, Qt::ControlModifier);
    // The panel is hidden here, so the three presses open it, start closing it and open it again,
    // with no waiting in between.
    QTest::keyClick(child<QTableView>("infoTV"), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(child<QTableView>("infoTV"), Qt::Key_E, Qt::ControlModifier);
    // Gives a closing left over from the second press time to finish. Without the wait, a late
    // hide would come after the check and go unnoticed.
    QTest::qWait(1300);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(SessionExportScreenTest, CopiesRunOnTheWorkerAndASecondExportAsksOnce) {
    const fs::path a = addSession(
        "2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov"}), run("Bo", {"R2.mov"})}),
        {"R1.mov", "R2.mov"});
    writeFile(dir() / "Sessions/2023/old.gkx", R"({"info":{"date":1}})");
    {
        // This row is built by hand because addSession writes files in the current layout only,
        // and this one has to be of the older one.
        RowSpec spec(localSeconds2001(2023, 1, 1), "Old");
        eventdataRef row = rowOf(spec);
        row->fileurl =
            QUrl::fromLocalFile(QString::fromStdString((dir() / "Sessions/2023/old.gkx").string()));
        state->sessionIndex.push_back(row);
    }
    open();
    chooseDestination(dir() / "out");
    ASSERT_TRUE(exportAndWait());
    const fs::path mirrored = mirroredFolder(dir() / "out", a);
    EXPECT_TRUE(fs::exists(mirrored / "R1.mov"));
    EXPECT_TRUE(fs::exists(mirrored / "R2.mov"));
    EXPECT_EQ(readFile(mirrored / "a.gkx"), readFile(a));
    // One alert means that the first export asked nothing: the destination was empty, so only the
    // summary appeared.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    // The older file is named in the summary.
    EXPECT_EQ(dialogs->alerts[0].message, "Export finished with files left out");
    EXPECT_NE(dialogs->alerts[0].informativeText.indexOf("old.gkx"), -1);
    // The three are R1.mov, R2.mov and a.gkx; the older file is left out and not counted.
    EXPECT_NE(dialogs->alerts[0].informativeText.indexOf("Files copied: 3"), -1)
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(child<QLineEdit>("exportquantityL")->text(), "Files to export: 3");  // what was copied, not 0
    EXPECT_TRUE(child<QPushButton>("exportB")->isEnabled());

    // Again: one question for all; "Keep" leaves the first export's files.
    writeFile(mirrored / "R1.mov", "edited");
    // The answer is an index into the question's buttons, "Replace" at 0 and "Keep" at 1, as
    // checked below.
    dialogs->answerAlert(1);
    ASSERT_TRUE(exportAndWait());
    // The list keeps growing over the test: the first summary, then the question, then the second
    // summary.
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[1].buttons, (QStringList{"Replace", "Keep"}));
    EXPECT_NE(dialogs->alerts[1].informativeText.indexOf("3 files to export are already in \"out\""), -1)
        << dialogs->alerts[1].informativeText.toStdString();
    // The edited text tells the two answers apart, since a replaced file would hold "video R1.mov"
    // again.
    EXPECT_EQ(readFile(mirrored / "R1.mov"), "edited");
    EXPECT_NE(dialogs->alerts[2].informativeText.indexOf("Kept as they were (already in the destination): 3"),
              -1);

    // "Replace" puts the exported files back.
    dialogs->answerAlert(0);
    ASSERT_TRUE(exportAndWait());
    EXPECT_EQ(readFile(mirrored / "R1.mov"), "video R1.mov");
}

// The export takes the sessions the table shows: the counter says how many before any export,
// follows a search, and counts the planned files once an export runs.
TEST_F(SessionExportScreenTest, CounterFollowsTheShownSessionsBeforeAnExport) {
    addSession("2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana", {"R1.mov"})}), {"R1.mov"});
    addSession("2024/Race/b.gkx", session("Augsburg", "Race", "K1W", {run("Bo")}), {});
    open();
    auto* table = child<QTableView>("infoTV");
    table->selectRow(0);
    QTest::keyClick(table, Qt::Key_E, Qt::ControlModifier);
    auto* counter = child<QLineEdit>("exportquantityL");
    // Two sessions are shown, and the number is theirs: their three files (two analysis files and
    // one video) are not counted yet.
    EXPECT_EQ(counter->text(), "Files to export: 2");
    QTest::keyClicks(child<QLineEdit>("locationsearchTF"), "tacen");
    // The lower-case search still finds "Tacen", and Augsburg drops out of the table and the
    // count.
    EXPECT_EQ(counter->text(), "Files to export: 1");

    chooseDestination(dir() / "out");
    ASSERT_TRUE(exportAndWait());
    EXPECT_EQ(counter->text(), "Files to export: 2") << "the session's file and its video";
}

TEST_F(SessionExportScreenTest, FilesOnlyNeedsAFolderToPlaceBy) {
    addSession("2024/Race/a.gkx", session("Tacen", "Race", "K1W", {run("Ana")}), {});
    open();
    chooseDestination(dir() / "out");
    child<SegmentedControl>("exportLengthOptionSC")->clickSegment(2);
    child<QPushButton>("exportB")->click();
    // The refusal comes during the click, before any export starts, so the test does not wait for
    // exportFinished here.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The analysis files cannot be placed");
    EXPECT_FALSE(vc->isExporting());

    // The main folder's name, "Sessions", now serves as the root, and the folders below it,
    // 2024/Race, are repeated in the destination.
    state->mainFolderURL = QUrl::fromLocalFile(QString::fromStdString((dir() / "Sessions").string()));
    ASSERT_TRUE(exportAndWait());
    EXPECT_TRUE(fs::exists(dir() / "out/2024/Race/a.gkx"));
    EXPECT_EQ(dialogs->alerts.back().message, "Export complete");
    // The way to what was placed.
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
}

TEST_F(SessionExportScreenTest, TagClipsFillTheBarAndABadStretchSaysUpsOnce) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    fs::create_directories(dir() / "Sessions/A");
    ASSERT_FALSE(makeVideo(dir() / "Sessions/A", twoSecondVideo()).empty());
    // Four marks carry "hit" and one "roll". In a video of two seconds, 0.5 to 1.0 and 1.0 to 1.5
    // can be cut, while 1 to 8 and 3 to 9 run past its end.
    athletedata031 ana = run("Ana", {"R1.mov"},
                             {tagMark({"hit"}, 0.5, 1.0), tagMark({"hit"}, 1.0, 1.5), tagMark({"hit"}, 1, 8),
                              tagMark({"hit"}, 3, 9), tagMark({"roll"}, 0, 1)});
    // No video names are passed, because the real R1.mov already lies in the folder. The row gets
    // the tags too, since the browser's search works on index rows.
    addSession("A/a.gkx", session("Tacen", "Training", "K1W", {ana}), {}, {{"hit", "roll"}});
    state->sessionTagNames = {"hit", "roll"};
    open();
    chooseDestination(dir() / "out");
    child<SegmentedControl>("advanceTagSearchSC")->clickSegment(1);
    auto* tags = child<QComboBox>("advanceTagSearchCB");
    tags->setEditText("hit");
    vc->advTagSearchCBA();
    ASSERT_EQ(vc->tagEntries().size(), 1u);
    // Nobody clicked this control: the tag search moved it to segment 1.
    EXPECT_EQ(child<SegmentedControl>("exportOptionSC")->selectedSegment(), 1);
    child<SegmentedControl>("exportLengthOptionSC")->clickSegment(1);

    QSignalSpy done(vc.get(), &sessionVC::exportFinished);
    child<QPushButton>("exportB")->click();
    EXPECT_FALSE(child<QPushButton>("exportB")->isEnabled());  // off while the export runs
    // Calls the export directly, because a disabled button would swallow a click and prove nothing
    // about the export's own guard.
    vc->exportA();                                             // and no second export meanwhile
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    // Leaves time for a second exportFinished to turn up, which the count below would then show.
    QTest::qWait(100);
    EXPECT_EQ(done.count(), 1);
    auto* bar = child<QProgressBar>("exportPI");
    // The bar is sized by the four "hit" moments planned and ends at the two clips that were
    // written.
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_TRUE(fs::exists(dir() / "out/R1_1.mov"));
    EXPECT_TRUE(fs::exists(dir() / "out/R1_2.mov"));
    EXPECT_FALSE(fs::exists(dir() / "out/R1_3.mov"));
    const splittakerdata031 mixed = readSession(dir() / "out/mixedDataFile.gkx");
    // The mixed file lists all four chosen moments, also the two whose clips could not be cut.
    EXPECT_EQ(mixed.athletes.size(), 4u);
    EXPECT_EQ(mixed.info.techniquetype, "extractedTags");
    EXPECT_EQ(mixed.info.place, "Tacen");  // one shown session lends its place
    // "Ups!" once, then the summary with both bad stretches.
    EXPECT_EQ(alertTitles(), (QStringList{"Ups!", "Export finished with files left out"}));
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "Looks like the start or end of the videos are not well defined. Modify it and try again :)");
    EXPECT_NE(dialogs->alerts[1].informativeText.indexOf("Clips written: 2 of 4"), -1);
    EXPECT_TRUE(child<QPushButton>("exportB")->isEnabled());
}

// An export that runs for seconds (one 19 s clip at 1280 x 720) shows its bar and "Cancel"; a
// click there stops it with no clip written, not even the hidden file being written, and the
// summary says what was not written.
TEST_F(SessionExportScreenTest, ALongExportShowsCancelAndACancelLeavesNoClip) {
    fs::create_directories(dir() / "Sessions/A");
    VideoSpec video = twoSecondVideo();
    // The length and the frame size make the encoding slow enough for the click on "Cancel" to
    // come while it still runs.
    video.seconds = 20;
    video.width = 1280;
    video.height = 720;
    ASSERT_FALSE(makeVideo(dir() / "Sessions/A", video).empty());
    athletedata031 ana = run("Ana", {"R1.mov"}, {tagMark({"hit"}, 0.5, 19.5)});
    addSession("A/a.gkx", session("Tacen", "Training", "K1W", {ana}), {}, {{"hit"}});
    state->sessionTagNames = {"hit"};
    open();
    QTest::keyClick(child<QTableView>("infoTV"), Qt::Key_E, Qt::ControlModifier);  // the panel
    chooseDestination(dir() / "out");
    child<SegmentedControl>("advanceTagSearchSC")->clickSegment(1);
    child<QComboBox>("advanceTagSearchCB")->setEditText("hit");
    vc->advTagSearchCBA();
    child<SegmentedControl>("exportLengthOptionSC")->clickSegment(1);

    QSignalSpy done(vc.get(), &sessionVC::exportFinished);
    auto* cancel = child<QPushButton>("exportCancelB");
    EXPECT_TRUE(cancel->isHidden());
    child<QPushButton>("exportB")->click();
    // "Cancel" does not have to appear with the click on Export, so the test waits for it instead
    // of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cancel->isHidden(); }, gt::test::hangMs));
    EXPECT_FALSE(child<QProgressBar>("exportPI")->isHidden());
    // No finish signal yet: the export is still running when "Cancel" is pressed, so the test
    // really stops something.
    EXPECT_EQ(done.count(), 0);
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    EXPECT_TRUE(cancel->isHidden());
    // Collects finished clips in either spelling of the extension and partly written ones ending
    // in ".part". The mixed file may be there and is not looked at.
    std::vector<std::string> videos;
    for (const auto& e : fs::directory_iterator(dir() / "out"))
        if (e.path().extension() == ".mov" || e.path().extension() == ".MOV" ||
            e.path().extension() == ".part")
            videos.push_back(e.path().filename().string());
    // The message is evaluated only when the check fails, and then the list has a first element.
    EXPECT_TRUE(videos.empty()) << videos.front();
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_NE(dialogs->alerts.back().informativeText.indexOf("not written, the export was stopped"), -1)
        << dialogs->alerts.back().informativeText.toStdString();
    EXPECT_TRUE(child<QPushButton>("exportB")->isEnabled());
}

}  // namespace
}  // namespace gt::test
