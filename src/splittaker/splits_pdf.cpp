/*
 * Lays the runs of a record out as a table over as many pages as they need, then turns the pages
 * into PDF bytes and writes those to a file. raceReportPages prints the runs in the order the
 * record holds them, so filtering and sorting belong to whoever builds it, as reportRecord does.
 * Heights are tracked as a distance from the page's top and converted to PDF coordinates, which
 * start at the bottom, when an item is placed. A drawing failure travels as empty bytes until
 * writeRaceReportPdf makes it an error.
 */
#include "splittaker/splits_pdf.h"
#include "splittaker/record_text.h"

#include "core/output_file.h"
#include "platform/pdf/page_renderer.h"
#include "platform/pdf/pdf_document.h"
#include "reports/report_values.h"
#include "splittaker/split_file.h"
#include "splittaker/split_values.h"

namespace gt::splittaker {

namespace {

constexpr double margin = 36;
constexpr double rowHeight = 16;
// Two lines of the cell font: a split's title ("Split 7", "Up 12 - 15") wraps at its words.
constexpr double headerHeight = 24;
constexpr double cellFontSize = 7.5;
constexpr double posWidth = 28, nameWidth = 110, phaseWidth = 34, totalWidth = 46, penWidth = 30,
                 timeWidth = 50;

QFont cellFont(bool bold) {
    QFont font;
    font.setPointSizeF(cellFontSize);
    font.setBold(bold);
    return font;
}

// The width of every column, position to official time.
std::vector<double> columnWidths(std::int64_t splits) {
    // The fixed columns take 28 + 110 + 34 + 46 + 30 + 50 = 298 points, and the splits divide the
    // rest of the printable width equally. `splits` must be at least 1, which the caller's clamp
    // ensures.
    const double fixed = posWidth + nameWidth + phaseWidth + totalWidth + penWidth + timeWidth;
    // Ten splits share what the other columns leave: a floor on their width ran the last columns
    // past the page's edge.
    const double split = (pdf::pageWidth - 2 * margin - fixed) / double(splits);
    std::vector<double> widths{posWidth, nameWidth, phaseWidth};
    widths.insert(widths.end(), std::size_t(splits), split);
    widths.insert(widths.end(), {totalWidth, penWidth, timeWidth});
    return widths;
}

// One row from its top edge `top` (points from the page's top): a long name or title wraps and
// shrinks to its cell instead of running past it.
void addRow(pdf::Page& page, const std::vector<double>& widths, const QStringList& cells, double top,
            double height, bool bold, bool shaded) {
    // A frame's y is its bottom edge counted from the page's bottom, so both the distance from the
    // top and the row's own height come off.
    const double y = pdf::pageHeight - top - height;
    if (shaded)
        page.add(pdf::BoxItem{{margin, y, pdf::pageWidth - 2 * margin, height}, QColor(235, 235, 235)});
    double x = margin;
    for (qsizetype c = 0; c < cells.size() && std::size_t(c) < widths.size(); ++c) {
        pdf::TextItem cell;
        cell.frame = {x, y, widths[std::size_t(c)], height};
        cell.text = cells[c];
        cell.font = cellFont(bold);
        cell.alignment = c == 1 ? Qt::AlignLeft : Qt::AlignHCenter;
        pdf::shrinkToFit(cell, 4.5);
        page.add(std::move(cell));
        x += widths[std::size_t(c)];
    }
}

}  // namespace

std::vector<pdf::Page> raceReportPages(const splittakerdata031& record) {
    const auto& info = record.info;
    // Keeps the column count between 1 and 10 whatever the record says; the header, the run rows
    // and the potential row all loop to this same number, so their cells line up with the widths.
    const std::int64_t splits = std::clamp<std::int64_t>(info.totalsplits, 1, 10);
    const std::vector<double> widths = columnWidths(splits);
    QStringList header{QStringLiteral("Pos"), QStringLiteral("Name"), QStringLiteral("Phase")};
    // A split without a stored title falls back to its number, "S1" for the first.
    for (std::int64_t n = 0; n < splits; ++n)
        header << (static_cast<std::size_t>(n) < info.splitTitles.size() ? q(info.splitTitles[std::size_t(n)])
                                                                         : QStringLiteral("S%1").arg(n + 1));
    header << QStringLiteral("Total") << QStringLiteral("Pen") << QStringLiteral("Time");

    std::vector<pdf::Page> pages;
    std::size_t next = 0;
    // The body runs at least once, so a record without runs still gives a page with title, header
    // and potential row.
    do {
        // This reference holds only until the next emplace_back, so each round takes a new one.
        pdf::Page& page = pages.emplace_back();
        double top = margin;
        if (pages.size() == 1) {
            pdf::TextItem title;
            title.frame = {margin, pdf::pageHeight - top - 26, pdf::pageWidth - 2 * margin, 26};
            title.text = q(info.title) + QStringLiteral(" report");
            title.font = cellFont(true);
            title.font.setPointSizeF(18);
            title.alignment = Qt::AlignLeft;
            pdf::shrinkToFit(title, 10);
            page.add(std::move(title));
            top += 30;
            pdf::TextItem line;
            line.frame = {margin, pdf::pageHeight - top - 16, pdf::pageWidth - 2 * margin, 16};
            line.text = dateFromSeconds2001(info.date).toString(QStringLiteral("dd MMMM yyyy")) +
                        QStringLiteral("   ") + q(info.place) + QStringLiteral("   ") + q(info.event) +
                        QStringLiteral("   ") + q(info.category);
            line.font = cellFont(false);
            line.font.setPointSizeF(10);
            line.alignment = Qt::AlignLeft;
            pdf::shrinkToFit(line, 6);
            page.add(std::move(line));
            // On the first page `top` has gone from 36 to 66 to 92, so the runs start at 116 below
            // the header; on later pages they start at 60.
            top += 26;
        }
        addRow(page, widths, header, top, headerHeight, true, true);
        top += headerHeight;
        // Asking for two row heights leaves space under the last run for the potential row, which
        // is therefore never pushed to a page of its own.
        while (next < record.athletes.size() && top + 2 * rowHeight < pdf::pageHeight - margin) {
            const auto& run = record.athletes[next];
            const auto& s = run.sectioninfo;
            QStringList cells{QString::number(run.pos), run.names.empty() ? QString() : q(run.names.front()),
                              q(run.phase)};
            for (std::int64_t n = 0; n < splits; ++n) {
                const auto i = static_cast<std::size_t>(n);
                cells << q(i < s.times.size() ? twoDecimals(s.times[i]) : std::string());
            }
            cells << q(twoDecimals(s.totaltime)) << QString::number(s.totalpen)
                  << q(s.realtime > 0 ? twoDecimals(s.realtime) : std::string("-"));
            // Shading follows the run's index in the record, not its place on the page, so the
            // alternation carries on across a page break.
            addRow(page, widths, cells, top, rowHeight, false, next % 2 == 1);
            top += rowHeight;
            ++next;
        }
        // True only on the page that takes the last run, which also ends the loop, so the
        // potential row appears once.
        if (next >= record.athletes.size()) {
            QStringList potential{QString(), QStringLiteral("Potential"), QString()};
            for (std::int64_t n = 0; n < splits; ++n) potential << QString();
            // The sum of the field's best sections, as the run analysis's race report has it: the
            // screen's perfect time holds the sprint too and is no total.
            potential << q(twoDecimals(potentialRun("ALL", record.athletes)[10])) << QString() << QString();
            addRow(page, widths, potential, top + 6, rowHeight, true, false);
        }
    } while (next < record.athletes.size());
    return pages;
}

QByteArray raceReportPdf(const splittakerdata031& record) {
    // No result from the renderer becomes an empty array, which callers must read as failure.
    auto bytes = pdf::pdfFromPages(raceReportPages(record));
    return bytes ? *bytes : QByteArray();
}

Expected<void, std::string> writeRaceReportPdf(const splittakerdata031& record, const QString& path) {
    const QByteArray bytes = raceReportPdf(record);
    // Checked before writing, so a failed drawing does not touch the file at `path`.
    if (bytes.isEmpty()) return Unexpected(std::string("the report could not be drawn"));
    const auto written =
        writeOutputFile(path.toStdString(), std::string_view(bytes.constData(), bytes.size()));
    if (!written) return Unexpected(written.error().reason);
    return {};
}

}  // namespace gt::splittaker
