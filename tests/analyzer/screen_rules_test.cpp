// Chart choice, data type, zoom, watched mark and the step tests of a sensor series.
#include <gtest/gtest.h>

#include <cmath>

#include "analyzer/analyzer_state.h"
#include "analyzer/screen/screen_rules.h"
#include "analyzer/screen/sensor_channels.h"

using namespace gt::analyzer;

// Calls the screen's rule functions directly with literal inputs, so no window or dialog is
// opened. State lives in the tests: a channel state or zoom factor goes in and the returned value
// feeds the next call, while the watched list is changed in place. Case tables sit beside the
// loops that run them, and a failing row is named in the output.
TEST(ChannelButtons, TitlesAndStates) {
    EXPECT_EQ(channelTitle(0), " X acce  ");
    EXPECT_EQ(channelTitle(9), " sbm  ");
    EXPECT_EQ(channelTitle(12), " Gx  ");
    EXPECT_TRUE(channelTitle(13).isEmpty());
    EXPECT_EQ(nextChannelState(0), 1);
    EXPECT_EQ(nextChannelState(1), 2);
    EXPECT_EQ(nextChannelState(2), 0);
}

// The third argument of channelColor tells a clicked button from one being built. Tag 9 shows why
// it matters: at state 0 it is grey when built but (233, 147, 147) after the third click, although
// both calls pass the same state.
TEST(ChannelButtons, ColoursAlongThreeClicks) {
    struct Case {
        int tag;
        QColor built, first, second, third;
    } cases[] = {
        {0, {220, 220, 220}, {139, 194, 255}, {220, 102, 102}, {220, 220, 220}},
        {9, {220, 220, 220}, {233, 0, 0}, {233, 147, 147}, {233, 147, 147}},  // sbm never returns to grey
    };
    for (const auto& c : cases) {
        int state = 0;
        EXPECT_EQ(channelColor(c.tag, state, false), c.built) << c.tag;
        const QColor after[3] = {c.first, c.second, c.third};
        for (const QColor& expected : after) {
            state = nextChannelState(state);
            EXPECT_EQ(channelColor(c.tag, state, true), expected) << c.tag << " state " << state;
        }
        EXPECT_EQ(state, 0);
    }
    // A button built while its channel is in state 2 shows that state's colour.
    EXPECT_EQ(channelColor(3, 2, false), QColor(220, 102, 102));
    EXPECT_EQ(channelColor(9, 2, false), QColor(233, 147, 147));
}

// The second button stays in the row because 100 + 60 + 130 = 290 still fits in 300. The y values
// grow upwards, so the first row has the larger one and the wrapped row lies at 0.
TEST(ChannelButtons, RowsWrapWhenTheBarIsFull) {
    const auto rows = placeChannelButtons({60, 60, 60}, 300);
    const auto& places = rows.places;
    EXPECT_EQ(rows.barHeight, 50);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].x, 100);
    EXPECT_EQ(places[0].y, 23);
    EXPECT_EQ(places[1].x, 170);  // 100 + 60 + 10
    EXPECT_EQ(places[1].y, 23);
    // 300 < 170 + 60 + 130: the third starts the next row.
    EXPECT_EQ(places[2].x, 100);
    EXPECT_EQ(places[2].y, 0);
}

// Rows are 23 apart and a button is 22 high, so four rows lie at 69, 46, 23 and 0, and the two
// added rows raise the bar from 50 to 50 + 46 = 96.
TEST(ChannelButtons, ANarrowBarTakesMoreRowsAndKeepsEveryButtonWholeAndApart) {
    const std::vector<double> widths = {58, 58, 58, 50, 50, 50, 52, 46, 44, 44, 38, 38, 36};
    struct Case {
        double barWidth;
        double barHeight;
        double firstX;
    } cases[] = {
        {760, 50, 100},  // the bar as drawn: two rows from x 100
        {440, 50, 10},   // a 1280-wide screen: the two rows from the left edge
        {250, 96, 10},   // four rows, the bar grown for two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.barWidth);
        const auto rows = placeChannelButtons(widths, c.barWidth);
        ASSERT_EQ(rows.places.size(), widths.size());
        EXPECT_EQ(rows.barHeight, c.barHeight);
        EXPECT_EQ(rows.places[0].x, c.firstX);
        EXPECT_EQ(rows.places[0].y, c.barHeight - 27);  // the first row at the top
        for (std::size_t i = 0; i < widths.size(); ++i) {
            const auto& p = rows.places[i];
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y + 22, rows.barHeight);
            EXPECT_LE(p.x + widths[i], c.barWidth) << i;
            for (std::size_t j = i + 1; j < widths.size(); ++j) {
                const auto& q = rows.places[j];
                const bool apart = p.y != q.y || p.x + widths[i] <= q.x || q.x + widths[j] <= p.x;
                EXPECT_TRUE(apart) << i << " over " << j;
            }
        }
    }
}

