/*
 * Sizes a report table to the page, puts header texts and rows of cells on a page, and carries
 * rows on over further pages. A TableGeometry is worked out first from the analysis info and
 * handed to the row functions, which take their column pitch and cell widths from it. Heights come
 * from TablePager: ask nextRow for a y first and draw on page() afterwards, because nextRow may
 * just have begun a new page. y grows upwards, so moving down the page means subtracting.
 */
#include "reports/report_layout.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

#include "core/colors.h"
#include "core/values.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "reports/a4_page.h"
#include "reports/report_values.h"

namespace gt::reports {
namespace {
constexpr qint64 secondsFrom1970To2001 = 978307200;
}  // namespace

// The count is clamped as a 64-bit value before it is narrowed to int: -3 gives 0 and 14 gives 10.
// The row functions rely on this upper limit, since a run's colour columns for sections end at 10.
int shownSections(const infodata031& info) {
    return int(std::clamp<std::int64_t>(info.totalsplits, 0, 10));
}

TableGeometry tableGeometry(const infodata031& info, bool positionColumn) {
    TableGeometry g;
    g.n = shownSections(info);
    g.scale = (info.event == "Race" || info.session == "Race") ? 0.85 : 1.0;
    const double nameColumns = positionColumn ? 155 : 120;
    const double runOffset = positionColumn ? 165 : 125;
    const double pitch = 55 * g.scale;
    const double cellWidth = 50 * g.scale;
    const double width = pitch * (g.n + 2) + nameColumns;
    // The position column moves the Run column by 40 points but adds only 35 to the width, so the
    // Total cell can reach past the nominal width. With 10 sections at scale 1, width is 55 * 12 +
    // 155 = 815 and the cell ends at 165 + 605 + 50 = 820; fit is then 575 / 820, about 0.70.
    const double extent =
        std::max(width, runOffset + (g.n + 1) * pitch + cellWidth);  // to the Total cell's right edge
    g.fit = std::min(1.0, maxTableWidth / extent);
    g.pitch = pitch * g.fit;
    g.cellWidth = cellWidth * g.fit;
    g.width = width * g.fit;
    // A shrunk table spans the page from margin to margin.
    g.left = g.fit < 1 ? (pdf::pageWidth - maxTableWidth) / 2 : (pdf::pageWidth - g.width) / 2;
    // at() reads left and fit, so both must be set before this line.
    g.runX = g.at(runOffset);
    return g;
}

QFont TableGeometry::font(double size, bool bold) const {
    return bold ? fonts::boldSystemFont(size * fit) : fonts::systemFont(size * fit);
}

pdf::TextItem reportLabel(const pdf::PageRect& frame, const QString& text, const QFont& font,
                          Qt::Alignment alignment) {
    pdf::TextItem item;
    item.frame = frame;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    item.textColor = Qt::black;
    item.background = Qt::transparent;
    return item;
}

// The font is lowered only on the finished item, because the fit depends on its frame, text and
// font together.
pdf::TextItem nameCell(const pdf::PageRect& frame, const QString& name, const QFont& font) {
    pdf::TextItem item = reportLabel(frame, name, font);
    pdf::shrinkToFit(item);
    return item;
}

// A by-sections training with 4 splits is titled "1/4". The number is totalsplits as stored, not
// the clamped count of shownSections.
QString reportTitle(const infodata031& info) {
    if (info.title == "Training" && info.event == "By sections")
        return QStringLiteral("1/") + QString::number(info.totalsplits);
    return QString::fromStdString(info.title);
}

// info.date counts seconds from the start of 2001 UTC, so 0 becomes 978307200000 ms. The day
// printed is the one in the system's time zone: a time close to midnight UTC can show the
// neighbouring date.
QString placeAndDate(const infodata031& info) {
    const auto ms = qint64(std::llround((info.date + double(secondsFrom1970To2001)) * 1000.0));
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::systemTimeZone());
    // "yyyy": the calendar year. The week-numbering year prints the wrong year around New Year.
    return QString::fromStdString(info.place) + QStringLiteral(", ") +
           QLocale().toString(when, QStringLiteral("dd MMMM yyyy"));
}

// k counts from 1. Testing k >= 1 first keeps a negative k from turning into a huge unsigned
// number, and lets sectionHeader index with k - 1.
bool hasSplitTitle(const infodata031& info, int k) {
    return k >= 1 && std::size_t(k) <= info.splitTitles.size();
}

QString sectionHeader(const infodata031& info, int k) {
    if (hasSplitTitle(info, k)) return QString::fromStdString(info.splitTitles[std::size_t(k - 1)]);
    return QStringLiteral("S") + QString::number(k);
}

TablePager::TablePager(pdf::Page first, HeaderRow headerRow, RowGeometry geometry)
    : headerRow_(std::move(headerRow)), geometry_(geometry), y_(geometry.firstRowY) {
    pages_.push_back(std::move(first));
}

// Counts the row at y itself, hence the + 1. From 625 down to 40 in steps of 25: 585 / 25 = 23.4,
// so 24 rows, the last at y = 50. The step test also keeps the division from meeting zero.
int TablePager::rowsFrom(double y) const {
    if (y < geometry_.lowestY || geometry_.step <= 0) return 0;
    return int(std::floor((y - geometry_.lowestY) / geometry_.step)) + 1;
}

