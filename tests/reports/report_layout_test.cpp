/*
 * Checks the parts report pages are built from: the table's geometry, the page header, the texts,
 * the A4 page and the pager that spreads rows over pages. Coordinates are points on a 595 x 842
 * page with y growing upwards, so successive rows have falling y values. Geometry depends on the
 * session, the event and the number of sections, and shrinks as a whole when the table would be
 * too wide. The pager starts on a page made by the caller, hands out one y per row, and gives up
 * its pages at `finish`.
 */
#include "reports/report_layout.h"

#include <gtest/gtest.h>
#include <QLocale>
#include <QTimeZone>

#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"
#include "reports/a4_page.h"

namespace {

using namespace gt::reports;

// Fields not set here stay empty or zero. The count is passed on unchecked, so cases can ask for
// negative numbers or for more sections than a table shows.
gt::infodata031 info(const std::string& session, const std::string& event, std::int64_t n) {
    gt::infodata031 i{};
    i.session = session;
    i.event = event;
    i.totalsplits = n;
    return i;
}

// The width is (n + 2) * pitch + 120, and the left edge centres it: four sections give 55 * 6 +
// 120 = 450 and (595 - 450) / 2 = 72.5. "Race" as session or as event narrows pitch and cell by
// 0.85. A position column adds 35 to the width. A count of -3 is laid out like 0: 55 * 2 + 120 =
// 230.
TEST(TableGeometry, PitchWidthAndLeftEdge) {
    struct Case {
        std::string session, event;
        std::int64_t n;
        bool positionColumn;
        double pitch, cellWidth, width, left;
    } cases[] = {
        {"Training", "Training", 4, false, 55, 50, 450, 72.5},
        {"Race", "World Cup", 4, false, 46.75, 42.5, 46.75 * 6 + 120, (595 - (46.75 * 6 + 120)) / 2},
        {"Training", "Race", 4, false, 46.75, 42.5, 46.75 * 6 + 120, (595 - (46.75 * 6 + 120)) / 2},
        {"Training", "Training", 4, true, 55, 50, 485, 55},
        {"Training", "Training", 6, false, 55, 50, 560, 17.5},  // the widest that fits as it is
        {"Training", "Training", -3, false, 55, 50, 230, 182.5},
    };
    for (const auto& c : cases) {
        const TableGeometry g = tableGeometry(info(c.session, c.event, c.n), c.positionColumn);
        EXPECT_EQ(g.fit, 1);
        EXPECT_DOUBLE_EQ(g.pitch, c.pitch) << c.session << c.n;
        EXPECT_DOUBLE_EQ(g.cellWidth, c.cellWidth);
        EXPECT_DOUBLE_EQ(g.width, c.width);
        EXPECT_DOUBLE_EQ(g.left, c.left);
    }
    // The run column begins 125 points from the left edge, 72.5 + 125 = 197.5, or 165 points when
    // a position column stands before it.
    EXPECT_DOUBLE_EQ(tableGeometry(info("Training", "Training", 4)).runX, 197.5);  // first header cell
    EXPECT_DOUBLE_EQ(tableGeometry(info("Training", "Training", 4), true).runX, 55 + 165);
}

// One factor, `fit`, scales pitch, cells, offsets and fonts alike. With the position column, six
// sections reach 165 + 7 * 55 + 50 = 600 points at full size, though the nominal width is 595, so
// the limit has to be measured at the Total cell's right edge.
TEST(TableGeometry, TablesWiderThanThePageShrinkAsAWhole) {
    struct Case {
        std::string session;
        std::int64_t n;
        bool positionColumn;
        double runOffset;
    } cases[] = {
        {"Training", 10, false, 125}, {"Race", 10, false, 125}, {"Training", 7, false, 125},
        {"Training", 6, true, 165},    // the results' Total cell would cross the edge by 5 points
        {"Training", 14, false, 125},  // at most ten sections
    };
    for (const auto& c : cases) {
        const TableGeometry g = tableGeometry(info(c.session, "", c.n), c.positionColumn);
        const double scale = c.session == "Race" ? 0.85 : 1.0;
        // Mirrors the cap on sections, so the case with 14 expects the same table as one with ten.
        const int n = std::min<int>(int(c.n), 10);
        EXPECT_LT(g.fit, 1) << c.n;
        EXPECT_DOUBLE_EQ(g.pitch, 55 * scale * g.fit);
        EXPECT_DOUBLE_EQ(g.cellWidth, 50 * scale * g.fit);
        EXPECT_DOUBLE_EQ(g.runX, g.left + c.runOffset * g.fit);
        const double right = g.runX + (n + 1) * g.pitch + g.cellWidth;  // the Total cell's right edge
        EXPECT_NEAR(right - g.left, maxTableWidth, 1e-9) << c.n;
        EXPECT_GE(g.left, 10);
        EXPECT_LE(right, 595 - 10);
        EXPECT_DOUBLE_EQ(g.font(12).pointSizeF(), 12 * g.fit);
    }
}

// The field first grows from 250 points around the page's centre, 297.5, and the font drops below
// 45 only when widening is not enough. Whatever the length, the text must fit the room inside its
// frame.
TEST(PageHeader, LongTitlesWidenTheirFieldThenShrink) {
    const QFont font = gt::fonts::boldSystemFont(45);
    struct Case {
        QString title;
        bool wider;
        bool smaller;
    } cases[] = {
        {"Pau", false, false},
        {"Pau World Cup report", true, false},
        {"Pau World Cup, Semi-final and Final report of the day", true, true},
    };
    for (const auto& c : cases) {
        gt::pdf::Page page;
        addTitle(page, c.title, font);
        const auto* t = page.findText(c.title);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->frame.width > 250, c.wider) << c.title.toStdString();
        EXPECT_EQ(t->font.pointSizeF() < 45, c.smaller) << c.title.toStdString();
        EXPECT_DOUBLE_EQ(t->frame.x + t->frame.width / 2, 297.5);
        EXPECT_EQ(t->frame.y, 700);
        EXPECT_GE(t->frame.x, 0);
        EXPECT_LE(gt::pdf::textWidth(c.title, t->font), gt::pdf::textRoom(t->frame.width));
    }
}

