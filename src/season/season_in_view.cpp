/*
 * Looks up the athlete and season to show by index, and supplies the title, pie and percentage
 * helpers for the summary's charts.
 */
#include "season/season_in_view.h"

#include <limits>

#include "core/log.h"

namespace gt::season {

const athletesplanning_v6* athlete_in_view(const planningdatac_v6& planning, int athlete) {
    if (athlete < 0 || std::size_t(athlete) >= planning.athletes.size()) return nullptr;
    return &planning.athletes[std::size_t(athlete)];
}

// The returned pointer refers into `planning`, so it must not be used after the planning's lists
// change or are destroyed.
const yearsplannings_v6* season_in_view(const planningdatac_v6& planning, int athlete, int year) {
    const athletesplanning_v6* a = athlete_in_view(planning, athlete);
    if (!a || year < 0 || std::size_t(year) >= a->year.size()) return nullptr;
    return &a->year[std::size_t(year)];
}

charts::CentreText seasonSummaryTitle() {
    const QString text = QStringLiteral("Season summary\nby Gate Tracer");
    log(QString::number(text.size()));
    return charts::analysisCentreText(text, 15, 13, 6, 10);
}

charts::PieChartSpec summaryPie(std::vector<charts::PieSlice> slices) {
    charts::PieChartSpec spec;
    spec.slices = std::move(slices);
    spec.centreText = seasonSummaryTitle();
    return spec;
}

// 3 of 12 gives 25. A zero total gives NaN, which callers must test for before drawing.
double share(double part, double total) {
    return total != 0 ? part * 100.0 / total : std::numeric_limits<double>::quiet_NaN();
}

}  // namespace gt::season
