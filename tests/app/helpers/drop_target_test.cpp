/*
 * Sends simulated drags to gt::DropTarget and to gt::AnalysisDropTarget, over files written under
 * the test's own folder, and checks what is taken, what is refused and what the user is told.
 * Probe records each item that gets as far as takeDroppedItem, while the analysis targets report
 * through a callback, so a refused drop shows as an empty record. Tests that read alerts install a
 * scripted state first and uninstall it at their end. A dropped folder may be walked on a pool, so
 * its result can arrive after the drop itself has returned.
 */
#include "app/helpers/drop_target.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QMimeData>
#include <QSemaphore>
#include <QTimer>
#include <QUrl>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>

#include "app/helpers/folder_walk_job.h"
#include "drag_and_drop.h"
#include "scripted_app_state.h"
#include "temp_dir.h"

namespace {
namespace fs = std::filesystem;
using gt::DroppedKind;

using gt::test::localFileUrl;

using Outcome = gt::test::DropOutcome;
using gt::test::dragAndDrop;

// Takes every class but "other" and records what it was handed.
class Probe final : public gt::DropTarget {
public:
    using DropTarget::DropTarget;
    // Grows from drop to drop; a test that reuses one Probe clears it before counting again.
    std::vector<gt::DraggedItem> taken;
    std::function<void()> reading;           // what taking the file does before it counts as taken
    std::optional<gt::FolderWalkRule> walk;  // how a dropped folder is walked; none: not walked

protected:
    // Hands out the member as it stands at the call, so a test can set the rule after the target
    // is built and before the drop.
    std::optional<gt::FolderWalkRule> folderWalkRule() const override { return walk; }
    // A folder passes here even while no walk rule is set; only the kind counts, not the name.
    bool acceptsDraggedItem(const gt::DraggedItem& item) const override {
        return item.kind != DroppedKind::other;
    }
    bool takeDroppedItem(const gt::DraggedItem& item) override {
        // Runs before the item is recorded, so a reading that throws leaves taken empty. That is
        // how the tests tell a broken-off drop from a finished one.
        if (reading) reading();
        taken.push_back(item);
        return true;
    }
};

class DropTargetTest : public gt::test::TempDirTest {
protected:
    // A file whose bytes are what its name says: a PDF's start, a picture that reads as one.
    void writeRealFile(const std::string& name) {
        const fs::path path = file(name);
        const std::string ext = path.extension().string();
        // Only these two spellings get PDF bytes. Any other extension, ".PDF" included, gets a
        // picture.
        if (ext == ".pdf" || ext == ".Pdf") {
            gt::test::writeFile(path, "%PDF-1.4\n%%EOF\n");
        } else {
            // QImage::save makes no folders, so the parent has to exist first.
            fs::create_directories(path.parent_path());
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::red);
            // The format is named, so the bytes are a JPEG whatever the extension says. A failed
            // ASSERT in a helper leaves only the helper; the test goes on, with the failure
            // recorded.
            ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "JPG"));
        }
    }
};

// Each row is dragged and dropped once, and the verdict while dragging (fileTypeIsOk) must equal
// the one at the drop (taken). Case in the extension does not matter and only the last extension
// counts: "X.GKX" arrives as "gkx", while "a.gkx.txt" is a "txt" and is refused.
TEST_F(DropTargetTest, OneClassingAtDragAndAtDrop) {
    gt::test::writeFile(file("clip.Mov"), "v");
    gt::test::writeFile(file("X.GKX"), "{}");
    gt::test::writeFile(file("a.gkx.txt"), "t");
    gt::test::writeFile(file("noextension"), "t");
    writeRealFile("course.JPG");
    writeRealFile("results.Pdf");
    gt::test::writeFile(file("cams.gkf"), "f");
    fs::create_directories(file("folder.gkx"));  // a folder, whatever its name says
    struct Case {
        const char* name;
        bool accepted;
        DroppedKind kind;
        const char* extension;
    };
    // "missing.gkx" is left unwritten on purpose: a good extension is not enough when nothing lies
    // at the path.
    const std::vector<Case> cases{
        {"clip.Mov", true, DroppedKind::video, "mov"},
        {"X.GKX", true, DroppedKind::analysisFile, "gkx"},
        {"folder.gkx", true, DroppedKind::folder, ""},
        {"cams.gkf", true, DroppedKind::fixedCameraFile, "gkf"},
        {"course.JPG", true, DroppedKind::picture, "jpg"},
        {"results.Pdf", true, DroppedKind::pdf, "pdf"},
        {"a.gkx.txt", false, DroppedKind::other, "txt"},
        {"noextension", false, DroppedKind::other, ""},
        {"missing.gkx", false, DroppedKind::other, ""},
    };
    QWidget screen;
    Probe target(&screen, &screen);
    for (const Case& c : cases) {
        // One target serves all rows, so the row before must not count in this one.
        target.taken.clear();
        const Outcome out = dragAndDrop(&target, {file(c.name)});
        // Whatever exists reaches the drop, to be told there; a path that is gone does not.
        EXPECT_EQ(out.entered, std::string(c.name) != "missing.gkx") << c.name;
        EXPECT_EQ(target.fileTypeIsOk(), c.accepted) << c.name;
        EXPECT_EQ(out.taken, c.accepted) << c.name << ": the drop must follow the drag's verdict";
        // Stops the test here if nothing was recorded, since the lines below read taken[0].
        ASSERT_EQ(target.taken.size(), c.accepted ? 1u : 0u) << c.name;
        // A refused row has handed on no item, so its kind and extension are not compared.
        if (!c.accepted) continue;
        EXPECT_EQ(target.taken[0].kind, c.kind) << c.name;
        EXPECT_EQ(target.taken[0].extension, QString::fromUtf8(c.extension)) << c.name;
        EXPECT_EQ(target.taken[0].path, file(c.name)) << c.name;
    }
}

