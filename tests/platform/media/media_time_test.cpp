/*
 * Checks MediaTime as exact rational arithmetic: a value over a timescale is compared, converted,
 * summed and passed through the record form. No clip or decoder is involved.
 */
#include <gtest/gtest.h>

#include "platform/media/media_time.h"

using gt::media::MediaTime;

TEST(MediaTime, ComparesExactlyAcrossTimescales) {
    // 15360 / 30 = 512, so 512 is the equal tick, and 513 and 511 lie one tick either side.
    EXPECT_EQ((MediaTime{1, 30}), (MediaTime{512, 15360}));
    EXPECT_LT((MediaTime{1, 30}), (MediaTime{513, 15360}));
    EXPECT_GT((MediaTime{1, 30}), (MediaTime{511, 15360}));
    // Large values must not overflow the cross products.
    EXPECT_LT((MediaTime{INT64_MAX / 2, 1000000000}), (MediaTime{INT64_MAX / 2 + 1, 1000000000}));
    EXPECT_LT(MediaTime{}, (MediaTime{-5, 1}));  // an invalid time sorts first
}

TEST(MediaTime, ConvertsAndRounds) {
    struct Case {
        MediaTime in;
        int timescale;
        std::int64_t rounded, floored;
    };
    const Case cases[] = {
        {{1, 3}, 10, 3, 3},     // 3.33 ticks
        {{2, 3}, 10, 7, 6},     // 6.67 ticks
        {{1, 4}, 10, 3, 2},     // 2.5: halves away from zero
        {{-1, 4}, 10, -3, -3},  // -2.5
        {{600, 600}, 1000, 1000, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.in.convertedTo(c.timescale).value, c.rounded) << c.in.value << "/" << c.in.timescale;
        EXPECT_EQ(c.in.floorTo(c.timescale).value, c.floored) << c.in.value << "/" << c.in.timescale;
    }
    EXPECT_EQ(MediaTime::fromSeconds(12.5, 600), (MediaTime{7500, 600}));
    EXPECT_FALSE(MediaTime::fromSeconds(1.0, 0).isValid());
}

TEST(MediaTime, SumsInTheFinerTimescale) {
    // 2/60 + 3/60 = 5/60 = 1/12. In thirtieths that is 2.5 ticks, so a sum rounded to either
    // operand's timescale would fail here.
    EXPECT_EQ((MediaTime{1, 30}) + (MediaTime{1, 20}), (MediaTime{1, 12}));
    // 40/4 - 1/4 = 39/4, which a double holds exactly, so EXPECT_EQ needs no tolerance.
    EXPECT_EQ(((MediaTime{10, 1}) - (MediaTime{1, 4})).seconds(), 9.75);
}

TEST(MediaTime, RoundTripsThroughTheRecordForm) {
    const MediaTime t{1234, 600};
    const auto r = gt::media::toRecordTime(t);
    EXPECT_EQ(r.flags, 1u);
    EXPECT_EQ(gt::media::fromRecordTime(r), t);
    EXPECT_FALSE(gt::media::fromRecordTime({1234, 600, 0, 0}).isValid());  // not marked valid
}
