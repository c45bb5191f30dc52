#pragma once
// The season percentages: every athlete line of every race file becomes a run whose section
// percentages are measured against the fastest time of that section in the same file, gathered
// per athlete; the races table (one check box per race) and the per-section averages of the
// runs the phase boxes and race boxes select.
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "season/legacy_files.h"

namespace gt::season {

struct percentageracedata {
    std::string athlete;
    std::vector<double> date;
    std::vector<std::string> locationplace, event, phase, cat;
    std::vector<std::int64_t> pos;
    std::array<std::vector<double>, 10> s;  // s1 ... s10; NaN where the athlete has no time
};

// Best time of a section: the smallest non-zero time (1.0 when none); a zero time has no
// percentage.
double sectionBest(const std::vector<double>& times);
void addPercentageRuns(std::vector<percentageracedata>& alldata, const GkwRace& race);

// The races table of the athlete in view.
struct RacesTable {
    std::string nametoshow;
    std::vector<std::string> eventstotable;
    std::vector<std::string> placestotable;  // beside the events: a race is its event at its place
    std::vector<std::int64_t> postotable;
    std::vector<bool> checked;
};

// `phases`: H1, H2, SF, FL. Rebuilds the table when the athlete changes; returns `toplot`, one
// average per section up to `totalsplits` (NaN where no selected run has a time there).
std::vector<double> prepareplot(const std::vector<percentageracedata>& alldata, const std::string& athlete,
                                const std::array<bool, 4>& phases, int totalsplits, RacesTable& table);

// The one line, labelled with the athlete's name.
charts::LineChartSpec percentageChart(const std::vector<double>& toplot, const QString& name, bool legend);

}  // namespace gt::season