// A drop whose reading fails by an exception (a file too large for the memory above all) is
// refused with the coach's message; the program and its screen go on, and the next drop works.
TEST_F(DropTargetTest, ADropThatRunsOutOfMemoryIsRefusedWithAMessage) {
    std::unique_ptr<gt::AppState> state;
    // These dialogs record the alerts, so the test can count them and read their texts.
    gt::test::ScriptedDialogs* dialogs = gt::test::installScriptedState(state);
    writeRealFile("results.pdf");
    struct Case {
        const char* why;
        std::function<void()> reading;
        const char* says;
    };
    // Running out of memory is told in words of its own, while any other standard exception is
    // told by its what() text.
    const Case cases[] = {
        {"no memory", [] { throw std::bad_alloc(); }, "the computer does not have enough memory for it."},
        {"another failure", [] { throw std::runtime_error("the disk went away"); }, "the disk went away"},
    };
    QWidget screen;
    Probe target(&screen, &screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        dialogs->alerts.clear();
        target.reading = c.reading;
        EXPECT_FALSE(dragAndDrop(&target, {file("results.pdf")}).taken);
        EXPECT_TRUE(target.taken.empty());
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "Sorry!");
        EXPECT_EQ(dialogs->alerts[0].informativeText,
                  QString("The drop of \"results.pdf\" could not be finished: ") + c.says);
        // The same target without the failing reading must now take the same file, which shows
        // that the failure left nothing behind in it.
        target.reading = nullptr;
        EXPECT_TRUE(dragAndDrop(&target, {file("results.pdf")}).taken);
        target.taken.clear();
    }
    // The state is uninstalled before the local pointer destroys it at the end of the test, the
    // order in which the screen audit's TearDown works too.
    gt::installAppState(nullptr);
}

