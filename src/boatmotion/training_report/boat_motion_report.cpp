#include "boatmotion/training_report/boat_motion_report.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>

#include "boatmotion/training_report/interval_metrics.h"
#include "core/colors.h"
#include "core/file_names.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "records/sensors/sensor_samples.h"
#include "reports/a4_page.h"

namespace gt::boatmotion {
namespace {

using pdf::PageRect;
using pdf::TextItem;

const QColor cellColor(230, 230, 230);
const QColor cellBorder(190, 190, 190);

TextItem label(const PageRect& frame, const QString& text, const QFont& font, Qt::Alignment alignment) {
    TextItem t;
    t.frame = frame;
    t.text = text;
    t.font = font;
    t.alignment = alignment;
    return t;
}

// A table cell: the grey field with its thin frame, the text centred on it.
void addCell(pdf::Page& page, const PageRect& frame, const QString& text, const QFont& font, bool plain) {
    if (!plain) page.add(pdf::BoxItem{frame, cellColor, 0, cellBorder, 0.5});
    pdf::TextItem cell = label(frame, text, font, Qt::AlignHCenter);
    pdf::shrinkToFit(cell, 3);  // all 21 measures narrow the cells to a third of their width
    page.add(std::move(cell));
}

void addHeader(pdf::Page& page, const smartAlldata_v4& session, const BoatMotionReport& report) {
    const double W = pdf::pageWidth;
    page.add(label({60, 800, 200, 30}, report.title, fonts::systemFont(20), Qt::AlignLeft));
    page.add(label({60, 760, 200, 22}, report.subtitle, fonts::systemFont(16), Qt::AlignLeft));
    page.add(label({W - 200, 800, 180, 20},
                   QStringLiteral("Athlete: ") + QString::fromStdString(session.info.name),
                   fonts::systemFont(10), Qt::AlignRight));
    page.add(label({W - 200, 775, 180, 20}, QString::fromStdString(session.info.location),
                   fonts::systemFont(10), Qt::AlignRight));
    // The calendar year (yyyy), not the week-numbering one: 30 December 2024 is 2024-12-30.
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(
        static_cast<qint64>((session.info.date + secondsFrom1970To2001) * 1000.0));
    page.add(label({W - 200, 750, 180, 20}, date.toString(QStringLiteral("yyyy-MM-dd")),
                   fonts::systemFont(10), Qt::AlignRight));
    page.add(pdf::BoxItem{{10, 740, W - 20, 5}, darkGoldColor(), 2});
    if (!report.comments.isEmpty())
        page.add(label({50, 650, W - 100, 50}, report.comments, fonts::systemFont(12), Qt::AlignLeft));
}

}  // namespace

std::vector<pdf::Page> boatMotionReportPages(const smartAlldata_v4& session, const BoatMotionReport& report) {
    const int k = static_cast<int>(report.columns.size());
    const int columns = k + 2;
    // Up to eight measures the table fits inside the page's margins as it is; more narrow it as a
    // whole, fonts included, so that no chosen column runs past the margins.
    const double fit = std::min(1.0, maxTableWidth / (columns * columnPitch));
    const double pitch = columnPitch * fit;
    const double width = cellWidth * fit;
    const double T = columns * pitch;
    const double x0 = pdf::pageWidth / 2 - T / 2;
    const int N = intervalRowCount(session.strokesData);

    // The texts first: "-" wherever no interval or no known measure says otherwise.
    std::vector<std::vector<QString>> grid(
        static_cast<std::size_t>(N + 1),
        std::vector<QString>(static_cast<std::size_t>(columns), QStringLiteral("-")));
    grid[0][0] = QString();
    grid[0][1] = QStringLiteral("Time [s]");
    for (int p = 0; p < k; ++p)
        grid[0][static_cast<std::size_t>(p + 2)] = QString::fromStdString(report.columns[p]);
    for (int r = 1; r <= N; ++r) grid[static_cast<std::size_t>(r)][0] = QString::number(r);
    for (const IntervalMetrics& m : intervalMetrics(session)) {
        if (m.row < 1 || m.row > N) continue;
        auto& row = grid[static_cast<std::size_t>(m.row)];
        row[1] = QString::fromStdString(intervalTimeText(m));
        for (int p = 0; p < k; ++p)
            row[static_cast<std::size_t>(p + 2)] =
                QString::fromStdString(intervalCellText(m, report.columns[p], session.info.weight));
    }

    const QFont plainFont = fonts::systemFont(9 * fit);
    const QFont boldFont = fonts::boldSystemFont(9 * fit);
    const auto addHeaderRow = [&](pdf::Page& page, double y) {
        for (int c = 0; c < columns; ++c)
            addCell(page, {x0 + pitch * c, y, width, headerCellHeight}, grid[0][static_cast<std::size_t>(c)],
                    boldFont, c == 0);
    };
    const auto addSetBar = [&](pdf::Page& page, double y) {
        page.add(pdf::BoxItem{{x0, y - 5, T - 3, 5}, darkGoldColor(), 1});
    };

    std::vector<pdf::Page> pages;
    pages.push_back(makeA4PageView());
    addHeader(pages.back(), session, report);
    double y = report.comments.isEmpty() ? tableTopWithoutComment : tableTopWithComment;
    for (int r = 0; r <= N; ++r) {
        if (y - 100 < 0) {  // a new page only when a row still needs one
            pages.push_back(makeA4PageView());
            y = nextPageTableTop;
            addHeaderRow(pages.back(), y);
            y -= tableRowStep;
        }
        pdf::Page& page = pages.back();
        if (report.repsPerSet != 0 && r % report.repsPerSet == 0) addSetBar(page, y);
        if (r == 0) {
            addHeaderRow(page, y);
        } else {
            const auto& row = grid[static_cast<std::size_t>(r)];
            for (int c = 0; c < columns; ++c)
                addCell(page, {x0 + pitch * c, y, width, cellHeight}, row[static_cast<std::size_t>(c)],
                        c == 0 ? boldFont : plainFont, false);
        }
        y -= tableRowStep;
    }
    return pages;
}

QString trainingReportFileName(const std::string& athlete, bool perKilogram) {
    const QString name = QStringLiteral("Training report_") + QString::fromStdString(athlete) +
                         (perKilogram ? QStringLiteral("_WN.pdf") : QStringLiteral(".pdf"));
    return sanitizeFileName(name);
}

reports::SaveOutcome makeBoatMotionReportPDF(const smartAlldata_v4& session, const std::filesystem::path& url,
                                             const QString& title, const QString& subtitle,
                                             const QString& comments, const std::vector<std::string>& columns,
                                             int repsPerSet) {
    const std::vector<pdf::Page> pages =
        boatMotionReportPages(session, {title, subtitle, comments, columns, repsPerSet});
    const QString folder = QFile::decodeName(QByteArray::fromStdString(url.parent_path().string()));
    const QString fileName = QFile::decodeName(QByteArray::fromStdString(url.filename().string()));
    return reports::saveReport(pages, folder, fileName, folder);
}

}  // namespace gt::boatmotion
