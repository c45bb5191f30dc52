// The runs chart's lines and colours, and the right-click menus.
#include <gtest/gtest.h>

#include "analyzer/input/context_menus.h"
#include "analyzer/input/runs_chart_data.h"
#include "platform/charts/chart_formatters.h"

namespace gt::analyzer {
namespace {

// Each list gets its own numbers, so a point in an expected line shows which list it was read
// from. Only the times vary by caller; the other three lists hold three values for every run.
analyzerdata run(const std::string& name, std::vector<double> times) {
    analyzerdata r{};
    r.name = name;
    r.sectioninfo.times = times;
    r.sectioninfo.pertimes = {1, 2, 3};
    r.sectioninfo.accutimes = {10, 21, 33};
    r.sectioninfo.peraccutimes = {4, 5, 6};
    return r;
}

// A point's x is the section number counted from 1 and its y is that section's value. Bea has one
// time for three sections, so her line stops after (1, 9.5) and is not padded with zeros. Cai has
// none and still takes a place in the result.
TEST(RunsChartDataTest, SectionSReadsItsOwnValueAndShortListsEndEarly) {
    const std::vector<analyzerdata> runs{run("Ana", {10, 11, 12}), run("Bea", {9.5}), run("Cai", {})};
    const auto lines = runsChartLines(runs, 3, 0);
    // The checks below dereference the result and index it up to 2, so the test has to stop here
    // if either is missing.
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 3u);
    EXPECT_EQ((*lines)[0].label, "Ana");
    EXPECT_EQ((*lines)[0].points, (QList<QPointF>{{1, 10}, {2, 11}, {3, 12}}));  // section 1 drawn, no total
    EXPECT_EQ((*lines)[1].points, (QList<QPointF>{{1, 9.5}}));
    EXPECT_TRUE((*lines)[2].points.isEmpty());

    // Types 1 to 3 read pertimes, accutimes and peraccutimes in that order. run() fills no list
    // for types 4 to 6; there the expected line is the point (1, 1) once per section, not an empty
    // line.
    const struct {
        int datatype;
        QList<QPointF> points;
    } types[] = {{1, {{1, 1}, {2, 2}, {3, 3}}}, {2, {{1, 10}, {2, 21}, {3, 33}}},
                 {3, {{1, 4}, {2, 5}, {3, 6}}}, {4, {{1, 1}, {1, 1}, {1, 1}}},
                 {5, {{1, 1}, {1, 1}, {1, 1}}}, {6, {{1, 1}, {1, 1}, {1, 1}}}};
    for (const auto& t : types)
        EXPECT_EQ((*runsChartLines(runs, 3, t.datatype))[0].points, t.points) << t.datatype;

    // A run not timed in any section keeps its place and colour but draws nothing; one timed
    // in a later section only is drawn.
    const std::vector<analyzerdata> untimed{run("Dan", {0, 0, 0}), run("Eli", {0, 8, 0})};
    // A time of 0 means not timed. Dan has only zeros and gets no points, while Eli's 8 in section
    // 2 is enough to draw the whole line, with his zeros kept as points. Eli is blue, the colour
    // of index 1, so Dan's empty line still uses up the first colour.
    const auto kept = *runsChartLines(untimed, 3, 0);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].points.isEmpty());
    EXPECT_EQ(kept[1].points, (QList<QPointF>{{1, 0}, {2, 8}, {3, 0}}));
    EXPECT_EQ(kept[1].colour, QColor(0, 0, 255));

    // The two empty cases differ: no sections gives no result at all, while no runs gives a result
    // holding zero lines. A caller has to test the optional before reading the list.
    EXPECT_FALSE(runsChartLines(runs, 0, 0));        // no sections: the chart stays
    EXPECT_TRUE(runsChartLines({}, 4, 0)->empty());  // no runs: an empty chart
}

// Index 22 is green again like index 0, and red stands at both 3 and 20, so a colour alone does
// not identify a run in a long list.
TEST(RunsChartDataTest, TwentyThreeRunsCycleTheColours) {
    std::vector<analyzerdata> runs;
    for (int i = 0; i < 23; ++i) runs.push_back(run("R" + std::to_string(i + 1), {1}));
    const auto lines = *runsChartLines(runs, 1, 0);
    const QColor green(0, 255, 0), red(255, 0, 0);
    EXPECT_EQ(lines[0].colour, green);
    EXPECT_EQ(lines[22].colour, green);
    EXPECT_EQ(lines[3].colour, red);
    EXPECT_EQ(lines[20].colour, red);
    EXPECT_NE(lines[6].colour, red);  // system red is its own colour
    EXPECT_EQ(lines[1].colour, QColor(0, 0, 255));
    // Sections past S10 have no label of their own.
    EXPECT_EQ(stringToAxis::label(stringToAxis().xString, 10), "S10");
    EXPECT_EQ(stringToAxis::label(stringToAxis().xString, 11), "?");
}