// A file is judged by what it holds: a text named .pdf, or a .jpg that is no picture, is refused
// with the reason, and never handed to the screen to show a blank preview.
TEST_F(DropTargetTest, AFileIsJudgedByItsContentNotItsName) {
    std::unique_ptr<gt::AppState> state;
    gt::test::ScriptedDialogs* dialogs = gt::test::installScriptedState(state);
    writeRealFile("results.pdf");
    writeRealFile("logo.jpg");
    gt::test::writeFile(file("notes.pdf"), "Start list, written by hand\n");
    // The start of a PDF under a picture's name: content that would suit another accepted kind
    // does not help, because the file must be what its own extension claims.
    gt::test::writeFile(file("fake.jpg"), "%PDF-1.4\n");
    gt::test::writeFile(file("empty.png"), "");
    const struct {
        const char* name;
        const char* why;  // empty: taken
    } cases[] = {{"results.pdf", ""},
                 {"logo.jpg", ""},
                 {"notes.pdf", "not a PDF document"},
                 {"fake.jpg", "not a picture"},
                 {"empty.png", "not a picture"}};
    QWidget screen;
    Probe target(&screen, &screen);
    // Supplies the words that follow "This box takes" in the refusal checked below.
    target.setTakesText(QStringLiteral("a PDF document or a picture"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        target.taken.clear();
        dialogs->alerts.clear();
        // One flag sets all three expectations: a refused file gives no item and one alert, a
        // taken file one item and no alert.
        const bool refused = *c.why != '\0';
        EXPECT_EQ(dragAndDrop(&target, {file(c.name)}).taken, !refused);
        EXPECT_EQ(target.taken.size(), refused ? 0u : 1u);
        ASSERT_EQ(dialogs->alerts.size(), refused ? 1u : 0u);
        if (!refused) continue;
        EXPECT_EQ(dialogs->alerts[0].message, QString("\u201C%1\u201D was not taken here").arg(c.name));
        EXPECT_EQ(dialogs->alerts[0].informativeText,
                  QString("%1. This box takes a PDF document or a picture.").arg(c.why));
    }
    gt::installAppState(nullptr);
}

// A folder is walked off the main thread and within bounds: a tree of 100,000 entries dropped
// by mistake is refused with the reason after the bound, and the window answers meanwhile.
TEST_F(DropTargetTest, AHugeDroppedTreeIsBoundedAndTheWindowAnswersWhileItIsRead) {
    std::unique_ptr<gt::AppState> state;
    gt::test::ScriptedDialogs* dialogs = gt::test::installScriptedState(state);
    // 100 folders of 1,000 files make 100,000 files, five times the bound of 20,000 that the alert
    // names.
    for (int d = 0; d < 100; ++d) {
        const fs::path folder = file("home") / ("folder" + std::to_string(d));
        fs::create_directories(folder);
        for (int f = 0; f < 1000; ++f) std::ofstream(folder / ("race" + std::to_string(f) + ".gkx"));
    }
    QWidget screen;
    Probe target(&screen, &screen);
    target.walk = gt::FolderWalkRule{{"gkx"}, {}};

    // The walk pool is held until the window has answered an event, so the order is the
    // event's, not the clock's.
    QSemaphore hold;
    // The semaphore starts at zero, so this job blocks its pool thread until the timer below
    // releases it.
    gt::folderWalkPool().start([&hold] { hold.acquire(); });
    const Outcome out = gt::test::dropWithoutWaiting(&target, {localFileUrl(file("home"))});
    // Taken means here that the drop was accepted for walking; the refusal of the tree comes
    // later, as an alert.
    EXPECT_TRUE(out.taken);
    EXPECT_EQ(gt::DropTarget::walksInFlight(), 1);
    bool answered = false;
    QTimer::singleShot(0, &screen, [&] {
        // True only if neither an item nor an alert has arrived yet, so the event was answered
        // while the walk was still to come. The release must follow, or the wait below would not
        // end.
        answered = target.taken.empty() && dialogs->alerts.empty();
        hold.release();
    });
    gt::test::waitForFolderWalks();
    EXPECT_TRUE(answered) << "the window must answer before the walk is done";
    EXPECT_TRUE(target.taken.empty()) << "part of a tree decides nothing";
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Nothing was taken from \u201Chome\u201D");
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "It holds more than 20000 files and folders. Drop a folder that holds only the files to "
              "load.");

    // A folder within the bounds arrives with its files.
    target.walk = gt::FolderWalkRule{{"gkx"}, {}};
    ASSERT_TRUE(dragAndDrop(&target, {file("home/folder7")}).taken);
    ASSERT_EQ(target.taken.size(), 1u);
    // 1,000 files lie under the bound, so this walk ends by itself. The refused tree recorded
    // nothing, which is why the count above is one.
    EXPECT_EQ(target.taken[0].filesBelow.size(), 1000u);
    gt::installAppState(nullptr);
}

// The first path decides for the whole drag: "notes.txt" in front refuses it although a folder
// follows, and "b.mp4" in front lets it through. The item then carries all three paths in the
// order dragged, neither sorted nor filtered.
TEST_F(DropTargetTest, OnlyTheFirstDraggedPathIsJudgedAndEveryPathIsHandedOn) {
    gt::test::writeFile(file("notes.txt"), "t");
    gt::test::writeFile(file("b.mp4"), "v");
    gt::test::writeFile(file("a.mov"), "v");
    fs::create_directories(file("runs"));
    QWidget screen;
    Probe target(&screen, &screen);
    EXPECT_FALSE(dragAndDrop(&target, {file("notes.txt"), file("runs")}).taken);
    ASSERT_TRUE(dragAndDrop(&target, {file("b.mp4"), file("notes.txt"), file("a.mov")}).taken);
    ASSERT_EQ(target.taken.size(), 1u);
    EXPECT_EQ(target.taken[0].paths,
              (std::vector<fs::path>{file("b.mp4"), file("notes.txt"), file("a.mov")}));
}

