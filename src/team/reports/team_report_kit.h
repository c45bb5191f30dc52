#pragma once
// What the four team reports share: their title page, content page, section titles, rank
// badges, the result table and the count lines. Pages are models; writing them is the chain's.
#include <QColor>
#include <QString>
#include <array>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "platform/pdf/page.h"
#include "records/lists/team_lists.h"
#include "reports/report_charts.h"
#include "team/team_report_values.h"

namespace gt::team_reports {

inline const QColor goldColor{214, 194, 120};
inline const QColor darkGoldColor{147, 133, 81};

// The three title lines at (75, 500), (75, 420) and (100, 350); `logo` "logo2025_base" or
// "logo2024_base".
pdf::Page makeTeamTitlePage(const QString& first, const QString& second, const QString& third,
                            const char* logo);
struct TitleLine {
    pdf::PageRect frame;
    QString text;
    double size = 50;
};
pdf::Page makeTeamTitlePage(const std::vector<TitleLine>& lines, const char* logo);
// The content page: background, the small "logo2025_base" and the footer.
pdf::Page makeTeamReportPage();

// The section title centred at y with the rule, a third of its width, under it.
void addSectionTitle(pdf::Page& page, const QString& title, double y, double width = 400, double size = 50);
// A rounded badge behind a number; nothing when the number has no badge colour.
void addRankBadge(pdf::Page& page, const pdf::PageRect& frame, std::int64_t value);
void addText(pdf::Page& page, const pdf::PageRect& frame, const QString& text, double size, bool bold = false,
             Qt::Alignment alignment = Qt::AlignLeft, QColor colour = Qt::black);

// The result table of the given seasons from y (header), rows 35 apart; returns the y after it.
double addResultTable(pdf::Page& page, const std::vector<const mtSeasonStruct*>& seasons, double y);
// The athlete's name with the rule under it.
void addAthleteHeading(pdf::Page& page, const QString& name, double y, double ruleWidth);
// "ICF Ranking: n" at the right with its badge, widened to 15 points from `wideFrom` on.
void addRankingLine(pdf::Page& page, const mtCatsStruct& entry, double y, int wideFrom);
// The four count lines from y, 20 apart; returns the y after them.
double addCountLines(pdf::Page& page, const TeamResultCounts& counts, const QString& top6Label, double y);

// ---- Charts of the performance reports ----------------------------------------------------

struct ReportLineSet {
    QString label;
    std::vector<double> values;  // one per year
};
// One entry per year, the first set gold and the second dark gold, each a level-leaving Bézier
// 2.5 points wide without circles; years at the bottom one apart; no legend.
charts::LineChartSpec reportLineChart(const std::vector<int>& years, const std::vector<ReportLineSet>& sets);
// Both y axes stepped by the largest value shown.
void setAutomaticGranularity(charts::LineChartSpec& spec);
void setBothYAxesFromZero(charts::LineChartSpec& spec);
void setPercentYAxes(charts::LineChartSpec& spec);
// The chart in its frame with its title over the top edge.
void addReportChart(reports::ChartedPage& page, const pdf::PageRect& frame, charts::LineChartSpec spec,
                    const QString& title);

// "Medals", "Finals", "Top 15s".
inline constexpr std::array<pdf::PageRect, 3> resultsTrioFrames = {
    {{50, 450, 500, 250}, {5, 180, 295, 180}, {295, 180, 295, 180}}};
inline constexpr std::array<pdf::PageRect, 5> gridOfFiveFrames = {
    {{5, 500, 285, 170},
     {305, 500, 285, 170},
     {5, 300, 285, 170},
     {305, 300, 285, 170},
     {pdf::pageWidth * 0.5 - 200, 25, 400, 230}}};
// Chart `index` (0 to 2) of the results trio at its frame under its title: the two small charts
// side by side keep their outer y axis only, so their labels never meet between them.
void addResultsTrioChart(reports::ChartedPage& page, std::size_t index, charts::LineChartSpec spec,
                         const QString& title);
// The grid's axes for chart `index` (0 to 4): the outer y axis only on the four small charts,
// both and the legend on the wide one, every y axis from 0.
void applyGridOfFive(charts::LineChartSpec& spec, std::size_t index);

// The final position of the season at the event: the last race of it with one, else none.
std::int64_t seasonEventPosition(const mtSeasonStruct& season, const char* event);

}  // namespace gt::team_reports
