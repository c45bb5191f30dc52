/*
 * Collects runs per athlete as percentages behind the fastest section time, then averages the
 * selected runs for a line chart. addPercentageRuns is called once per race and extends `alldata`;
 * prepareplot reads that data together with the caller's RacesTable, whose check boxes persist
 * between calls. percentageChart draws the averages it returns. NaN stands for a missing time
 * throughout and is skipped when averaging and drawing.
 */
#include "season/season_percentages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gt::season {

// Zero means no time in the input and nothing found yet in `best`: {0, 95.2, 93.1} gives 93.1. The
// fallback of 1.0 keeps the result usable as a divisor.
double sectionBest(const std::vector<double>& times) {
    double best = 0;
    for (double t : times)
        if (t != 0.0 && (best == 0.0 || t < best)) best = t;
    return best == 0.0 ? 1.0 : best;
}

void addPercentageRuns(std::vector<percentageracedata>& alldata, const GkwRace& race) {
    std::array<double, 10> best{};
    for (std::size_t k = 0; k < 10; ++k) best[k] = sectionBest(race.sectionTimes[k]);
    for (std::size_t i = 0; i < race.athletes.size(); ++i) {
        // Pushes one entry to each list, so index i means the same run in all of them. Positions,
        // when present, and the section times must hold an entry for each athlete, as they are
        // indexed unchecked.
        auto addTo = [&](percentageracedata& row) {
            row.date.push_back(race.date);
            row.locationplace.push_back(race.place);
            row.event.push_back(race.event);
            row.phase.push_back(race.phase);
            row.cat.push_back(race.category);
            row.pos.push_back(race.positions ? (*race.positions)[i] : 0);
            for (std::size_t k = 0; k < 10; ++k) {
                const double t = race.sectionTimes[k][i];
                // A time of 104.5 against a best of 95 gives 10 per cent; the fastest run gives 0.
                row.s[k].push_back(t == 0.0 ? std::numeric_limits<double>::quiet_NaN()
                                            : (t / best[k] - 1.0) * 100.0);
            }
        };
        bool found = false;
        for (percentageracedata& row : alldata)
            if (row.athlete == race.athletes[i]) addTo(row), found = true;
        // The new row is added after the loop over `alldata`, since push_back can move the
        // elements. A name listed twice in a race finds this row the second time and gets two
        // runs.
        if (!found) {
            alldata.push_back(percentageracedata{race.athletes[i], {}, {}, {}, {}, {}, {}, {}});
            addTo(alldata.back());
        }
    }
}

namespace {
const std::string& placeOf(const percentageracedata& row, std::size_t i) {
    // Static, so the returned reference remains valid after the call.
    static const std::string none;
    return i < row.locationplace.size() ? row.locationplace[i] : none;
}
// The table's row of run i's race (its event at its place); the row count when it has none.
std::size_t raceIn(const RacesTable& table, const percentageracedata& row, std::size_t i) {
    for (std::size_t j = 0; j < table.eventstotable.size(); ++j)
        if (table.eventstotable[j] == row.event[i] && table.placestotable[j] == placeOf(row, i)) return j;
    return table.eventstotable.size();
}
}  // namespace

std::vector<double> prepareplot(const std::vector<percentageracedata>& alldata, const std::string& athlete,
                                const std::array<bool, 4>& phases, int totalsplits, RacesTable& table) {
    static const char* phaseNames[] = {"H1", "H2", "SF", "FL"};
    std::array<double, 10> sums{};
    std::array<int, 10> counts{};
    for (const percentageracedata& row : alldata) {
        if (row.athlete != athlete) continue;
        const std::size_t runs = row.s[0].size();
        // The table is rebuilt only when another athlete is chosen, so ticks set by the user
        // survive repeated calls. An athlete without a row leaves the previous table untouched.
        if (table.nametoshow != row.athlete) {
            table.eventstotable.clear();
            table.placestotable.clear();
            table.postotable.clear();
            table.checked.clear();
            for (std::size_t i = 0; i < runs; ++i) {
                const auto at = raceIn(table, row, i);
                if (at == table.eventstotable.size()) {
                    table.eventstotable.push_back(row.event[i]);
                    table.placestotable.push_back(placeOf(row, i));
                    table.postotable.push_back(row.pos[i]);
                    table.checked.push_back(true);
                    continue;
                }
                const std::size_t j = at;
                // Later runs of a race update its position. An H2 run is stored with an offset, so
                // position 4 becomes 24, or 34 in K1M. Other phases store the plain position,
                // unless the run just before in the athlete's lists was an FL, in which case the
                // stored value stays. The first run of a race is stored without an offset.
                if (row.phase[i] == "H2")
                    table.postotable[j] = row.pos[i] + (row.cat[i] == "K1M" ? 30 : 20);
                else if (!(i > 0 && row.phase[i - 1] == "FL"))
                    table.postotable[j] = row.pos[i];
            }
        }
        table.nametoshow = row.athlete;
        for (std::size_t i = 0; i < runs; ++i) {
            bool phaseOn = false;
            // A run whose phase is none of the four names is left out whatever the boxes say.
            for (int b = 0; b < 4; ++b) phaseOn = phaseOn || (phases[b] && row.phase[i] == phaseNames[b]);
            if (!phaseOn) continue;
            const std::size_t at = raceIn(table, row, i);
            // A race a later import brought has no box yet: it is left out until the athlete is chosen again.
            if (at == table.eventstotable.size() || !table.checked[at]) continue;
            for (std::size_t k = 0; k < 10; ++k) {
                const double v = row.s[k][i];
                // One NaN would turn the whole sum into NaN, so each section has its own count: 2,
                // 4 and NaN average to 3.
                if (std::isnan(v)) continue;
                sums[k] += v;
                ++counts[k];
            }
        }
    }
    std::vector<double> toplot;
    for (int k = 0; k < std::min(totalsplits, 10); ++k)
        toplot.push_back(counts[k] > 0 ? sums[k] / counts[k] : std::numeric_limits<double>::quiet_NaN());
    return toplot;
}

charts::LineChartSpec percentageChart(const std::vector<double>& toplot, const QString& name, bool legend) {
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    // Skipped sections do not shift the rest, because x is the section number: {2, NaN, 3} gives
    // the points (1, 2) and (3, 3).
    for (std::size_t k = 0; k < toplot.size(); ++k)
        if (std::isfinite(toplot[k])) set.points.append({double(k + 1), toplot[k]});
    set.label = name;
    set.color = QColor(0, 0, 255);
    set.width = 2.5;
    set.horizontalBezier = true;
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    spec.leftAxis.minimum = 0;
    spec.rightAxis.minimum = 0;
    spec.rightAxis.enabled = false;
    spec.legend = legend;
    return spec;
}

}  // namespace gt::season