TEST_F(DropTargetTest, NamesThatAreNotUtf8ArriveByteForByte) {
    // The byte E7 followed by "o" is no valid UTF-8, so a trip through a decoded string would
    // change it and the path would no longer name the file. The hex escape ends at "o" because
    // that is no hex digit; a letter from a to f there would be read into it.
    const fs::path odd = file(std::string("Fran\xE7ois.gkx"));  // Latin-1, not UTF-8
    gt::test::writeFile(odd, "{}");
    QWidget screen;
    Probe target(&screen, &screen);
    ASSERT_TRUE(dragAndDrop(&target, {odd}).taken);
    ASSERT_EQ(target.taken.size(), 1u);
    EXPECT_EQ(target.taken[0].path.string(), odd.string());
    EXPECT_TRUE(fs::exists(target.taken[0].path));
}

TEST_F(DropTargetTest, AnalysisTargetTakesAFileOrEveryAnalysisFileOfAFolder) {
    gt::test::writeFile(file("race/b/2.gkx"), "{}");
    gt::test::writeFile(file("race/a.gkx"), "{}");
    gt::test::writeFile(file("race/.hidden/c.gkx"), "{}");
    gt::test::writeFile(file("race/clip.mov"), "v");
    gt::test::writeFile(file("race/Y.GKX"), "{}");  // taken inside a folder as it is alone
    gt::test::writeFile(file("race/z.Gkx"), "{}");
    // The extension must match as a whole; beginning with "gkx" is not enough.
    gt::test::writeFile(file("race/w.gkxautosave"), "{}");
    gt::test::writeFile(file("X.GKX"), "{}");
    gt::test::writeFile(file("clip.mov"), "v");
    QWidget screen;
    std::vector<gt::AnalysisDrop> drops;
    gt::AnalysisDropTarget target(
        &screen, [&](const gt::AnalysisDrop& d) { drops.push_back(d); }, &screen);

    ASSERT_TRUE(dragAndDrop(&target, {file("race")}).taken);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].folder, file("race"));
    // Five of the seven files remain, in byte order of their paths: "." comes before "Y", capitals
    // before small letters, and "b/2.gkx" falls between "a.gkx" and "z.Gkx". Files in subfolders,
    // hidden ones too, are sorted among the rest.
    EXPECT_EQ(drops[0].files,
              (std::vector<fs::path>{file("race/.hidden/c.gkx"), file("race/Y.GKX"), file("race/a.gkx"),
                                     file("race/b/2.gkx"), file("race/z.Gkx")}));

    ASSERT_TRUE(dragAndDrop(&target, {file("X.GKX")}).taken);
    ASSERT_EQ(drops.size(), 2u);
    // A file dropped alone reports no folder, which lets the receiver tell it from a folder
    // holding one file.
    EXPECT_FALSE(drops[1].folder);
    EXPECT_EQ(drops[1].files, std::vector<fs::path>{file("X.GKX")});

    for (const char* refused : {"clip.mov", "missing.gkx"}) {
        const Outcome out = dragAndDrop(&target, {file(refused)});
        EXPECT_FALSE(out.taken) << refused;
    }
    EXPECT_EQ(drops.size(), 2u);
}

