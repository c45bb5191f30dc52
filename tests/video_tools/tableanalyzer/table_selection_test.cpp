/*
 * Checks the choice of run and section on a bare TableAnalyzerState: clicks, arrow steps, clearing
 * the run, and the comparison of two runs. Run and section are kept apart, so clearing the run
 * leaves the section in place, and several actions refuse to work until a run is selected. While
 * comparing, the first run stays fixed and moving the selection sets the second.
 */
#include <gtest/gtest.h>

#include "table_fixture.h"
#include "video_tools/tableanalyzer/table_runs.h"
#include "video_tools/tableanalyzer/table_selection.h"

namespace gt::video_tools {
namespace {
using namespace gt::video_tools::test;

// Five runs of a ten-section race.
TableAnalyzerState fiveRuns() {
    // All five runs have the same times, 10 to 19, which add up to 145; they differ by name, and
    // that is how the comparison test tells them apart.
    std::vector<RunSpec> runs;
    for (const char* n : {"A", "B", "C", "D", "E"})
        runs.push_back(RunSpec{n, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {}, 145, 0});
    TableAnalyzerState st;
    appendFileRuns(st, "/f/a.gkx", fileOf("Race", 10, runs));
    return st;
}

TEST(TableSelection, ACellChoosesItsRunAndSection) {
    struct Case {
        int row;
        QString column;
        int section;
    };
    // A split column gives its own section; the other columns, the spacer included, give section
    // 1.
    const std::vector<Case> cases = {
        {2, "idName", 1},     {2, "idHand", 1}, {2, "idPhase", 1}, {0, "idTotal", 1}, {0, "idSprint", 1},
        {0, "idRealTime", 1}, {4, "idS10", 10}, {3, "idS3", 3},    {1, "idFake", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString());
        TableAnalyzerState st = fiveRuns();
        // 7 is not the expected section of any case, so a click that left the section alone would
        // fail.
        st.selectedSection = 7;
        ASSERT_TRUE(clickCell(st, c.row, c.column));
        EXPECT_EQ(st.selectedAthlete, c.row);
        EXPECT_EQ(st.selectedSection, c.section);
        EXPECT_EQ(markedSection(st), c.section);
    }
    TableAnalyzerState st = fiveRuns();
    // The rows run from 0 to 4; a click beside them is refused and the run stays unselected.
    EXPECT_FALSE(clickCell(st, 5, "idS1"));
    EXPECT_FALSE(clickCell(st, -1, "idS1"));
    EXPECT_EQ(st.selectedAthlete, -1);
}

TEST(TableSelection, ClickOutsideTheCellsClearsTheRunOnly) {
    TableAnalyzerState none;
    EXPECT_FALSE(clearRunSelection(none));
    TableAnalyzerState st = fiveRuns();
    clickCell(st, 3, "idS4");
    ASSERT_TRUE(clearRunSelection(st));
    EXPECT_EQ(st.selectedAthlete, -1);
    EXPECT_EQ(st.selectedSection, 4);
    // Nothing is marked without a run, even though section 4 is remembered.
    EXPECT_EQ(markedSection(st), -1);
}

TEST(TableSelection, ArrowsStopAtTheEnds) {
    TableAnalyzerState empty;
    EXPECT_FALSE(moveSelectedRun(empty, +1));
    EXPECT_FALSE(moveSelectedSection(empty, +1));

    struct RunCase {
        int from;
        int step;
        int to;
    };
    // With no run selected both directions choose row 0. At the ends the row stays, yet the call
    // still returns true; it returns false for an empty table.
    for (const RunCase& c :
         std::vector<RunCase>{{-1, +1, 0}, {-1, -1, 0}, {4, +1, 4}, {0, -1, 0}, {2, +1, 3}}) {
        TableAnalyzerState st = fiveRuns();
        st.selectedAthlete = c.from;
        ASSERT_TRUE(moveSelectedRun(st, c.step));
        EXPECT_EQ(st.selectedAthlete, c.to) << c.from << " " << c.step;
    }

    TableAnalyzerState st = fiveRuns();
    EXPECT_FALSE(moveSelectedSection(st, +1));  // no run selected: nothing
    EXPECT_EQ(st.selectedSection, 1);
    st.selectedAthlete = 1;
    moveSelectedSection(st, -1);
    EXPECT_EQ(st.selectedSection, 1);
    // Twelve steps from section 1 would reach 13; the last column laid out stops them at 10.
    for (int k = 0; k < 12; ++k) moveSelectedSection(st, +1);
    EXPECT_EQ(st.selectedSection, 10);
    // The sections are those laid out by the first file, whatever a later file holds.
    appendFileRuns(st, "/f/b.gkx", fileOf("Race", 3, {RunSpec{"F", {1, 2, 3}, {}, 6, 0}}));
    EXPECT_EQ(st.totalsplits, 3);
    moveSelectedSection(st, +1);
    EXPECT_EQ(st.selectedSection, 10);
}

TEST(TableSelection, ComparisonTakesTheSecondRunFromTheArrows) {
    TableAnalyzerState st = fiveRuns();
    EXPECT_FALSE(toggleComparison(st));  // no run selected
    EXPECT_FALSE(st.iscomparing);
    clickCell(st, 2, "idS5");
    ASSERT_TRUE(toggleComparison(st));
    EXPECT_TRUE(st.iscomparing);
    EXPECT_EQ(st.compIndex1, 2);
    EXPECT_EQ(st.compIndex2, -1);
    EXPECT_EQ(st.comparison.compnames, (std::vector<std::string>{"C"}));
    // The first step makes D the second run, the next one replaces it with E; run C stays the
    // first.
    moveSelectedRun(st, +1);
    moveSelectedRun(st, +1);
    EXPECT_EQ(st.compIndex1, 2);
    EXPECT_EQ(st.compIndex2, 4);
    EXPECT_EQ(st.comparison.compnames, (std::vector<std::string>{"C", "E"}));
    // Ten sections and the total make 11 entries, each with one value for each of the two runs.
    EXPECT_EQ(st.comparison.compsplits.size(), 11u);
    EXPECT_EQ(st.comparison.compsplits[0].size(), 2u);
    EXPECT_EQ(st.comparison.compEvents, (std::vector<std::string>{"Cup", "Cup"}));
    EXPECT_EQ(st.selectedSection, 5);  // the section survives the change of run

    // Cleared selection: C does nothing until a run is chosen again.
    clearRunSelection(st);
    // Without a run the key cannot end a comparison either, so the flag stays set until a click
    // selects one.
    EXPECT_FALSE(toggleComparison(st));
    EXPECT_TRUE(st.iscomparing);
    clickCell(st, 0, "idName");
    ASSERT_TRUE(toggleComparison(st));
    EXPECT_FALSE(st.iscomparing);
    EXPECT_EQ(st.compIndex1, -1);
    EXPECT_EQ(st.compIndex2, -1);
    EXPECT_EQ(st.comparison.runs(), 0u);
    EXPECT_TRUE(st.comparison.compsplits.empty());
}

}  // namespace
}  // namespace gt::video_tools
