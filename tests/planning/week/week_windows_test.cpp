// The week copy and week tests windows offscreen.
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <filesystem>

#include "planning/week/addtestVC.h"
#include "planning/week/copymicroVC.h"
#include "planning/week/week_canvas_views.h"
#include "week_screens_fixture.h"

namespace gt {
namespace {

using test::plannedSession;

class WeekWindows : public test::WeekScreens {
protected:
    // Expects exactly one copy window on show, so an earlier one must have closed by now. A
    // function that returns a value cannot use ASSERT, hence the null result, which the callers
    // check.
    copymicroVC* openCopy() {
        canvas->importweekB->click();
        auto found = windows<copymicroVC>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.back();
    }
    // Setting the index from code does not emit activated, which Qt keeps for the user's own
    // choice, so it is emitted by hand.
    static void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    addtestVC* openTests() {
        canvas->addtestB->click();
        auto found = windows<addtestVC>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.back();
    }
    // Looked up by cell at each use, so a table that rebuilds its buttons leaves no stale pointer
    // in a test. Column 2 adds or removes, column 3 saves.
    static QPushButton* button(addtestVC* tests, int row, int column) {
        return qobject_cast<QPushButton*>(tests->testTV->cellWidget(row, column));
    }
};

TEST_F(WeekWindows, CopyMovesTheSessionsToTheTargetWeek) {
    // Index 9 is M10, from Monday 9 March. Positions 6 and 34 are Tuesday's first slot and
    // Saturday's fifth. The target week starts 14 days later, so the 10th must become the 24th and
    // the 14th the 28th, with the hour kept.
    week(9).sessions.push_back(plannedSession(QDate(2026, 3, 10), 7, 6, "Tuesday gates"));
    week(9).sessions.push_back(plannedSession(QDate(2026, 3, 14), 18, 34, "Saturday run", 12));
    openCanvas();
    copymicroVC* copy = openCopy();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->tocopynameL->text(), "Ana");
    EXPECT_EQ(copy->tocopyyearL->text(), "2026");
    EXPECT_EQ(copy->copymicroPUB->count(), 52);
    EXPECT_EQ(copy->tocopymicroPUB->currentText(), "M12");
    choose(copy->copymicroPUB, 9);
    copy->acceptB->click();
    ASSERT_EQ(week().sessions.size(), 2u);
    EXPECT_EQ(week().sessions[0].dateinInts, (std::vector<std::int64_t>{2026, 3, 24}));
    EXPECT_EQ(week().sessions[1].dateinInts, (std::vector<std::int64_t>{2026, 3, 28}));
    EXPECT_EQ(week().sessions[1].trainingtimeInt, (std::vector<std::int64_t>{18, 0}));
    EXPECT_EQ(week().total, (std::vector<std::int64_t>{2, 1, 1, 0}));
    // The source week keeps its sessions: this is a copy, not a move.
    EXPECT_EQ(week(9).sessions.size(), 2u);
    EXPECT_TRUE(
        static_cast<planning_ui::SessionBox*>(canvas->trainingsVs[6])->texts().contains("Tuesday gates"))
        << "the canvas shows the copy";

    // Another athlete: its own seasons; its 2025 week 12 lands on this week's days.
    state->curPlanning.athletes[1].year[0].micros[11].sessions.push_back(
        plannedSession(QDate(2025, 3, 25), 9, 6, "Jan's Tuesday"));
    copy = openCopy();
    ASSERT_TRUE(copy);
    choose(copy->copynamePUB, 1);
    // The list of years follows the chosen athlete, so the name is picked before the year.
    ASSERT_EQ(copy->copyyearPUB->count(), 2);
    EXPECT_EQ(copy->copyyearPUB->itemText(0), "2025");
    choose(copy->copyyearPUB, 0);
    choose(copy->copymicroPUB, 11);
    copy->acceptB->click();
    // Accepting replaces what the week held: the two sessions copied before are gone. 25 March
    // 2025 was a Tuesday, so it lands on Tuesday the 24th.
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].dateinInts, (std::vector<std::int64_t>{2026, 3, 24}));
    EXPECT_EQ(week().sessions[0].titleanddes[0], "Jan's Tuesday");

    // A week copied onto itself stays as it was; cancel changes nothing.
    const double start = week().sessions[0].trainingtime;
    copy = openCopy();
    ASSERT_TRUE(copy);
    copy->acceptB->click();
    ASSERT_EQ(week().sessions.size(), 1u);
    EXPECT_EQ(week().sessions[0].trainingtime, start);
    copy = openCopy();
    ASSERT_TRUE(copy);
    // Picking another week and then cancelling shows that the choice alone writes nothing.
    choose(copy->copymicroPUB, 0);
    copy->cancelB->click();
    EXPECT_EQ(week().sessions.size(), 1u);
}

