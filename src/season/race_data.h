#pragma once
// The "Race data" page of the athlete season summary: the events table (furthest phase, gap to
// that phase's best run, position), the progression pie, the ranking history over all the
// athlete's seasons and the average section percentages of the races the phase boxes take.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "records/planning/planning_records.h"

namespace gt::season {

// Event, location, furthest phase, gap, position.
using RaceResultRow = std::array<QString, 5>;
std::vector<RaceResultRow> buildRaceResults(const racedataplanning_v3& races);
// The column of an identifier ("eventID" ... "posID"); none for another.
std::optional<int> raceResultColumn(const QString& identifier);
// Rounded to hundredths, halves away from zero: "0.13", "-0.13", "2.0".
QString gapText(double gap);

charts::PieChartSpec raceProgressionPie(const std::vector<RaceResultRow>& rows);

// "Points" on the left, "Ranking" on the right; entry k is labelled with its own season's year
// and release ("2023-3").
struct RankingHistory {
    charts::LineChartSpec spec;
    QStringList labels;  // of x = 1, 2, ...
};
RankingHistory rankingHistoryChart(const athletesplanning_v6& athlete);

// `phases`: H1, H2, SF, FL; `event`: the selected row's event, if any. None when the season
// has no percentages.
std::optional<charts::LineChartSpec> sectionPercentageChart(const racedataplanning_v3& races,
                                                            const std::array<bool, 4>& phases,
                                                            const std::optional<QString>& event);

}  // namespace gt::season
