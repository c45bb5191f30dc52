/*
 * Builds the analysis pages for the context's races, in their order. For every race addRacePages
 * starts a page with the result lines and the reference table, sends the sorted runs through a
 * pager that can carry the table onto further pages, and puts the charts under the last row or on
 * a page of their own. Header and run rows take their geometry from one RunsTable and number the
 * columns alike for splitCellColor, so a new column has to be added to the table and to both row
 * writers together.
 */
#include "performance/race_report/phase_analysis_pages.h"

#include <algorithm>
#include <numeric>

#include "core/colors.h"
#include "core/values.h"
#include "performance/race_report/run_analysis_charts.h"
#include "performance/race_report/split_cell_color.h"
#include "performance/season_report/season_page_kit.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "records/analysis/derived_values.h"
#include "reports/report_layout.h"

namespace gt::race_reports {
namespace {

using season_reports::label;

// Page coordinates grow upwards: a row further down has a smaller y. The first header sits at 590,
// under the result lines and reference table; on a continued page it can start at 780.
constexpr double rowHeight = 20;
constexpr double headerY = 590;
constexpr double continuedHeaderY = 780;

// The columns of the runs table; a table wider than the page shrinks as a whole, fonts too.
struct RunsTable {
    int splits = 0;
    double scale = 1;
    double left = 22;
    std::vector<double> x, width;  // per column, from "P" to "Sprint"

