#pragma once
// The numbers, texts and colours the team reports are made of, apart from their pages: rank
// badge colours, result counts, the categorization verdict, the chart granularity and the
// report years, which follow the season of the run rather than fixed years.
#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

namespace gt {

// Gold up to 3, green 4 to 6, blue 7 to 15, at opacity 0.75; none above 15 and none for 0 or
// less (no position is known).
std::optional<QColor> rankBadgeColour(std::int64_t value);

struct TeamResultCounts {
    int medals = 0;
    int championshipMedals = 0;  // medals at "EUROS" or "WCH"
    int top6 = 0;
    int top15 = 0;
    int internationalEvents = 0;  // races with a final position
};
// Counts over the first `seasonCount` seasons of the category, in stored order.
TeamResultCounts teamResultCounts(const mtCatsStruct& category, std::size_t seasonCount);

inline constexpr const char* categorizationLevels[] = {"Medalist", "Medal ready", "Final ready"};

struct CategorizationVerdict {
    QString verdict;             // "Categorization: Medalist *"
    std::vector<QString> notes;  // "* One result missing for Final ready"
};
CategorizationVerdict categorizationVerdict(const TeamResultCounts& counts);

// The athlete's entry for the category when the athlete is listed in the categorization report:
// not retired, at least two seasons, a final position in one of the first two.
const mtCatsStruct* categorizationEntry(const myTeamStruct& athlete, const std::string& category);

// "ICF Ranking: 12", or "ICF Ranking: -" without a season or a ranking.
QString icfRankingText(const mtCatsStruct& entry);

// The y axis step of a report chart from its largest value.
double automaticGranularity(double largestY);

// The years of a report run started in year R: the categorization of R; the results of the
// report season, R − 1 or, when the roster already holds R's season, R itself; charted seasons
// 2018 to the report season without 2020.
struct TeamReportYears {
    int runYear = 0;
    int lastSeason = 0;  // 0: R − 1
    // The report season of a run in `runYear` over `roster`: a season of the run year counts.
    static TeamReportYears forRoster(int runYear, const std::vector<myTeamStruct>& roster);
    int reportSeason() const { return lastSeason > 0 ? lastSeason : runYear - 1; }
    QString categorizationFile() const;
    QString fullResultsFile() const;
    QString teamPerformanceFile() const;
    QString athletePerformanceFile() const;
    std::vector<int> chartedYears() const;
};

// The seasons the full results cover, for its title: from the first season an active athlete
// holds to the report season ("2026" alone when they are the same year).
QString fullResultsSpan(const std::vector<myTeamStruct>& roster, int reportSeason);

}  // namespace gt
