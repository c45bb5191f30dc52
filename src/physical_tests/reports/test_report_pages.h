#pragma once
// What the sprint and figure-eight reports share: the cover, the introduction, the frame of a
// chart page and the look of their charts (smoothed lines of width 2.5, black then blue, no
// markers, a legend, no right axis, x labels below one unit apart).
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "physical_tests/test_rows.h"
#include "reports/report_charts.h"

namespace gt::tests {

struct CoverTexts {
    QString title;        // "SPRINT TEST", "8 TEST"
    QString logo;         // the product image drawn at the bottom left
    double placeX = 300;  // the location and date fields start here (their width reaches x 550)
};

reports::ChartedPage coverPage(const testStruct& row, const CoverTexts& texts);
// "Introduction" and its text; the page number "1" at the bottom.
reports::ChartedPage introductionPage(const QString& text);

// The notes both reports print on their speed, power and phases pages.
extern const QString speedNote;
extern const QString powerNote;
extern const QString phasesNote;

// One line of a chart: its points and label; the first of a page is black, the second blue.
struct Series {
    QList<QPointF> points;
    QString label;
};

// A chart page: title, note, the chart at (20, 250, 540, 360); `pageNumber` none for pages
// without one. Figures are added by the caller.
reports::ChartedPage chartPage(const QString& title, const QString& note, const std::vector<Series>& series,
                               std::optional<int> pageNumber);

// A borderless figure in the default font at `frame`.
void addFigure(reports::ChartedPage& page, const pdf::PageRect& frame, const QString& text);

// "[1.5, 2, 0]": a list as the reports' console lines print it.
QString listText(const std::vector<double>& values);

// The date of a cover: full month name and calendar year in the user's language.
QString coverDate(double secondsSince2001);

}  // namespace gt::tests