    // "P" takes 25 points, "Name" 120, and "Total", the n splits and "Sprint" 45 each: 5 splits
    // add up to 145 + 7 * 45 = 460, 10 splits to 685. Index 2 is therefore "Total", split k is at
    // k + 2 and "Sprint" is last.
    explicit RunsTable(int n) : splits(n) {
        std::vector<double> widths{25, 120};
        for (int k = 0; k < n + 2; ++k) widths.push_back(45);
        const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        // A table that would reach into the last 10 points of the page moves to a left edge of 10,
        // and the scale then makes it end 10 points before the right edge.
        if (left + total > pdf::pageWidth - 10) {
            left = 10;
            scale = (pdf::pageWidth - 20) / total;
        }
        double at = left;
        for (double w : widths) {
            x.push_back(at);
            width.push_back(w * scale);
            at += w * scale;
        }
    }
    QFont font(bool bold) const {
        return bold ? fonts::boldSystemFont(10 * scale) : fonts::systemFont(10 * scale);
    }
};

pdf::TextItem cell(const pdf::PageRect& frame, const QString& text, const QFont& font, Qt::Alignment align,
                   const QColor& background) {
    pdf::TextItem t = label(frame, text, font, align);
    t.background = background;
    return t;
}

// Goes down a point at a time until the text fits. The size check ends the loop for a text that
// never fits: from 10 points it stops at 2, so the size can't reach zero.
QFont shrunkToFit(QFont font, const QString& text, double width) {
    while (font.pointSizeF() >= 3 && pdf::textWidth(text, font) > pdf::textRoom(width))
        font.setPointSizeF(font.pointSizeF() - 1);
    return font;
}

void addHeaderRow(pdf::Page& page, const RunsTable& t, const performanceracesstatisticStruct& race,
                  const RunRows& runs, double y) {
    const QFont bold = t.font(true);
    // Row -1 asks for the header's colour. The colour columns run two behind the table's indices:
    // -2 is "P", -1 "Name", 0 "Total", 1 to splits the sections and splits + 1 "Sprint".
    const auto background = [&](int column) { return splitCellColor(-1, column, runs, t.splits); };
    page.add(
        cell({t.x[0], y, t.width[0], rowHeight}, QStringLiteral("P"), bold, Qt::AlignRight, background(-2)));
    page.add(cell({t.x[1], y, t.width[1], rowHeight}, QStringLiteral("Name"), bold, Qt::AlignLeft,
                  background(-1)));
    page.add(cell({t.x[2], y, t.width[2], rowHeight}, QStringLiteral("Total"), bold, Qt::AlignHCenter,
                  background(0)));
    for (int k = 1; k <= t.splits; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // The race may carry fewer titles than splits; the rest are numbered from 1, such as
        // "Split 4".
        const QString title = i < race.splitTitles.size() ? QString::fromStdString(race.splitTitles[i])
                                                          : QStringLiteral("Split %1").arg(k);
        const double w = t.width[static_cast<std::size_t>(k) + 2];
        page.add(cell({t.x[static_cast<std::size_t>(k) + 2], y, w, rowHeight}, title,
                      shrunkToFit(bold, title, w), Qt::AlignHCenter, background(k)));
    }
    const std::size_t last = t.x.size() - 1;
    page.add(cell({t.x[last], y, t.width[last], rowHeight}, QStringLiteral("Sprint"), bold, Qt::AlignHCenter,
                  background(t.splits + 1)));
}

void addRunRow(pdf::Page& page, const RunsTable& t, const RunRows& runs, int j, double y, bool own) {
    const athletedata031& run = *runs[static_cast<std::size_t>(j)];
    const QFont font = t.font(false);
    const auto background = [&](int column) { return splitCellColor(j, column, runs, t.splits); };
    std::vector<pdf::PageRect> frames;
    // One frame per table column, used for the cells and again for the outline of the athlete's
    // own row.
    for (std::size_t c = 0; c < t.x.size(); ++c) frames.push_back({t.x[c], y, t.width[c], rowHeight});
    page.add(cell(frames[0], QString::number(run.pos), font, Qt::AlignRight, background(-2)));
    pdf::TextItem name =
        cell(frames[1], run.names.empty() ? QString() : QString::fromStdString(run.names.front()), font,
             Qt::AlignLeft, own ? goldColor() : background(-1));
    pdf::shrinkToFit(name);  // a start list's longest name shows whole in its cell
    page.add(std::move(name));
    page.add(
        cell(frames[2], twoDecimalString(run.sectioninfo.realtime), font, Qt::AlignHCenter, background(0)));
    for (int k = 1; k <= t.splits; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // A race file with fewer sections leaves the cell empty.
        const QString text =
            i < run.sectioninfo.times.size() ? twoDecimalString(run.sectioninfo.times[i]) : QString();
        page.add(cell(frames[static_cast<std::size_t>(k) + 2], text, font, Qt::AlignHCenter, background(k)));
    }
    const QString sprint =
        hasSprintTime(run.sectioninfo) ? twoDecimalString(run.sectioninfo.sprinttime) : QString();
    page.add(cell(frames.back(), sprint, font, Qt::AlignHCenter, background(t.splits + 1)));
    // The outline comes after the cells and has a transparent fill, so the split colours stay
    // visible inside it.
    if (own)
        for (const pdf::PageRect& f : frames) page.add(pdf::BoxItem{f, Qt::transparent, 0, goldColor(), 1});
}

// A run without an official time has neither a result nor a total: the reports' "-", never a
// time of 0 or one below it left by taking the penalties away.
QString timeOrDash(double seconds) {
    return seconds > 0 ? twoDecimalString(seconds) : QStringLiteral("-");
}

void addResultLines(ChartedPage& page, const performanceracesstatisticStruct& r) {
    // The 64-bit zero makes the whole sum 64-bit. The result time includes these penalties: 95.50
    // with 4 penalty seconds shows a total of 91.50.
    const std::int64_t pens = std::accumulate(r.pens.begin(), r.pens.end(), std::int64_t{0});
    const QFont font = fonts::systemFont(10);
    page.page.add(label({50, 690, 500, 22},
                        QStringLiteral("Position: ") + QString::number(r.pos) +
                            QStringLiteral("        Result time: ") + timeOrDash(r.resultTime) +
                            QStringLiteral(" (") + QString::number(pens) + QStringLiteral(")        "),
                        font, Qt::AlignLeft));
    page.page.add(label({50, 640, 500, 22},
                        QStringLiteral("Total time: ") + timeOrDash(r.resultTime - double(pens)) +
                            QStringLiteral("        xTime: ") + twoDecimalString(r.xTime),
                        font, Qt::AlignLeft));
}

void addReferenceTable(ChartedPage& page, const performanceracesstatisticStruct& r) {
    // Columns count from 1 and are 55 points wide: label at 320, reference time at 375, then the
    // differences of the result time at 430 and of the xTime at 485.
    const auto x = [](int c) { return 320.0 + 55 * (c - 1); };
    const QFont bold = fonts::boldSystemFont(10);
    const QFont font = fonts::systemFont(10);
    page.page.add(label({x(3), 720, 55, 22}, QStringLiteral("Time"), bold));
    page.page.add(label({x(4), 720, 55, 22}, QStringLiteral("xTime"), bold));
    std::size_t i = 0;
    for (double v : r.resultsOfInterest) {
        // A reference of 0 holds no time. Since i moves on only after a printed row, skipping one
        // leaves no blank line: the rows sit at 695, 670, 645 and so on.
        if (v == 0) continue;
        const double y = 720 - 25.0 * double(i + 1);
        page.page.add(label({x(1), y, 55, 22}, referenceLabel(i, r.phase), font, Qt::AlignRight));
        page.page.add(label({x(2), y, 55, 22}, twoDecimalString(v), font));
        const SignedDifference time = signedDifference(r.resultTime - v);
        page.page.add(label({x(3), y, 55, 22}, time.text, font, Qt::AlignHCenter, time.colour));
        const SignedDifference expected = signedDifference(r.xTime - v);
        page.page.add(label({x(4), y, 55, 22}, expected.text, font, Qt::AlignHCenter, expected.colour));
        ++i;
    }
}

void addRacePages(std::vector<ChartedPage>& out, const RaceReportContext& c,
                  const performanceracesstatisticStruct& r) {
    ChartedPage page = raceSectionPage(phaseTitle(r.phase));
    addResultLines(page, r);
    addReferenceTable(page, r);

    const RunRows runs = raceRuns(r);
    const RunsTable table(raceSections(r));
    // The pager gets this callback for the headers of continued pages and it refers to table, runs
    // and r, so these must outlive the pager. The first page's header is drawn by hand just below.
    const auto header = [&](pdf::Page& onto, double y) { addHeaderRow(onto, table, r, runs, y); };
    header(page.page, headerY);
    // The pager takes only the bare page, so the charts are set aside here and handed back to the
    // first page once the table is finished.
    std::vector<ChartedPage::PlacedChart> charts = std::move(page.charts);
    reports::RowGeometry rows;
    rows.firstRowY = headerY - rowHeight;
    rows.step = rowHeight;
    rows.nextPageHeaderY = continuedHeaderY;
    rows.lowestY = 40;
    reports::TablePager pager(std::move(page.page), header, rows);
    // Tracks the y just below the last row. Without runs it stays at 570, and the charts go right
    // under the header.
    double next = headerY - rowHeight;
    bool ownSeen = false;
    for (int j = 0; j < static_cast<int>(runs.size()); ++j) {
        const double y = pager.nextRow();
        const athletedata031& run = *runs[static_cast<std::size_t>(j)];
        const bool own = !run.names.empty() && run.names.front() == c.request->athlete.athlete;
        addRunRow(pager.page(), table, runs, j, y, own);
        ownSeen |= own;
        next = y - rowHeight;
    }
    std::vector<ChartedPage> pages;
    for (pdf::Page& laid : pager.finish()) pages.push_back({std::move(laid), {}});
    pages.front().charts = std::move(charts);

    // The charts need 230 points below the table and must not start lower than 20. After 16 rows
    // on the first page next is 250 and they start at 20; a 17th row takes them to 0, so they move
    // to a new page.
    double chartsY = next - 230;
    if (chartsY < 20) {
        pages.push_back(season_reports::sectionPage(QString()));
        chartsY = pdf::pageHeight - 400;
    }
    // The charts belong to the last page, which is either the one where the table ended or the
    // extra one just added.
    addRunAnalysisCharts(pages.back(), chartsY, runAnalysisData(c, r, runs, table.splits));
    for (ChartedPage& p : pages) out.push_back(std::move(p));
}

}  // namespace

QString phaseTitle(const std::string& phase) {
    if (phase == "H1") return QStringLiteral("Heats 1 Analysis");
    if (phase == "H2") return QStringLiteral("Heats 2 Analysis");
    if (phase == "SF") return QStringLiteral("Semifinal Analysis");
    if (phase == "FL") return QStringLiteral("Final Analysis");
    return {};
}

QString referenceLabel(std::size_t i, const std::string& phase) {
    switch (i) {
        case 0:
            return QStringLiteral("1st Time:");
        case 1:
            return QStringLiteral("3rd Time:");
        case 2:
            return phase == "SF" || phase == "H2" ? QStringLiteral("Q Time:") : QStringLiteral("10th Time:");
        case 3:
            return QStringLiteral("Q Time:");
        // The index counts from 0, so i = 4 gives "5th Time:" and i = 20 "21st Time:".
        default: {
            const auto n = static_cast<std::int64_t>(i + 1);
            return QString::number(n) + ordinalSuffix(n) + QStringLiteral(" Time:");
        }
    }
}

// Negative means faster than the reference. Sign and colour follow the unrounded difference, so
// 0.004 reads "+0.00" in red although it rounds to a tie.
SignedDifference signedDifference(double d) {
    const QColor green(0, 150, 0), red(200, 0, 0);
    if (d < 0) {
        // The number carries its minus, also when it rounds to 0: -0.004 reads -0.00, as a tie does.
        QString text = twoDecimalString(d);
        if (!text.startsWith(QLatin1Char('-'))) text.prepend(QLatin1Char('-'));
        return {text, green};
    }
    if (d == 0) return {QStringLiteral("-") + twoDecimalString(d), green};
    return {QStringLiteral("+") + twoDecimalString(d), red};
}

// The rows point into the race's own run list, so the race must stay alive and its list unchanged
// while they are in use. A race without run data gives an empty list, and its table is just the
// header.
RunRows raceRuns(const performanceracesstatisticStruct& race) {
    RunRows runs;
    if (race.restAthletesData)
        for (const athletedata031& run : *race.restAthletesData) runs.push_back(&run);
    std::stable_sort(runs.begin(), runs.end(),
                     [](const athletedata031* a, const athletedata031* b) { return a->pos < b->pos; });
    return runs;
}

std::vector<ChartedPage> phaseAnalysisPages(const RaceReportContext& c) {
    std::vector<ChartedPage> out;
    for (const performanceracesstatisticStruct* race : c.reportRaces) addRacePages(out, c, *race);
    return out;
}

}  // namespace gt::race_reports
