/*
 * Drives the renamer screen as a user would, through keys, clicks, drops and typed text, and then
 * checks the list rows, the alerts and the files on disk. The fixture puts a scripted application
 * state behind the screen, so folder panels are answered from a queue and alerts are recorded
 * instead of shown. A typical test writes files, loads their folder, picks a row with butfunc,
 * fills the boxes and clicks save. Rows are picked by index, so each test depends on the sort
 * order of the names it wrote.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLayout>
#include <QTest>

#include "../athleterenamer/rename_tree.h"
#include "app/app_state.h"
#include "support/active_screen.h"
#include "support/drag_and_drop.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"
#include "video_tools/renamer/renamerVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

class RenamerScreen : public TempDirTest {
protected:
    // The ranking list has to be filled before the screen is shown, because the name box takes its
    // choices from it. The two entries here are the two that SetUpFillsTheChoices counts.
    void SetUp() override {
        dialogs = installScriptedState(state);
        state->icfRankingList = {{"Ann Paddle", "SLO", {3}, {"K1W"}, {1}},
                                 {"Paddler", "FRA", {1}, {"K1M"}, {1}}};
        registerRenamerScreens();
        // A fatal assertion inside a helper leaves just that helper. The wrapper makes SetUp stop
        // as well, and GoogleTest then skips the test body, which would otherwise use a null vc.
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("renamer"), vc));
    }
    // The screen goes first, while the state it was built on is still installed. The global
    // pointer is cleared next, so that it does not point at a destroyed state.
    void TearDown() override {
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    void load(const fs::path& folder) {
        dialogs->answerOpenPanel({QString::fromStdString(folder.string())});
        key(Qt::Key_I);
    }
    // Focus leaves any text field before the key reaches the screen, since letters typed into a
    // field are text there and not commands.
    void key(int k) {
        vc->filesTV->setFocus();
        QTest::keyClick(vc.get(), Qt::Key(k));
    }
    // setEditText changes the text without choosing a list entry, so a test can pass values that
    // are not among the choices, such as "full runs", an empty run or "../../Paddler".
    void choose(const QString& type, const QString& athlete, const QString& run, const QString& section) {
        vc->sessiontypeCB->setEditText(type);
        vc->nameCB->setEditText(athlete);
        vc->runCB->setEditText(run);
        vc->sectionCB->setEditText(section);
    }
    // directory_iterator gives no fixed order, so the names are sorted to compare with a literal
    // list. The sort goes by bytes, which puts capitals first: "Paddler_R_S1.MTS" comes before
    // "notes.txt".
    std::vector<std::string> namesIn(const fs::path& folder) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    QStringList rows() const { return vc->filesTV->pickModel()->titles(); }

    // Owned here although the application reaches it through installAppState, so it must outlive
    // vc.
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<renamerVC> vc;
};

// The empty list says how videos get in; a folder dropped on it opens as I does, anything else
// is told what the list takes, and a folder without videos says so.
TEST_F(RenamerScreen, TheEmptyListSaysHowAndTakesADroppedFolder) {
    ASSERT_NE(vc->emptyHintL, nullptr);
    EXPECT_TRUE(vc->emptyHintL->isVisible());
    EXPECT_EQ(vc->emptyHintL->text(), "Press I to open a folder of videos, or drop the folder here");

    for (const char* n : {"clip.MOV", "b.mp4"}) writeFile(file(std::string("s/") + n), n);
    writeFile(file("notes.txt"), "x");
    fs::create_directories(file("empty"));
    const auto notes = dragAndDrop(vc->filesTV->viewport(), {localFileUrl(file("notes.txt"))});
    EXPECT_FALSE(notes.taken);
    // ASSERT and not EXPECT, because the next line indexes the list and would read past its end if
    // no alert had come.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "This box takes a folder of videos.");
    EXPECT_TRUE(rows().isEmpty());

    const auto folder = dragAndDrop(vc->filesTV->viewport(), {localFileUrl(file("s"))});
    EXPECT_TRUE(folder.entered);
    EXPECT_TRUE(folder.taken);
    // The rows are sorted and shown without their extensions: clip.MOV was written first but
    // stands second.
    EXPECT_EQ(rows(), (QStringList{"b", "clip"}));
    EXPECT_FALSE(vc->emptyHintL->isVisible());
    EXPECT_EQ(dialogs->alerts.size(), 1u) << "a folder taken needs no word";

    // A video dropped on the filled list is not a folder: the list stays and the coach reads why.
    EXPECT_FALSE(dragAndDrop(vc->filesTV->viewport(), {localFileUrl(file("s/clip.MOV"))}).taken);
    EXPECT_EQ(rows(), (QStringList{"b", "clip"}));
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "\u201Cclip.MOV\u201D was not taken here");
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              "This list shows the videos of a folder: drop the folder that holds the video, or press I to "
              "open one.");

    // Unlike the refused drops above, a folder without videos does replace the current one: both
    // rows go and the hint returns with the folder's name in it.
    dragAndDrop(vc->filesTV->viewport(), {localFileUrl(file("empty"))});
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(vc->emptyHintL->isVisible());
    EXPECT_EQ(vc->emptyHintL->text(), "No videos in empty. Press I to open another folder, or drop it here.");
}

// Segment 1 of the name kind is the athlete name and segment 0 the free name, so the free-name
// field starts hidden. The name choices keep the order of the ranking list, which puts Paddler at
// index 1.
TEST_F(RenamerScreen, SetUpFillsTheChoices) {
    EXPECT_EQ(vc->sessiontypeCB->count(), 5);
    EXPECT_EQ(vc->sessiontypeCB->itemText(2), QStringLiteral("Full Runs"));
    EXPECT_EQ(vc->nameCB->count(), 2);
    EXPECT_EQ(vc->nameCB->itemText(1), QStringLiteral("Paddler"));
    EXPECT_EQ(vc->runCB->count(), 20);
    EXPECT_EQ(vc->sectionCB->count(), 10);
    EXPECT_TRUE(vc->nameTF->isHidden());
    EXPECT_EQ(vc->namekindSC->selectedSegment(), 1);
}

TEST_F(RenamerScreen, SaveGivesTheChosenVideoItsStandardNameInPlace) {
    // Each file holds its own original name as content, so it can still be recognised after
    // several renames. notes.txt is there to be left out of the rows and left alone on disk.
    for (const char* n : {"clip.MOV", "b.mp4", "c.MTS", "z.mp4", "notes.txt"})
        writeFile(file(std::string("s/") + n), n);
    load(file("s"));
    EXPECT_EQ(rows(), (QStringList{"b", "c", "clip", "z"}));
    struct Case {
        int row;
        const char* type;
        const char* run;
        const char* section;
        const char* name;
    };
    // The cases run in order on the same folder and build on each other: row 2 goes from clip.MOV
    // to Paddler_R3_S2.MOV and then to Paddler_R3_S1.MOV. "Loops" and "Full Runs" put section 1 in
    // the name whatever the box says, while the lower-case "full runs" is matched as other text
    // and keeps its 5.
    for (const Case& c : std::vector<Case>{{2, "By sections", "3", "2", "Paddler_R3_S2.MOV"},
                                           {2, "Loops", "3", "2", "Paddler_R3_S1.MOV"},
                                           {0, "Full Runs", "12", "5", "Paddler_R12_S1.mp4"},
                                           {0, "full runs", "12", "5", "Paddler_R12_S5.mp4"},
                                           {1, "Technique", "", "1", "Paddler_R_S1.MTS"}}) {
        vc->butfunc(c.row);
        choose(c.type, "Paddler", c.run, c.section);
        vc->saveB->click();
        EXPECT_TRUE(dialogs->alerts.empty()) << c.name;
        EXPECT_TRUE(fs::exists(file(std::string("s/") + c.name))) << c.name;
        // A row number indexes fileURLs and the list alike, so both must be updated at the same
        // place after a rename. Otherwise the next case would act on a path that no longer exists.
        EXPECT_EQ(vc->fileURLs[std::size_t(c.row)].filename(), c.name);
        EXPECT_EQ(rows()[c.row], QString::fromLatin1(c.name).section('.', 0, 0));  // the row keeps its place
    }
    // The in-between names Paddler_R3_S2.MOV and Paddler_R12_S1.mp4 are gone, which shows that a
    // save moves the file and leaves no copy.
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"Paddler_R12_S5.mp4", "Paddler_R3_S1.MOV",
                                                            "Paddler_R_S1.MTS", "notes.txt", "z.mp4"}));
    EXPECT_EQ(readFile(file("s/Paddler_R3_S1.MOV")), "clip.MOV");

    // A free name ignores run, section and type.
    vc->namekindSC->clickSegment(0);
    EXPECT_TRUE(vc->nameTF->isVisible());
    EXPECT_TRUE(vc->runCB->isHidden());
    EXPECT_TRUE(vc->sectionCB->isHidden());
    // Showing and hiding fields only marks the layout as needing work. Activating it applies the
    // new geometry now, without waiting for the event loop, so the widths can be compared.
    vc->layout()->activate();
    EXPECT_EQ(vc->nameL->width(), vc->nameTF->width());
    // Row 1 is the former c.MTS, by now Paddler_R_S1.MTS. The free name replaces the whole stem
    // and the extension stays.
    vc->butfunc(1);
    vc->nameTF->setText("Warm up");
    vc->saveB->click();
    EXPECT_TRUE(fs::exists(file("s/Warm up.MTS")));
    vc->namekindSC->clickSegment(1);
    EXPECT_TRUE(vc->runCB->isVisible());
    EXPECT_TRUE(vc->nameTF->isHidden());
}

TEST_F(RenamerScreen, ANameTakenAlreadyIsRefusedAndBothFilesStay) {
    writeFile(file("s/clip.MOV"), "mine");
    writeFile(file("s/Paddler_R3_S2.MOV"), "someone else's");
    load(file("s"));
    // Capitals sort before small letters in the list, so Paddler_R3_S2 is row 0 and clip is row 1.
    vc->butfunc(1);  // clip
    choose("By sections", "Paddler", "3", "2");
    vc->saveB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    // Only the start is compared, because the text after the colon is the reason for the refusal.
    EXPECT_TRUE(
        dialogs->alerts[0].informativeText.startsWith("clip.MOV could not be renamed Paddler_R3_S2.MOV: "))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(readFile(file("s/clip.MOV")), "mine");
    EXPECT_EQ(readFile(file("s/Paddler_R3_S2.MOV")), "someone else's");
    EXPECT_EQ(rows()[1], QStringLiteral("clip"));
}

// A read-only folder (immutable, so even root cannot add or move its entries): the reason in an
// alert, the file as it was.
TEST_F(RenamerScreen, AFolderThatRefusesTheRenameSaysWhy) {
    // The byte E9 followed by a space is not valid UTF-8, so the path must be kept as raw bytes
    // from the listing to the rename. A round trip through QString would lose it.
    writeFile(file("s/caf\xe9 clip.MOV"), "mine");
    load(file("s"));
    vc->butfunc(0);
    choose("Loops", "Paddler", "1", "1");
    {
        // The lock lives just for this block. Its end makes the folder writable again for the
        // second save below.
        ImmutableFile lock(file("s"));
        if (!lock.held()) GTEST_SKIP() << "this file system cannot make a folder immutable here";
        vc->saveB->click();
    }
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    // The old name at the start of the message holds a byte with no faithful text form, so the
    // check covers the end only.
    EXPECT_TRUE(dialogs->alerts[0].informativeText.endsWith(
        "could not be renamed Paddler_R1_S1.MOV: Operation not permitted"))
        << dialogs->alerts[0].informativeText.toStdString();
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"caf\xe9 clip.MOV"}));
    // Once the folder takes it, the same file (a name that is not UTF-8) is renamed.
    vc->saveB->click();
    // Nothing was picked or typed again: the chosen row and the fields outlast the failed save, so
    // a second click is enough.
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"Paddler_R1_S1.MOV"}));
    EXPECT_EQ(readFile(file("s/Paddler_R1_S1.MOV")), "mine");
}

TEST_F(RenamerScreen, TypedNamesStayInTheirFolder) {
    writeFile(file("s/clip.MOV"), "mine");
    load(file("s"));
    vc->butfunc(0);
    choose("Loops", "../../Paddler", "1", "1");
    vc->saveB->click();
    // The leading dots are dropped and each slash becomes an underscore, so "../../Paddler" gives
    // "_.._Paddler", a plain name without path parts.
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"_.._Paddler_R1_S1.MOV"}));
}

// The ranking names are choices: the box starts empty with a hint, and an empty name is refused.
TEST_F(RenamerScreen, TheNameBoxStartsEmptyAndAnEmptyNameRenamesNothing) {
    EXPECT_TRUE(vc->nameCB->currentText().isEmpty()) << vc->nameCB->currentText().toStdString();
    EXPECT_EQ(vc->nameCB->lineEdit()->placeholderText(), QStringLiteral("Athlete's name"));
    writeFile(file("s/clip.MOV"), "mine");
    load(file("s"));
    vc->butfunc(0);
    vc->saveB->click();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, QStringLiteral("Choose or type the athlete's name first."));
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"clip.MOV"}));
    // Chosen from the list, the name is a value.
    vc->nameCB->setCurrentIndex(1);
    vc->saveB->click();
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    // The run was not set in this test, so the 1 after R is the value its box starts with.
    EXPECT_EQ(namesIn(file("s")), (std::vector<std::string>{"Paddler_R1_S1.MOV"}));
}

TEST_F(RenamerScreen, SaveAndPlayWithoutAVideoAreRefused) {
    vc->saveB->click();
    key(Qt::Key_Space);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    EXPECT_EQ(dialogs->alerts[0].informativeText, QStringLiteral("No video has been selected!"));
    EXPECT_EQ(dialogs->alerts[1].message, QStringLiteral("Be careful!"));
    EXPECT_EQ(dialogs->alerts[1].informativeText, QStringLiteral("Select a video first"));
    key(Qt::Key_Down);  // no folder: nothing
    EXPECT_EQ(vc->n, -1);
}

TEST_F(RenamerScreen, ArrowsAndSpaceDriveThePreview) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    VideoSpec a;
    a.name = "a.MOV";
    VideoSpec b;
    b.name = "b.mp4";
    fs::create_directories(file("v"));
    // makeVideo returns something empty when it fails, so a broken clip stops the test here and
    // not later as a puzzling preview failure.
    ASSERT_FALSE(makeVideo(file("v"), a).empty());
    ASSERT_FALSE(makeVideo(file("v"), b).empty());
    load(file("v"));
    // The preview is read off the window's thread; its first frame follows.
    const auto answered = [&] {
        // qWaitFor keeps the event loop running while it polls, which lets results from the other
        // thread be delivered. hangMs limits the wait if none come.
        return QTest::qWaitFor([&] { return !vc->player()->isBusy(); }, gt::test::hangMs);
    };
    key(Qt::Key_Up);
    EXPECT_EQ(vc->n, 0);
    ASSERT_TRUE(vc->player());
    // Checked before any event is processed: the key press has returned while the open is still
    // under way.
    EXPECT_TRUE(vc->player()->isOpening()) << "the open held the window's thread";
    ASSERT_TRUE(answered());
    EXPECT_TRUE(vc->player()->path().endsWith("a.MOV"));
    EXPECT_FALSE(vc->player()->currentFrame().image.isNull());
    EXPECT_FALSE(vc->player()->isPlaying());
    // With two rows the first Down reaches b.mp4 and the second has nowhere to go. The preview
    // stays on b.mp4 and does not wrap round to a.MOV.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(vc->n, 1);
    ASSERT_TRUE(answered());
    EXPECT_TRUE(vc->player()->path().endsWith("b.mp4"));
    key(Qt::Key_Space);
    EXPECT_DOUBLE_EQ(vc->player()->rate(), 1.0);
    key(Qt::Key_Return);
    EXPECT_FALSE(vc->player()->isPlaying());
    // A folder that cannot be listed empties the list and forgets the row.
    LogCapture log;
    // A video's path is given as the folder, so the listing fails. The log capture starts just
    // before, so the single line counted below comes from this load.
    load(file("v/a.MOV"));
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(vc->n, -1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// Letters typed into the fields are text, never the screen's commands.
TEST_F(RenamerScreen, TypingANameNeverOpensAFolderOrPlays) {
    vc->namekindSC->clickSegment(0);
    vc->nameTF->setFocus();
    QTest::keyClicks(vc->nameTF, "Ian Ivo");
    EXPECT_EQ(vc->nameTF->text(), QStringLiteral("Ian Ivo"));
    vc->namekindSC->clickSegment(1);
    vc->nameCB->setFocus();
    vc->nameCB->lineEdit()->clear();
    QTest::keyClicks(vc->nameCB->lineEdit(), "Isa I");
    EXPECT_EQ(vc->nameCB->currentText(), QStringLiteral("Isa I"));
    EXPECT_TRUE(dialogs->openPanels.empty());
    EXPECT_TRUE(dialogs->alerts.empty());  // Space was no play request either
}

}  // namespace
}  // namespace gt::video_tools
