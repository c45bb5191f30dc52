/*
 * Drives the athlete rename screen through its buttons, text fields and table, against real files
 * in a temporary folder. The fixture installs a scripted application state before it creates the
 * controller, so open panels and alerts are answered by the test and recorded for checking. A
 * typical test writes analysis files and clips, imports the folder, picks an athlete and starts
 * the rename, which may end inside the click or later through the event loop. Results are read
 * from the widgets, the recorded dialogs and the disk, where snapshots show whether a refused,
 * cancelled or undone rename left a trace.
 */
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>

#include "app/app_state.h"
#include "records/analysis/layouts_028_030.h"
#include "rename_tree.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/waits.h"
#include "video_tools/athleterenamer/athleterenamerVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

class AthleteRenamerScreen : public TempDirTest {
protected:
    // The order matters: the scripted state must be in place and the screens registered before the
    // controller is instantiated by name.
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerAthleteRenamerScreens();
        auto made = instantiateController(QStringLiteral("athleterenamer"));
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a null vc and tester.
        ASSERT_NE(made, nullptr);
        // Ownership moves from the factory's pointer to vc. The cast is unchecked, so the name
        // above must be registered to exactly this type.
        vc.reset(static_cast<athleterenamerVC*>(made.release()));
        vc->show();
        // Stays attached for the whole test, so a model change that breaks Qt's model rules aborts
        // at the point where it happens, not at some later expectation.
        tester = std::make_unique<QAbstractItemModelTester>(
            vc->athleteTV->pickModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override {
        // Teardown runs against the order of setup: the tester watches a model reached through vc,
        // so it goes first.
        tester.reset();
        vc.reset();
        // The state is withdrawn before it is destroyed, so that no installed pointer outlives the
        // object.
        installAppState(nullptr);
        state.reset();
    }
    void import(const fs::path& folder) {
        // The answer is queued first because importA asks for the folder while it runs.
        dialogs->answerOpenPanel({QString::fromStdString(folder.string())});
        vc->importA();
    }
    QStringList rows() const { return vc->athleteTV->pickModel()->titles(); }
    // Selects by exact, case-sensitive title, so "ann" and "Ann" are different rows. The assertion
    // returns from this helper only: with a missing name the calling test goes on with the failure
    // recorded.
    void choose(const QString& name) {
        const int row = int(rows().indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        vc->athleteTV->clickRow(row);
    }
    // Clicks Change and returns true once renameFinished has been emitted, within hangMs. True
    // means that the attempt ended, not that anything was renamed: a cancelled or refused rename
    // also returns true.
    bool renameAndWait() {
        // The spy must exist before the click, as the signal can be emitted during it.
        QSignalSpy finished(vc.get(), &athleterenamerVC::renameFinished);
        vc->changeB->click();
        // QSignalSpy::wait reacts only to a new emission, so a rename that already ended inside
        // the click is judged by the count instead of waiting in vain.
        if (!vc->isRenaming()) return finished.count() > 0;
        return finished.wait(gt::test::hangMs);
    }
    // A folder of three analysis files in three folders, the second without videos.
    void threeFolders() {
        // The record names OLD_R1.MOV alone, while OLD_R2.mp4 merely lies beside it. The rename is
        // expected to take both, so files on disk count as well as those listed in the record.
        writeFile(file("F/A/a.gkx"), analysisDocument({{"OLD", {"OLD_R1.MOV"}}, {"Ann"}}));
        writeFile(file("F/A/OLD_R1.MOV"), "a1");
        writeFile(file("F/A/OLD_R2.mp4"), "a2");
        // OLD is the second run here, at index 1, so a rename that looked only at the first run
        // would miss it.
        writeFile(file("F/B/b.gkx"), analysisDocument({{"Bo"}, {"OLD"}}));
        writeFile(file("F/C/c.gkx"), analysisDocument({{"OLD", {"OLD_R3_S2.MOV"}}}));
        writeFile(file("F/C/OLD_R3_S2.MOV"), "c1");
        writeFile(file("F/C/OLD.gkb"), "recording");
    }

    std::unique_ptr<AppState> state;
    // Handed out by installScriptedState and never deleted by the fixture.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<athleterenamerVC> vc;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Names are compared with case, so "ann" is listed beside "Ann", while the second "Bo" is dropped.
// Folders are searched to any depth used here, down to y/deep/er.
TEST_F(AthleteRenamerScreen, ImportListsEveryAthleteOnceInTheOrderFirstMet) {
    writeFile(file("F/x/1.gkx"), analysisDocument({{"Ann"}, {"Bo"}}));
    writeFile(file("F/y/2.gkx"), analysisDocument({{"Bo"}, {"ann"}, {"Cid"}}));
    writeFile(file("F/y/deep/er/3.gkx"), analysisDocument({{"Eve"}}));
    // Neither the upper-case extension nor the .bak ending below puts its athlete in the list, and
    // the broken document adds no name and raises no failure.
    writeFile(file("F/4.GKX"), analysisDocument({{"Upper"}}));
    writeFile(file("F/5.gkx.bak"), analysisDocument({{"Backup"}}));
    writeFile(file("F/broken.gkx"), "{}");
    auto old = full<splittakerdata030>();
    // Only the first entry of names is a title: "Dee" is expected in the list, "Other" is not.
    old.athletes[0].names = {"Dee", "Other"};
    writeFile(file("F/z/old.gkx"), encoded(old));
    LogCapture log;
    import(file("F"));
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_TRUE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels[0].chooseFiles);
    EXPECT_EQ(rows(), (QStringList{"Ann", "Bo", "ann", "Cid", "Eve", "Dee"}));
    EXPECT_EQ(vc->involvingFolder, file("F"));
    EXPECT_TRUE(log.contains("THE ATHLETES\nAnn\nBo\nann\nCid\nEve\nDee"));

    import(file("F"));  // the same folder again changes nothing
    EXPECT_EQ(rows(), (QStringList{"Ann", "Bo", "ann", "Cid", "Eve", "Dee"}));
    // Five files in the tree end in lower-case .gkx, broken.gkx among them. The count stays at
    // five after the second import, so the file list is not appended to twice.
    EXPECT_EQ(vc->filesURL.size(), 5u);

    choose(QStringLiteral("ann"));
    EXPECT_EQ(vc->selectedAthelte, 2);
    EXPECT_EQ(vc->athleteTV->pickModel()->currentRow(), 2);
    EXPECT_EQ(vc->oldnameTF->text(), QStringLiteral("ann"));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Waiting"));

    // A cancelled panel must leave the earlier list alone, hence still six rows.
    dialogs->cancelOpenPanel();
    vc->importA();
    EXPECT_EQ(rows().size(), 6);
}

// An older file on a stick that cannot be written: listed from memory, told once, and a rename
// that would have to rewrite it stops and undoes what it did.
TEST_F(AthleteRenamerScreen, AnOlderFileThatCannotBeRewrittenIsListedToldAndNeverHalfRenamed) {
    auto old = full<splittakerdata030>();
    old.athletes[0].names = {"Dee"};
    // The record's video exists on disk, so the rename has a clip to move as well as a record to
    // rewrite.
    old.athletes[0].videoname = {"Dee_R1.MOV"};
    writeFile(file("F/z/old.gkx"), encoded(old));
    writeFile(file("F/z/Dee_R1.MOV"), "clip");
    // Taken after the file is written, since nothing can write it afterwards. The lock is local to
    // the test body, so it is released before the fixture and its folder go away.
    ImmutableFile lock(file("F/z/old.gkx"));
    if (!lock.held()) GTEST_SKIP() << "this file system cannot make a file immutable here";
    // Compares names and bytes but not times, because undoing a step may give a file a new time.
    const auto before = treeContents(dir());
    import(file("F"));
    EXPECT_EQ(rows(), (QStringList{"Dee"}));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Opened from an older file"));

    choose("Dee");
    vc->newnameTF->setText("Dea");
    ASSERT_TRUE(renameAndWait());
    // The list now holds the import's notice at 0, the plan at 1 and the outcome at 2.
    ASSERT_EQ(dialogs->alerts.size(), 3u);  // the plan asked, the notice not repeated
    EXPECT_EQ(dialogs->alerts[1].message, QStringLiteral("Rename Dee to Dea?"));
    EXPECT_NE(dialogs->alerts[2].informativeText.indexOf("old.gkx: not rewritten"), -1)
        << dialogs->alerts[2].informativeText.toStdString();
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Nothing changed"));
    EXPECT_EQ(treeContents(dir()), before);
}

TEST_F(AthleteRenamerScreen, ChangeRefusesMissingInputsAndTouchesNothing) {
    threeFolders();
    // This snapshot includes modification times, so even rewriting a file with the same bytes
    // would show.
    const TreeState before = treeState(dir());
    struct Case {
        const char* label;
        std::function<void()> arrange;
        const char* text;
    };
    // The order of the cases counts. "no athlete" must run before any row is chosen, since the
    // selection survives from case to case, and the last case chooses OLD again to refill the old
    // name that the case before it cleared.
    const std::vector<Case> cases{
        {"no athlete", [] {}, "Choose an athlete first."},
        {"empty old name",
         [&] {
             choose("OLD");
             vc->oldnameTF->clear();
             vc->newnameTF->setText("NEW");
         },
         "The old name is empty."},
        {"empty new name",
         [&] {
             choose("OLD");
             vc->newnameTF->clear();
         },
         "New name text field is empty. Please introduce a valid name."},
    };
    import(file("F"));
    for (const Case& c : cases) {
        // Without this the alerts of earlier cases would add up and the count of one below would
        // fail from the second case on.
        dialogs->alerts.clear();
        c.arrange();
        vc->changeB->click();
        ASSERT_EQ(dialogs->alerts.size(), 1u) << c.label;
        EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
        EXPECT_EQ(dialogs->alerts[0].informativeText, QString::fromLatin1(c.text)) << c.label;
        EXPECT_EQ(vc->processL->text(), QStringLiteral("Working")) << c.label;
        EXPECT_FALSE(vc->isRenaming());
        EXPECT_EQ(treeState(dir()), before) << c.label;
    }
}

TEST_F(AthleteRenamerScreen, ARenameShowsItsProgressFileByFileAndEndsDone) {
    threeFolders();
    import(file("F"));
    choose("OLD");
    vc->newnameTF->setText("NEW");
    std::vector<std::pair<QString, QString>> shown;
    QObject::connect(vc.get(), &athleterenamerVC::progressShown,
                     [&](const QString& f, const QString& v) { shown.emplace_back(f, v); });
    QSignalSpy finished(vc.get(), &athleterenamerVC::renameFinished);
    // Clicked directly instead of through renameAndWait, so that the busy state can be checked
    // between the click and the end. The rename goes on after the click returns, and finished.wait
    // runs the event loop it needs.
    vc->changeB->click();
    EXPECT_TRUE(vc->isRenaming());
    EXPECT_FALSE(vc->importB->isEnabled());
    EXPECT_FALSE(vc->changeB->isEnabled());
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    EXPECT_TRUE(vc->importB->isEnabled());
    EXPECT_TRUE(vc->changeB->isEnabled());
    // The first text counts analysis files, the second videos so far. A brings two videos, B none,
    // so the text stays at "2 / 2", and C one more, giving "3 / 3"; the recording OLD.gkb is not
    // counted.
    EXPECT_EQ(shown, (std::vector<std::pair<QString, QString>>{
                         {"1 / 3", "2 / 2"}, {"2 / 3", "2 / 2"}, {"3 / 3", "3 / 3"}}));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Done!"));
    // Asked first, with every file the rename changes.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Rename OLD to NEW?"));
    // Seven is three videos, one recording and three analysis files. Renames come before rewrites,
    // and paths are relative to the imported folder.
    EXPECT_EQ(dialogs->alerts[0].informativeText, QStringLiteral("These 7 files change:\n"
                                                                 "A/OLD_R1.MOV \u2192 NEW_R1.MOV\n"
                                                                 "A/OLD_R2.mp4 \u2192 NEW_R2.mp4\n"
                                                                 "C/OLD_R3_S2.MOV \u2192 NEW_R3_S2.MOV\n"
                                                                 "C/OLD.gkb \u2192 NEW.gkb\n"
                                                                 "A/a.gkx: its runs rewritten\n"
                                                                 "B/b.gkx: its runs rewritten\n"
                                                                 "C/c.gkx: its runs rewritten"));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"Rename", "Cancel"}));
    EXPECT_TRUE(fs::exists(file("F/A/NEW_R1.MOV")));
    EXPECT_TRUE(fs::exists(file("F/A/NEW_R2.mp4")));
    EXPECT_TRUE(fs::exists(file("F/C/NEW_R3_S2.MOV")));
    EXPECT_TRUE(fs::exists(file("F/C/NEW.gkb")));
    EXPECT_EQ(readRecord(file("F/A/a.gkx")).athletes[0].videoname[0], "NEW_R1.MOV");
    EXPECT_EQ(readRecord(file("F/B/b.gkx")).athletes[1].names[0], "NEW");
    // The new name takes the old one's place in the list, so row 0 stays selected.
    EXPECT_EQ(rows(), (QStringList{"NEW", "Ann", "Bo"}));
    EXPECT_EQ(vc->selectedAthelte, 0);
}

