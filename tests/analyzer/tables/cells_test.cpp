// Cells of the run tables: colour scales, section, value, consistency, summary and identity
// cells, the micro-split strip and the side tables.
#include <gtest/gtest.h>

#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/colour_scales.h"
#include "table_fixture.h"

namespace gt::analyzer {
namespace {

using test::expectColour;
using test::run;

// raceScaleColour takes a value and the largest of its column, and the expected stops follow value
// / largest: green at 0, white from 0.45 to 0.55, full red at 1. A larger maximum therefore moves
// all the stops along with it.
TEST(ColourScales, RaceScaleAgainstTheColumnsLargest) {
    struct Case {
        double c;
        test::Rgb want;
    };
    // With 10 as the largest, 2.25 is halfway from 0 to the white at 4.5, so red and blue are
    // halfway from 20 to 255, which is 137.5, while green has already reached 255. 12 lies past
    // the largest and stays at full red. -3 gets red as well; only -1 is checked as the mark for
    // no colour.
    const std::vector<Case> cases{{0, {20, 220, 20}},     {2.25, {137.5, 255, 137.5}}, {4.5, {255, 255, 255}},
                                  {5.5, {255, 255, 255}}, {10, {255, 20, 20}},         {12, {255, 20, 20}},
                                  {-3, {255, 20, 20}}};
    for (const auto& k : cases) expectColour(raceScaleColour(k.c, 10), k.want, std::to_string(k.c).c_str());
    EXPECT_FALSE(raceScaleColour(-1, 10).isValid());  // a section without a time
    EXPECT_EQ(fastestTitleColour(), QColor(137, 0, 255));
}

TEST(ColourScales, DeviationAndMicroSplitScales) {
    expectColour(deviationColour(0), {20, 220, 20}, "0");
    expectColour(deviationColour(1), {137.5, 255, 137.5}, "1");
    expectColour(deviationColour(2.5), {255, 255, 255}, "2.5");
    expectColour(deviationColour(4), {255, 72.22, 72.22}, "4");
    expectColour(deviationColour(6), {255, 20, 20}, "6");
    expectColour(microSplitColor(7, 9), {255, 130.97, 130.97}, "7 of 9");
    expectColour(microSplitColor(9.5, 9), {255, 20, 20}, "9.5 of 9");
}

TEST(ColourScales, TrainingBandsOfNineTimes) {
    std::vector<analyzerdata> runs;
    for (int k = 0; k < 9; ++k) runs.push_back(run("A" + std::to_string(k), {40.0 + k}));
    const auto columns = trainingColumns(runs, 1, false);
    expectColour(trainingCellColour(columns, 40, 1, 0, 1), {0, 255, 0}, "fastest");
    expectColour(trainingCellColour(columns, 44, 1, 0, 1), {255, 255, 255}, "fifth");
    expectColour(trainingCellColour(columns, 48, 1, 0, 1), {255, 0, 0, 0.8}, "slowest");
    EXPECT_FALSE(trainingCellColour(columns, 0, 1, 0, 1).isValid());
    // The total counts only runs with every section timed.
    runs.push_back(run("Z", {0}));
    // Index 10 holds the totals even though these runs have a single section. Ten runs go in, but
    // Z has 0 in its section, so nine totals remain.
    EXPECT_EQ(sectionTimeColumns(runs, 1, false)[10].size(), 9u);
}

// Tests fill st and settings directly and then ask for one cell by row and column id. What a cell
// shows must follow from these two members alone.
class CellsTest : public ::testing::Test {
protected:
    AnalyzerState st;
    CellSettings settings;
    // The context is built anew on each call, so a test can change st or settings between two
    // calls and the next cell shows the change.
    CellSpec cell(int row, const QString& id) { return splitsCell(makeCellContext(st, settings), row, id); }
};

// With both penalty settings on, the text is the time plus its penalty, then the penalty in
// brackets: 41.234 + 2 = 43.234, shown as 43.23 (2).
TEST_F(CellsTest, SectionCellShowsPenaltiesAndRaceColours) {
    st.totalsplits = 2;
    st.alldata = {run("A", {41.234, 50}, {2, 0}), run("B", {45, 52})};
    // The race colour comes from pertimesandpen measured against maxredper, not from the times
    // themselves, so the test sets both by hand. The run with 0 is the fastest and also gets the
    // fastest-title text colour; the one with 2.25 against 10 keeps black text.
    st.alldata[0].sectioninfo.pertimesandpen = {0, 0};
    st.alldata[1].sectioninfo.pertimesandpen = {2.25, 4};
    st.maxredper.assign(14, 10);
    settings.penaltiesIncluded = true;
    settings.penaltiesVisible = true;
    CellSpec a = cell(0, QStringLiteral("idS1"));
    EXPECT_EQ(a.text, "43.23 (2)");
    expectColour(a.background, {20, 220, 20}, "fastest");
    EXPECT_EQ(a.textColour, QColor(137, 0, 255));
    CellSpec b = cell(1, QStringLiteral("idS1"));
    expectColour(b.background, {137.5, 255, 137.5}, "2.25 of 10");
    EXPECT_EQ(b.textColour, QColor(Qt::black));
    // A section without a time stays clear.
    st.alldata[1].sectioninfo.times[1] = 0;
    // pertimesandpen still holds 4 for this section, so the missing background comes from the time
    // of 0 alone. The time has to be looked at before the colour scale is used.
    EXPECT_FALSE(cell(1, QStringLiteral("idS2")).background.isValid());
}

// With raceColours off the colours are worked out from the runs' times, so neither pertimesandpen
// nor maxredper is filled here. B's 0 must not count as the fastest time: the green goes to A's
// 40.
TEST_F(CellsTest, TrainingColoursShowADashForNoTime) {
    st.totalsplits = 1;
    settings.raceColours = false;
    st.alldata = {run("A", {40}), run("B", {0}), run("C", {42})};
    EXPECT_EQ(cell(1, QStringLiteral("idS1")).text, "-");
    EXPECT_FALSE(cell(1, QStringLiteral("idS1")).background.isValid());
    expectColour(cell(0, QStringLiteral("idS1")).background, {0, 255, 0}, "fastest");
}

TEST_F(CellsTest, MarksTagBorderAndIdentityCells) {
    st.totalsplits = 1;
    st.alldata = {run("A", {40})};
    // The reference points into st.alldata, so each change made through it shows in the next cell.
    // Adding runs to st.alldata while it is in use could move the elements and leave it dangling.
    auto& a = st.alldata[0];
    a.sectioninfo.comments[0] = "late";
    a.sectioninfo.teamradio[0] = Bytes{1, 2};
    a.customData.push_back(customData020{0, {"t"}, {}, "", -1, {}});
    a.sectioninfo.realtime = 95.5;
    a.sectioninfo.realpen = 2;
    a.sectioninfo.sprinttime = 55.5;
    // The hand text carries two values: the part before the dot is the event, the part after it
    // the location, cut at the carriage return. Without a dot, as with R further down, the
    // location shows a dash.
    a.hand = "X.Y\rmore";
    const CellSpec s = cell(0, QStringLiteral("idS1"));
    EXPECT_TRUE(s.tagBorder);
    EXPECT_TRUE(s.commentMark);
    EXPECT_TRUE(s.teamRadioMark);
    // The total time is the official time plus its penalty, 95.5 + 2 = 97.50, while idReal shows
    // the official time without it.
    EXPECT_EQ(cell(0, QStringLiteral("idTotal Time")).text, "97.50");
    EXPECT_EQ(cell(0, QStringLiteral("idReal")).text, "95.50");
    EXPECT_EQ(cell(0, QStringLiteral("idSprint")).text, "55.50");
    EXPECT_EQ(cell(0, QStringLiteral("idMultiMixedEvent")).text, "X");
    EXPECT_EQ(cell(0, QStringLiteral("idMultiMixedLocation")).text, "Y");
    a.hand = "R";
    EXPECT_EQ(cell(0, QStringLiteral("idMultiMixedLocation")).text, "-");
    // Without an official time the timed one (40 s in one section); with none, nothing.
    a.sectioninfo.realtime = 0;
    EXPECT_EQ(cell(0, QStringLiteral("idReal")).text, "-");
    // No sprint either: neither the 0 stored now nor the minus-the-splits of older files.
    for (double sprint : {0.0, -40.0}) {
        // An official time of 0 minus the 40 s of splits gives the -40 tried here, so a sprint has
        // to be above zero to be shown.
        a.sectioninfo.sprinttime = sprint;
        EXPECT_EQ(cell(0, QStringLiteral("idSprint")).text, "-") << sprint;
    }
    EXPECT_EQ(cell(0, QStringLiteral("idTime")).text, "40.00");
    a.sectioninfo.totaltime = 0;
    // Without a timed total these two columns are left blank, unlike idReal and idSprint, which
    // show a dash when they have no value.
    EXPECT_EQ(cell(0, QStringLiteral("idTime")).text, "");
    EXPECT_EQ(cell(0, QStringLiteral("idTotal Time")).text, "");
}

// The four best of the six times are 50, 51, 52 and 53, with a mean of 51.5. The percentage is the
// distance from that mean: 54 gives 2.5 / 51.5 = 4.85%, 56 gives 4.5 / 51.5 = 8.74%. The limit for
// striking a time through lies between these two.
TEST_F(CellsTest, ConsistencyAgainstTheMeanOfTheFourBest) {
    st.totalsplits = 1;
    st.techtype = QStringLiteral("Consistency");
    for (double t : {50.0, 51.0, 52.0, 53.0, 54.0, 56.0}) st.alldata.push_back(run("A", {t}));
    const CellSpec ok = cell(4, QStringLiteral("idS1"));
    EXPECT_EQ(ok.text, "54.00 (0)  4.85%");
    EXPECT_FALSE(ok.strikeThrough);
    EXPECT_EQ(ok.background, QColor(5, 158, 0, 153));
    const CellSpec off = cell(5, QStringLiteral("idS1"));
    EXPECT_EQ(off.text, "56.00 (0)  8.74%");
    EXPECT_TRUE(off.strikeThrough);
    // Three timed runs give no reference: struck through, no number.
    st.alldata.resize(3);
    const CellSpec none = cell(0, QStringLiteral("idS1"));
    EXPECT_TRUE(none.strikeThrough);
    EXPECT_EQ(none.text, "50.00 (0)  -");
}

// Summary rows sit in st.alldata beside the ordinary runs, and the name given to run() is the only
// thing here that tells them apart. The deviation row mixes two rules: its sections and total use
// the deviation scale, other columns such as idReal are gold.
TEST_F(CellsTest, SummaryRowsAreGoldAndDeviationsColoured) {
    st.totalsplits = 2;
    st.alldata = {run("Potential", {40, 41}), run("Standard deviation", {0, noDeviation})};
    EXPECT_EQ(cell(0, QStringLiteral("idS1")).background, goldCellColour());
    EXPECT_EQ(cell(0, QStringLiteral("idName")).background, goldCellColour());
    expectColour(cell(1, QStringLiteral("idS1")).background, {20, 220, 20}, "deviation 0");
    const CellSpec few = cell(1, QStringLiteral("idS2"));
    EXPECT_EQ(few.text, "-");
    EXPECT_FALSE(few.background.isValid());
    EXPECT_EQ(cell(1, QStringLiteral("idReal")).background, goldCellColour());
    // The total as the sections: gold in the potential row, "-" where the deviation has none
    // (its sections' 0 and noDeviation add up to noDeviation), coloured where it has one.
    EXPECT_EQ(cell(0, QStringLiteral("idTotal")).background, goldCellColour());
    const CellSpec noTotal = cell(1, QStringLiteral("idTotal"));
    EXPECT_EQ(noTotal.text, "-");
    EXPECT_FALSE(noTotal.background.isValid());
    EXPECT_EQ(noTotal.textColour, QColor(Qt::black));
    // Only the total is replaced, while the second section still holds noDeviation. The total's
    // colour therefore follows its own stored value and is not worked out again from the sections.
    st.alldata[1].sectioninfo.totaltime = 0;
    expectColour(cell(1, QStringLiteral("idTotal")).background, {20, 220, 20}, "total deviation 0");
}

// selectedAthlete is 1, yet row 1 gets the second colour and row 0 the first. While iscomparing is
// set, compIndex1 and compIndex2 decide the highlight and the single selection gives way to them.
TEST_F(CellsTest, NameCellsHighlightAndIcons) {
    st.alldata = {run("A", {1}), run("B", {1}), run("C", {1})};
    st.alldata[1].fixcameras = {Url{"file:///c.mov"}};
    st.alldata[1].bm.resize(1);
    st.iscomparing = true;
    st.compIndex1 = 0;
    st.compIndex2 = 1;
    st.selectedAthlete = 1;
    EXPECT_EQ(cell(0, QStringLiteral("idName")).background, selectionColour());
    EXPECT_EQ(cell(1, QStringLiteral("idName")).background, secondSelectionColour());
    // The icon order is part of the result, camera before telemetry. idLogo shows the camera icon
    // alone for the same run, although its bm is not empty.
    EXPECT_EQ(cell(1, QStringLiteral("idName")).icons, (QStringList{"fix_cam_logo", "telemetry_logo"}));
    EXPECT_EQ(cell(1, QStringLiteral("idLogo")).icons, QStringList{"fix_cam_logo"});
    EXPECT_EQ(cell(1, QStringLiteral("idMultiName")).background, secondSelectionColour());
    EXPECT_EQ(cell(0, QStringLiteral("idMultiName")).background, selectionColour());
    EXPECT_FALSE(cell(2, QStringLiteral("idName")).background.isValid());
}

// The tags of all customData entries are joined in order into one text. Durations are cut to two
// decimals, not rounded, so 83.456 gives 83.45, and at least one decimal is kept, so 83 gives
// 83.0.
TEST_F(CellsTest, DurationsAndTagsOfOtherSessionKinds) {
    st.alldata = {run("A", {1})};
    st.alldata[0].videoname = {Url{"file:///a.mov"}};
    st.alldata[0].customData = {customData020{0, {"A", "B"}, {}, "", -1, {}},
                                customData020{0, {"C"}, {}, "", -1, {}}};
    EXPECT_EQ(cell(0, QStringLiteral("idMultiTags")).text, "A, B, C");
    // None while the video is being read: the cell stays empty, no 0.0 standing for it.
    for (auto [seconds, text] : std::vector<std::pair<std::optional<double>, QString>>{
             {83.456, "83.45"}, {83.4, "83.4"}, {83, "83.0"}, {std::nullopt, ""}}) {
        // The duration comes from a function handed to the context, so the test supplies it
        // without a real video behind the URL.
        auto ctx = makeCellContext(st, settings, [seconds](const Url&) { return seconds; });
        EXPECT_EQ(splitsCell(ctx, 0, QStringLiteral("idFolderTime")).text, text);
    }
}

// Every column reaches its own cell whatever the data type: a type's own columns first, the
// times and the run's description after them, unchanged by the type.
TEST_F(CellsTest, EachColumnReachesItsCellUnderEveryDataType) {
    st.totalsplits = 2;
    st.alldata = {run("A", {40, 50})};
    analyzerdata& a = st.alldata[0];
    a.phase = "Final";
    a.event = "Cup";
    a.location = "Town\rRiver";
    a.pos = "3";
    a.fixcameras = {Url{"file:///c.mov"}};
    // The fifth value of each entry is the one the upstream cells show: 3.5 for the first gate,
    // and 0 for the second, which counts as no time. The ids count from 0, so idUp2 is already
    // past the two entries.
    a.upstreams = {upstreamdata025{4, 0, 0, {}, 3.5, 0, 0}, upstreamdata025{6, 0, 0, {}, 0, 0, 0}};
    struct Case {
        const char* dataType;
        const char* id;
        QString text;
        CellKind kind = CellKind::button;
        bool clickable = true;
    };
    // Rows that name no kind or clickable expect a clickable button. That holds even for an
    // unknown id, which gives a blank button, whereas a camera past the run's last gives an empty
    // cell that can't be clicked. One camera in the list fills idC1; idMain stands beside it and
    // does not use it up.
    const std::vector<Case> cases{
        {"Upstreams", "idUp0", "3.50"},
        {"Upstreams", "idUp1", "-"},  // a gate without a time
        {"Upstreams", "idUp2", "-"},  // past the run's gates
        {"Fix cameras", "idMain", "Main"},
        {"Fix cameras", "idC1", "C1"},
        {"Fix cameras", "idC2", "", CellKind::empty, false},  // past the run's cameras
        {"Splits", "idName", "A"},
        {"Fix cameras", "idPhase", "Final"},
        {"Splits", "idEvent", "Cup"},
        {"Upstreams", "idLocation", "Town"},
        {"Splits", "idPos", "3"},
        {"Splits", "idFake", "", CellKind::button, false},
        {"Details", "idFolderName", "A"},
        {"Splits", "idMultiPhase", "Final"},
        {"Splits", "idUnknown", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dataType) + " " + c.id);
        settings.dataType = QString::fromLatin1(c.dataType);
        const CellSpec got = cell(0, QString::fromLatin1(c.id));
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(got.clickable, c.clickable);
    }
    // The sections and the total are the times' cells under every type that has no cell of its
    // own for them (the details without a strip to draw).
    settings.dataType = QStringLiteral("Splits");
    // Both cells are taken while the type is Splits and kept as the reference for the loop below,
    // so they must be read before dataType changes again.
    const CellSpec section = cell(0, QStringLiteral("idS2")), total = cell(0, QStringLiteral("idTotal"));
    // Two blank cells would also compare equal, so this makes sure that the comparisons below have
    // something to compare.
    EXPECT_FALSE(section.text.isEmpty());
    const auto expectSame = [](const CellSpec& got, const CellSpec& want) {
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.background, want.background);
        EXPECT_EQ(got.textColour, want.textColour);
        EXPECT_EQ(got.fontSize, want.fontSize);
        EXPECT_EQ(got.tagBorder, want.tagBorder);
        EXPECT_EQ(got.clickable, want.clickable);
    };
    for (const char* type : {"Upstreams", "Details", "Fix cameras"}) {
        SCOPED_TRACE(type);
        settings.dataType = QString::fromLatin1(type);
        expectSame(cell(0, QStringLiteral("idS2")), section);
        expectSame(cell(0, QStringLiteral("idTotal")), total);
    }
}