TEST(DataType, IndexesAndTheDetailsRule) {
    EXPECT_EQ(datatypeForIndex(0), 0);
    EXPECT_EQ(datatypeForIndex(1), 0);
    EXPECT_EQ(datatypeForIndex(5), 4);
    EXPECT_EQ(datatypeForIndex(7), 6);
    auto record = [](std::string session, std::vector<std::string> titles) {
        gt::splittakerdata031 r = placeholderAnalysis(0);
        r.info.session = std::move(session);
        r.info.splitTitles = std::move(titles);
        return std::optional<gt::splittakerdata031>(r);
    };
    EXPECT_TRUE(detailsAvailable(record("??", {})));
    EXPECT_TRUE(detailsAvailable(record("Race", {"1-5", "6-10"})));
    EXPECT_FALSE(detailsAvailable(record("Race", {"S1", "6-10"})));
    EXPECT_FALSE(detailsAvailable(record("Training", {})));
    EXPECT_EQ(normalizedMaxima(), (std::vector<double>{0.5, 0.5, 0.5, 2.1, 2.1, 2.1, 0.35, 0.79, 0.79}));
}

TEST(Rotation, SeeksToTheStartOfTheRotation) {
    EXPECT_NEAR(rotationSeekSeconds(1000.0 + 12.0, 1000.0, 0.8), 11.2, 1e-9);
}

TEST(Zoom, PinchesStopAtTheLimits) {
    double z = 1.0;
    // Each step multiplies by about 0.9, so 0.5 is passed at the seventh step and the remaining
    // calls check that the zoom stays at the limit.
    for (int k = 0; k < 200; ++k) z = pinchZoom(z, -0.1, true);
    EXPECT_DOUBLE_EQ(z, 0.5);
    for (int k = 0; k < 200; ++k) z = pinchZoom(z, 0.1, true);
    EXPECT_DOUBLE_EQ(z, 3.0);
    // Elsewhere only the small step applies.
    EXPECT_NEAR(pinchZoom(1.0, 0.5, false), 1.0005, 1e-12);
    // With the flag set both factors apply, 1 + 0.5 / 1000 and 1 + 0.5. A magnification that is
    // not a number leaves the zoom unchanged.
    EXPECT_NEAR(pinchZoom(1.0, 0.5, true), 1.0005 * 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(pinchZoom(1.0, std::nan(""), true), 1.0);
    EXPECT_DOUBLE_EQ(wheelMagnification(120), 0.1);
}

// Entries stay in the order of marking. Unmarking takes out one entry per call, so a list that
// already holds a duplicate still contains 10 afterwards.
TEST(Watched, MarkingTwiceKeepsOneEntry) {
    std::vector<double> list{5.0};
    markWatched(list, 10.0, true);
    markWatched(list, 10.0, true);
    EXPECT_EQ(list, (std::vector<double>{5.0, 10.0}));
    EXPECT_TRUE(isWatched(list, 10.0));
    markWatched(list, 99.0, false);  // not there: unchanged
    EXPECT_EQ(list, (std::vector<double>{5.0, 10.0}));
    list = {10.0, 5.0, 10.0};
    markWatched(list, 10.0, false);  // the last one goes
    EXPECT_EQ(list, (std::vector<double>{10.0, 5.0}));
}

// Two values are too few even when they are equal, while three suffice. A step to or from NaN is
// no jump, as a comparison of NaN with the threshold is false.
TEST(SeriesSteps, EndsSteadily) {
    struct Case {
        std::vector<double> x;
        double t;
        bool steady;
    } cases[] = {
        {{1, 1}, 0.05, false},
        {{0, 0.01, 0.02}, 0.05, true},
        {{0, 1, 1.01, 1.02, 1.03, 1.04}, 0.05, true},  // the jump is the fifth step from the end
        {{0, 0, 0, 0.2}, 0.05, false},
        {{0, 0.05, 0.1}, 0.05, true},  // a step equal to the threshold is no jump
        {{0, std::nan(""), 0}, 0.05, true},
    };
    for (const auto& c : cases) EXPECT_EQ(endsSteadily(c.x, c.t), c.steady) << ::testing::PrintToString(c.x);
}

// Compares neighbouring steps, not values: {0, 0, 1} has the steps 0 and 1, a change of +1, hence
// upward. An even climb has equal steps and gives nothing. In the last row the steps 0, 0, 1, -1
// change upward first, and the larger downward change after it is not reported.
TEST(SeriesSteps, FirstSlopeChange) {
    using D = std::optional<SlopeDirection>;
    struct Case {
        std::vector<double> x;
        double t;
        D expected;
    } cases[] = {
        {{0, 1, 2, 3}, 0.15, std::nullopt},
        {{0, 0, 1}, 0.15, SlopeDirection::upward},
        {{0, 1, 1}, 0.15, SlopeDirection::downward},
        {{5, 5}, 0.15, std::nullopt},
        {{0, 0, 0.15}, 0.15, std::nullopt},  // a change equal to the threshold is none
        {{0, 0, 0, 1, 0}, 0.15, SlopeDirection::upward},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstSlopeChange(c.x, c.t), c.expected) << ::testing::PrintToString(c.x);
}
