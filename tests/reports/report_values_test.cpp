#include "reports/report_values.h"

#include <gtest/gtest.h>

#include "analysis_fixture.h"

namespace {

using gt::test::makeRun;
using gt::test::tenSlots;

QColor rgb(int r, int g, int b, double a = 1.0) {
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, float(a));
}

bool sameColour(const QColor& a, const QColor& b) {
    return a.alpha() == b.alpha() &&
           (a.alpha() == 0 || (a.red() == b.red() && a.green() == b.green() && a.blue() == b.blue()));
}

TEST(ReportStatistics, PercentileInterpolatesAtRankQTimesCountMinusOne) {
    const std::vector<double> v{40, 10, 30, 20};  // unsorted on purpose
    struct Case {
        double q;
        double expected;
    } cases[] = {
        {0, 10}, {1, 40}, {0.5, 25}, {0.1, 13}, {0.9, 37}, {1.0 / 3, 20},
    };
    for (const auto& c : cases) EXPECT_NEAR(gt::percentile(v, c.q), c.expected, 1e-9) << c.q;
    EXPECT_EQ(gt::percentile({7}, 0.3), 7);
    EXPECT_EQ(gt::percentile({}, 0.3), 0);
}

TEST(ReportStatistics, SampleStandardDeviationDividesByCountMinusOne) {
    EXPECT_NEAR(gt::sampleStandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.138089935, 1e-9);
    EXPECT_EQ(gt::sampleStandardDeviation({5}), 0);
    EXPECT_EQ(gt::sampleStandardDeviation({}), 0);
}

// Ten runs of one category whose section-1 times are 10, 11, ... 19, and one run of another.
std::vector<gt::athletedata031> tenRuns() {
    std::vector<gt::athletedata031> runs;
    for (int i = 0; i < 10; ++i)
        runs.push_back(makeRun("A" + std::to_string(i), "1", "K1", tenSlots({10.0 + i, 5})));
    runs.push_back(makeRun("Other", "1", "C1", tenSlots({1, 1})));
    return runs;
}

TEST(ValueScale, BandsRunFromGreenThroughWhiteToRed) {
    const auto runs = tenRuns();
    // The list 10 ... 19: P(q) = 10 + 9q, so each time falls in the band above the last.
    struct Case {
        double v;
        QColor colour;
    } cases[] = {
        {10, rgb(0, 255, 0)},           // the fastest: pure green
        {10.5, rgb(80, 255, 80)},       // within P(0) .. P(0.1] = (10, 10.9]
        {11, rgb(150, 255, 150)},       // (10.9, 11.8]
        {12, rgb(180, 255, 180)},       // (11.8, 12.7]
        {13, rgb(220, 255, 220)},       // (12.7, 13.6]
        {14, rgb(255, 255, 255)},       // (13.6, 14.5]
        {15, rgb(255, 255, 255)},       // (14.5, 15.4]
        {16, rgb(255, 220, 220)},       // (15.4, 16.3]
        {17, rgb(255, 180, 180)},       // (16.3, 17.2]
        {18, rgb(255, 150, 150)},       // (17.2, 18.1]
        {19, rgb(255, 0, 0, 0.8)},      // (18.1, 19]: the slowest
        {20, QColor(Qt::transparent)},  // outside every band and not the largest: clear
        {0, QColor(Qt::transparent)},   // untimed
    };
    for (const auto& c : cases)
        EXPECT_TRUE(sameColour(gt::valueScaleColor(1, "K1", runs, c.v), c.colour))
            << c.v << " gave " << gt::valueScaleColor(1, "K1", runs, c.v).name(QColor::HexArgb).toStdString();
}

TEST(ValueScale, TheReferenceIsTheCategoryAndItsColumn) {
    const auto runs = tenRuns();
    // The C1 run is alone in its category: its non-zero times are the fastest there.
    EXPECT_TRUE(sameColour(gt::valueScaleColor(1, "C1", runs, 1), rgb(0, 255, 0)));
    EXPECT_TRUE(sameColour(gt::valueScaleColor(11, "C1", runs, 2), rgb(0, 255, 0)));  // the total
    // Column 2 of K1 holds 5 everywhere: all equal, all pure green.
    EXPECT_TRUE(sameColour(gt::valueScaleColor(2, "K1", runs, 5), rgb(0, 255, 0)));
    // Columns outside 1 ... 11 are clear.
    EXPECT_EQ(gt::valueScaleColor(12, "K1", runs, 5).alpha(), 0);
    EXPECT_EQ(gt::valueScaleColor(0, "K1", runs, 5).alpha(), 0);
}