// microSplitStrip returns whether the section's title can give a strip at all, and fills the boxes
// separately. A true result with no boxes is therefore a valid outcome that callers have to
// expect. The section number counts from 1, so 1 picks the first title.
TEST_F(CellsTest, MicroSplitStripNeedsASpanAndValues) {
    st.totalsplits = 2;
    st.alldata = {run("A", {10, 12})};
    splittakerdata031 file{};
    file.info.splitTitles = {"S - 3", "5 - F"};
    file.info.gates = 8;
    st.currentGKXdata = file;
    auto ctx = makeCellContext(st, settings);
    CellSpec strip;
    ASSERT_TRUE(microSplitStrip(ctx, 0, 1, strip));
    ASSERT_EQ(strip.microBoxes.size(), 4u);
    // The boxes lie side by side at a width of 30, so the fourth starts at 3 × 30 = 90.
    EXPECT_DOUBLE_EQ(strip.microBoxes[3].x, 90);
    EXPECT_DOUBLE_EQ(strip.microBoxes[0].width, 30);
    // With micro-splits but values for only two gates, only those boxes are drawn.
    st.alldata[0].microsplits.resize(1);
    st.alldata[0].micropertimes = {0, 1};
    st.maxredmicroper = {9, 9, 9, 9};
    ASSERT_TRUE(microSplitStrip(makeCellContext(st, settings), 0, 1, strip));
    // The same strip object held four boxes before this call. Two afterwards shows that the boxes
    // are replaced, not added to.
    EXPECT_EQ(strip.microBoxes.size(), 2u);
    // No span: no boxes; titles without "-": no strip.
    st.currentGKXdata->info.splitTitles = {"S - 3", "5 - 5"};
    ASSERT_TRUE(microSplitStrip(makeCellContext(st, settings), 0, 2, strip));
    EXPECT_TRUE(strip.microBoxes.empty());
    st.currentGKXdata->info.splitTitles = {"Split 1"};
    EXPECT_FALSE(microSplitStrip(makeCellContext(st, settings), 0, 1, strip));
    // A title's boundaries are text from the file: a span no course has draws no boxes rather
    // than one per number in between.
    st.alldata[0].microsplits.clear();
    for (const char* title : {"S - 2000000000", "-2000000000 - 4", "3 - 200"}) {
        st.currentGKXdata->info.splitTitles = {title};
        ASSERT_TRUE(microSplitStrip(makeCellContext(st, settings), 0, 1, strip)) << title;
        EXPECT_TRUE(strip.microBoxes.empty()) << title;
    }
}

