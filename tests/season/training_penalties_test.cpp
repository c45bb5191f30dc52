/*
 * Checks how training penalties travel from imported sessions to tables and charts. Sessions are
 * first added to a list of athletes, the tables are then built for one athlete and a set of ticked
 * session types, and the charts read those tables. The cases follow that order and pin down how
 * runs are merged, how rates are pooled and averaged, and how cells without a rate are kept as
 * NaN.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cmath>

#include "season/training_penalties.h"
#include "season_fixtures.h"

namespace gt::season {
namespace {

// Noon keeps the value well inside the intended local day, so a session cannot slip into a
// neighbouring month. The subtraction moves Qt's epoch seconds to the scale used by the records.
double localDate(int year, int month, int day) {
    return double(QDateTime(QDate(year, month, day), QTime(12, 0)).toSecsSinceEpoch() - 978307200);
}

// The lists run in parallel: entry i of the gates, touches and fifties belongs to name i.
GkpSession gkp(std::vector<std::string> names, std::vector<std::int64_t> g, std::vector<std::int64_t> t,
               std::vector<std::int64_t> f, std::string type = "Loops", double date = localDate(2024, 3, 5),
               std::string place = "Tacen") {
    return GkpSession{date, place, type, names, g, t, f};
}

TEST(TrainingPenalties, GkeRunsOfOneDateMakeOneSession) {
    std::vector<athpenTraining> all;
    // Penalty seconds are split into fifties first and touches of 2 from the rest, dropping an odd
    // second. Ana's 52 and 4 give one fifty and 1 + 2 touches, 7 gives 3 touches, and 549 gives 10
    // fifties and 24 touches.
    addTrainingRuns(
        all, GkeSession{1000, "Tacen", "Full runs", {"Ana", "Ben", "Ana", "Cid"}, {52, 7, 4, 549}, 37});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gates, std::vector<std::int64_t>{18});  // two runs of 37 / 4 = 9 gates
    EXPECT_EQ(all[0].fifties, std::vector<std::int64_t>{1});
    EXPECT_EQ(all[0].touches, std::vector<std::int64_t>{3});
    EXPECT_EQ(all[1].touches, std::vector<std::int64_t>{3});
    EXPECT_EQ(all[2].fifties, std::vector<std::int64_t>{10});
    EXPECT_EQ(all[2].touches, std::vector<std::int64_t>{24});
    // A gkp session stands alone even on the same date; a later gke run adds into the first.
    addTrainingSession(all, gkp({"Ana", "ana"}, {20, 5}, {1, 0}, {0, 0}, "Loops", 1000));
    EXPECT_EQ(all[0].gates.size(), 2u);
    EXPECT_EQ(all.back().athletes, "ana");
    // The date alone decides the merge: 10 more gates make 18 + 10 = 28, although place and type
    // differ, and the first place is kept.
    addTrainingRuns(all, GkeSession{1000, "Other", "Race", {"Ana"}, {2}, 10});
    EXPECT_EQ(all[0].gates, (std::vector<std::int64_t>{28, 20}));
    EXPECT_EQ(all[0].place[0], "Tacen");
}

TEST(TrainingPenalties, RatesByMonthAndTotals) {
    std::vector<athpenTraining> all;
    addTrainingSession(all, gkp({"Ana"}, {10}, {1}, {0}));
    addTrainingSession(all, gkp({"Ana"}, {30}, {0}, {0}));
    addTrainingSession(all, gkp({"Ana"}, {7}, {3}, {0}, "Technique", localDate(2023, 10, 3)));
    const auto t = buildPenaltyTables(all, "Ana", {true, false, true, false});
    ASSERT_EQ(t.toshow.size(), 3u);
    // Month cells start with October at 0, which puts March at 5.
    const int march = 5, october = 0;
    EXPECT_EQ(t.toshow[1].sessiontype, "Loops");
    EXPECT_EQ(t.toshow[1].gates[march], 40);
    // Gates are pooled before dividing: 39 clean of 40 is 97.5, whereas averaging the two
    // sessions' rates would give 95.
    EXPECT_DOUBLE_EQ(t.toshow[1].cr[march], 97.5);
    EXPECT_DOUBLE_EQ(t.toshow[0].tr[october], 42.86);
    const auto& total = t.toshow.back();
    EXPECT_DOUBLE_EQ(total.cr[march], 97.5);
    EXPECT_DOUBLE_EQ(total.cr[october], 57.14);
    EXPECT_TRUE(std::isnan(total.cr[1]));
    EXPECT_TRUE(std::isnan(total.cr[12]));

    // The month chart leaves the undefined months without a bar; the target line stays whole.
    const auto spec = penaltyChart(t, "Months", 12, 95);
    EXPECT_EQ(spec.barSets[0].bars.size(), 2);
    EXPECT_EQ(spec.lineSets[0].points.size(), 12);
    EXPECT_EQ(spec.lineSets[0].label, "Target");
    const auto year = penaltyChart(t, "Year", 0, 95);
    ASSERT_EQ(year.barSets[0].bars.size(), 3);
    EXPECT_EQ(year.barSets[0].bars[0].x(), 1);
    EXPECT_EQ(sessiontypestoxAxis()->stringForValue(2.0), "By sec");
    EXPECT_EQ(placetypestoxAxis()->stringForValue(10.0), "");
}

TEST(TrainingPenalties, MeansOfTypesLeaveZeroAndUndefinedCellsOut) {
    std::vector<athpenTraining> all;
    addTrainingSession(all, gkp({"Ana"}, {10}, {1}, {0}, "Technique", localDate(2023, 10, 3), "A"));
    addTrainingSession(all, gkp({"Ana"}, {10}, {0}, {0}, "Loops", localDate(2023, 10, 4), "B"));
    addTrainingSession(all, gkp({"Ana"}, {2}, {1}, {1}, "Loops", localDate(2023, 11, 4), "B"));
    addTrainingSession(all, gkp({"Ben"}, {10}, {0}, {0}, "Loops", localDate(2023, 11, 4), "C"));
    const auto t = buildPenaltyTables(all, "Ana", {true, false, true, false});
    // October averages the two types, 90 and 100.
    EXPECT_DOUBLE_EQ(t.toshow.back().cr[0], 95.0);
    EXPECT_TRUE(std::isnan(t.toshow.back().cr[1]));  // all gates penalised: cr 0, not counted
    // Places are gathered from every athlete, so C appears although only Ben trained there.
    EXPECT_EQ(t.places, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(t.numsess, 2);
    EXPECT_EQ(t.numsessmonth, (std::vector<int>{1, 1, 0}));
    // The total row remains even when no type is ticked.
    const auto noneTicked = buildPenaltyTables(all, "Ana", {false, false, false, false});
    EXPECT_EQ(noneTicked.toshow.size(), 1u);
}

}  // namespace
}  // namespace gt::season
