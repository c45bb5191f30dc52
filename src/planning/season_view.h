#pragma once
// What the season planning screen shows of one season: the week labels, the cells of the five
// week tables, the load bars' colours, the heart-rate-variability line and the macro- and
// mesocycle label runs. Every lookup is guarded: a missing athlete, season, week or list entry
// shows as empty, never as an out-of-range read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

inline constexpr int weeksPerSeason = 52;

// Components on a 0..255 scale (fractions allowed), alpha 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Rgba&) const = default;
};

const athletesplanning_v6* athleteAt(const planningdatac_v6& planning, int athlete);
const yearsplannings_v6* seasonAt(const planningdatac_v6& planning, int athlete, int season);
const microsplanning_v5* weekAt(const yearsplannings_v6* season, int week);
microsplanning_v5* weekAt(planningdatac_v6& planning, int athlete, int season, int week);

// The label above week w: an event prefix ("WC2 ", "SR ", ...) and the week's place.
struct WeekLabel {
    std::string text;
    Rgba background{255, 255, 255, 1};
    bool whiteText = false;
};
// 52 labels; weeks the season lacks (or no season) get empty white labels.
std::vector<WeekLabel> weekLabels(const yearsplannings_v6* season, bool darkAppearance);

enum class WeekTable { Upper, Middle, TrainingScore, Test, Lower };
int rowCount(WeekTable table);

// One cell. `testTag` is row * 100 + week number for a test row holding documents (an "x"
// button), else 0.
struct WeekCell {
    std::string text;
    std::optional<Rgba> background;
    int testTag = 0;
};
// The cell of `table`, `row` for week index `week` (-1 for a column that is no week column).
// `planningHasAthletes` false gives the empty planning's cells ("0", no colour).
WeekCell weekCell(WeekTable table, int row, const yearsplannings_v6* season, int week,
                  bool planningHasAthletes);

// The week index of a column identifier "idenM1".."idenM52"; none for "extraID" and others.
std::optional<int> weekOfColumn(const std::string& identifier);
std::string weekColumnIdentifier(int week);

// Bar colours by event kind; a kind outside the eight gets a neutral grey.
Rgba eventColour(const std::string& event);

struct LoadBar {
    double x = 0;
    double height = 0;
    Rgba colour;
};
// The load chart: one bar per existing week at x = index, faded to 0.65 for health != 0.
std::vector<LoadBar> loadBars(const yearsplannings_v6& season);
// The combined chart's bars: x = week number, opaque event colours (health plays no part).
std::vector<LoadBar> combinedBars(const yearsplannings_v6& season);

struct LinePoint {
    double x = 0;
    double y = 0;
    bool operator==(const LinePoint&) const = default;
};
// rMSSD smoothed over three (mode 1) or five (mode 2) records, at day / 7 + 0.5 with day 1 the
// calendar day of the first record; any other mode or no records gives no line.
std::vector<LinePoint> hrvLine(const std::vector<variabilitydataplanning_v2>& variability, int mode);

// A run of consecutive weeks with the same macro- or mesocycle text and its label width.
struct CycleRun {
    std::string text;
    int firstWeek = 0;
    int weeks = 0;
    double width = 0;
};
enum class CycleField { Macrocycle, Mesocycle };
std::vector<CycleRun> cycleRuns(const yearsplannings_v6* season, CycleField field);

}  // namespace gt::planning