// A wrong file is refused with what the target takes; a target that reads the first path names
// the rest; one that reads every path says nothing of them.
TEST_F(DropTargetTest, AWrongFileSaysWhatTheTargetTakesAndUnreadPathsAreNamed) {
    std::unique_ptr<gt::AppState> state;
    gt::test::ScriptedDialogs* dialogs = gt::test::installScriptedState(state);
    gt::test::writeFile(file("notes.txt"), "x");
    gt::test::writeFile(file("a.gkx"), "{}");
    gt::test::writeFile(file("b.gkx"), "{}");
    gt::test::writeFile(file("c.GKX"), "{}");
    QWidget screen;
    std::vector<gt::AnalysisDrop> drops;
    gt::AnalysisDropTarget first(
        &screen, [&](const gt::AnalysisDrop& d) { drops.push_back(d); }, &screen);
    gt::AnalysisDropTarget every(
        &screen, [&](const gt::AnalysisDrop& d) { drops.push_back(d); }, &screen);
    every.takeEveryDroppedFile();

    const Outcome wrong = dragAndDrop(&first, {file("notes.txt")});
    // The wrong file still enters, since a drag turned away at the edge could not be dropped and
    // explained.
    EXPECT_TRUE(wrong.entered);
    EXPECT_FALSE(wrong.taken);
    EXPECT_TRUE(drops.empty());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "\u201Cnotes.txt\u201D was not taken here");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "This box takes analysis files (.gkx) or folders of them.");

    // The alerts add up over the test, so the order of the rows matters. The refusal above left
    // one; the first target reads one file of three and adds a second; the other target reads all
    // three and adds none, so the count stays at two.
    struct Case {
        gt::AnalysisDropTarget* target;
        std::size_t files;
        std::size_t alerts;
    } cases[] = {{&first, 1, 2}, {&every, 3, 2}};
    for (const Case& c : cases) {
        drops.clear();
        EXPECT_TRUE(dragAndDrop(c.target, {file("a.gkx"), file("b.gkx"), file("c.GKX")}).taken);
        ASSERT_EQ(drops.size(), 1u);
        EXPECT_EQ(drops[0].files.size(), c.files);
        EXPECT_EQ(dialogs->alerts.size(), c.alerts);
    }
    EXPECT_EQ(dialogs->alerts[1].message, "Only the first file is read here: a.gkx");
    EXPECT_EQ(dialogs->alerts[1].informativeText, "Not read: b.gkx, c.GKX");
}

// A count of zero is written "No" and one takes the singular. The reason stands in the line only
// when all the files left out share it; two different reasons give "see below".
TEST(DropReportLine, SaysWhatWasTakenAndWhatWasLeftAndWhy) {
    using gt::LeftOutFile;
    struct Case {
        int taken;
        std::vector<LeftOutFile> left;
        const char* line;
    } cases[] = {
        {2, {{"t.gkx", "not a race session"}}, "2 race files loaded; 1 left out: not a race session"},
        {1, {}, "1 race file loaded"},
        {0,
         {{"a", "not a race session"}, {"b", "not a race session"}},
         "No race file loaded; 2 left out: not a race session"},
        {3,
         {{"a", "not a race session"}, {"b", "imported already"}},
         "3 race files loaded; 2 left out: see below"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            gt::dropReportLine(c.taken, QStringLiteral("race file"), QStringLiteral("race files"), c.left),
            QString::fromUtf8(c.line));
}

TEST_F(DropTargetTest, ADropActsOnTheScreenOfItsOwnWindow) {
    fs::create_directories(file("sessions"));
    struct Window {
        std::unique_ptr<QWidget> screen = std::make_unique<QWidget>();
        int drops = 0;
        gt::AnalysisDropTarget* target = nullptr;
    };
    Window first, second;  // the second opened last
    // Each callback holds the pointer to its own Window, so the counters show which window a drop
    // reached.
    for (Window* w : {&first, &second})
        w->target = new gt::AnalysisDropTarget(
            w->screen.get(), [w](const gt::AnalysisDrop&) { ++w->drops; }, w->screen.get());
    ASSERT_TRUE(dragAndDrop(first.target, {file("sessions")}).taken);
    EXPECT_EQ(first.drops, 1);
    EXPECT_EQ(second.drops, 0);

    // A target whose screen is gone takes nothing.
    QWidget parentless;
    // Made on the heap so that it can be deleted before the target. The target's last argument is
    // another widget that lives on, so the target can still be dropped on afterwards.
    auto* orphanScreen = new QObject;
    int orphanDrops = 0;
    gt::AnalysisDropTarget orphan(
        orphanScreen, [&](const gt::AnalysisDrop&) { ++orphanDrops; }, &parentless);
    delete orphanScreen;
    EXPECT_FALSE(dragAndDrop(&orphan, {file("sessions")}).taken);
    EXPECT_EQ(orphanDrops, 0);
}

TEST_F(DropTargetTest, AWatchedAreaTakesDropsForTheTarget) {
    gt::test::writeFile(file("a.gkx"), "{}");
    QWidget screen;
    QWidget table(&screen);
    int drops = 0;
    gt::AnalysisDropTarget target(
        &screen, [&](const gt::AnalysisDrop&) { ++drops; }, &screen);
    // The drop below goes to the table and not to the target, yet it must end in the target's
    // callback.
    target.watch(&table);
    EXPECT_TRUE(dragAndDrop(&table, {file("a.gkx")}).taken);
    EXPECT_EQ(drops, 1);
}

}  // namespace
