// What the season screen's charts show: the load bars in the colours of the weeks' events, the
// combined chart's bars, the heart-rate-variability line and the cycles' runs.
#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "planning/season_view.h"

namespace gt::planning {
namespace {

constexpr double secondsFrom1970To2001 = 978307200.0;

// Calendar day, in local time, of a date in seconds since 2001. The floor rounds towards the
// earlier millisecond on both sides of 1970, where a bare cast would round towards zero.
QDate localDay(double date2001) {
    return QDateTime::fromMSecsSinceEpoch(
               static_cast<qint64>(std::floor((date2001 + secondsFrom1970To2001) * 1000.0)))
        .date();
}

}  // namespace

// Names must match exactly, case included; an empty or unknown event gets the grey at the end.
Rgba eventColour(const std::string& event) {
    if (event == "Home" || event == "ICF Race") return {149, 213, 255, 1};
    if (event == "World Championship" || event == "Continental Championship") return {120, 120, 120, 1};
    if (event == "World Cup") return {253, 145, 145, 1};
    if (event == "Selection Race") return {255, 248, 178, 1};
    if (event == "Training Camp") return {158, 212, 161, 1};
    if (event == "Olympic Games") return {205, 63, 63, 1};
    return {200, 200, 200, 1};
}

std::vector<LoadBar> loadBars(const yearsplannings_v6& season) {
    std::vector<LoadBar> bars;
    // Weeks beyond weeksPerSeason get no bar here, while combinedBars draws every week it finds.
    const std::size_t n = std::min<std::size_t>(season.micros.size(), weeksPerSeason);
    for (std::size_t v = 0; v < n; ++v) {
        const microsplanning_v5& w = season.micros[v];
        Rgba c = eventColour(w.event);
        if (w.health != 0) c.a = 0.65;
        // The bar stands at the week's index from 0; combinedBars places its bars by the stored
        // week number instead.
        bars.push_back({static_cast<double>(v), w.percentaje, c});
    }
    return bars;
}

std::vector<LoadBar> combinedBars(const yearsplannings_v6& season) {
    std::vector<LoadBar> bars;
    for (const microsplanning_v5& w : season.micros) {
        // The colour comes from the week at index number - 1; a number outside the season
        // falls back to the week's own event.
        const microsplanning_v5* byNumber = weekAt(&season, static_cast<int>(w.number - 1));
        bars.push_back(
            {static_cast<double>(w.number), w.percentaje, eventColour(byNumber ? byNumber->event : w.event)});
    }
    return bars;
}

// Smooths rMSSD with a centred mean over neighbouring records: up to three in mode 1, up to five
// in mode 2. Neighbours are taken by place in the list, so days without a record don't widen or
// weaken the mean. Another mode gives an empty line.
std::vector<LinePoint> hrvLine(const std::vector<variabilitydataplanning_v2>& variability, int mode) {
    std::vector<LinePoint> line;
    if (variability.empty() || (mode != 1 && mode != 2)) return line;
    const std::size_t count = variability.size();
    const QDate first = localDay(variability.front().date);
    const auto r = [&](std::size_t k) { return variability[k].rMSSD; };
    line.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        // Days count from the first record, which is day 1, not from the season's start.
        const double day = static_cast<double>(first.daysTo(localDay(variability[k].date)) + 1);
        double y = 0;
        if (mode == 1) {
            // Tested before the last-record case, so a lone record never reaches for a neighbour
            // at k - 1.
            if (k == 0)
                y = r(0);
            else if (k == count - 1)
                y = (r(k - 1) + r(k)) / 2.0;
            else
                y = (r(k - 1) + r(k) + r(k + 1)) / 3.0;
        } else {
            // The window shrinks near the ends to stay inside the list: of six records, the first
            // and last keep their own value, the second and fifth average three, and the middle
            // two average five.
            if (k == 0 || k == count - 1)
                y = r(k);
            else if (k == 1 || k == count - 2)
                y = (r(k - 1) + r(k) + r(k + 1)) / 3.0;
            else
                y = (r(k - 2) + r(k - 1) + r(k) + r(k + 1) + r(k + 2)) / 5.0;
        }
        // In weeks plus a half: day 1 lands at about 0.64 and day 8 at about 1.64.
        line.push_back({day / 7.0 + 0.5, y});
    }
    return line;
}

std::vector<CycleRun> cycleRuns(const yearsplannings_v6* season, CycleField field) {
    std::vector<CycleRun> runs;
    for (int w = 0; w < weeksPerSeason; ++w) {
        const microsplanning_v5* week = weekAt(season, w);
        if (!week) break;
        const std::string& text = field == CycleField::Macrocycle ? week->macrocycle : week->mesocycle;
        // Only neighbouring weeks join, so a text that returns after another one starts a new run.
        // Weeks with empty text form runs too.
        if (!runs.empty() && runs.back().text == text) {
            ++runs.back().weeks;
            runs.back().width += 26;
        } else {
            // Each run after the first starts 4 narrower: runs of 3 and 2 weeks are 26 + 26 + 26 =
            // 78 and 22 + 26 = 48 wide.
            runs.push_back({text, w, 1, runs.empty() ? 26.0 : 22.0});
        }
    }
    return runs;
}

}  // namespace gt::planning