// Rows 0 and 1 of compData are the two compared runs and row 2 is their difference. A positive
// difference gets a plus sign and red text; the negative split in row 0 sets no text colour of its
// own.
TEST(SideCells, ComparisonSignsAndFixedCameras) {
    AnalyzerState st;
    st.totalsplits = 1;
    auto ctx = makeCellContext(st, {});
    EXPECT_EQ(comparisonCell(ctx, 0, QStringLiteral("idS1")).kind, CellKind::empty);
    compStruct row{"A", "1", {-0.35}, 1, 1, 1, 1, {{2, 0, 0}, {3, 0, 0}}};
    st.compData = {row, row, row};
    st.compData[2].splits = {0.35};
    auto ctx2 = makeCellContext(st, {});
    EXPECT_EQ(comparisonCell(ctx2, 0, QStringLiteral("idS1")).text, "-0.35");
    EXPECT_FALSE(comparisonCell(ctx2, 0, QStringLiteral("idS1")).textColour.isValid());
    EXPECT_EQ(comparisonCell(ctx2, 2, QStringLiteral("idS1")).text, "+0.35");
    EXPECT_EQ(comparisonCell(ctx2, 2, QStringLiteral("idS1")).textColour, QColor(180, 18, 18));
    EXPECT_EQ(comparisonCell(ctx2, 1, QStringLiteral("idUp1")).text, "3.00");
    EXPECT_EQ(comparisonCell(ctx2, 1, QStringLiteral("idUp2")).text, "-");
    EXPECT_EQ(comparisonCell(ctx2, 1, QStringLiteral("idSprint")).text, "1.00");
    // A compared run without an official time has no sprint, and the difference none either.
    st.compData[1].realtime = 0;
    // Row 2 still stores a sprint of 1, so its dash has to come from row 1 lacking an official
    // time. Row 0 has its own time and keeps its value.
    st.compData[1].sprint = -1;
    auto noReal = makeCellContext(st, {});
    EXPECT_EQ(comparisonCell(noReal, 0, QStringLiteral("idSprint")).text, "1.00");
    EXPECT_EQ(comparisonCell(noReal, 1, QStringLiteral("idSprint")).text, "-");
    EXPECT_EQ(comparisonCell(noReal, 2, QStringLiteral("idSprint")).text, "-");

    st.alldata = {test::run("A", {1})};
    st.alldata[0].fixcameras = {Url{"file:///1.mov"}, Url{"file:///2.mov"}};
    st.selectedAthlete = 0;
    auto ctx3 = makeCellContext(st, {});
    // This table lists the cameras of the run chosen by selectedAthlete. Past the last camera it
    // shows a dash, where the run table leaves the cell empty; neither can be clicked.
    EXPECT_EQ(fixCameraCell(ctx3, 0, QStringLiteral("idC2")).text, "C2");
    EXPECT_TRUE(fixCameraCell(ctx3, 0, QStringLiteral("idC2")).clickable);
    EXPECT_EQ(fixCameraCell(ctx3, 0, QStringLiteral("idC3")).text, "-");
    EXPECT_FALSE(fixCameraCell(ctx3, 0, QStringLiteral("idC3")).clickable);
}