// OLD_B is another athlete of the folder: renaming OLD leaves OLD_B's video and run alone.
TEST_F(AthleteRenamerScreen, ARenameTouchesOnlyItsAthleteNotOneWhoseNameExtendsIt) {
    // Both clips begin with "OLD_", so matching by that prefix alone would also catch OLD_B_R1.MOV
    // and turn it into NEW_B_R1.MOV, which is checked for below.
    writeFile(file("F/a.gkx"), analysisDocument({{"OLD", {"OLD_R1.MOV"}}, {"OLD_B", {"OLD_B_R1.MOV"}}}));
    writeFile(file("F/OLD_R1.MOV"), "old");
    writeFile(file("F/OLD_B_R1.MOV"), "old b");
    import(file("F"));
    choose("OLD");
    vc->newnameTF->setText("NEW");
    ASSERT_TRUE(renameAndWait());
    // The plan lists exactly what changes: OLD_B's video is not among it.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(
        dialogs->alerts[0].informativeText,
        QStringLiteral("These 2 files change:\nOLD_R1.MOV \u2192 NEW_R1.MOV\na.gkx: its runs rewritten"));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Done!"));
    EXPECT_EQ(vc->nofvideosL->text(), QStringLiteral("1 / 1"));
    EXPECT_EQ(readFile(file("F/NEW_R1.MOV")), "old");
    EXPECT_EQ(readFile(file("F/OLD_B_R1.MOV")), "old b");
    EXPECT_FALSE(fs::exists(file("F/NEW_B_R1.MOV")));
    const splittakerdata031 back = readRecord(file("F/a.gkx"));
    ASSERT_EQ(back.athletes.size(), 2u);
    EXPECT_EQ(back.athletes[0].names[0], "NEW");
    EXPECT_EQ(back.athletes[0].videoname, std::vector<std::string>{"NEW_R1.MOV"});
    EXPECT_EQ(back.athletes[1].names[0], "OLD_B");
    EXPECT_EQ(back.athletes[1].videoname, std::vector<std::string>{"OLD_B_R1.MOV"});
    EXPECT_EQ(rows(), (QStringList{"NEW", "OLD_B"}));
}

