#pragma once
// The program's three kinds of chart as plain values (no Qt Charts, no widgets): a screen or a
// report page fills a spec, and makeChart (chart_kinds.h) turns it into a QChart. Every setting a
// caller leaves alone keeps the default written here, so all charts look alike.
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/charts/chart_formatters.h"
#include "platform/charts/number_format.h"

namespace gt::charts {

// The colour a data set gets when its caller names none.
inline const QColor defaultDataColor{140, 234, 255};

struct XAxisSpec {
    bool enabled = true;                                  // false: the axis is hidden, its range still used
    std::shared_ptr<const AxisValueFormatter> formatter;  // null: plain numbers
    double granularity = 1;                               // labels at least this far apart
    int labelCount = 6;                                   // about this many labels
    std::optional<double> minimum;
    std::optional<double> maximum;
    double labelRotation = 0;                  // degrees; -90 reads upwards
    std::optional<double> labelWidth;          // the labels' font shrinks until each fits
    std::optional<double> rotatedLabelHeight;  // the labels' font shrinks to this height
    bool gridLines = true;
    std::optional<QFont> font;
};

struct YAxisSpec {
    bool enabled = true;
    std::shared_ptr<const AxisValueFormatter> formatter;  // null: plain numbers
    std::optional<double> minimum;                        // otherwise a tenth of the range below the data
    std::optional<double> maximum;                        // otherwise a tenth of the range above the data
    std::optional<double> granularity;
    int labelCount = 6;
    bool gridLines = true;
    std::optional<QFont> font;
    bool truncateLabels = true;  // false: a label that seems too wide is drawn whole
};

// ---- Line ----------------------------------------------------------------------------------

struct LineDataSet {
    QList<QPointF> points;
    QString label;
    QColor color = defaultDataColor;  // alpha kept
    double width = 1;
    bool horizontalBezier = false;  // false: straight segments
    bool rightAxis = false;         // plotted against the right y axis
};

// No point markers, and no legend unless asked for: every line chart of the program reads that way.
struct LineChartSpec {
    std::vector<LineDataSet> dataSets;
    XAxisSpec xAxis;
    YAxisSpec leftAxis;
    YAxisSpec rightAxis;
    int bezierSamples = 32;  // per segment
    bool legend = false;     // one entry per data set
};

// ---- Bar -----------------------------------------------------------------------------------

struct BarDataSet {
    QList<QPointF> bars;  // (x, height); bars may stand at any x
    QString label;
    QList<QColor> colors;  // bar n takes colour n, cycling; empty: the default colour
    bool drawValues = true;
    std::shared_ptr<const ValueFormatter> valueFormatter;  // null: a plain barValueFormatter
    std::optional<QFont> valueFont;
};

struct BarChartSpec {
    std::vector<BarDataSet> dataSets;
    double barWidth = 0.85;  // in x units
    XAxisSpec xAxis;         // its range defaults to the bars' outer edges
    YAxisSpec leftAxis;
    YAxisSpec rightAxis;
    bool legend = true;  // one entry per data set
    std::optional<QFont> legendFont;
};

// ---- Pie -----------------------------------------------------------------------------------

// A font and a colour over a range of the text, in UTF-16 units. Runs apply in order, a later
// one overriding an earlier one where they overlap.
struct TextRun {
    int start = 0;
    int length = 0;
    QFont font;
    std::optional<QColor> color;  // none: the text colour before it
};

struct CentreText {
    QString text;
    std::vector<TextRun> runs;
    QColor color = Qt::black;  // where no run names a colour
};

struct PieSlice {
    double value = 0;
    QString label;
    QColor color = defaultDataColor;
};

struct PieChartSpec {
    std::vector<PieSlice> slices;                           // drawn in this order, clockwise from the top
    NumberStyle valueStyle{1, true, QStringLiteral(" %")};  // 62.5 -> "62.5 %"
    bool drawValues = true;
    bool drawLabels = true;
    QColor labelColor = Qt::white;
    std::optional<QFont> labelFont;  // none: the system font of size 10
    QColor holeColor = Qt::transparent;
    double holeSize = 0.5;  // of the pie's diameter; 0: no hole
    std::optional<CentreText> centreText;
    bool legend = true;
    double legendFontSize = 10;
    double legendOffset = 0;  // points between the legend and the plot
};

// The centre text of the analysis pies: the whole text in "HelveticaNeue-Light" of
// `wholeSize`, the characters from `middleStart` for L - `middleShorten` in the same face of
// `partSize` in grey, the last 15 in "HelveticaNeue-LightItalic" of `partSize` in
// (51, 181, 229).
CentreText analysisCentreText(const QString& text, double wholeSize, double partSize, int middleStart = 11,
                              int middleShorten = 12);

// Font sizes in a spec count chart units, which are page points on a report page and logical
// pixels on screen; this is the font Qt needs for that size.
QFont chartFont(const QFont& font);

// The points of a horizontal cubic Bézier through `points`: a segment (x0, y0)-(x1, y1) has
// the control points (x0 + (x1 - x0) / 2, y0) and (x0 + (x1 - x0) / 2, y1), so the curve
// leaves and reaches every point level. `perSegment` samples per segment; every given point
// is among the result.
QList<QPointF> sampleHorizontalBezier(const QList<QPointF>& points, int perSegment);

// The label positions of an axis from min to max: steps of a round size (1, 2, 2.5, 5 times a
// power of ten) giving about `labelCount` labels, never closer than `granularity`.
std::vector<double> axisTicks(double min, double max, int labelCount, double granularity);

}  // namespace gt::charts
