/*
 * Builds lists of run times and picks cell colours from them. trainingColumns fills both sets of
 * lists and works out their bands once. trainingCellColour then takes a 1-based column and a data
 * type, finds the matching bands and asks bandColor. The race, deviation and micro-split colours
 * need no such preparation and go straight to trafficLightColor.
 */
#include "analyzer/tables/colour_scales.h"

#include <algorithm>

#include "records/analysis/derived_values.h"
#include "reports/report_values.h"

namespace gt::analyzer {

QColor raceScaleColour(double c, double m) {
    if (c == -1) return {};
    return trafficLightColor(c, m);
}

QColor fastestTitleColour() {
    return QColor(137, 0, 255);
}

QColor deviationColour(double d) {
    return trafficLightColor(d, 5);
}

QColor microSplitColor(double v, double m) {
    return trafficLightColor(v, m);
}

namespace {
double at(const std::vector<double>& v, std::size_t k) {
    return k < v.size() ? v[k] : 0.0;
}
std::int64_t at(const std::vector<std::int64_t>& v, std::size_t k) {
    return k < v.size() ? v[k] : 0;
}
}  // namespace

// Lists 0 to 9, 11 and 12 get one entry per run, with 0.0 for a section that has no time. List 10
// skips incomplete runs, so its positions do not line up with `runs`.
std::array<std::vector<double>, 13> sectionTimeColumns(const std::vector<analyzerdata>& runs,
                                                       std::int64_t totalsplits, bool penaltiesIncluded) {
    std::array<std::vector<double>, 13> lists;
    for (auto& l : lists) l.reserve(runs.size());
    for (const analyzerdata& run : runs) {
        const sectionmaindata& s = run.sectioninfo;
        for (std::size_t k = 0; k < 10; ++k)
            lists[k].push_back(at(s.times, k) + (penaltiesIncluded ? double(at(s.pens, k)) : 0.0));
        bool complete = true;
        // The count may exceed the ten listed sections. A section past the end of `times` reads as
        // 0, so it makes the run incomplete.
        for (std::int64_t k = 0; k < totalsplits; ++k)
            complete = complete && at(s.times, std::size_t(k)) != 0;
        if (complete) lists[10].push_back(s.totaltime + (penaltiesIncluded ? double(s.totalpen) : 0.0));
        lists[11].push_back(hasSprintTime(s) ? s.sprinttime : 0.0);
        lists[12].push_back(s.realtime);
    }
    return lists;
}

std::array<std::vector<double>, 10> accumulatedTimeColumns(const std::vector<analyzerdata>& runs) {
    std::array<std::vector<double>, 10> lists;
    for (const analyzerdata& run : runs) {
        double sum = 0;
        // Penalties are left out here, and an untimed section repeats the sum so far: 10, 0, 12
        // gives 10, 10, 22.
        for (std::size_t k = 0; k < 10; ++k) {
            sum += at(run.sectioninfo.times, k);
            lists[k].push_back(sum);
        }
    }
    return lists;
}

TrainingColumns trainingColumns(const std::vector<analyzerdata>& runs, std::int64_t totalsplits,
                                bool penaltiesIncluded) {
    TrainingColumns t{
        sectionTimeColumns(runs, totalsplits, penaltiesIncluded), accumulatedTimeColumns(runs), {}, {}, {}};
    for (std::size_t k = 0; k < t.sections.size(); ++k) {
        t.sectionBands[k] = valueBands(t.sections[k]);
        t.sectionHeldZero[k] =
            std::find(t.sections[k].begin(), t.sections[k].end(), 0.0) != t.sections[k].end();
    }
    for (std::size_t k = 0; k < t.accumulated.size(); ++k)
        t.accumulatedBands[k] = valueBands(t.accumulated[k]);
    return t;
}

QColor trainingCellColour(const TrainingColumns& columns, double v, int column, int datatype,
                          std::int64_t totalsplits) {
    if (v == 0 || column < 1 || column > 13) return {};
    const auto k = std::size_t(column - 1);
    // There are ten accumulated lists, so columns 11 to 13 must stop here before k indexes them.
    if (datatype == 2 && column > 10) return {};
    const ValueBands& bands = datatype == 2 ? columns.accumulatedBands[k] : columns.sectionBands[k];
    const QColor c = bandColor(bands, v);
    // This overrides the band colour of the total column when a run of more than ten sections has
    // a zero among its totals.
    if (column == 11 && totalsplits > 10 && datatype != 2 && columns.sectionHeldZero[k])
        return QColor(255, 255, 255);
    return c.alpha() == 0 ? QColor() : c;
}

}  // namespace gt::analyzer
