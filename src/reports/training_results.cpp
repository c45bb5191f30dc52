// The training results: the runs ranked by total time plus penalty seconds.
#include <algorithm>

#include "platform/fonts/font_table.h"
#include "reports/a4_page.h"
#include "reports/analysis_reports.h"
#include "reports/report_layout.h"
#include "reports/report_values.h"

namespace gt {

using namespace reports;

// Sorts a copy, so the analysis keeps its file order, then draws one row per run; a run's place in
// the sorted copy is its printed position.
std::vector<pdf::Page> trainingResultsPages(const splittakerdata031& analysis) {
    const infodata031& info = analysis.info;
    std::vector<athletedata031> ranked = analysis.athletes;
    // Penalty seconds count in full: 95.0 with 4 gives 99.0 and ranks ahead of 98.5 with 2, which
    // gives 100.5. The stable sort keeps runs with equal sums in file order.
    std::stable_sort(ranked.begin(), ranked.end(), [](const athletedata031& a, const athletedata031& b) {
        return a.sectioninfo.totaltime + double(a.sectioninfo.totalpen) <
               b.sectioninfo.totaltime + double(b.sectioninfo.totalpen);
    });
    const TableGeometry g = tableGeometry(info, true);
    const double x0 = g.runX;

    const auto headerRow = [&](pdf::Page& page, double y) {
        const QFont font = g.font(12, true);
        // The offsets of the position and name columns are repeated in the rows below; changed in
        // one place only, the headings no longer stand over their columns.
        page.add(reportLabel({g.left, y, g.len(35), cellHeight}, QStringLiteral("P"), font));
        page.add(reportLabel({g.at(40), y, g.len(120), cellHeight}, QStringLiteral("SURNAME Name"), font));
        page.add(reportLabel({x0, y, g.cellWidth, cellHeight}, QStringLiteral("Run"), font));
        for (int k = 1; k <= g.n; ++k)
            page.add(
                reportLabel({x0 + k * g.pitch, y, g.cellWidth, cellHeight}, sectionHeader(info, k), font));
        page.add(reportLabel({x0 + (g.n + 1) * g.pitch, y, g.cellWidth, cellHeight}, QStringLiteral("Total"),
                             font));
    };

    pdf::Page first = makeA4PageView();
    addTitle(first, reportTitle(info), fonts::boldSystemFont(45));
    addPlaceAndDate(first, info, {300, 780, 250, 30});
    addHeaderLine(first, QStringLiteral("Training report"), {45, 780, 250, 30});
    // Drawn while the page is still held here, since the next line moves it into the pager.
    headerRow(first, headerRowY);
    TablePager pager(std::move(first), headerRow);

    const QFont font = g.font(12);
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        const athletedata031& run = ranked[i];
        const double y = pager.nextRow();
        pdf::Page& page = pager.page();
        // Positions count from 1 and are not shared: two runs with equal sums get, say, 3 and 4.
        page.add(reportLabel({g.left, y, g.len(35), cellHeight}, QString::number(i + 1), font));
        page.add(nameCell({g.at(40), y, g.len(120), cellHeight}, QString::fromStdString(firstNameEntry(run)),
                          font));
        addTimeCells(page, g, x0, y, run, ranked);
    }
    return pager.finish();
}

}  // namespace gt