// The title "Training" gives way to "1/3" when the event is "By sections" with three sections; any
// other combination here shows the title itself.
TEST(ReportTexts, TitleAndSectionHeaders) {
    auto i = info("Training", "By sections", 3);
    i.title = "Training";
    EXPECT_EQ(reportTitle(i), "1/3");
    i.event = "Training";
    EXPECT_EQ(reportTitle(i), "Training");
    i.title = "Pau";
    i.event = "By sections";
    EXPECT_EQ(reportTitle(i), "Pau");

    // Section numbers count from 1. Two titles for three sections leave the last one without its
    // own, so it falls back to "S3".
    i.splitTitles = {"Start", "Up 5"};
    EXPECT_EQ(sectionHeader(i, 1), "Start");
    EXPECT_EQ(sectionHeader(i, 2), "Up 5");
    EXPECT_EQ(sectionHeader(i, 3), "S3");
    EXPECT_FALSE(hasSplitTitle(i, 3));
}

TEST(ReportTexts, DatesCarryTheCalendarYear) {
    // A default-constructed QLocale takes the current default. That default is shared by the whole
    // process, so it is put back at the end; the checks are EXPECTs so that a mismatch does not
    // skip that step.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    auto i = info("Training", "Training", 3);
    i.place = "Pau";
    // 30 December 2024 lies in week 1 of 2025: a week-numbering year would print 2025.
    const auto at = [](int y, int m, int d) {
        // Noon in the system's time zone keeps the local day well away from midnight. The
        // subtraction moves the Unix seconds to the later starting point that `date` counts from.
        return double(
            QDateTime(QDate(y, m, d), QTime(12, 0), QTimeZone::systemTimeZone()).toSecsSinceEpoch() -
            978307200);
    };
    struct Case {
        double date;
        QString text;
    } cases[] = {
        {at(2024, 12, 30), "Pau, 30 December 2024"},
        {at(2021, 1, 2), "Pau, 02 January 2021"},  // week 53 of 2020
        {at(2025, 6, 15), "Pau, 15 June 2025"},
    };
    for (const auto& c : cases) {
        i.date = c.date;
        EXPECT_EQ(placeAndDate(i), c.text);
    }
    QLocale::setDefault(previous);
}

