/*
 * Compares report figures, CSV text and stored files with fixed numbers and strings. The figure
 * tests chain small functions: the peak's value feeds the drop and its index the time to peak. The
 * CSV tests build rows with one helper, split the text at line feeds and count semicolons, so a
 * lost field shows even when its content is empty. The file tests write into a temporary folder
 * and read back, checking that a read succeeded before looking inside its result.
 */
#include <cmath>
// What the test import screen writes and shows: report figures, the results CSV and the tests
// file.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QTimeZone>

#include "../records/analysis/older_layouts_fixture.h"
#include "formats/lists/tests_file.h"
#include "physical_tests/testimport/report_figures.h"
#include "physical_tests/testimport/tests_csv.h"
#include "records/sensors/sensor_samples.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

// Row dates count seconds from 2001, hence the subtraction. Noon local time keeps the calendar day
// clear of midnight.
double secondsSince2001(int y, int m, int d) {
    return QDateTime(QDate(y, m, d), QTime(12, 0)).toSecsSinceEpoch() - secondsFrom1970To2001;
}

TEST(ReportFigures, PeakDropAverageAndChangesAsTheReportsPrintThem) {
    const std::vector<double> rates{50, 60, 60, 55};
    const tests::Peak peak = tests::peakOf(rates);
    EXPECT_EQ(peak.value, 60);
    EXPECT_EQ(peak.index, 1u);  // the first of the maxima
    EXPECT_EQ(QStringLiteral("Peak: ") + tests::shown(peak.value), "Peak: 60.00");
    // The last three rates average 58.33, which is 2.78 % below the peak of 60.
    EXPECT_EQ(tests::shown(tests::dropOverLast(rates, rates.size(), 3, peak.value)), "2.78");
    // 10.8 - 10 is not exact in binary, so the comparison needs a tolerance.
    EXPECT_NEAR(tests::timeToPeak({10, 10.8, 11.5, 12}, peak.index), 0.8, 1e-12);
    EXPECT_EQ(tests::peakOf({-1, 0, -3}).value, 0);

    // 2.125 is exact in binary, so this is a true tie: it rounds away from zero, where rounding
    // half to even would give 2.12.
    EXPECT_EQ(tests::shown(2.125), "2.13");
    EXPECT_EQ(tests::shown(-2.125), "-2.13");
    // A figure with no value reads "-", never "inf" or "nan", and takes no unit.
    EXPECT_EQ(tests::shown(1.0 / 0.0), "-");
    EXPECT_EQ(tests::shown(std::nan("")), "-");
    EXPECT_EQ(tests::shownWith(std::nan(""), QStringLiteral(" %")), "-");
    EXPECT_EQ(tests::shownWith(18, QStringLiteral(" s")), "18.00 s");
    EXPECT_EQ(tests::signedPercent(QStringLiteral("Change: "), std::nan("")), "Change: -");

    const std::vector<double> splits{30, 31.5, 33.6};
    // The laps grow by 5 % and 6.67 %, and 3.89 is that sum divided by three laps, not by two
    // changes. The total compares the third lap with the first: 33.6 / 30 is 12 % more.
    EXPECT_EQ(tests::shown(tests::average(tests::changeList(splits))), "3.89");
    EXPECT_EQ(tests::shown(tests::totalChange(splits, 3)), "12.00");

    // The sign follows the unrounded change: 0.001 prints as +0.00, while an exact 0 has no sign.
    const struct {
        double change;
        const char* text;
    } signs[] = {{3.5, "Water phase variation: +3.50 %"},
                 {-3.5, "Water phase variation: -3.50 %"},
                 {0, "Water phase variation: 0.00 %"},
                 {0.001, "Water phase variation: +0.00 %"}};
    for (const auto& c : signs)
        EXPECT_EQ(tests::signedPercent(QStringLiteral("Water phase variation: "), c.change), c.text)
            << c.change;
}

// Puts one value into each of the nine per-lap lists and uses the lap time as the total too.
// Together with the splits that makes ten groups of lap columns, the 10 in the field counts below.
testStruct csvRow(const std::string& name, double date, double lap, double others) {
    testStruct r;
    r.athlete = name;
    r.date = date;
    r.splits = {lap};
    r.totalTime = lap;
    for (auto* list : {&r.strokeRate, &r.strokeEfficiency, &r.aveSpeed, &r.maxAcce, &r.straightTime,
                       &r.leftRotations, &r.leftRotationsTime, &r.rightRotations, &r.rightRotationsTime})
        *list = {others};
    return r;
}

