#pragma once
// What every section page of the season review and the career summary shares: the A4 page with
// its gold section title, the labels, the fonts and the chart styles the pages repeat.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>

#include "platform/charts/chart_specs.h"
#include "platform/pdf/page.h"
#include "reports/report_charts.h"

namespace gt::season_reports {

using reports::ChartedPage;

inline const QColor grayColor{128, 128, 128};
inline const QColor halfBlack{0, 0, 0, 128};
inline const QColor redColor{255, 0, 0};
inline const QColor blueColor{0, 0, 255};
inline const QColor systemBlueColor{0, 122, 255};

// The A4 page with the section title at (97.5, 800, 400, 35) in "Copperplate" 40, dark gold;
// an empty title gives the frame alone.
ChartedPage sectionPage(const QString& title);
// A section page's title in its 400-point field centred on the page, its top edge at `top`.
pdf::TextItem pageTitleLabel(double top, const QString& title);

QFont copperplate(double size);
QFont copperplateBold(double size);

// A clear, borderless label.
pdf::TextItem label(const pdf::PageRect& frame, const QString& text, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignHCenter, const QColor& colour = Qt::black);
// The same, its font made smaller until the text fits on one line of the frame (descriptions
// the page's font would otherwise wrap out of their frame).
pdf::TextItem fittedLabel(const pdf::PageRect& frame, const QString& text, QFont font,
                          Qt::Alignment alignment = Qt::AlignHCenter);
// A chart or phase caption: "Copperplate" of `size`, dark gold.
void addGoldLabel(ChartedPage& page, const pdf::PageRect& frame, const QString& text, double size = 22,
                  Qt::Alignment alignment = Qt::AlignHCenter, bool bold = false);

// A smooth line of width 2.5 without point marks.
charts::LineDataSet reportLine(QList<QPointF> points, const QColor& colour, const QString& label,
                               bool rightAxis);

// The line charts of per-section percentages: "S1", "S2" ... below, percentages on both sides.
// A small chart (the phase charts) takes smaller axis labels, so they fit beside its plot.
charts::LineChartSpec sectionPercentChart(bool small = false);

// A pie of percentages with the program's centre text of `wholeSize` / `partSize`.
charts::PieChartSpec analysisPie(double wholeSize, double partSize);

// count x 100 / total, 0 when there is nothing to share.
double share(double count, double total);

// The frames of the five per-section charts: the overall one, then heats 1, heats 2,
// semifinal and final.
inline constexpr pdf::PageRect phaseChartFrames[5] = {{47.5, 430, 500, 300},
                                                      {40, 230, 250, 150},
                                                      {300, 230, 250, 150},
                                                      {40, 40, 250, 150},
                                                      {300, 40, 250, 150}};
// The captions of the four small charts, left, right, left, right.
void addPhaseCaptions(ChartedPage& page);
// Chart k's frame lowered at its top below the "Past average" row laid over it, so that the
// chart's frame and grid cross neither average.
pdf::PageRect belowPastAverage(std::size_t k);

}  // namespace gt::season_reports