// The page is appended before the header row is drawn, since that is drawn on pages_.back().
// Appending may move the stored pages, so a reference taken from page() earlier must not be used
// after this.
void TablePager::newPage() {
    pages_.push_back(makeA4PageView());
    headerRow_(pages_.back(), geometry_.nextPageHeaderY);
    y_ = geometry_.nextPageHeaderY - geometry_.step;
    rowsOnPage_ = 0;
}

// Call this before the block's first nextRow. With the default geometry a fresh page holds 29 rows
// (755 down to 55), so a block of 30 stays here and nextRow splits it.
void TablePager::keepTogether(int rows) {
    // A page is never left without rows: a block too long for this page starts there.
    if (rowsOnPage_ > 0 && rows > rowsFrom(y_) &&
        rows <= rowsFrom(geometry_.nextPageHeaderY - geometry_.step))
        newPage();
}

// The returned y is the foot of the row. With y_ at 625 and extra 14 the row gets 611, and the
// next one starts at 586, a full step below it.
double TablePager::nextRow(double extra) {
    if (y_ - extra < geometry_.lowestY) newPage();
    const double y = y_ - extra;
    y_ -= geometry_.step + extra;
    ++rowsOnPage_;
    return y;
}

void addTitle(pdf::Page& page, const QString& text, const QFont& font, double y) {
    // A title longer than its 250-point field would be cut off: the field widens about the
    // page's centre up to the page margins, and only then does the font shrink.
    constexpr double widest = pdf::pageWidth - 40;
    double width = 250;
    QFont fitted = font;
    const double needed = pdf::textWidth(text, font);
    // The part of the field that text cannot use, measured at the starting width and added again
    // when the field grows.
    const double insets = width - pdf::textRoom(width);
    if (needed > pdf::textRoom(width)) width = std::min(widest, needed + insets + 2);
    if (needed > pdf::textRoom(width)) {
        // The estimate is rounded down to half a point: 20 points at a ratio of 0.83 gives 16.6,
        // so 16.5. Text width does not shrink exactly in step with the font size, so the loop
        // measures again and goes down further where needed.
        double size = std::floor(font.pointSizeF() * pdf::textRoom(width) / needed * 2) / 2;
        fitted.setPointSizeF(size);
        while (size > 1 && pdf::textWidth(text, fitted) > pdf::textRoom(width))
            fitted.setPointSizeF(size -= 0.5);
    }
    page.add(reportLabel({pdf::pageWidth / 2 - width / 2, y, width, 60}, text, fitted));
}

void addPlaceAndDate(pdf::Page& page, const infodata031& info, const pdf::PageRect& frame) {
    page.add(reportLabel(frame, placeAndDate(info), fonts::systemFont(12), Qt::AlignRight));
}

double addHeaderLine(pdf::Page& page, const QString& text, const pdf::PageRect& frame) {
    // The header is laid out for one line: every further line moves what follows down as far.
    const QFont font = fonts::boldSystemFont(12);
    const double grown =
        std::max(0.0, pdf::wrappedFieldHeight(text, font, frame.width) - pdf::oneLineFieldHeight(font));
    // Lowering the foot and raising the height by the same amount keeps the top edge in place: y
    // 700 and height 22 with 14 grown become 686 and 36, both ending at 722.
    page.add(reportLabel({frame.x, frame.y - grown, frame.width, frame.height + grown}, text, font,
                         Qt::AlignLeft));
    return grown;
}

void addTimeCells(pdf::Page& page, const TableGeometry& g, double x0, double y, const athletedata031& run,
                  const std::vector<athletedata031>& runs) {
    const QFont font = g.font(12);
    // The Run column is as narrow as a time: a phase named in words ("Semifinal") takes a
    // smaller size instead of losing its first and last letters.
    page.add(nameCell({x0, y, g.cellWidth, cellHeight}, QString::fromStdString(run.phase), font));
    for (int k = 1; k <= g.n; ++k) {
        const double time = sectionTime(run, std::size_t(k - 1));
        auto cell = reportLabel({x0 + k * g.pitch, y, g.cellWidth, cellHeight}, twoDecimalString(time), font);
        cell.background = valueScaleColor(k, run.cat, runs, time);
        page.add(std::move(cell));
    }
    const double total = run.sectioninfo.totaltime;
    auto cell =
        reportLabel({x0 + (g.n + 1) * g.pitch, y, g.cellWidth, cellHeight}, twoDecimalString(total), font);
    // 11 names the list of totals, not a place in the table: with 4 sections the total is drawn in
    // column 5 and still coloured as 11.
    cell.background = valueScaleColor(11, run.cat, runs, total);
    page.add(std::move(cell));
}

// The bar is added before the labels so that they lie on top of it. `values` is read without a
// length check and must hold at least g.n entries.
void addSummaryRow(pdf::Page& page, const TableGeometry& g, double y, const QString& label,
                   const QFont& labelFont, const double* values, double total) {
    page.add(pdf::BoxItem{{g.left, y, g.width, cellHeight}, goldColor()});
    const QFont font = g.font(12, true);
    page.add(reportLabel({g.left, y, g.len(120), cellHeight}, label, labelFont));
    const double x0 = g.runX;
    page.add(reportLabel({x0, y, g.cellWidth, cellHeight}, QString(), font));
    for (int k = 1; k <= g.n; ++k)
        page.add(reportLabel({x0 + k * g.pitch, y, g.cellWidth, cellHeight}, twoDecimalString(values[k - 1]),
                             font));
    page.add(
        reportLabel({x0 + (g.n + 1) * g.pitch, y, g.cellWidth, cellHeight}, twoDecimalString(total), font));
}

}  // namespace gt::reports
