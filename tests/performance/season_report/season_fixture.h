/*
 * Builds race inputs in memory and reads values back out of finished pages. seasonRace makes one
 * race, touchesIn supplies penalty records for it, and inputWith wraps years of such races into a
 * whole SeasonReportInput with a ticked row for their events. On the output side, textsOf and
 * allFinite walk a charted page's texts and chart specs, so that a test can check what would be
 * drawn.
 */
#pragma once
// Athletes, seasons and races for the season report tests, built directly as the performance
// screen files them.
#include <QString>
#include <cmath>
#include <variant>

#include "performance/season_report/season_report_input.h"
#include "reports/report_charts.h"

namespace gt::test {

inline performanceracesstatisticStruct seasonRace(const std::string& phase, std::vector<double> times = {},
                                                  std::vector<double> mintimes = {},
                                                  const std::string& event = "WC1",
                                                  const std::string& category = "MK1") {
    performanceracesstatisticStruct r;
    r.phase = phase;
    r.event = event;
    r.category = category;
    r.times = std::move(times);
    r.mintimes = std::move(mintimes);
    // Callers that leave mintimes out still get a minimum of 99.9 for sections 1 to 10.
    if (r.mintimes.empty()) r.mintimes.assign(10, 99.9);
    return r;
}

// One record per section; `touches` lists the sections (from 1) of each touch.
inline std::vector<pendata030> touchesIn(std::size_t sections, const std::vector<int>& touches) {
    std::vector<pendata030> records(sections);
    for (int s : touches) {
        // Section s sits at index s - 1, so the entries must lie in 1..sections: {1, 3, 3, 5} over
        // 5 sections puts two touches into records[2].
        pendata030& r = records[static_cast<std::size_t>(s - 1)];
        // The seven lists grow together, so one index reads the same touch in each of them.
        r.penkind.push_back(1);
        r.gatekind.push_back(1);
        r.polekind.push_back(1);
        r.penway.push_back(1);
        r.moment.push_back(1);
        r.direction.push_back(1);
        r.style.push_back(1);
    }
    return records;
}

inline season_reports::SeasonReportInput inputWith(std::vector<performanceyearStruct> years,
                                                   const std::string& season = "2024") {
    season_reports::SeasonReportInput in;
    in.athlete.athlete = "ATHLETE Anna";
    in.athlete.country = "FRA";
    in.athlete.years = std::move(years);
    in.reportSeason = season;
    in.raceYearTitle = "All";
    in.totalsplits = 3;
    for (const auto& y : in.athlete.years)
        for (const auto& r : y.races) {
            bool known = false;
            // One row per event and year, however many phases were raced: H1 and H2 of WC1 in 2024
            // share a row. A second ticked row would make careerTickedRaces count the race twice.
            for (const raceStruct& row : in.races) known |= row.event == r.event && row.year == y.year;
            if (!known) in.races.push_back({"Pau", r.event, y.year, true});
        }
    return in;
}

inline QStringList textsOf(const reports::ChartedPage& page) {
    QStringList out;
    for (const pdf::TextItem* t : page.page.texts()) out << t->text;
    return out;
}

// Every number a chart of the page would draw.
inline bool allFinite(const reports::ChartedPage& page) {
    for (const auto& placed : page.charts) {
        bool ok = true;
        std::visit(
            [&](const auto& spec) {
                using T = std::decay_t<decltype(spec)>;
                if constexpr (std::is_same_v<T, charts::LineChartSpec>) {
                    for (const auto& set : spec.dataSets)
                        for (const QPointF& p : set.points)
                            ok &= std::isfinite(p.x()) && std::isfinite(p.y());
                } else if constexpr (std::is_same_v<T, charts::BarChartSpec>) {
                    for (const auto& set : spec.dataSets)
                        for (const QPointF& p : set.bars) ok &= std::isfinite(p.x()) && std::isfinite(p.y());
                    // The axis maximum is optional, and a chart without one passes.
                    ok &= !spec.xAxis.maximum || std::isfinite(*spec.xAxis.maximum);
                } else {
                    // A spec that is neither a line nor a bar chart must have slices, or this
                    // branch does not compile.
                    for (const auto& slice : spec.slices) ok &= std::isfinite(slice.value);
                }
            },
            placed.spec);
        if (!ok) return false;
    }
    return true;
}

}  // namespace gt::test
