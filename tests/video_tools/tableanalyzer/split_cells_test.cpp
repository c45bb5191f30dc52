/*
 * Checks the text and colours of the analyzer's table cells without opening a window. Runs are
 * built with the fixture's fileOf and RunSpec and appended to a TableAnalyzerState; splitCell or
 * comparisonCell is then asked for one cell by row and column id. The comparison tests also step
 * the state through toggleComparison and moveSelectedRun, so their checks depend on the calls
 * before them.
 */
#include <gtest/gtest.h>

#include "table_fixture.h"
#include "video_tools/tableanalyzer/split_cells.h"
#include "video_tools/tableanalyzer/table_runs.h"
#include "video_tools/tableanalyzer/table_selection.h"

namespace gt::video_tools {
namespace {
using namespace gt::video_tools::test;

// Takes channels on the 0 to 255 scale but as fractions, so a computed shade such as 143.68 is not
// rounded before it is compared.
QColor rgbOf(double r, double g, double b) {
    return QColor::fromRgbF(float(r / 255), float(g / 255), float(b / 255));
}

// The tolerance is finer than one step of an 8-bit channel (1/255, about 0.0039), so it absorbs
// rounding yet still tells neighbouring shades apart.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.redF() - b.redF()) < 1e-3 && std::abs(a.greenF() - b.greenF()) < 1e-3 &&
           std::abs(a.blueF() - b.blueF()) < 1e-3 && std::abs(a.alphaF() - b.alphaF()) < 1e-3;
}

// One state whose section-1 percentages are set by hand, with the column's scale end m.
TableAnalyzerState scaled(double p, double m, double time = 30) {
    TableAnalyzerState st;
    appendFileRuns(st, "/f/a.gkx", fileOf("Training", 1, {RunSpec{"A", {time}, {}, time, 0}}));
    // Set after the append, so that these values replace whatever the append worked out for the
    // run.
    st.alldata[0].sectioninfo.pertimes = {p};
    st.maxredper.sections = {m};
    return st;
}

TEST(SplitCells, TheColourScaleOfATimeCell) {
    const double m = 20;
    struct Case {
        double p;
        QColor background;
        QColor text;
    };
    // With m = 20, red and blue climb from 20 by 470 * p / 19: at p = 5 that is 20 + 123.68 =
    // 143.68. Past the white middle, green and blue fall: at p = 20 they are 542.22 - 494.74 =
    // 47.48. Values beyond the scale's end and negative ones are both plain red.
    const std::vector<Case> cases = {
        {0, rgbOf(20, 220, 20), rgbOf(137, 0, 255)},  // the best: green, violet text
        {m / 4, rgbOf(20 + 470 * (m / 4) / (m - 1), 255, 20 + 470 * (m / 4) / (m - 1)), Qt::black},
        {m / 2 + 0.5, rgbOf(255, 255, 255), Qt::black},
        {m, rgbOf(255, 470 * m / (1 - m) + 542.22, 470 * m / (1 - m) + 542.22), Qt::black},
        {m + 1, rgbOf(255, 20, 20), Qt::black},
        {-5, rgbOf(255, 20, 20), Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        const TableCell cell = splitCell(scaled(c.p, m), 0, "idS1", {});
        EXPECT_TRUE(near(cell.background, c.background)) << cell.background.name().toStdString();
        EXPECT_TRUE(near(cell.textColour, c.text));
        EXPECT_EQ(cell.text, "30.00");
    }
    // A time of 0 stays clear whatever its percentage.
    const TableCell zero = splitCell(scaled(-100, m, 0), 0, "idS1", {});
    // An invalid QColor stands for no fill at all, which is different from white.
    EXPECT_FALSE(zero.background.isValid());
    EXPECT_EQ(zero.text, "0.00");
}

// 0.125 is exact in binary, so it is a true tie between 0.12 and 0.13. The expected texts round
// ties away from zero on both sides, where round-half-to-even would give 0.12.
TEST(SplitCells, NumberTexts) {
    EXPECT_EQ(numberText(0.125), "0.13");
    EXPECT_EQ(numberText(-0.125), "-0.13");
    EXPECT_EQ(numberText(61.5), "61.50");
    EXPECT_EQ(numberText(75), "75.00");
}

TEST(SplitCells, PenaltiesVisibleAndIncluded) {
    TableAnalyzerState st;
    // B is faster in section 1 on time alone (60 against 61.5) but slower with penalties (65
    // against 63.5). The best run therefore changes with the preference, which the colour checks
    // below use.
    appendFileRuns(st, "/f/a.gkx",
                   fileOf("Race", 2,
                          {RunSpec{"A", {61.5, 30}, {2, 0}, 91.5, 2, 3, 95},
                           RunSpec{"B", {60, 31}, {5, 0}, 91, 5, 4, 96}}));
    struct Case {
        CellPrefs prefs;
        QString column;
        QString text;
    };
    // The first preference shows the penalty in brackets and the second adds it to the time: 61.5
    // with a penalty of 2 reads "61.50 (2)", "63.50", or "63.50 (2)" with both.
    const std::vector<Case> cases = {
        {{true, false}, "idS1", "61.50 (2)"},
        {{false, true}, "idS1", "63.50"},
        {{true, true}, "idS1", "63.50 (2)"},
        {{true, false}, "idTotal", "91.50 (2)"},
        {{false, true}, "idTotal", "93.50"},
        // Sprint and real time never take or show a penalty.
        {{true, true}, "idSprint", "3.00"},
        {{true, true}, "idRealTime", "95.00"},
        {{false, false}, "idS1", "61.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column.toStdString() + " " + c.text.toStdString());
        EXPECT_EQ(splitCell(st, 0, c.column, c.prefs).text, c.text);
    }
    // Included penalties colour by the percentages with penalties: A's 63.5 is the best such sum.
    EXPECT_FALSE(near(splitCell(st, 0, "idS1", {}).background, rgbOf(20, 220, 20)));
    EXPECT_TRUE(near(splitCell(st, 0, "idS1", {false, true}).background, rgbOf(20, 220, 20)));
    // Sprint and real time colour by their own percentages.
    EXPECT_TRUE(near(splitCell(st, 0, "idSprint", {false, true}).background, rgbOf(20, 220, 20)));
    EXPECT_TRUE(near(splitCell(st, 0, "idRealTime", {false, true}).background, rgbOf(20, 220, 20)));
    // B's 96 against A's 95 keeps it from being green, so the two checks above do not pass merely
    // because every cell in the column is green.
    EXPECT_FALSE(near(splitCell(st, 1, "idRealTime", {false, true}).background, rgbOf(20, 220, 20)));
}

TEST(SplitCells, IdentityCellsMarksAndMissingValues) {
    TableAnalyzerState st;
    auto file = fileOf("Training", 3, {RunSpec{"A", {20, 21, 22}, {}, 63, 0}, RunSpec{"B", {20}, {}, 20, 0}});
    // Two entries for three sections: the first is empty, the second holds a clip and the third is
    // absent. The mark must cope with a list shorter than the sections.
    file.athletes[0].sectioninfo.teamradio = {Bytes{}, Bytes::fromString("clip")};
    appendFileRuns(st, "/f/a.gkx", file);

    EXPECT_EQ(splitCell(st, 0, "idName", {}).text, "A");
    EXPECT_EQ(splitCell(st, 0, "idHand", {}).text, "R");
    EXPECT_EQ(splitCell(st, 0, "idPhase", {}).text, "1");
    EXPECT_EQ(splitCell(st, 0, "idName", {}).textColour, QColor(Qt::black));
    EXPECT_TRUE(
        near(splitCell(st, 0, "idName", {false, false, true}).textColour, QColor::fromRgbF(0.9, 0.9, 0.9)));
    EXPECT_FALSE(splitCell(st, 0, "idName", {}).background.isValid());
    st.selectedAthlete = 0;
    EXPECT_EQ(splitCell(st, 0, "idPhase", {}).background, selectedRunColour());
    EXPECT_FALSE(splitCell(st, 1, "idPhase", {}).background.isValid());
    // The run selected and compared first is green.
    ASSERT_TRUE(toggleComparison(st));
    // Row 0 is still the selected run here, so the colour of the first compared run takes
    // precedence over the selection colour.
    EXPECT_EQ(splitCell(st, 0, "idName", {}).background, firstComparedRunColour());
    EXPECT_NEAR(selectedRunColour().alphaF(), 0.25, 1e-3);

    // The team-radio mark only where a clip was recorded.
    EXPECT_FALSE(splitCell(st, 0, "idS1", {}).teamRadio);
    EXPECT_TRUE(splitCell(st, 0, "idS2", {}).teamRadio);
    EXPECT_FALSE(splitCell(st, 0, "idS3", {}).teamRadio);
    // A split the run does not have, a spacer and a row that is no run stay empty.
    EXPECT_EQ(splitCell(st, 1, "idS3", {}), TableCell{});
    EXPECT_EQ(splitCell(st, 0, "idFake", {}), TableCell{});
    // Only rows 0 and 1 exist. A row past the end gives a default cell and is not an error.
    EXPECT_EQ(splitCell(st, 5, "idName", {}), TableCell{});
}

TEST(ComparisonCells, RowsValuesAndDifferences) {
    TableAnalyzerState st;
    appendFileRuns(st, "/f/a.gkx",
                   fileOf("Race", 3,
                          {RunSpec{"A", {20, 25.6, 30}, {}, 75.6, 0, 3, 80},
                           RunSpec{"B", {20, 26, 31}, {}, 77, 0, 2, 83}}));
    // A run of another file with fewer sections and no total among them.
    appendFileRuns(st, "/f/b.gkx", fileOf("Training", 2, {RunSpec{"C", {21, 24}, {}, 45, 0, 5, 50}}));
    st.selectedAthlete = 0;
    EXPECT_EQ(comparisonRowCount(st), 0);
    ASSERT_TRUE(toggleComparison(st));
    EXPECT_EQ(comparisonRowCount(st), 1);
    EXPECT_EQ(comparisonCell(st, 0, "idName").text, "A");
    EXPECT_EQ(comparisonCell(st, 0, "idS2").text, "25.60");
    // Moving the selection while comparing brings in the second run and leaves the first in place.
    // The rows are then A, B and their difference.
    ASSERT_TRUE(moveSelectedRun(st, +1));
    EXPECT_EQ(comparisonRowCount(st), 3);

    struct Case {
        int row;
        QString column;
        QString text;
        QColor colour;
    };
    // The difference is the first run minus the second: in section 2, 25.6 - 26 = -0.40, and for
    // the real time 80 - 83 = -3.00. An exact tie reads "+0.00" and takes the colour for above. An
    // empty colour here means that the cell sets none.
    const std::vector<Case> cases = {
        {0, "idName", "A", {}},
        {1, "idName", "B", {}},
        {2, "idName", "Difference", {}},
        {1, "idPhase", "1", {}},
        {2, "idPhase", "", {}},
        {2, "idHand", "", {}},
        {2, "idS1", "+0.00", differenceAboveColour()},
        {2, "idS2", "-0.40", differenceBelowColour()},
        {2, "idS3", "-1.00", differenceBelowColour()},
        {2, "idTotal", "-1.40", differenceBelowColour()},
        {2, "idSprint", "+1.00", differenceAboveColour()},
        {2, "idRealTime", "-3.00", differenceBelowColour()},
        {1, "idSprint", "2.00", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.column.toStdString());
        const TableCell cell = comparisonCell(st, c.row, c.column);
        EXPECT_EQ(cell.text, c.text);
        EXPECT_EQ(cell.textColour, c.colour);
    }
    EXPECT_EQ(differenceAboveColour(), QColor(Qt::red));
    EXPECT_EQ(differenceBelowColour(), QColor(0, 155, 0));

    // A second run with fewer sections: its missing split shows nothing and no difference.
    ASSERT_TRUE(moveSelectedRun(st, +1));
    EXPECT_EQ(comparisonCell(st, 1, "idName").text, "C");
    EXPECT_EQ(comparisonCell(st, 0, "idS3").text, "30.00");
    EXPECT_EQ(comparisonCell(st, 1, "idS3").text, "");
    EXPECT_EQ(comparisonCell(st, 2, "idS3").text, "");
    // A is still the first run, now against C: 25.6 - 24 = 1.60. The totals are subtracted as they
    // stand, 75.6 - 45 = 30.60, although C has one section fewer.
    EXPECT_EQ(comparisonCell(st, 2, "idS2").text, "+1.60");
    EXPECT_EQ(comparisonCell(st, 2, "idTotal").text, "+30.60");
    EXPECT_EQ(comparisonCell(st, 3, "idName"), TableCell{});
}

}  // namespace
}  // namespace gt::video_tools