TEST_F(AthleteRenamerScreen, CancelAtThePlanChangesNothing) {
    threeFolders();
    import(file("F"));
    choose("OLD");
    vc->newnameTF->setText("NEW");
    const TreeState before = treeState(dir());
    // The number is an index into the alert's buttons, "Rename" at 0 and "Cancel" at 1. It is set
    // before the click because the plan is shown during the rename attempt.
    dialogs->answerAlert(1);  // Cancel
    ASSERT_TRUE(renameAndWait());
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Rename OLD to NEW?"));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Nothing changed"));
    EXPECT_FALSE(vc->isRenaming());
    EXPECT_TRUE(vc->changeB->isEnabled());
    EXPECT_EQ(treeState(dir()), before);
    EXPECT_EQ(rows(), (QStringList{"OLD", "Ann", "Bo"}));
}

TEST_F(AthleteRenamerScreen, ARefusedRenameListsTheClashesAndChangesNothing) {
    threeFolders();
    // Occupies the target of a single clip in C. That one clash must stop the whole rename,
    // including the files in A and B that have free targets.
    writeFile(file("F/C/NEW_R3_S2.MOV"), "another clip");
    import(file("F"));
    choose("OLD");
    vc->newnameTF->setText("NEW");
    const TreeState before = treeState(dir());
    ASSERT_TRUE(renameAndWait());
    // The single alert is the refusal: clashes are found before the plan is put to the user, so no
    // question is asked.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Careful!"));
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              QStringLiteral("Nothing was renamed:\nOLD_R3_S2.MOV: NEW_R3_S2.MOV exists already"));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Nothing changed"));
    EXPECT_EQ(treeState(dir()), before);
    EXPECT_EQ(rows(), (QStringList{"OLD", "Ann", "Bo"}));
}

