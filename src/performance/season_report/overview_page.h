#pragma once
// "Overview": the athlete's ICF ranking and points over the releases that list the athlete,
// the season review's latest release line, the progression pie (how far the athlete got at
// each event) and the race results table, continued on further pages when it is long.
#include <QString>
#include <QStringList>
#include <vector>

#include "performance/season_report/season_page_kit.h"
#include "performance/season_report/season_report_input.h"

namespace gt::season_reports {

struct OverviewRow {
    QString event, pos, phase;
};

struct OverviewData {
    QList<QPointF> positions, points;  // x: 1, 2, ... over the athlete's ranking rows
    QStringList releaseLabels;         // entry x: the release of point x ("2024-3"); entry 0 empty
    QString latestLine;                // season review only
    std::vector<charts::PieSlice> progression;
    std::vector<OverviewRow> rows;
};

OverviewData overviewData(const SeasonReportInput& input, ReportKind kind);

// The position shown for an event left in the second heat: the heats' field behind it.
std::int64_t shownPosition(const std::string& event, const std::string& reportCategory,
                           const std::string& lastPhase, std::int64_t pos);

// The Overview page and, when the results table is longer than the page, its continuation
// pages (no title, the table's headers repeated at the top).
std::vector<ChartedPage> layoutOverview(ChartedPage page, const OverviewData& data, ReportKind kind);

}  // namespace gt::season_reports
