#pragma once
// The sprint-test report: a cover, an introduction and one page per sprint interval, on plain
// white A4 pages (595 x 842 points, bottom-left origin).
//
// An interval page names the interval ("Interval 2/3"), gives its total time and shows four
// blocks, each a chart with its peak and average: stroke rate, speed (the GPS samples within
// the interval), maximum and average acceleration. Stroke values are placed at the seconds from
// the test's first record, speeds at the seconds from the first GPS sample. A block without
// values shows the peak 0.00 and the average "-".
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/sensors/boat_motion_session.h"
#include "reports/report_charts.h"

namespace gt::boatmotion {

// The largest interval number of the records, at least 1.
std::int64_t reportIntervalCount(const std::vector<smartBMdata_v3>& records);

// Interval s begins at the first and ends at the last stroke of its last run of records; with
// no record of s both are `now`.
struct IntervalBounds {
    double start = 0;
    double end = 0;
};
IntervalBounds intervalBounds(const std::vector<smartBMdata_v3>& records, std::int64_t s, double now);

struct MetricBlock {
    QString title;
    QList<QPointF> points;
    double peak = 0;                // the largest value, 0 when none is above 0
    std::optional<double> average;  // none without values
    QString suffix;
    QString peakText() const;     // "Peak: 12.30 strokes/min"
    QString averageText() const;  // "Average: 11.05 strokes/min", "Average: -"
};

// Stroke rate, speed, maximum and average acceleration of interval s.
std::array<MetricBlock, 4> intervalBlocks(const std::vector<smartBMdata_v3>& records,
                                          const std::vector<gpsrawdata>& gps, std::int64_t s, double now);

// "December 2024": the full month name and the calendar year in the user's language.
QString reportMonthText(double secondsSince2001);

// `location`: where the recording was made; empty prints "?".
reports::ChartedPage sprintCoverPage(const QString& athlete, const QString& location, double testDate);
reports::ChartedPage sprintIntroductionPage();
// `pageNumber`: the pages the document holds when this one is made (2 for the first interval).
reports::ChartedPage sprintIntervalPage(const std::vector<smartBMdata_v3>& records,
                                        const std::vector<gpsrawdata>& gps, std::int64_t s,
                                        std::int64_t count, int pageNumber, double now);

// Every page in order: cover, introduction, intervals 1 to N.
std::vector<reports::ChartedPage> sprintReportPages(const QString& athlete, const QString& location,
                                                    double testDate,
                                                    const std::vector<smartBMdata_v3>& records,
                                                    const std::vector<gpsrawdata>& gps, double now);

}  // namespace gt::boatmotion