TEST(ValueScale, UntimedRunsAreNoReferenceUnlessNothingElseIs) {
    auto runs = tenRuns();
    // Runs without a section-3 time (0) do not make 12 look slow against them.
    runs[0].sectioninfo.times[2] = 12;
    runs[1].sectioninfo.times[2] = 14;
    EXPECT_TRUE(sameColour(gt::valueScaleColor(3, "K1", runs, 12), rgb(0, 255, 0)));
    EXPECT_TRUE(sameColour(gt::valueScaleColor(3, "K1", runs, 14), rgb(255, 0, 0, 0.8)));
    // A column of zeros only: its zeros stay, and a 0 cell is clear.
    EXPECT_EQ(gt::valueScaleColor(4, "K1", runs, 0).alpha(), 0);
}

TEST(ValueScale, TheBandsOfAPlainListOfValues) {
    // valueBandColor is what valueScaleColor applies to a column: any list works the same way.
    const std::vector<double> column{0, 19, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_TRUE(sameColour(gt::valueBandColor(column, 10), rgb(0, 255, 0)));
    EXPECT_TRUE(sameColour(gt::valueBandColor(column, 10.5), rgb(80, 255, 80)));
    EXPECT_TRUE(sameColour(gt::valueBandColor(column, 14), rgb(255, 255, 255)));
    EXPECT_TRUE(sameColour(gt::valueBandColor(column, 19), rgb(255, 0, 0, 0.8)));
    EXPECT_EQ(gt::valueBandColor(column, 0).alpha(), 0);
    EXPECT_EQ(gt::valueBandColor({}, 5).alpha(), 0);
    EXPECT_EQ(gt::valueBandColor({0, 0}, 5).alpha(), 0);  // zeros only are no scale for a time
}

struct Rgb {
    double r, g, b;
};

void expectColour(const QColor& c, Rgb want, const std::string& what) {
    EXPECT_NEAR(c.redF() * 255, want.r, 0.02) << what;
    EXPECT_NEAR(c.greenF() * 255, want.g, 0.02) << what;
    EXPECT_NEAR(c.blueF() * 255, want.b, 0.02) << what;
    EXPECT_EQ(c.alpha(), 255) << what;
}

TEST(TrafficLight, RampFromGreenThroughWhiteToRed) {
    struct Case {
        double v, m;
        Rgb colour;
    };
    const std::vector<Case> cases{
        {0, 9, {20, 220, 20}},
        {2, 9, {137.5, 255, 137.5}},  // 20 + 470 * 2 / 8
        {4, 9, {255, 255, 255}},      // m/2 - 0.5 is still the pale band's end: 255
        {4.5, 9, {255, 255, 255}},
        {5, 9, {255, 255, 255}},        // m/2 + 0.5
        {7, 9, {255, 130.97, 130.97}},  // 542.22 - 470 * 7 / 8
        {9, 9, {255, 13.47, 13.47}},    // the limit itself is not quite the end red
        {9.5, 9, {255, 20, 20}},        // beyond the limit
        {-1, 9, {255, 20, 20}},         // below 0
        {std::nan(""), 9, {255, 20, 20}},
        // The deviation cells' ramp is the same with m = 5: x = 20 + 117.5 d.
        {1, 5, {137.5, 255, 137.5}},
        {2.5, 5, {255, 255, 255}},
        {4, 5, {255, 72.22, 72.22}},
    };
    for (const Case& c : cases) {
        const std::string what = "v " + std::to_string(c.v) + " m " + std::to_string(c.m);
        expectColour(gt::trafficLightColor(c.v, c.m), c.colour, what);
    }
}

TEST(TrafficLight, ComponentsStayWithinTheirRange) {
    // m = 3 drives y below 0 towards the limit, a limit of 1 makes the pale band empty.
    for (double m : {3.0, 1.0, 1.5, 0.5}) {
        for (double v = -0.5; v <= m + 0.5; v += 0.01) {
            const QColor c = gt::trafficLightColor(v, m);
            for (double component : {c.redF(), c.greenF(), c.blueF()}) {
                EXPECT_GE(component, 0.0) << v << " " << m;
                EXPECT_LE(component, 1.0) << v << " " << m;
            }
        }
    }
    expectColour(gt::trafficLightColor(3, 3), {255, 0, 0}, "clamped at the limit");
}

TEST(ValueScale, SectionListsOfTenElevenOrFewerEntries) {
    std::vector<gt::athletedata031> runs{
        makeRun("A", "1", "K1", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100}),
        makeRun("B", "1", "K1", {11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 7}),  // eleven
        makeRun("C", "1", "K1", {12, 22}),                                      // only two
    };
    const auto lists = gt::categoryColumnValues("K1", runs);
    EXPECT_EQ(lists[9], (std::vector<double>{100, 101, 0}));
    EXPECT_EQ(lists[10], (std::vector<double>{550, 567, 34}));  // totals, not the eleventh entry
    EXPECT_TRUE(sameColour(gt::valueScaleColor(10, "K1", runs, 100), rgb(0, 255, 0)));
    EXPECT_TRUE(sameColour(gt::valueScaleColor(10, "K1", runs, 101), rgb(255, 0, 0, 0.8)));
}

