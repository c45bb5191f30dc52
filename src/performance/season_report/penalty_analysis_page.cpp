/*
 * Turns touches into a percentage per section and charts them for all phases together and for
 * single phases, the current season against the other one. The data flows from addTouches through
 * penaltyDistribution to distributionPoints, and careerPenaltyData uses the same three steps. Rows
 * must be sized with touchSections first, because addTouches never grows them.
 */
#include "performance/season_report/penalty_analysis_page.h"

#include <algorithm>

#include "platform/fonts/font_table.h"

namespace gt::season_reports {

// The index in pendetail is the section. Each penkind of 1 adds a touch, so a record with 1, 0, 1
// adds two; sections past the end of the row are ignored.
void addTouches(const performanceracesstatisticStruct& race, std::vector<int>& row) {
    for (std::size_t j = 0; j < race.pendetail.size() && j < row.size(); ++j)
        for (std::int64_t kind : race.pendetail[j].penkind)
            if (kind == 1) ++row[j];
}

std::size_t touchSections(const RaceList& races) {
    std::size_t n = 0;
    for (const performanceracesstatisticStruct* race : races) n = std::max(n, race->pendetail.size());
    return n;
}

std::vector<double> penaltyDistribution(const std::vector<int>& row) {
    double sum = 0;
    for (int c : row) sum += c;
    std::vector<double> d(row.size(), 0.0);
    // Counts of 1, 3 and 0 become 25, 75 and 0. Without touches the zeros stay, which avoids
    // dividing by 0.
    if (sum >= 1)
        for (std::size_t j = 0; j < row.size(); ++j) d[j] = row[j] * 100.0 / sum;
    return d;
}

QList<QPointF> distributionPoints(const std::vector<double>& distribution, std::int64_t totalsplits) {
    QList<QPointF> points;
    // The first point is always there, at 0 when there is no data, so the line is never empty. The
    // loop below therefore starts at index 1.
    points.append({1, distribution.empty() ? 0.0 : distribution[0]});
    // Cuts the curve at the report's number of splits: six sections with totalsplits 4 give x from
    // 1 to 4. The percentages were worked out before the cut, so the points shown may add up to
    // less than 100.
    const auto m = std::min<std::int64_t>(static_cast<std::int64_t>(distribution.size()), totalsplits);
    for (std::int64_t j = 1; j < m; ++j)
        points.append({double(j + 1), distribution[static_cast<std::size_t>(j)]});
    return points;
}

charts::LineChartSpec distributionChart(bool small) {
    charts::LineChartSpec spec = sectionPercentChart(small);
    spec.leftAxis.minimum = 0;
    spec.rightAxis.minimum = 0;
    return spec;
}

PenaltyAnalysisData penaltyAnalysisData(const SeasonReportInput& input) {
    const SeasonRaces races = seasonRaces(input, CategoryRule::equality);
    RaceList all = races.season;
    all.insert(all.end(), races.other.begin(), races.other.end());
    // Measured over both seasons together, so that all rows of the table have the same length.
    const std::size_t n = touchSections(all);
    // First index: 0 for the current season, 1 for the other. Second index: the chart, with 0 for
    // all phases and 1 to 4 for the charts phaseChart assigns.
    std::array<std::array<std::vector<int>, 5>, 2> table;
    for (auto& half : table)
        for (auto& row : half) row.assign(n, 0);
    for (int h = 0; h < 2; ++h)
        for (const performanceracesstatisticStruct* race : h == 0 ? races.season : races.other) {
            auto& half = table[static_cast<std::size_t>(h)];
            addTouches(*race, half[0]);
            // Row 0 already has the race, so a result of 0 must add nothing more or its touches
            // would count twice.
            if (const int k = phaseChart(race->phase)) addTouches(*race, half[static_cast<std::size_t>(k)]);
        }
    PenaltyAnalysisData data;
    for (std::size_t k = 0; k < 5; ++k) {
        data.current[k] = distributionPoints(penaltyDistribution(table[0][k]), input.totalsplits);
        const std::vector<double> past = penaltyDistribution(table[1][k]);
        // past[k] stays empty when the other season has no touches in this chart, and the layout
        // takes that as the sign to draw no second line. The current season gets its line even
        // when it is flat at 0.
        if (std::any_of(past.begin(), past.end(), [](double v) { return v > 0; }))
            data.past[k] = distributionPoints(past, input.totalsplits);
    }
    return data;
}

void layoutPenaltyAnalysis(ChartedPage& page, const PenaltyAnalysisData& data) {
    page.page.add(
        label({47.5, 750, 500, 35}, QStringLiteral("Penalty distribution function"), fonts::systemFont(11)));
    addPhaseCaptions(page);
    bool anyPast = false;
    for (std::size_t k = 0; k < 5; ++k) {
        charts::LineChartSpec spec = distributionChart(k > 0);
        spec.dataSets.push_back(
            reportLine(data.current[k], redColor, QStringLiteral("Penalty probability"), false));
        if (!data.past[k].isEmpty()) {
            spec.dataSets.push_back(
                reportLine(data.past[k], halfBlack, QStringLiteral("Penalty probability"), false));
            anyPast = true;
        }
        reports::addChart(page, phaseChartFrames[k], std::move(spec));
    }
    // The two captions tell the line colours apart, so they are only needed when at least one
    // chart has a past line.
    if (anyPast) {
        page.page.add(label({67.5, 715, 200, 30}, QStringLiteral("Current season"), copperplate(16),
                            Qt::AlignLeft, redColor));
        page.page.add(label({427.5, 715, 200, 30}, QStringLiteral("Past season"), copperplate(16),
                            Qt::AlignLeft, halfBlack));
    }
}

}  // namespace gt::season_reports
