/*
 * Checks the functions that turn a season into what the planning screen draws: week labels, table
 * cells, bars, the heart variability line and cycle headers. They take plain records and return
 * text, colours and positions, so no window is opened. Each test starts from a uniform season
 * built by the helpers below and changes only the weeks it is about. Week indexes count from 0,
 * while the stored week numbers and column identifiers count from 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "planning/season_view.h"

namespace {

using namespace gt::planning;

// A plain week with its lists at full length. Tests that need a missing value shorten a list
// themselves.
gt::microsplanning_v5 week(int number, const std::string& event = "Home", std::int64_t health = 0) {
    gt::microsplanning_v5 w{};
    w.number = number;
    w.percentaje = 50;
    w.event = event;
    w.health = health;
    w.total = {0, 0, 0, 0};
    w.totalq = {0, 0, 0, 0, 0, 0};
    w.goals = {"", "", ""};
    return w;
}

// Fewer weeks than the default give a season that ends early, for the range checks.
gt::yearsplannings_v6 season(int weeks = weeksPerSeason) {
    gt::yearsplannings_v6 s{};
    s.year = 2025;
    for (int i = 0; i < weeks; ++i) s.micros.push_back(week(i + 1));
    return s;
}

// Compared with a tolerance because some colours are computed from the value shown and need not be
// exact in floating point.
void expectColour(const std::optional<Rgba>& got, Rgba want) {
    ASSERT_TRUE(got.has_value());
    EXPECT_NEAR(got->r, want.r, 1e-9);
    EXPECT_NEAR(got->g, want.g, 1e-9);
    EXPECT_NEAR(got->b, want.b, 1e-9);
    EXPECT_NEAR(got->a, want.a, 1e-9);
}

TEST(SeasonViewTest, WeekLabelsCountWorldCupsAndFadeUnhealthyEventWeeks) {
    auto s = season();
    // The cups are numbered in week order. The label joins the short form, a space and the place,
    // so without a place the space stays at the end.
    for (int w : {3, 9, 20}) s.micros[w].event = "World Cup";
    s.micros[9].place = "Tacen";
    // Health 1 fades the race week to 0.65, while the Home week with health 2 stays at 1: only
    // weeks with an event fade.
    s.micros[5] = week(6, "Selection Race", 1);
    s.micros[6] = week(7, "Home", 2);
    s.micros[7] = week(8, "Olympic Games");
    const auto labels = weekLabels(&s, false);
    ASSERT_EQ(labels.size(), 52u);
    EXPECT_EQ(labels[3].text, "WC1 ");
    EXPECT_EQ(labels[9].text, "WC2 Tacen");
    EXPECT_EQ(labels[20].text, "WC3 ");
    EXPECT_EQ(labels[5].text, "SR ");
    EXPECT_EQ(labels[5].background, (Rgba{255, 248, 178, 0.65}));
    EXPECT_EQ(labels[6].background, (Rgba{255, 255, 255, 1}));
    EXPECT_EQ(labels[7].text, "OLY ");
    EXPECT_TRUE(labels[7].whiteText);
    // The count restarts on every call.
    EXPECT_EQ(weekLabels(&s, false)[3].text, "WC1 ");
    EXPECT_TRUE(weekLabels(&s, true)[0].whiteText);
}

TEST(SeasonViewTest, MissingAthletesSeasonsAndWeeksShowEmpty) {
    // The planning is built up one level at a time, from no athletes to a season of ten weeks, and
    // each lookup must give null instead of reading past a list.
    gt::planningdatac_v6 p{};
    EXPECT_EQ(seasonAt(p, 0, 0), nullptr);
    p.athletes.push_back({});
    EXPECT_EQ(seasonAt(p, 0, 0), nullptr);  // an athlete without seasons
    p.athletes[0].year.push_back(season(10));
    EXPECT_NE(seasonAt(p, 0, 0), nullptr);
    EXPECT_EQ(seasonAt(p, 0, -1), nullptr);
    // Index 10 is the first one after ten weeks. The labels below still come to 52, the missing
    // weeks with empty text.
    EXPECT_EQ(weekAt(p, 0, 0, 10), nullptr);

    const auto labels = weekLabels(seasonAt(p, 0, 0), false);
    ASSERT_EQ(labels.size(), 52u);
    EXPECT_EQ(labels[51].text, "");
    EXPECT_EQ(weekLabels(nullptr, false).size(), 52u);

    // Short lists inside a week: no text rather than an out-of-range read.
    auto& w = p.athletes[0].year[0].micros[0];
    w.total.clear();
    // One entry is left, so row 1 of the middle table, which reads it, shows "1" and rows that
    // need another entry stay empty.
    w.totalq = {1};
    const auto* sp = seasonAt(p, 0, 0);
    EXPECT_EQ(weekCell(WeekTable::Middle, 0, sp, 0, true).text, "");
    EXPECT_EQ(weekCell(WeekTable::Middle, 1, sp, 0, true).text, "1");
    EXPECT_EQ(weekCell(WeekTable::Lower, 2, sp, 0, true).text, "");
    EXPECT_EQ(weekCell(WeekTable::Lower, 0, sp, 30, true).text, "");
    EXPECT_EQ(cycleRuns(sp, CycleField::Macrocycle).size(), 1u);
}

// Between 0 and 1 the cases fit a straight blend from (170, 0, 0) to (181.5, 98, 5): at 0.4 red is
// 170 + 0.4 * 11.5 = 174.6 and green 0.4 * 98 = 39.2. Zero shows nothing at all, and a negative
// value shows its text without a colour.
TEST(SeasonViewTest, LowerRowColoursFollowTheValue) {
    struct Case {
        double v;
        std::string text;
        std::optional<Rgba> colour;
    };
    const Case cases[] = {
        {1, "1", Rgba{181.5, 98, 5, 0.8}},     {3, "3", Rgba{0, 176.5, 0, 0.8}}, {0, "", std::nullopt},
        {0.4, "0", Rgba{174.6, 39.2, 2, 0.8}}, {-2, "-2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        auto s = season();
        // The first row of the lower table reads entry 3 of totalq.
        s.micros[4].totalq[3] = c.v;
        const WeekCell cell = weekCell(WeekTable::Lower, 0, &s, 4, true);
        EXPECT_EQ(cell.text, c.text);
        if (c.colour)
            expectColour(cell.background, *c.colour);
        else
            EXPECT_FALSE(cell.background);
    }
}

TEST(SeasonViewTest, TotalsScaleTheirOpacityAndTheEmptyPlanningShowsZeros) {
    auto s = season();
    // 13 already gives full opacity and 40 no more than that, so the scale is capped at 1. A total
    // of 0 still leaves a faint 0.05.
    s.micros[0].total[0] = 13;
    s.micros[1].total[0] = 40;
    s.micros[2].totalq[2] = 9;
    expectColour(weekCell(WeekTable::Middle, 0, &s, 0, true).background, Rgba{232, 173, 36, 1});
    expectColour(weekCell(WeekTable::Middle, 0, &s, 1, true).background, Rgba{232, 173, 36, 1});
    expectColour(weekCell(WeekTable::Middle, 0, &s, 3, true).background, Rgba{232, 173, 36, 0.05});
    const WeekCell score = weekCell(WeekTable::TrainingScore, 0, &s, 2, true);
    EXPECT_EQ(score.text, "9");
    expectColour(score.background, Rgba{222, 211, 64, 0.55});

    for (WeekTable t : {WeekTable::Middle, WeekTable::TrainingScore, WeekTable::Lower}) {
        // No season and a false last argument give the empty planning: "0" without a background,
        // even in the lower table, which otherwise leaves a zero blank.
        const WeekCell empty = weekCell(t, 0, nullptr, 3, false);
        EXPECT_EQ(empty.text, "0");
        EXPECT_FALSE(empty.background);
    }
    // A column that is no week column.
    const WeekCell extra = weekCell(WeekTable::Middle, 0, &s, -1, true);
    EXPECT_EQ(extra.text, "0");
    expectColour(extra.background, Rgba{232, 173, 36, 0.05});
    EXPECT_EQ(weekCell(WeekTable::Lower, 0, &s, -1, true).text, "");
}

TEST(SeasonViewTest, TestDocumentsGiveATaggedButtonInTheirRow) {
    auto s = season();
    // Both documents are empty byte strings, so it is their presence that brings up the button,
    // not their content.
    s.micros[6].testdata.blood = {gt::Bytes{}, gt::Bytes{}};
    for (int row = 0; row < 3; ++row) {
        const WeekCell c = weekCell(WeekTable::Test, row, &s, 6, true);
        EXPECT_EQ(c.testTag, row == 2 ? 207 : 0) << row;
        EXPECT_EQ(c.text, row == 2 ? "x" : "") << row;
    }
    EXPECT_EQ(weekCell(WeekTable::Test, 2, &s, 6, false).testTag, 0);
    EXPECT_EQ(weekCell(WeekTable::Test, 2, &s, -1, true).testTag, 0);
}

TEST(SeasonViewTest, ColumnIdentifiersNameWeeksOnly) {
    EXPECT_EQ(weekOfColumn("idenM1"), 0);
    EXPECT_EQ(weekOfColumn("idenM52"), 51);
    EXPECT_EQ(weekColumnIdentifier(4), "idenM5");
    // A leading zero is refused too, which leaves exactly one identifier for each week.
    for (const char* other : {"extraID", "idenM0", "idenM53", "idenM", "idenM05", "idenM5x", "idenM-1"})
        EXPECT_FALSE(weekOfColumn(other)) << other;
}

TEST(SeasonViewTest, BarsTakeTheirEventColourAndFadeOnlyInTheLoadChart) {
    auto s = season();
    s.micros[2] = week(3, "World Cup", 1);
    s.micros[3] = week(4, "Olympic Games");
    // An event name without a colour of its own must still give an opaque bar.
    s.micros[4] = week(5, "Something new");
    const auto bars = loadBars(s);
    ASSERT_EQ(bars.size(), 52u);
    EXPECT_EQ(bars[0].colour, (Rgba{149, 213, 255, 1}));
    EXPECT_EQ(bars[0].height, 50);
    EXPECT_EQ(bars[2].x, 2);
    EXPECT_EQ(bars[2].colour, (Rgba{253, 145, 145, 0.65}));
    EXPECT_EQ(bars[3].colour, (Rgba{205, 63, 63, 1}));
    EXPECT_EQ(bars[4].colour.a, 1);
    const auto combined = combinedBars(s);
    // The combined chart places the same week one step further right than the load chart, 3
    // instead of 2.
    EXPECT_EQ(combined[2].x, 3);
    EXPECT_EQ(combined[2].colour, (Rgba{253, 145, 145, 1}));
}

TEST(SeasonViewTest, HeartVariabilityLineSmoothsByMode) {
    const auto records = [](std::vector<double> r) {
        std::vector<gt::variabilitydataplanning_v2> out;
        // The records lie one day apart, and only the fourth field, the one the line is drawn
        // from, varies.
        for (std::size_t k = 0; k < r.size(); ++k)
            out.push_back({800000000.0 + 86400.0 * static_cast<double>(k), 0, 0, r[k], 0, 0, 0});
        return out;
    };
    const auto ys = [](const std::vector<LinePoint>& line) {
        std::vector<double> y;
        for (const auto& p : line) y.push_back(p.y);
        return y;
    };
    const auto five = records({10, 20, 30, 40, 50});
    // In mode 1 the first point keeps its raw 10 and the last becomes (40 + 50) / 2 = 45. On an
    // even slope the inner points equal their own averages.
    EXPECT_EQ(ys(hrvLine(five, 1)), (std::vector<double>{10, 20, 30, 40, 45}));
    // Mode 2 leaves both ends raw, so the last point is 50 here.
    EXPECT_EQ(ys(hrvLine(five, 2)), (std::vector<double>{10, 20, 30, 40, 50}));
    EXPECT_EQ(ys(hrvLine(records({10, 20, 30, 40, 50, 60, 70}), 2)),
              (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(ys(hrvLine(records({7, 9}), 2)), (std::vector<double>{7, 9}));
    EXPECT_EQ(ys(hrvLine(records({7}), 1)), (std::vector<double>{7}));
    EXPECT_TRUE(hrvLine({}, 1).empty());
    EXPECT_TRUE(hrvLine(five, 0).empty());

    auto spaced = records({10, 20});
    spaced[1].date = spaced[0].date + 7 * 86400.0;
    const auto line = hrvLine(spaced, 1);
    // Positions are in weeks and the first record counts as day 1, hence 1/7 plus an offset of
    // 0.5. The record seven days later is day 8, exactly one unit further.
    EXPECT_DOUBLE_EQ(line[0].x, 1.0 / 7 + 0.5);
    EXPECT_DOUBLE_EQ(line[1].x, 8.0 / 7 + 0.5);
}

TEST(SeasonViewTest, CycleRunsGiveOneLabelPerRunWithItsWidth) {
    auto s = season();
    auto runs = cycleRuns(&s, CycleField::Macrocycle);
    ASSERT_EQ(runs.size(), 1u);
    // A week is 26 wide, so 52 weeks give 1352.
    EXPECT_EQ(runs[0].width, 1352);
    EXPECT_EQ(runs[0].weeks, 52);

    for (int w = 0; w < 52; ++w) s.micros[w].mesocycle = w < 2 ? "A" : w == 2 ? "B" : "C";
    runs = cycleRuns(&s, CycleField::Mesocycle);
    ASSERT_EQ(runs.size(), 3u);
    // The first run gets the full 2 * 26 = 52. Later runs are 4 narrower: 26 - 4 = 22 for the
    // single week B and 49 * 26 - 4 = 1270 for C.
    EXPECT_EQ(runs[0].width, 52);
    EXPECT_EQ(runs[1].width, 22);
    EXPECT_EQ(runs[2].width, 1270);
    EXPECT_EQ(runs[2].text, "C");
    EXPECT_EQ(runs[2].firstWeek, 3);
    EXPECT_TRUE(cycleRuns(nullptr, CycleField::Mesocycle).empty());
}

}  // namespace
