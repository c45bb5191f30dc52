// The race report: the runs in file order (a run without a first section time is left out)
// and one "Potential" row of the whole field.
#include <cmath>

#include "kit/font_fit.h"
#include "platform/fonts/font_table.h"
#include "reports/a4_page.h"
#include "reports/analysis_reports.h"
#include "reports/report_layout.h"
#include "reports/report_values.h"

namespace gt {

using namespace reports;

namespace {

// A section title the user typed may be longer than its cell: its bold font shrinks until it
// fits the cell's width in screen pixels, as the screens measure it.
QFont fittedTitleFont(const QString& text, double cellWidth, const QFont& font) {
    return fontShrunkToFit(text, int(std::floor((cellWidth - 4) * screenPixelsPerPoint())), font, true);
}

}  // namespace

std::vector<pdf::Page> raceReportPages(const splittakerdata031& analysis) {
    const infodata031& info = analysis.info;
    const std::vector<athletedata031>& runs = analysis.athletes;
    const TableGeometry g = tableGeometry(info);
    const double x0 = g.runX;

    std::vector<QFont> titleFonts;
    for (int k = 1; k <= g.n; ++k)
        titleFonts.push_back(hasSplitTitle(info, k)
                                 ? fittedTitleFont(sectionHeader(info, k), g.cellWidth, g.font(12, true))
                                 : g.font(12, true));
    const auto headerRow = [&](pdf::Page& page, double y) {
        const QFont font = g.font(12, true);
        page.add(reportLabel({x0, y, g.cellWidth, cellHeight}, QStringLiteral("Run"), font));
        for (int k = 1; k <= g.n; ++k)
            page.add(reportLabel({x0 + k * g.pitch, y, g.cellWidth, cellHeight}, sectionHeader(info, k),
                                 titleFonts[std::size_t(k - 1)]));
        page.add(reportLabel({x0 + (g.n + 1) * g.pitch, y, g.cellWidth, cellHeight}, QStringLiteral("Total"),
                             font));
    };

    pdf::Page first = makeA4PageView();
    addPlaceAndDate(first, info, {250, 780, 300, 30});
    const QString firstPhase = runs.empty() ? QString() : QString::fromStdString(runs.front().phase);
    // A header line that wraps ("World Cup: Pau Pyrénées Stade d'Eaux Vives") takes the room it
    // needs, and the title and the table move down by as much.
    double down = addHeaderLine(
        first,
        QString::fromStdString(info.category) + QStringLiteral(" ") + firstPhase + QStringLiteral(" report"),
        {45, 780, 250, 30});
    down += addHeaderLine(
        first, QString::fromStdString(info.event) + QStringLiteral(": ") + QString::fromStdString(info.place),
        {45, 750 - down, 250, 30});
    addTitle(first, reportTitle(info) + QStringLiteral(" report"), fonts::boldSystemFont(45), 700 - down);
    headerRow(first, headerRowY - down);
    RowGeometry rows;
    rows.firstRowY = firstRowY - down;
    TablePager pager(std::move(first), headerRow, rows);

    const QFont font = g.font(12);
    for (const athletedata031& run : runs) {
        if (sectionTime(run, 0) == 0) continue;
        const double y = pager.nextRow();
        pdf::Page& page = pager.page();
        page.add(
            nameCell({g.left, y, g.len(120), cellHeight}, QString::fromStdString(firstNameEntry(run)), font));
        addTimeCells(page, g, x0, y, run, runs);
    }
    if (!runs.empty()) {
        const auto potential = potentialRun("ALL", runs);
        const double y = pager.nextRow();
        addSummaryRow(pager.page(), g, y, QStringLiteral("Potential"), g.font(12, true), potential.data(),
                      potential[10]);
    }
    return pager.finish();
}

}  // namespace gt
