/*
 * Picks the weeks around the selected one and makes a bar of each, coloured by its event.
 */
#include "planning/week/week_chart.h"

#include <algorithm>

namespace gt::planning {

std::vector<int> chartWeeks(int m, int weekCount) {
    const int first = std::clamp(m - 2, 0, std::max(0, weeksPerSeason - 5));
    // From m 50 the start is no longer held at 47, so the chart shrinks instead of sliding: m 49
    // gives 47..51, m 50 gives 48..51.
    const int start = m <= 1 ? 0 : (m >= 50 ? m - 2 : first);
    const int end = m <= 1 ? 4 : std::min(m + 2, weeksPerSeason - 1);
    std::vector<int> weeks;
    for (int i = start; i <= end; ++i)
        if (i >= 0 && i < weekCount) weeks.push_back(i);
    return weeks;
}

std::vector<WeekBar> weekChartBars(const yearsplannings_v6* season, int m) {
    std::vector<WeekBar> bars;
    if (!season) return bars;
    for (int i : chartWeeks(m, static_cast<int>(season->micros.size()))) {
        const microsplanning_v5& w = season->micros[static_cast<std::size_t>(i)];
        Rgba c = eventColour(w.event);
        // Comparing positions, not bar order, marks the selection wherever it stands.
        c.a = i == m ? 1.0 : 0.5;
        bars.push_back({static_cast<double>(i), w.percentaje, c});
    }
    return bars;
}

}  // namespace gt::planning