// Adding a box to one page must not show up in the other, so each call has to return its own
// items. The logo comes first in the list and thus lies beneath whatever is added later.
TEST(A4Page, EveryPageHasItsOwnLogoAndFooter) {
    gt::pdf::Page a = gt::makeA4PageView();
    const gt::pdf::Page b = gt::makeA4PageView();
    EXPECT_FALSE(a.background().isNull());
    a.add(gt::pdf::BoxItem{{1, 1, 1, 1}, Qt::red});
    EXPECT_EQ(a.items().size(), b.items().size() + 1);
    const auto* footer = b.findText("Created with Gate Tracer");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->frame, (gt::pdf::PageRect{25, 2, 45, 20}));
    EXPECT_EQ(footer->font.pointSizeF(), 4);
    ASSERT_TRUE(std::holds_alternative<gt::pdf::ImageItem>(b.items().front()));
    const auto& logo = std::get<gt::pdf::ImageItem>(b.items().front());
    EXPECT_EQ(logo.frame, (gt::pdf::PageRect{5, 5, 20, 20}));
    EXPECT_FALSE(logo.image.isNull());
}

// The first page gets no header from the callback, since its caller has already laid it out; hence
// two headers for three pages. The 60 rows split as 24 + 29 + 7.
TEST(TablePager, RowsContinueOnNewPagesThatRepeatTheHeaderRow) {
    int headers = 0;
    TablePager pager(gt::makeA4PageView(), [&](gt::pdf::Page& page, double y) {
        ++headers;
        page.add(
            gt::pdf::TextItem{{100, y, 50, 22}, "Run", {}, Qt::AlignHCenter, Qt::black, Qt::transparent});
    });
    std::vector<double> rows;
    for (int i = 0; i < 60; ++i) {
        const double y = pager.nextRow();
        pager.page().add(gt::pdf::BoxItem{{0, y, 1, 1}, Qt::red});
        rows.push_back(y);
    }
    const auto pages = pager.finish();
    // 24 rows from 625 down to 50, then 29 from 755 down to 55 on every further page.
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(rows[0], 625);
    EXPECT_EQ(rows[23], 50);
    EXPECT_EQ(rows[24], 755);
    for (double y : rows) {
        EXPECT_GE(y, lowestRowY);
        EXPECT_LE(y + cellHeight, 842);
    }
    // Starts at the second page, because the first never receives the callback's "Run".
    for (std::size_t p = 1; p < pages.size(); ++p) EXPECT_NE(pages[p].findText("Run"), nullptr);
}

// Twenty rows from 625 end at 150, leaving 125, 100, 75 and 50. A block of five therefore moves to
// a new page, while one of 40 exceeds the 29 rows of a fresh page and simply continues.
TEST(TablePager, KeepsABlockTogetherWhenAFreshPageHoldsIt) {
    TablePager pager(gt::makeA4PageView(), [](gt::pdf::Page&, double) {});
    for (int i = 0; i < 20; ++i) pager.nextRow();  // 4 rows left on page 1
    pager.keepTogether(5);
    EXPECT_EQ(pager.nextRow(), 755);  // moved on
    pager.keepTogether(40);           // longer than any page: no point in moving
    EXPECT_EQ(pager.nextRow(), 730);
}

TEST(TablePager, TakesTheCallersRowGeometry) {
    // A table that starts at 560, steps 25 and goes on at 700 on later pages down to 100.
    std::vector<double> headers;
    // The geometry gives the first row, the step, the header's y on later pages and the lowest
    // row. Later rows start one step below the header: 725 - 25 = 700.
    TablePager pager(
        gt::makeA4PageView(), [&](gt::pdf::Page&, double y) { headers.push_back(y); },
        RowGeometry{560, 25, 725, 100});
    std::vector<double> rows;
    for (int i = 0; i < 40; ++i) rows.push_back(pager.nextRow());
    EXPECT_EQ(rows[0], 560);
    EXPECT_EQ(rows[18], 110);  // the last row at or above 100
    EXPECT_EQ(rows[19], 700);
    EXPECT_EQ(headers, std::vector<double>{725});
    // Both ends count: (700 - 100) / 25 + 1 = 25.
    EXPECT_EQ(pager.rowsFrom(700), 25);
    EXPECT_EQ(pager.finish().size(), 2u);
}

// A block of 26 exceeds the 24 rows of page 1 but not the 29 of a later page. Moving it would
// leave page 1 empty, so the pager stays while no row has been handed out.
TEST(TablePager, NeverLeavesThePageWithoutRows) {
    TablePager pager(gt::makeA4PageView(), [](gt::pdf::Page&, double) {});
    pager.keepTogether(26);  // fits a fresh page, not page 1: it still starts on page 1
    EXPECT_EQ(pager.nextRow(), 625);
    EXPECT_EQ(pager.finish().size(), 1u);
}

}  // namespace
