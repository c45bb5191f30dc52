#pragma once
// What a season review or a career summary reads of the performance screen, taken once when
// the export starts: the athlete, the analysed category, the chosen season and race year, the
// race list with its ticks, the section count and the panel's check boxes. The pages read only
// this, so they build the same without a screen (tests, the benchmark).
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

#include "performance/performance_records.h"
#include "records/rankings/ranking_records.h"

namespace gt::season_reports {

enum class ReportKind { seasonReview, careerSummary };

struct SeasonReportInput {
    performanceStruct athlete;           // the selected athlete
    bool athleteSelected = true;         // false: the title page names nobody
    std::string reportCategory = "All";  // selectedCategory, taken once
    std::string reportSeason;            // the panel's season title; "" when none is chosen
    std::string raceYearTitle;           // the screen's race-year title ("All" or a year); "" when none
    std::vector<raceStruct> races;       // the race list with its ticks
    std::int64_t totalsplits = 1;
    bool categoryControlShown = false;  // the kind control (K1 / C1 / all)
    int categorySegment = 0;
    bool anonymous = false;
    bool midSeason = false;
    QStringList includedToReport;  // the section titles, in order
    std::vector<allRankingsDataCodable> rankingHistory;
};

// A race passes when its category holds the report category ("All": every race).
bool containsRule(const std::string& raceCategory, const std::string& reportCategory);
// A race passes when its category is the report category exactly ("All", or the empty
// category of an athlete no ranking row names: every race).
bool equalityRule(const std::string& raceCategory, const std::string& reportCategory);
enum class CategoryRule { contains, equality };
bool passes(CategoryRule rule, const std::string& raceCategory, const std::string& reportCategory);

// The season's year written in decimal equals the chosen season (never for "").
bool isReportSeason(const SeasonReportInput& input, const performanceyearStruct& season);
// A season of the career summary: race year "All", or that year.
bool isCareerSeason(const SeasonReportInput& input, const performanceyearStruct& season);

using RaceList = std::vector<const performanceracesstatisticStruct*>;

// The season review's races in season order: those of the chosen season and those of every
// other season, each passing the rule.
struct SeasonRaces {
    RaceList season;
    RaceList other;
};
SeasonRaces seasonRaces(const SeasonReportInput& input, CategoryRule rule);

// The career seasons' races passing the rule, in season order.
RaceList careerRaces(const SeasonReportInput& input, CategoryRule rule);
// The same, each race once per ticked race row naming its event (none: the race is left out).
RaceList careerTickedRaces(const SeasonReportInput& input, CategoryRule rule);

// The sections the per-section pages show: totalsplits kept to 0 ... 10.
int reportSections(const SeasonReportInput& input);

// Chart index of a phase: 1 "H1", 2 "H2", 3 "SF", 4 "FL", 0 any other (the overall chart only).
int phaseChart(const std::string& phase);

// Section `section` (from 1) of the run in percent above the race's fastest time there; false
// when the run has no time in it (0 or missing) or the race no fastest time.
bool sectionLoss(const performanceracesstatisticStruct& race, int section, double& loss);

}  // namespace gt::season_reports
