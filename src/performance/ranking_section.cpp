/*
 * Walks the releases once to collect the athlete's entries, and formats the section's labels from
 * them. The two series grow together, so one index addresses the same entry in both. The history
 * has to run from oldest to newest, because the latest values are simply those of the last match
 * and the latest release is the last element.
 */
#include "performance/ranking_section.h"

#include <charconv>
#include <cmath>

namespace gt {

RankingHistory rankingHistory(const std::string* athlete, const std::vector<allRankingsDataCodable>& history,
                              const std::string& kind) {
    RankingHistory h;
    if (!athlete) return h;
    double ordinal = 0;
    for (const allRankingsDataCodable& release : history) {
        if (!kind.empty() && release.category.find(kind) == std::string::npos) continue;
        for (const allRankingsCodable& row : release.ranking) {
            // The name must match exactly. The search goes on after a match, so a release listing
            // the name twice yields two points with the same label.
            if (row.name != *athlete) continue;
            ordinal += 1;
            const std::string label = releaseLabel(release.year, release.release);
            h.points.push_back({ordinal, row.points, label});
            h.positions.push_back({ordinal, static_cast<double>(row.pos), label});
            h.latestPosition = static_cast<float>(row.pos);
            h.latestPoints = row.points;
        }
    }
    // Leaves half a step of room after the last point: three entries end at 3.5. With an athlete
    // but no match it is 0.5.
    h.xMaximum = static_cast<double>(h.points.size()) + 0.5;
    return h;
}

std::string releaseLabel(std::int64_t year, std::int64_t release) {
    return std::to_string(year) + "-" + std::to_string(release);
}

std::string latestReleaseText(const std::vector<allRankingsDataCodable>& history) {
    if (history.empty()) return "Latest release: -";
    return "Latest release: " + releaseLabel(history.back().year, history.back().release);
}

std::string currentRankingText(float position) {
    return "Current ranking: " + std::to_string(static_cast<long long>(std::trunc(position)));
}

std::string shortestFloatText(float value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, ec == std::errc() ? end : buf);
    // to_chars writes a whole number such as 850 without a point, so ".0" is added. 412.5 and
    // exponent forms stay as they are, and the finite test keeps the suffix off infinities and
    // NaN.
    if (std::isfinite(value) && text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

std::string currentPointsText(float points) {
    return "Current points: " + shortestFloatText(points);
}

std::string releaseSelectionText(const RankingPoint& p) {
    return "Release: " + p.release;
}
std::string positionSelectionText(const RankingPoint& p) {
    return "Position: " + std::to_string(static_cast<long long>(std::trunc(p.y)));
}
std::string pointsSelectionText(const RankingPoint& p) {
    // The stored y is a double; going back to single precision keeps the digits of the widening
    // out of the label, so 412.1 reads as 412.1.
    return "Points: " + shortestFloatText(static_cast<float>(p.y));
}

}  // namespace gt
