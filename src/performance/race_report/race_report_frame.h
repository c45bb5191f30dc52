#pragma once
// The race report of one athlete at one event of one season: a title page, the race overview,
// a page per race of the event (its phase analysis) and the upstream analysis. What the pages
// share is worked out once from the request: the event's races in the category, the last of
// them, the place and the title with the age group.
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "performance/performance_records.h"
#include "reports/report_charts.h"

namespace gt::race_reports {

using reports::ChartedPage;
using RaceList = std::vector<const performanceracesstatisticStruct*>;

// What the export panel hands over.
struct RaceReportRequest {
    performanceStruct athlete;
    std::int64_t season = 0;  // the chosen season's year
    std::string eventTitle;   // the chosen event
    std::string category;     // selectedCategory ("All" takes no race)
    bool anonymous = false;
    std::string raceYearTitle;     // the screen's race-year title ("All" or a year)
    std::int64_t totalsplits = 1;  // the screen's largest split count
};

struct RaceReportContext {
    const RaceReportRequest* request = nullptr;
    const performanceyearStruct* season = nullptr;
    RaceList reportRaces;  // the season's races of the event in the category, oldest first
    const performanceracesstatisticStruct* lastMatch = nullptr;
    std::string reportLocation;
    std::string eventTitleWithAgeGroup;  // " U23" or " Junior" from the last race's category
    bool isMK1Category = false;
    bool isEurosEvent = false;  // on the bare title
};

// None when the season or the event in the category has no race: there is nothing to report.
std::optional<RaceReportContext> raceReportContext(const RaceReportRequest& request);

// The report's sections, in order; "Penalties" and "xTimes" have no page.
inline const char* const raceReportSectionNames[5] = {"Overview", "Phase Analysis", "Penalties",
                                                      "Upstream Analysis", "xTimes"};

// Every page of the report; none when there is nothing to report.
std::vector<ChartedPage> raceReportPages(const RaceReportRequest& request);

// A section page with its title at (97.5, 780, 400, 35) in "Copperplate" 40, dark gold.
ChartedPage raceSectionPage(const QString& title);
// The caption over a chart: (x, y + height - 5, width, 35), "Copperplate" 22, dark gold.
void chartTitleLabel(ChartedPage& page, const pdf::PageRect& chart, const QString& text);

// "st", "nd", "rd", "th" as English ordinals take them (21st, 112th); none from 0 down.
QString ordinalSuffix(std::int64_t n);
// The split count of a race's own file, kept to 0 ... 10.
int raceSections(const performanceracesstatisticStruct& race);

}  // namespace gt::race_reports