TEST_F(WeekWindows, TestDocumentsAddRemoveAndSave) {
    openCanvas();
    addtestVC* tests = openTests();
    ASSERT_TRUE(tests);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(tests->testTV->item(row, 1)->text(), "Empty");
        EXPECT_EQ(button(tests, row, 2)->text(), "Add");
        EXPECT_EQ(button(tests, row, 3)->text(), "-");
    }
    test::writeFile(file("blood test.pdf"), "%PDF-1.4 blood");
    test::writeFile(file("notes.pdf"), "just text");
    // Cancelled, not a PDF, unreadable: nothing is added.
    dialogs->cancelOpenPanel();
    button(tests, 2, 2)->click();
    dialogs->answerOpenPanel({QString::fromStdString(file("notes.pdf").string())});
    button(tests, 2, 2)->click();
    dialogs->answerOpenPanel({QString::fromStdString(file("missing.pdf").string())});
    button(tests, 2, 2)->click();
    // Three tries but two alerts: cancelling is silent. The content is checked as well as the
    // name, since notes.pdf has the right extension and is still refused.
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[0].message, "\"notes.pdf\" is not a PDF document.");
    EXPECT_EQ(dialogs->alerts[1].message, "\"missing.pdf\" could not be read.");
    EXPECT_TRUE(week().testdata.blood.empty());
    EXPECT_EQ(dialogs->openPanels[0].extensions, QStringList{"pdf"});

    dialogs->answerOpenPanel({QString::fromStdString(file("blood test.pdf").string())});
    button(tests, 2, 2)->click();
    ASSERT_EQ(week().testdata.blood.size(), 1u);
    // The document is held as its raw bytes, unchanged from the file.
    EXPECT_EQ(std::string(week().testdata.blood[0].begin(), week().testdata.blood[0].end()),
              "%PDF-1.4 blood");
    EXPECT_EQ(tests->testTV->item(2, 1)->text(), "Data exists");
    EXPECT_EQ(button(tests, 2, 2)->text(), "Remove");
    EXPECT_EQ(button(tests, 2, 3)->text(), "Save to...");
    EXPECT_EQ(tests->testTV->item(0, 1)->text(), "Empty");

    // Saved into a folder under its row, week and number; an existing file is asked about.
    const std::filesystem::path out = file("out");
    std::filesystem::create_directory(out);
    dialogs->answerOpenPanel({QString::fromStdString(out.string())});
    button(tests, 2, 3)->click();
    EXPECT_EQ(test::readFile(out / "Blood_M12_1.pdf"), "%PDF-1.4 blood");
    // What was written and where, with Show file.
    EXPECT_EQ(dialogs->alerts.back().message,
              QStringLiteral("1 blood test document written to \u2026/out/Blood_M12_1.pdf"));
    EXPECT_EQ(dialogs->alerts.back().buttons, (QStringList{"OK", "Show file"}));
    test::writeFile(out / "Blood_M12_1.pdf", "kept");
    // No alert answer is scripted this time, and the existing file survives. Further down,
    // answering with button 1 lets the same save overwrite it.
    dialogs->answerOpenPanel({QString::fromStdString(out.string())});
    button(tests, 2, 3)->click();
    EXPECT_EQ(test::readFile(out / "Blood_M12_1.pdf"), "kept");
    dialogs->answerOpenPanel({QString::fromStdString(out.string())});
    dialogs->answerAlert(1);
    button(tests, 2, 3)->click();
    EXPECT_EQ(test::readFile(out / "Blood_M12_1.pdf"), "%PDF-1.4 blood");
    // The folder does not exist, so the write fails and the user is told.
    dialogs->answerOpenPanel({QString::fromStdString((out / "gone").string())});
    button(tests, 2, 3)->click();
    EXPECT_EQ(dialogs->alerts.back().message, "The documents could not all be saved.");

    // Remove asks first.
    const std::size_t asked = dialogs->alerts.size();
    button(tests, 2, 2)->click();
    EXPECT_EQ(dialogs->alerts.size(), asked + 1);
    EXPECT_EQ(week().testdata.blood.size(), 1u) << "Cancel keeps it";
    // Button 1 confirms the removal; without a scripted answer the click above counted as Cancel.
    dialogs->answerAlert(1);
    button(tests, 2, 2)->click();
    EXPECT_TRUE(week().testdata.blood.empty());
    EXPECT_EQ(button(tests, 2, 2)->text(), "Add");
}

// A tests window whose week is gone (its season deleted, or none was open) says so on every row
// rather than greying its buttons without a word.
TEST_F(WeekWindows, TestsWithoutTheirWeekSayWhy) {
    openCanvas();
    addtestVC* tests = openTests();
    ASSERT_TRUE(tests);
    // The selected indexes still say athlete 0, who no longer exists. From here week() must not be
    // called, as it would index an empty vector. The window is told to reload by hand.
    state->curPlanning.athletes.clear();
    tests->reloadTests();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(tests->testTV->item(row, 1)->text(), "No week");
        for (int column : {2, 3}) {
            EXPECT_FALSE(button(tests, row, column)->isEnabled());
            EXPECT_EQ(button(tests, row, column)->toolTip(), "Open a week first, from the season planning");
        }
    }
}

}  // namespace
}  // namespace gt