TEST(PotentialRun, BestSectionsOfTheAthleteOrOfEveryone) {
    std::vector<gt::athletedata031> runs{
        makeRun("A", "1", "K1", tenSlots({12, 0, 99.99, 8})),
        makeRun("B", "1", "K1", tenSlots({10, 9, 30, 9})),
        makeRun("A", "2", "K1", tenSlots({11, 13, 31, 0})),
    };
    const auto a = gt::potentialRun("A", runs);
    EXPECT_EQ(a[0], 11);
    EXPECT_EQ(a[1], 13);  // a kept 0 gives way to a time
    EXPECT_EQ(a[2], 31);  // 31 beats 99.99
    EXPECT_EQ(a[3], 8);   // a later 0 does not replace a time
    EXPECT_EQ(a[4], 0);
    EXPECT_NEAR(a[10], 11 + 13 + 31 + 8, 1e-9);

    const auto all = gt::potentialRun("ALL", runs);
    EXPECT_EQ(all[0], 10);
    EXPECT_EQ(all[1], 9);
    EXPECT_EQ(all[2], 30);
    EXPECT_NEAR(all[10], 10 + 9 + 30 + 8, 1e-9);

    // 99.99 counts as a time when it is the best there is.
    const auto only = gt::potentialRun("A", {runs[0]});
    EXPECT_EQ(only[2], 99.99);
    // The eleventh entry of a list is read, but the sum covers sections 0 to 9 only.
    const auto eleven = gt::potentialRun("X", {makeRun("X", "1", "K1", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 50})});
    EXPECT_EQ(eleven[10], 3);
    EXPECT_EQ(gt::potentialRun("nobody", runs), (std::array<double, 11>{}));
}

TEST(SectionDeviations, CountedTimesAndCompleteRunsOnly) {
    std::vector<gt::athletedata031> runs{
        makeRun("A", "1", "K1", tenSlots({10, 20, 30})),
        makeRun("A", "2", "K1", tenSlots({12, 99.99, 34})),  // 99.99 in its first three: no total
        makeRun("B", "1", "K1", tenSlots({50, 50, 50})),
        makeRun("A", "3", "K1", tenSlots({14, 22, 0})),  // 0 in its first three: no total
        makeRun("A", "4", "K1", tenSlots({11, 21, 31})),
    };
    const auto d = gt::sectionDeviations("A", runs, 3);
    EXPECT_NEAR(d[0], gt::sampleStandardDeviation({10, 12, 14, 11}), 1e-12);
    EXPECT_NEAR(d[1], gt::sampleStandardDeviation({20, 22, 21}), 1e-12);
    EXPECT_NEAR(d[2], gt::sampleStandardDeviation({30, 34, 31}), 1e-12);
    EXPECT_EQ(d[3], 0);
    EXPECT_NEAR(d[11], gt::sampleStandardDeviation({60, 63}), 1e-12);
    // With n = 1 every run of A has its first section: all four totals count.
    const auto one = gt::sectionDeviations("A", runs, 1);
    EXPECT_NEAR(one[11], gt::sampleStandardDeviation({60, 145.99, 36, 63}), 1e-9);
    // A single run: zeros everywhere.
    EXPECT_EQ(gt::sectionDeviations("B", runs, 3), (std::array<double, 12>{}));
}

}  // namespace
