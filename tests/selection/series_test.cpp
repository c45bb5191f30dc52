/*
 * Builds small series in memory and checks the age-group filter, the adding and removing of races,
 * and the CSV text and files made from them. The series come from newSeries, directly or through
 * seriesWithRaces, and each athlete is added with one result row per race present at that moment.
 * The tests then rely on addRace and removeRace to keep those rows matched to the race list by
 * index. The file test writes into a temporary folder.
 */
#include <gtest/gtest.h>

#include "log_capture.h"
#include "selection/selection_csv.h"
#include "selection/series_edits.h"
#include "series_fixture.h"
#include "temp_dir.h"

namespace gt::selection {
namespace {

using test::addAthlete;
using test::names;
using test::seriesWithRaces;

TEST(SelectionSeries, AgeGroupsAndTheGroupFilter) {
    auto s = seriesWithRaces({"A"});
    // Each athlete is named after the birth year, so the expected lists below read as years and
    // also show that filtering keeps the original order.
    for (std::int64_t year : {2000, 2003, 2008, 1990, 2001, 2009, 2005})
        addAthlete(s, 0, std::to_string(year), year);
    EXPECT_EQ(names(applyGroupFilter(s, 0).categories[0]), names(s.categories[0]));
    // The filter is cumulative: 2001 (23 in 2024) stays and 2000 (24) drops out, while the juniors
    // of 2008 and 2009 pass too, although ageGroupsForYear gives juniors no U23 label.
    EXPECT_EQ(names(applyGroupFilter(s, 1).categories[0]),
              (std::vector<std::string>{"2003", "2008", "2001", "2009", "2005"}));
    EXPECT_EQ(names(applyGroupFilter(s, 2).categories[0]), (std::vector<std::string>{"2008", "2009"}));

    const std::vector<std::pair<std::int64_t, std::vector<std::string>>> groups{{2003, {"Senior", "U23"}},
                                                                                {2007, {"Senior", "Junior"}},
                                                                                {1990, {"Senior"}},
                                                                                {2009, {"Senior", "Junior"}}};
    for (const auto& [year, expected] : groups) EXPECT_EQ(ageGroupsForYear(year), expected) << year;
}

TEST(SelectionSeries, RacesKeepEveryAthletesResultsInStep) {
    auto s = newSeries(2024);
    EXPECT_EQ(s.categories.size(), 4u);
    addRace(s.races, s.categories, "A");
    // This reference holds only while category 0 gains no further athlete, since another
    // emplace_back could move the element.
    auto& a = addAthlete(s, 0, "X");
    addRace(s.races, s.categories, "B");
    addRace(s.races, s.categories, "C");
    EXPECT_EQ(s.races[1].bestTimes, std::vector<double>(4, 999.0));
    ASSERT_EQ(a.racedata.size(), 3u);
    // Only A and C are marked, so removing the wrong row would show up in the positions checked at
    // the end.
    a.racedata[0].pos = 1;
    a.racedata[2].pos = 3;
    EXPECT_EQ(addAthlete(s, 1, "Y").racedata.size(), 3u);
    removeRace(s.races, s.categories, 1);
    // Index 7 is past the end and must change nothing, leaving the two races A and C.
    removeRace(s.races, s.categories, 7);
    ASSERT_EQ(s.races.size(), 2u);
    EXPECT_EQ(s.races[1].location, "C");
    const auto& x = s.categories[0].athletes[0];
    ASSERT_EQ(x.racedata.size(), 2u);
    EXPECT_EQ(x.racedata[0].pos, 1);
    EXPECT_EQ(x.racedata[1].pos, 3);
}

TEST(SelectionCsv, TextOfACategory) {
    auto s = seriesWithRaces({"Tacen", "Bratislava"});
    auto& a = addAthlete(s, 0, "NOVAK Jan", 1990, "KK Lj");
    a.result = 12.5;
    a.racedata[0].resultPer = 100.0;
    // A very small percentage comes out in exponent form, 1e-05, while 100 keeps one decimal.
    a.racedata[1].resultPer = 0.00001;
    EXPECT_EQ(selectionCsvText(s.categories[0], s.races),
              "P;SURNAME Name;Club;Total;Tacen;Bratislava;\n1;NOVAK Jan;KK Lj;12.5;100.0;1e-05;\n");
    EXPECT_EQ(selectionCsvText(s.categories[1], s.races), "P;SURNAME Name;Club;Total;Tacen;Bratislava;\n");
}

class SelectionCsvFiles : public test::TempDirTest {};

TEST_F(SelectionCsvFiles, OneFilePerCategoryInsideTheFolder) {
    auto s = seriesWithRaces({"A", "B"});
    // Separators and dots in a category name must not lead the file out of the folder.
    s.categories[1].cat = "A/../B";
    auto outcome = writeSelectionCsvFiles(s, dir());
    EXPECT_TRUE(outcome.failures.empty());
    ASSERT_EQ(outcome.written.size(), 4u);
    for (const auto& f : outcome.written) EXPECT_EQ(f.parent_path(), dir());
    EXPECT_TRUE(std::filesystem::exists(file("selection_results_MK1.csv")));
    EXPECT_EQ(outcome.written[1].filename().string().find('/'), std::string::npos);

    // The capture has to exist before the failing write, or the message would be missed.
    test::LogCapture log;
    auto failed = writeSelectionCsvFiles(s, dir() / "missing");
    EXPECT_EQ(failed.failures.size(), 4u);
    EXPECT_TRUE(log.contains("Failed to create file"));
}

}  // namespace
}  // namespace gt::selection