// Flattens a menu to its titles with "-" for a separator, so one comparison checks wording, order
// and grouping together.
std::vector<QString> titles(const std::vector<MenuEntry>& m) {
    std::vector<QString> out;
    for (const MenuEntry& e : m) out.push_back(e.isSeparator() ? QStringLiteral("-") : e.title);
    return out;
}

TEST(ContextMenusTest, TheVideoAndChartMenus) {
    EXPECT_EQ(titles(videoMenu(false)),
              (std::vector<QString>{"Export video...", "  Share video", "-", "Flip video", "-",
                                    "Save as picture to..", "Save frame with drawings to.."}));
    // Separators count as entries: Export is 0, Share 1, the separator 2 and the flip entry 3.
    // Adding an entry above shifts the indices used in these checks.
    EXPECT_EQ(videoMenu(true)[3].title, "Unflip video");
    EXPECT_TRUE(videoMenu(false)[1].share);
    EXPECT_EQ(videoMenu(false)[1].action, MenuAction::AirDropvideo);
    EXPECT_EQ(titles(chartMenu()), (std::vector<QString>{"Save graph", "Save graph to..."}));
}

TEST(ContextMenusTest, TheTableMenuByKindOfSessionAndState) {
    // This race state is the base that the later cases copy, so each differs from it only in the
    // flags set on the copy.
    TableMenuState race;
    race.hasFile = true;
    race.isRace = true;
    EXPECT_EQ(
        titles(tableMenu(race)),
        (std::vector<QString>{"Show potential run", "Show standard deviation", "Hide athletes without time",
                              "-", "  Share picture", "Save picture to...", "-", "  Share PDF report",
                              "Save PDF report to...", "-", "Save track dominance to..."}));
    // With a file loaded, a session that is no race has 14 entries against the race's 11. The
    // results pair starts at index 10, where the race menu has its track dominance entry.
    TableMenuState training = race;
    training.isRace = false;
    const auto t = tableMenu(training);
    EXPECT_EQ(t.size(), 14u);
    EXPECT_EQ(t[10].title, "  Share PDF training results");
    EXPECT_EQ(t[11].title, "Save PDF training results to...");
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(t[std::size_t(i)].enabled);

    // The first three titles name what a click will do, so each one turns to the opposite wording
    // once its flag is set.
    TableMenuState flipped = race;
    flipped.showsPotential = flipped.showsSD = flipped.hasHiddedNoTimers = true;
    EXPECT_EQ(titles(tableMenu(flipped))[0], "Hide potential run");
    EXPECT_EQ(titles(tableMenu(flipped))[1], "Hide standard deviation");
    EXPECT_EQ(titles(tableMenu(flipped))[2], "Show athletes without time");

    // A pointer to member lets one loop set each flag alone on a fresh copy of the race state. Any
    // one of them greys the three show and hide entries, while sharing the picture at index 4
    // stays enabled.
    for (auto greyed :
         {&TableMenuState::iscomparing, &TableMenuState::isFromApp, &TableMenuState::paneShown}) {
        TableMenuState s = race;
        s.*greyed = true;
        const auto m = tableMenu(s);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(m[std::size_t(i)].enabled);
        EXPECT_TRUE(m[4].enabled);
    }
    EXPECT_EQ(tableMenu(TableMenuState{}).size(), 11u);  // no file: no training results
}

TEST(ContextMenusTest, TheClickedAreaChoosesTheMenu) {
    // The chart covers y 450 to 650 and the splits table starts at y 600, so they overlap for 50
    // units. A click at y 620 falls in both, and the chart wins while it is shown.
    const QRectF video(0, 0, 800, 450), chart(0, 450, 800, 200), splits(0, 600, 1200, 400);
    EXPECT_EQ(menuAreaAt({10, 10}, video, chart, true, splits), MenuArea::video);
    EXPECT_EQ(menuAreaAt({10, 500}, video, chart, true, splits), MenuArea::chart);
    EXPECT_EQ(menuAreaAt({10, 500}, video, chart, false, splits), MenuArea::none);
    EXPECT_EQ(menuAreaAt({10, 620}, video, chart, false, splits),
              MenuArea::table);  // the hidden chart lets it through
    EXPECT_EQ(menuAreaAt({10, 620}, video, chart, true, splits), MenuArea::chart);
    // x 1000 is right of the video and the chart, which end at 800, and y 100 is above the table,
    // so no area matches.
    EXPECT_EQ(menuAreaAt({1000, 100}, video, chart, true, splits), MenuArea::none);
}

}  // namespace
}  // namespace gt::analyzer
