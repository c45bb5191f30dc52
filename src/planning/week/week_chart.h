#pragma once
// The week load chart beside the canvas: the selected week and up to two weeks either side.
#include <vector>

#include "planning/season_view.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

// Positions shown for the selected week m: 0..4 for m 0 and 1, m-2..m+2 up to m 49, then
// what is left of the season (four bars for m 50, three for 51). Only weeks the season has.
std::vector<int> chartWeeks(int selected, int weekCount = weeksPerSeason);

struct WeekBar {
    double x = 0;
    double load = 0;
    Rgba colour;  // the event's colour, opaque for the selected week, 0.5 for the others
    bool operator==(const WeekBar&) const = default;
};
// One bar per shown week, each with its own colour (events outside the chart's seven: the
// season chart's Olympic red, else grey). No season: no bars.
std::vector<WeekBar> weekChartBars(const yearsplannings_v6* season, int selected);

}  // namespace gt::planning
