/*
 * Feeds short CSV texts to the power meter parser and checks which lines become rows and what
 * their numbers read as. A line with a bad time or too few fields is dropped, while a bad power or
 * heart rate reads 0 and keeps its row.
 */
#include <gtest/gtest.h>

#include "kit/boatmotion/power_meter_csv.h"

namespace {

using gt::boatmotion::parsePowerMeterCsv;
using gt::boatmotion::PowerMeterRow;

// Fields are taken by position: time first, power third, heart rate fifth, anything further
// ignored. Heart rate is cut to a whole number, so 151.9 gives 151, and 10:05:10 is 36000 + 300 +
// 10 = 36310 seconds.
TEST(PowerMeterCsv, RowsAfterTheHeaderWithTheirTimePowerAndHeartRate) {
    const auto rows =
        parsePowerMeterCsv("time,x,power,y,hr\n10:05:10,a,251.5,b,151.9\n09:00:00,,0,,60,extra\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (PowerMeterRow{10, 5, 10, 251.5, 151}));
    EXPECT_EQ(rows[0].secondsOfDay(), 36310);
    EXPECT_EQ(rows[1], (PowerMeterRow{9, 0, 0, 0, 60}));
}

// The carriage return sits right after the heart rate; left there, it would spoil the number as
// the W does in 200W.
TEST(PowerMeterCsv, CrlfLinesKeepTheirHeartRate) {
    const auto rows = parsePowerMeterCsv("time,x,power,y,hr\r\n10:00:00,,200,,150\r\n10:00:01,,210,,152\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].hr, 150);
    EXPECT_EQ(rows[1].hr, 152);
    EXPECT_EQ(rows[1].power, 210);
}

TEST(PowerMeterCsv, BadRowsAreSkippedAndBadNumbersReadZero) {
    struct Case {
        const char* line;
        bool kept;
        double power;
        int hr;
    };
    // Cutting goes toward zero, so -1.9 gives -1, and 1e12 doesn't fit an int and reads 0.
    for (const Case& c :
         {Case{"10:00:00,,200,,150", true, 200, 150}, Case{"10:00:00,,200,150", false, 0, 0},
          Case{"1:2:3,,5,,6", true, 5, 6}, Case{"10:00,,200,,150", false, 0, 0},
          Case{"24:00:00,,200,,150", false, 0, 0}, Case{"10:60:00,,200,,150", false, 0, 0},
          Case{"10::00:00,,200,,150", false, 0, 0}, Case{"1a:00:00,,200,,150", false, 0, 0},
          Case{"10:00:00,, 200,,150", true, 0, 150}, Case{"10:00:00,,200W,,150", true, 0, 150},
          Case{"10:00:00,,nan,,inf", true, 0, 0}, Case{"10:00:00,,1e2,,-1.9", true, 100, -1},
          Case{"10:00:00,,200,,1e12", true, 200, 0}, Case{"", false, 0, 0}}) {
        SCOPED_TRACE(c.line);
        const auto rows = parsePowerMeterCsv(std::string("header\n") + c.line);
        ASSERT_EQ(rows.size(), c.kept ? 1u : 0u);
        if (!c.kept) continue;
        EXPECT_EQ(rows[0].power, c.power);
        EXPECT_EQ(rows[0].hr, c.hr);
    }
    EXPECT_TRUE(parsePowerMeterCsv("").empty());
    EXPECT_TRUE(parsePowerMeterCsv("10:00:00,,200,,150").empty());  // a lone line is the header
}

}  // namespace