TEST_F(AthleteRenamerScreen, AFailureInTheMiddleIsUndoneAndEveryFileIsTold) {
    threeFolders();
    import(file("F"));
    choose("OLD");
    vc->newnameTF->setText("NEW");
    // Called with a step's number and whether it is being undone; a returned text makes that step
    // fail with it, nullopt lets it proceed.
    vc->applyOptions.failStep = [](std::size_t step, bool undo) -> std::optional<std::string> {
        // Steps 1 to 4 are the four file renames and step 5 is the rewriting of a.gkx. Undo steps
        // are let through, so the four renames can be taken back, and b.gkx and c.gkx are never
        // reached.
        if (!undo && step == 5) return std::string("Read-only file system");
        return std::nullopt;
    };
    const auto before = treeContents(dir());
    ASSERT_TRUE(renameAndWait());
    ASSERT_EQ(dialogs->alerts.size(), 2u);  // the plan, then what became of it
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              QStringLiteral("The rename could not be finished; everything it had done was undone:\n"
                             "OLD_R1.MOV: renamed back\n"
                             "OLD_R2.mp4: renamed back\n"
                             "OLD_R3_S2.MOV: renamed back\n"
                             "OLD.gkb: renamed back\n"
                             "a.gkx: not rewritten (Read-only file system)\n"
                             "b.gkx: untouched\n"
                             "c.gkx: untouched"));
    EXPECT_EQ(vc->processL->text(), QStringLiteral("Nothing changed"));
    // Times are left out of this comparison; names and bytes must match exactly.
    EXPECT_EQ(treeContents(dir()), before);
}

}  // namespace
}  // namespace gt::video_tools