// The marking tables show which value is being set: the tag's own cell and its end are
// highlighted, the start is not. A 1 in sStartOrEnd, and likewise in selectedtimelosstag, stands
// for the end.
TEST(SideCells, MarkingRotationAndKayakCrossRows) {
    AnalyzerState st;
    st.curCustomData = {customData020{0, {"a"}, {CMTime::zero(), CMTime::zero()}, "", -1, {}},
                        customData020{0, {"b"}, {CMTime::zero(), CMTime::zero()}, "", -1, {}},
                        customData020{0, {"c"}, {CMTime{123, 10, 1, 0}, CMTime::zero()}, "", -1, {}}};
    st.selectedTag = 2;
    st.sStartOrEnd = 1;
    EXPECT_EQ(tagMarkCell(st, 2, "tagID").text, "3");
    EXPECT_EQ(tagMarkCell(st, 2, "startID").text, "12.30");
    EXPECT_EQ(tagMarkCell(st, 2, "endID").text, "-");
    EXPECT_TRUE(tagMarkCell(st, 2, "tagID").background.isValid());
    EXPECT_TRUE(tagMarkCell(st, 2, "endID").background.isValid());
    EXPECT_FALSE(tagMarkCell(st, 2, "startID").background.isValid());

    timeloss031 loss{};
    loss.cmtimes = {{CMTime{31, 10, 1, 0}, CMTime{46, 10, 1, 0}}};
    st.curtimelosses = {loss, loss};
    st.curtimelosses[1].timelossper = 4.2;
    // The first loss has no timelossper set and reads ND; the second shows its value with two
    // decimals and a percent sign.
    EXPECT_EQ(timeLossCell(st, 0, "timelossID").text, "ND");
    EXPECT_EQ(timeLossCell(st, 1, "timelossID").text, "4.20%");
    st.selectedTimeLoss = 0;
    st.selectedtimelosstag = 1;
    EXPECT_EQ(timeLossMarkCell(st, "timelossstartID").text, "3.10");
    EXPECT_EQ(timeLossMarkCell(st, "timelossendID").text, "4.60");
    EXPECT_FALSE(timeLossMarkCell(st, "timelossstartID").background.isValid());
    EXPECT_TRUE(timeLossMarkCell(st, "timelossendID").background.isValid());

    st.alldata = {test::run("A", {1})};
    st.selectedAthlete = 0;
    // Only strokes with a rotation time get a row, so row and stroke numbers drift apart: rows 0
    // and 1 stand for strokes 1 and 3. rotationStroke turns a row back into its stroke index, and
    // the label is the row plus one.
    for (double r : {0.0, 0.9, 0.0, 1.1}) {
        smartBMdata_v4 stroke{};
        stroke.rotation.rotationTime = r;
        st.alldata[0].sbm.strokesData.push_back(stroke);
    }
    ASSERT_EQ(rotationRowCount(st), 2);
    EXPECT_EQ(rotationCell(st, 1, "rotationID").text, "Rot 2");
    EXPECT_EQ(rotationStroke(st, 0), 1);
    EXPECT_EQ(rotationStroke(st, 1), 3);

    splittakerdata031 file{};
    for (auto names : std::vector<std::vector<std::string>>{{"A", "B"}, {"A"}, {"C"}}) {
        athletedata031 a{};
        a.names = names;
        file.athletes.push_back(a);
    }
    st.currentGKXdata = file;
    // Names are gathered from all entries and each is kept once: A, B, A, C becomes A, B, C.
    EXPECT_EQ(kayakCrossNames(st), (std::vector<QString>{"A", "B", "C"}));
}

// Seconds are cut, not rounded, so 59.99 stays 00:59. There is no hours part, and minutes run on
// past 59: 3600 gives 60:00. firstLine passes over a leading carriage return instead of returning
// an empty line.
TEST(CellTexts, TimesAndLines) {
    EXPECT_EQ(timeText(75.4), "01:15");
    EXPECT_EQ(timeText(0), "00:00");
    EXPECT_EQ(timeText(59.99), "00:59");
    EXPECT_EQ(timeText(3600), "60:00");
    EXPECT_EQ(firstLine(QStringLiteral("\rPau\rrest")), "Pau");
}

}  // namespace
}  // namespace gt::analyzer
