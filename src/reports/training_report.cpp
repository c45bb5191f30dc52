// The training report: every run in file order, and after each athlete's block of
// consecutive runs its "Potential" and "Standard deviation" rows.
#include "platform/fonts/font_table.h"
#include "reports/a4_page.h"
#include "reports/analysis_reports.h"
#include "reports/report_layout.h"
#include "reports/report_values.h"

namespace gt {

using namespace reports;

// Walks the runs once. The start of a block of equal names reserves room for the whole block, each
// run gets one row, and the block's last run adds the two summary rows.
std::vector<pdf::Page> trainingReportPages(const splittakerdata031& analysis) {
    const infodata031& info = analysis.info;
    const std::vector<athletedata031>& runs = analysis.athletes;
    const TableGeometry g = tableGeometry(info);

    const auto headerRow = [&](pdf::Page& page, double y) {
        const QFont font = g.font(12, true);
        const double x0 = g.runX;
        page.add(reportLabel({x0, y, g.cellWidth, cellHeight}, QStringLiteral("Run"), font));
        // The run stands in column 0 and the sections in columns 1 to n, so the total takes column
        // n + 1: with five sections it starts at x0 + 6 * pitch.
        for (int k = 1; k <= g.n; ++k)
            page.add(
                reportLabel({x0 + k * g.pitch, y, g.cellWidth, cellHeight}, sectionHeader(info, k), font));
        page.add(reportLabel({x0 + (g.n + 1) * g.pitch, y, g.cellWidth, cellHeight}, QStringLiteral("Total"),
                             font));
    };

    pdf::Page first = makeA4PageView();
    addTitle(first, reportTitle(info), fonts::productFont(QStringLiteral("Rockwell"), 45));
    addPlaceAndDate(first, info, {300, 780, 250, 30});
    addHeaderLine(first, QStringLiteral("Training report"), {45, 780, 250, 30});
    // The first page gets its header row here, before it is moved into the pager along with the
    // same lambda.
    headerRow(first, headerRowY);
    TablePager pager(std::move(first), headerRow);

    for (std::size_t i = 0; i < runs.size(); ++i) {
        const athletedata031& run = runs[i];
        const std::string& name = firstNameEntry(run);
        // Only neighbours are compared, so names in the order A, A, B, A make three blocks, the
        // first reserving 2 + 2 rows and the others 1 + 2.
        if (i == 0 || firstNameEntry(runs[i - 1]) != name) {
            std::size_t count = 1;
            while (i + count < runs.size() && firstNameEntry(runs[i + count]) == name) ++count;
            pager.keepTogether(int(count) + 2);  // the block's runs and its two summary rows
        }
        // The row is claimed before the page is asked for, so the cells land on the page that row
        // belongs to; the summary rows fetch the page again for the same reason.
        const double y = pager.nextRow();
        pdf::Page& page = pager.page();
        page.add(nameCell({g.left, y, g.len(120), cellHeight}, QString::fromStdString(name), g.font(12)));
        addTimeCells(page, g, g.runX, y, run, runs);

        const bool lastOfBlock = i + 1 == runs.size() || firstNameEntry(runs[i + 1]) != name;
        if (!lastOfBlock) continue;
        // Both summaries are given the name and the full run list, not the range of this block.
        const auto potential = potentialRun(name, runs);
        const double yPotential = pager.nextRow();
        addSummaryRow(pager.page(), g, yPotential, QStringLiteral("Potential"), g.font(12, true),
                      potential.data(), potential[10]);
        const auto deviations = sectionDeviations(name, runs, g.n);
        const double yDeviation = pager.nextRow();
        addSummaryRow(pager.page(), g, yDeviation, QStringLiteral("Standard deviation"), g.font(11, true),
                      deviations.data(), deviations[11]);
    }
    return pager.finish();
}

}  // namespace gt
