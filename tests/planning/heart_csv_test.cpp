/*
 * Checks how heart-rate variability is read from CSV text and put into a season. The row tests
 * pass text straight to heartCsvRows with a season of 52 weeks, whose Mondays decide which dates
 * are accepted. The file tests go through importHeartCsv, which replaces the season's variability
 * only when at least one row is usable and otherwise returns a reason. Times are compared as
 * seconds counted from 2001, with each row stamped at local midnight.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTime>

#include "planning/heart_csv.h"
#include "temp_dir.h"

namespace {

using gt::planning::heartCsvRows;
using gt::planning::importHeartCsv;

// Unix seconds less 978307200, so that 2001-01-01 00:00 UTC becomes 0. Earlier dates come out
// negative.
double at2001(const QDateTime& t) {
    return static_cast<double>(t.toSecsSinceEpoch()) - 978307200.0;
}
double midnight(const QDate& d) {
    return at2001(d.startOfDay());
}

// 52 weeks from Monday 2023-01-02, stored at 06:00 local time as the group editor makes them.
gt::yearsplannings_v6 season() {
    gt::yearsplannings_v6 s{};
    for (int i = 0; i < 52; ++i) {
        gt::microsplanning_v5 w{};
        w.number = i + 1;
        // The days are added to the calendar date before the time is set. Each Monday thus stays
        // at 06:00 local time across clock changes, which adding multiples of 604800 seconds would
        // not give.
        w.monday = at2001(QDateTime(QDate(2023, 1, 2).addDays(7 * i), QTime(6, 0)));
        s.micros.push_back(w);
    }
    return s;
}

TEST(HeartCsvTest, ReadsDaysAndValuesWhateverTheLineEnds) {
    const auto s = season();
    for (const char* eol : {"\r\n", "\n"}) {
        // Two lines count: empty fields around the date are skipped, and 41,5 and 40.25 are both
        // read as decimals. The heading, the empty line, the word, the date without leading zeros
        // and nan give no row. The last line has no line end.
        const std::string text = std::string("Date;rMSSD") + eol + "2023-03-06;;41,5" + eol +
                                 ";2023-03-07;40.25;x" + eol + eol + "2023-03-08;fast" + eol + "2023-3-9;40" +
                                 eol + "2023-03-10;nan";
        const auto rows = heartCsvRows(text, s);
        ASSERT_EQ(rows.size(), 2u) << (eol[0] == '\r' ? "CRLF" : "LF");
        EXPECT_EQ(rows[0].date, midnight(QDate(2023, 3, 6)));
        EXPECT_EQ(rows[0].rMSSD, 41.5);
        EXPECT_EQ(rows[0].AVNN, 0);
        EXPECT_EQ(rows[1].rMSSD, 40.25);
    }
}

TEST(HeartCsvTest, TheWindowRunsFromTheFirstMondayToTheMondayAfterTheLastWeek) {
    const auto s = season();
    const QDate lastMonday = QDate(2023, 1, 2).addDays(7 * 51);
    struct Case {
        QDate day;
        bool inside;
    };
    // The first Monday is stored at 06:00 but its row is stamped at midnight, six hours earlier,
    // and must still be inside. At the other end the last week starts on 2023-12-25, so 2024-01-01
    // is accepted and 2024-01-02 is not.
    const Case cases[] = {
        {QDate(2023, 1, 1), false},                                 // the day before the first 06:00 Monday
        {QDate(2023, 1, 2), true},     {QDate(2023, 3, 27), true},  // after the spring change
        {QDate(2023, 10, 30), true},                                // after the autumn change
        {lastMonday.addDays(7), true}, {lastMonday.addDays(8), false},
    };
    for (const Case& c : cases) {
        const std::string line = c.day.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + ";50\r\n";
        EXPECT_EQ(heartCsvRows(line, s).size(), c.inside ? 1u : 0u) << line;
    }
    EXPECT_TRUE(heartCsvRows("2023-01-02;50", gt::yearsplannings_v6{}).empty());
}

class HeartCsvFileTest : public gt::test::TempDirTest {};

TEST_F(HeartCsvFileTest, AcceptedRowsReplaceVariabilityAndKeepResting) {
    auto s = season();
    s.heartdata.resting = {{1.0, 48}};
    s.heartdata.variability = {{2.0, 0, 0, 30, 0, 0, 0}};
    gt::test::writeFile(file("h.csv"), "2023-03-06;41,5\n2023-03-07;42\n");
    const auto taken = importHeartCsv(file("h.csv"), s);
    ASSERT_TRUE(taken) << taken.error();
    EXPECT_EQ(*taken, 2u);
    EXPECT_EQ(s.heartdata.variability.size(), 2u);
    ASSERT_EQ(s.heartdata.resting.size(), 1u);

    // Nothing usable or no file: the season keeps its heart data and the reason comes back.
    const auto before = s.heartdata.variability;
    gt::test::writeFile(file("none.csv"), "Date;rMSSD\r\n1999-01-01;40\r\n");
    const auto none = importHeartCsv(file("none.csv"), s);
    ASSERT_FALSE(none);
    EXPECT_FALSE(none.error().empty());
    // A file that cannot be opened fails like one without usable rows, and the two rows imported
    // earlier are still there afterwards.
    EXPECT_FALSE(importHeartCsv(file("missing.csv"), s));
    ASSERT_EQ(s.heartdata.variability.size(), before.size());
    EXPECT_EQ(s.heartdata.variability[0].rMSSD, 41.5);
}

}  // namespace
