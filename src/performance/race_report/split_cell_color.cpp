#include "performance/race_report/split_cell_color.h"

#include "records/analysis/derived_values.h"
#include "reports/report_values.h"

namespace gt::race_reports {
namespace {

// The run's value in the column; false when the run has none there.
bool cellValue(const athletedata031& run, int column, int splits, double& value) {
    const sectiondata030& s = run.sectioninfo;
    if (column == 0) {
        value = s.realtime;  // the time the cell shows
        return true;
    }
    if (column == splits + 1) {
        value = s.sprinttime;
        return hasSprintTime(s);
    }
    const auto k = static_cast<std::size_t>(column - 1);
    if (k >= s.times.size()) return false;
    value = s.times[k];
    return true;
}

}  // namespace

QColor splitCellColor(int row, int column, const RunRows& runs, int splits) {
    const QColor white(255, 255, 255);
    if (row < 0 || column < 0 || column > splits + 1 || static_cast<std::size_t>(row) >= runs.size())
        return white;
    double best = 9999.0, worst = 0;
    for (const athletedata031* run : runs) {
        double t = 0;
        if (!cellValue(*run, column, splits, t) || t == 0) continue;
        if (t < best) best = t;
        if (t > worst) worst = t;
    }
    double v = 0;
    // No time (0) is no result: it gets no colour, not the -100 % of a time against the best.
    if (!cellValue(*runs[static_cast<std::size_t>(row)], column, splits, v) || v == 0) return white;
    const double p = (v / best - 1) * 100;
    const double w = (worst / best - 1) * 100;
    // The ramp keeps every component within 0 ... 255, however small the spread.
    return trafficLightColor(p, w);
}

}  // namespace gt::race_reports
