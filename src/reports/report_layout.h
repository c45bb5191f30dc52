#pragma once
// What the three analysis reports share: the table geometry, the report label style, the page
// header texts and the paging of table rows over as many A4 pages as they need.
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "platform/pdf/page.h"
#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt::reports {

inline constexpr double cellHeight = 22;
inline constexpr double rowStep = 25;
inline constexpr double headerRowY = 650;          // page 1
inline constexpr double firstRowY = 625;           // page 1
inline constexpr double nextPageHeaderRowY = 780;  // pages after the first
inline constexpr double lowestRowY = 40;           // keeps rows clear of the logo and footer
inline constexpr double maxTableWidth = 575;       // 10 points from each page edge

struct TableGeometry {
    int n = 0;          // sections shown, 0 to 10
    double scale = 1;   // 0.85 for races
    double fit = 1;     // below 1 when the table would be wider than the page
    double pitch = 55;  // column pitch
    double cellWidth = 50;
    double width = 0;  // T
    double left = 0;   // L
    double runX = 0;   // the "Run" column; the time columns follow every pitch

    // An offset from the left edge, or a width, of the name columns, scaled with the table.
    double at(double offset) const { return left + offset * fit; }
    double len(double width) const { return width * fit; }
    // The table's fonts shrink with it.
    QFont font(double size, bool bold = false) const;
};

// The training and race tables have a name column of 120 points; the results table adds a
// position column (155). Many sections make the table wider than the page: it then shrinks as
// a whole, fonts included, so that no column falls off the page.
TableGeometry tableGeometry(const infodata031& info, bool positionColumn = false);

// The number of sections the reports show: totalsplits, kept to 0 ... 10.
int shownSections(const infodata031& info);

// The page header of page 1: the title field (its foot at `y`), the place and date field and a
// left-aligned bold line (the report's name and the race report's second line). A line longer
// than its field wraps and its field grows downwards: addHeaderLine returns by how much, for
// what follows to move down as far.
void addTitle(pdf::Page& page, const QString& text, const QFont& font, double y = 700);
void addPlaceAndDate(pdf::Page& page, const infodata031& info, const pdf::PageRect& frame);
double addHeaderLine(pdf::Page& page, const QString& text, const pdf::PageRect& frame);

// The phase cell at x0, then the section times and the total every pitch, each time coloured
// by its place among the runs of its category.
void addTimeCells(pdf::Page& page, const TableGeometry& g, double x0, double y, const athletedata031& run,
                  const std::vector<athletedata031>& runs);
// A gold bar under a summary row: cell 0 `label`, an empty run cell, then `values` 0 to n - 1
// and `total`, bold and clear. `labelFont` is the font of cell 0.
void addSummaryRow(pdf::Page& page, const TableGeometry& g, double y, const QString& label,
                   const QFont& labelFont, const double* values, double total);

// Every label of the reports: clear, centred unless told otherwise, black.
// An athlete's name in its cell, its font lowered until the whole name fits the cell.
pdf::TextItem nameCell(const pdf::PageRect& frame, const QString& name, const QFont& font);
pdf::TextItem reportLabel(const pdf::PageRect& frame, const QString& text, const QFont& font,
                          Qt::Alignment alignment = Qt::AlignHCenter);

// The title, with "1/" and n in place of "Training" for a by-sections training.
QString reportTitle(const infodata031& info);
// `place`, ", " and the date as "dd MMMM yyyy" in the user's locale (the calendar year).
QString placeAndDate(const infodata031& info);
// Entry k - 1 of splitTitles when there is one, else "S" and k.
QString sectionHeader(const infodata031& info, int k);
bool hasSplitTitle(const infodata031& info, int k);

// Where a table's rows go: the first row of page 1, the distance between rows, the header row
// of every later page (its first row one step below) and the lowest y a row may take.
struct RowGeometry {
    double firstRowY = reports::firstRowY;
    double step = rowStep;
    double nextPageHeaderY = nextPageHeaderRowY;
    double lowestY = lowestRowY;
};

// Lays table rows out downwards and continues them on new pages, each starting with the
// table's header row, so that no row ever falls off a page.
class TablePager {
public:
    using HeaderRow = std::function<void(pdf::Page& page, double y)>;
    // `first` already holds its page header and its header row.
    TablePager(pdf::Page first, HeaderRow headerRow, RowGeometry geometry = {});

    // Starts a new page when the next `rows` rows do not fit on this one but would fit on a
    // fresh page, so that an athlete's block is not split without need.
    void keepTogether(int rows);
    // The position of the next row (a new page when it would not fit), then moves on. A row
    // whose wrapped text needs `extra` points more than a row's height reaches as far lower, and
    // the rows after it follow below.
    double nextRow(double extra = 0);
    pdf::Page& page() { return pages_.back(); }

    std::vector<pdf::Page> finish() { return std::move(pages_); }

    // Rows a page holds from `y` downwards.
    int rowsFrom(double y) const;

private:
    void newPage();

    std::vector<pdf::Page> pages_;
    HeaderRow headerRow_;
    RowGeometry geometry_;
    double y_ = firstRowY;
    int rowsOnPage_ = 0;
};

}  // namespace gt::reports
