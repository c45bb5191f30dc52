#pragma once
// The ICF ranking section: the selected athlete's points and positions over the ranking
// releases the program carries. A point's x is its match ordinal (a release that does not list
// the athlete leaves no gap); each point keeps the release it comes from, for its label.
#include <string>
#include <vector>

#include "records/rankings/ranking_records.h"

namespace gt {

struct RankingPoint {
    double x = 0;         // 1 for the first matching row, 2 for the next, ...
    double y = 0;         // points or position
    std::string release;  // "2025-1": the release's year and number
};

struct RankingHistory {
    std::vector<RankingPoint> points;
    std::vector<RankingPoint> positions;
    float latestPosition = 0;  // of the last release listing the athlete; 0 when none does
    float latestPoints = 0;
    double xMaximum = 0;  // entries + 0.5; 0 without an athlete
};

// kind: "" counts every release (an athlete of one category); "K1"/"C1" only releases whose
// category holds it. No athlete (nullptr): empty charts.
RankingHistory rankingHistory(const std::string* athlete, const std::vector<allRankingsDataCodable>& history,
                              const std::string& kind);

std::string releaseLabel(std::int64_t year, std::int64_t release);                  // "2025-1"
std::string latestReleaseText(const std::vector<allRankingsDataCodable>& history);  // "-" when none
std::string currentRankingText(float position);                                     // "Current ranking: 12"
std::string currentPointsText(float points);                                        // "Current points: 412.5"
// The selection labels under the charts.
std::string releaseSelectionText(const RankingPoint& p);   // "Release: 2025-1"
std::string positionSelectionText(const RankingPoint& p);  // "Position: 12"
std::string pointsSelectionText(const RankingPoint& p);    // "Points: 850.0"
// A single-precision value in its shortest exact form with at least one fraction digit.
std::string shortestFloatText(float value);

}  // namespace gt
