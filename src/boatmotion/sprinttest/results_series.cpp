/*
 * Picks the x and y values of one results chart from a computed sprint, pairing speed, distance
 * and sample by index.
 */
#include "boatmotion/sprinttest/results_series.h"

#include <optional>

namespace gt::boatmotion {

ResultsSeries resultsSeries(const athlsprinttestcodable& a, int kind) {
    ResultsSeries s;
    s.label = kind == 2   ? QStringLiteral("distance")
              : kind == 3 ? QStringLiteral("Speed vs dis")
                          : QStringLiteral("Speed");
    if (kind < 1 || kind > 3) return s;
    // Optional rather than 0, so that any date can serve as the origin.
    std::optional<double> origin;
    for (std::size_t i = 0; i < a.speed.size() && i < a.bmAll.size(); ++i) {
        if (a.speed[i] == 0) continue;
        if (!origin) origin = a.bmAll[i].date;
        const double seconds = a.bmAll[i].date - *origin;
        // A distance list shorter than the speeds counts as 0 from its end on.
        const double distance = i < a.distance.size() ? a.distance[i] : 0.0;
        s.x.push_back(kind == 3 ? distance : seconds);
        s.y.push_back(kind == 2 ? distance : a.speed[i]);
    }
    return s;
}

}  // namespace gt::boatmotion