TEST(TestsCsv, HeadersAndOneLinePerRowWithEveryLapValue) {
    const QString one = testsCsvText({csvRow("A", secondsSince2001(2024, 3, 3), 61.25, 1.0)}, 1);
    const QStringList lines = one.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);  // two headers, the row, and the empty rest after the last line feed
    // The first header gives a group five fields even for one lap; the second has as many as were
    // asked for.
    EXPECT_TRUE(lines[0].startsWith("Name;Date;Times (s);;;;;Total;Stroke rate (strokes/min);;;;;"));
    EXPECT_TRUE(lines[0].endsWith("Right Rotation duration;;;;"));
    EXPECT_EQ(lines[1], "Name;Date;Lap 1;Total;Lap 1;Lap 1;Lap 1;Lap 1;Lap 1;Lap 1;Lap 1;Lap 1;Lap 1;");
    EXPECT_EQ(lines[2], "A;2024.03.03;61.25;61.25;1.0;1.0;1.0;1.0;1.0;1.0;1.0;1.0;1.0;");
    EXPECT_EQ(lines[3], "");

    // The calendar year at the turn of the year, and large values in plain digits.
    const QString winter = testsCsvText({csvRow("B", secondsSince2001(2024, 12, 30), 100000.0, 2.5)}, 1);
    // 30 December 2024 already falls in ISO week 1 of 2025, so a week-based year in the date
    // format would print 2025 here.
    EXPECT_TRUE(winter.contains("\nB;2024.12.30;100000.0;100000.0;2.5;"));

    // A second header of N laps; a row with fewer values keeps its fields, empty.
    const QString five = testsCsvText({csvRow("C", 0, 30, 1.0)}, 5);
    const QStringList fiveLines = five.split(QLatin1Char('\n'));
    EXPECT_TRUE(fiveLines[1].startsWith("Name;Date;Lap 1;Lap 2;Lap 3;Lap 4;Lap 5;Total;Lap 1;"));
    // Name and date, ten groups of five laps, and the total: 53 fields, each closed by a
    // semicolon.
    EXPECT_EQ(fiveLines[2].count(QLatin1Char(';')), 2 + 10 * 5 + 1);
    EXPECT_TRUE(fiveLines[2].contains(";30.0;;;;;30.0;1.0;;;;;"));

    // The infinite lap also makes the total infinite. Such cells are left blank but keep their
    // separators, so the columns after them do not shift.
    testStruct broken = csvRow("D", 0, 1.0 / 0.0, std::nan(""));
    const QString cells = testsCsvText({broken}, 1).split(QLatin1Char('\n'))[2];
    EXPECT_EQ(cells.count(QLatin1Char(';')), 2 + 10 + 1);
    EXPECT_FALSE(cells.contains("inf"));
    EXPECT_FALSE(cells.contains("nan"));

    // Without rows both headers are still written, each ending in a line feed.
    EXPECT_EQ(testsCsvText({}, 3).count(QLatin1Char('\n')), 2);
}

class TestsFile : public TempDirTest {};

TEST_F(TestsFile, RoundTripsAndRefusesAFileWithoutItsKeys) {
    testsData_v1 data = full<testsData_v1>();
    data.group = "Juniors";
    ASSERT_TRUE(writeTestsFile(chosenFile(file("g.testing")), data));
    auto back = readTestsFile(file("g.testing"));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->group, "Juniors");
    EXPECT_EQ(back->athletes.size(), data.athletes.size());

    // The missing `athletes` key causes the refusal, and the error must name it. An unknown key
    // alone is accepted, as the file with `coach` shows.
    writeFile(file("partial.testing"), R"({"group": "A", "extra": 1})");
    const auto refused = readTestsFile(file("partial.testing"));
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("athletes"), std::string::npos) << refused.error();

    // Keys the record does not know are not written back.
    writeFile(file("extra.testing"), R"({"group": "A", "athletes": [], "coach": "Mia"})");
    ASSERT_TRUE(writeTestsFile(chosenFile(file("copy.testing")), *readTestsFile(file("extra.testing"))));
    EXPECT_EQ(readFile(file("copy.testing")).find("coach"), std::string::npos);

    // The folder `missing` does not exist, and the write reports failure.
    EXPECT_FALSE(writeTestsFile(chosenFile(dir() / "missing" / "x.testing"), data));
}

}  // namespace
}  // namespace gt::test
