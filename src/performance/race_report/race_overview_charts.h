#pragma once
// The two charts of the race overview: the athlete's section times against the best of the
// same races, the event's phases together, and where the event's touches fell; each with a
// grey line for the athlete's other seasons.
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "performance/race_report/race_report_frame.h"

namespace gt::race_reports {

struct OverviewLine {
    QList<QPointF> points;          // none without a counted run
    std::optional<double> average;  // none without a counted run
};

struct SplitPercentageData {
    OverviewLine current;
    std::optional<OverviewLine> past;  // only for an athlete with other seasons
};
SplitPercentageData splitPercentageData(const RaceReportContext& context);

struct PenaltyDistributionData {
    QList<QPointF> current;
    std::optional<QList<QPointF>> past;  // only for an athlete with other seasons
    std::int64_t touches = 0;
    std::int64_t gates = 0;
};
PenaltyDistributionData penaltyDistributionData(const RaceReportContext& context);

// The value rounded to hundredths in its shortest text, then "%": 3.0%, 2.13%, 12.5%.
QString shortPercent(double value);
// "Clean rate: 92.50 %\n\nTotal penalties: 3\n\n"; without gates the rate reads " - ".
QString cleanRateText(std::int64_t touches, std::int64_t gates);
// The sections the overview shows: the largest own split count of the event's races (at most 10).
int overviewSections(const RaceReportContext& context);

void addSplitPercentageChart(ChartedPage& page, const SplitPercentageData& data);
void addPenaltyDistributionChart(ChartedPage& page, const PenaltyDistributionData& data);

}  // namespace gt::race_reports
