// The three chart kinds: every setting of a spec reaches the QChart, the horizontal Bézier
// sampler, and what the drawn chart shows (bar colours, the pie's centre text, a clear
// background).
#include "platform/charts/chart_kinds.h"

#include <gtest/gtest.h>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QSet>
#include <functional>
#include <memory>

#include "platform/charts/chart_decorations.h"
#include "platform/charts/chart_render.h"
#include "platform/fonts/font_table.h"

namespace {

using namespace gt::charts;

// Finds an axis by its object name, which the chart builder must therefore set. Null means that
// there is no such axis or that it is not a category axis.
QCategoryAxis* axisNamed(QChart& chart, const char* name) {
    for (QAbstractAxis* axis : chart.axes())
        if (axis->objectName() == QLatin1String(name)) return qobject_cast<QCategoryAxis*>(axis);
    return nullptr;
}

// The locale is fixed so that the expected texts do not depend on the machine's settings.
std::shared_ptr<gt::YAxisPercentageValueFormatter> englishPercent() {
    auto f = std::make_shared<gt::YAxisPercentageValueFormatter>();
    f->locale = QLocale(QLocale::English);
    return f;
}

// The base that several cases alter. Its heights run from 20 to 50, a span of 30, from which the
// axis limits below are worked out; x runs over the whole steps 1 to 3.
LineChartSpec sectionLine() {
    LineChartSpec spec;
    LineDataSet set;
    set.points = {{1, 20}, {2, 35}, {3, 50}};
    set.color = QColor(214, 194, 120);
    set.width = 2.5;
    set.horizontalBezier = true;
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<gt::stringToAxis>();
    return spec;
}

// A bar is drawn as an area series of its own, so this list has one entry per bar, in the order
// the series were added.
QList<QAreaSeries*> bars(QChart& chart) {
    QList<QAreaSeries*> out;
    for (QAbstractSeries* s : chart.series())
        if (auto* a = qobject_cast<QAreaSeries*>(s)) out << a;
    return out;
}

QPieSeries* pieOf(QChart& chart) {
    // value(0) answers null for a chart with no series, where indexing would fail, and the cast
    // passes that null on.
    return qobject_cast<QPieSeries*>(chart.series().value(0));
}

// make returns a new chart that the caller must delete, and check probes it. The name also becomes
// part of the test's name, so it must stay unique once its punctuation is replaced.
struct SpecCase {
    const char* name;
    std::function<QChart*()> make;
    std::function<void(QChart&)> check;
};

// The table is built before main runs, when there is no application object yet. The lambdas put
// off making charts, fonts and formatters until the test itself runs.
const SpecCase specCases[] = {
    {"hidden right axis, left shown",
     [] {
         LineChartSpec spec = sectionLine();
         spec.rightAxis.enabled = false;
         return makeChart(spec);
     },
     [](QChart& c) {
         // A disabled axis is hidden, not left out: it can still be found by name.
         ASSERT_TRUE(axisNamed(c, "rightAxis"));
         EXPECT_FALSE(axisNamed(c, "rightAxis")->isVisible());
         EXPECT_TRUE(axisNamed(c, "leftAxis")->isVisible());
     }},
    {"minimum 0 against a tenth below the data",
     [] {
         LineChartSpec spec = sectionLine();
         spec.leftAxis.minimum = 0;
         return makeChart(spec);
     },
     [](QChart& c) {
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->min(), 0);
         // The right side has no data: it reads like the left, with its own (unset) minimum.
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->min(), 17);
         // A tenth of the span of 30 is 3, so the free limits are 20 - 3 = 17 and 50 + 3 = 53.
         // Setting the left minimum does not touch the right axis.
         EXPECT_DOUBLE_EQ(axisNamed(c, "rightAxis")->max(), 53);
     }},
    {"section labels under whole steps", [] { return makeChart(sectionLine()); },
     [](QChart& c) {
         const QStringList labels = axisNamed(c, "xAxis")->categoriesLabels();
         EXPECT_EQ(labels, (QStringList{"S1", "S2", "S3"}));
         EXPECT_TRUE(axisNamed(c, "xAxis")->isGridLineVisible());
     }},
    {"percent labels on the y axis with a granularity",
     [] {
         LineChartSpec spec = sectionLine();
         spec.leftAxis.minimum = 0;
         spec.leftAxis.granularity = 12.5;
         spec.leftAxis.formatter = englishPercent();
         return makeChart(spec);
     },
     [](QChart& c) {
         // The steps are 12.5 apart, as the granularity asks; the next one, 62.5, would lie above
         // the top of the axis. Whole values lose their decimal.
         EXPECT_EQ(axisNamed(c, "leftAxis")->categoriesLabels(),
                   (QStringList{"0 %", "12.5 %", "25 %", "37.5 %", "50 %"}));
     }},
    {"ranking axis: limits, rotation, label width, no grid",
     [] {
         LineChartSpec spec;
         LineDataSet set;
         set.points = {{1, 12}, {2, 9}, {3, 15}, {4, 11}, {5, 8}};
         set.rightAxis = true;
         set.color = QColor(147, 133, 81, 128);
         spec.dataSets.push_back(set);
         spec.xAxis.formatter = std::make_shared<gt::XAxisICFRankingValueFormatter>();
         // The half step on either side leaves room around the first and last points, and no label
         // falls on the limits themselves.
         spec.xAxis.minimum = 0.5;
         spec.xAxis.maximum = 5.5;
         spec.xAxis.labelRotation = -90;
         spec.xAxis.labelWidth = 40;
         spec.xAxis.gridLines = false;
         return makeChart(spec);
     },
     [](QChart& c) {
         QCategoryAxis* x = axisNamed(c, "xAxis");
         EXPECT_DOUBLE_EQ(x->min(), 0.5);
         EXPECT_DOUBLE_EQ(x->max(), 5.5);
         EXPECT_EQ(x->labelsAngle(), -90);
         EXPECT_FALSE(x->isGridLineVisible());
         EXPECT_EQ(x->categoriesLabels(), (QStringList{"2017-1", "2017-2", "2017-3", "2017-4", "2018-1"}));
         // The width is a limit on the text as laid out in the axis font, so that font must be
         // small enough for a label to fit in 40 units.
         EXPECT_LE(QFontMetricsF(x->labelsFont()).horizontalAdvance("2018-1"), 40);
         auto* line = qobject_cast<QLineSeries*>(c.series().value(0));
         ASSERT_TRUE(line);
         // The set asks for the right axis, so its line must be attached to that one to be scaled
         // by it.
         EXPECT_TRUE(line->attachedAxes().contains(axisNamed(c, "rightAxis")));
         // The half transparency of the set's colour has to survive into the pen.
         EXPECT_EQ(line->pen().color().alpha(), 128);
         EXPECT_FALSE(line->pointsVisible());
         EXPECT_FALSE(c.legend()->isVisible());
     }},
    {"bars at any x on a hidden axis from -3 to 43",
     [] {
         BarChartSpec spec;
         // The braces fill BarDataSet by position, so a change in the order of its fields changes
         // what these rows mean.
         spec.dataSets.push_back({{{13.33, 4}, {14.33, -2}}, "C", {}, true, nullptr, std::nullopt});
         spec.dataSets.push_back({{{20, 6}}, "A", {}, true, nullptr, std::nullopt});
         spec.xAxis.enabled = false;
         spec.xAxis.minimum = -3;
         spec.xAxis.maximum = 43;
         return makeChart(spec);
     },
     [](QChart& c) {
         QCategoryAxis* x = axisNamed(c, "xAxis");
         EXPECT_FALSE(x->isVisible());
         EXPECT_DOUBLE_EQ(x->min(), -3);
         EXPECT_DOUBLE_EQ(x->max(), 43);
         const QList<QAreaSeries*> b = bars(c);
         // Two bars from the first set and one from the second, in that order.
         ASSERT_EQ(b.size(), 3);
         const double centres[] = {13.33, 14.33, 20};
         const double heights[] = {4, -2, 6};
         for (int i = 0; i < 3; ++i) {
             // The first two upper points are the bar's left and right ends. A width of 0.85
             // around 13.33 runs from 12.905 to 13.755. The other edge stays at 0, also for the
             // bar that goes down to -2.
             const QList<QPointF> top = b[i]->upperSeries()->points();
             EXPECT_NEAR((top[0].x() + top[1].x()) / 2, centres[i], 1e-9);
             EXPECT_NEAR(top[1].x() - top[0].x(), 0.85, 1e-9);
             EXPECT_DOUBLE_EQ(top[0].y(), heights[i]);
             EXPECT_DOUBLE_EQ(b[i]->lowerSeries()->points()[0].y(), 0);
         }
     }},
    {"the n-th bar takes the n-th colour, cycling; values by the formatter",
     [] {
         BarChartSpec spec;
         BarDataSet set;
         set.bars = {{0, 1.5}, {1, 12}, {2, 2.125}, {3, 4}};
         set.colors = {Qt::red, Qt::blue};
         auto seconds = std::make_shared<gt::barValueFormatter>();
         seconds->locale = QLocale(QLocale::English);
         set.valueFormatter = seconds;
         set.valueFont = QFont(QStringLiteral("Liberation Sans"), 8);
         spec.dataSets.push_back(set);
         spec.xAxis.formatter = std::make_shared<gt::stringToAxis>();
         return makeChart(spec);
     },
     [](QChart& c) {
         const QList<QAreaSeries*> b = bars(c);
         ASSERT_EQ(b.size(), 4);
         // Bar i takes colour i modulo 2, so the third bar starts again at red.
         const QColor expected[] = {Qt::red, Qt::blue, Qt::red, Qt::blue};
         for (int i = 0; i < 4; ++i) EXPECT_EQ(b[i]->color(), expected[i]) << i;
         const ChartDecorations* d = ChartDecorations::of(c);
         ASSERT_TRUE(d);
         ASSERT_EQ(d->valueLabels.size(), 4u);
         EXPECT_EQ(d->valueLabels[0].text, "1.5");
         EXPECT_EQ(d->valueLabels[1].text, "12");
         // 2.125 is a tie at two decimals and goes to the even digit, 2.12.
         EXPECT_EQ(d->valueLabels[2].text, "2.12");
         // The spec's font is not used as it stands; it passes through chartFont, which sizes it
         // in chart units.
         EXPECT_EQ(d->valueLabels[0].font, chartFont(QFont(QStringLiteral("Liberation Sans"), 8)));
         EXPECT_DOUBLE_EQ(axisNamed(c, "leftAxis")->min(), 0);  // bars rise from 0
         EXPECT_EQ(axisNamed(c, "xAxis")->categoriesLabels().first(), "S0");
     }},
    {"slices in order, percent values, a share of no number kept in place",
     [] {
         PieChartSpec spec;
         spec.slices = {{62.5, "Ups", QColor(213, 33, 33)},
                        {37.5, "Downs", QColor(49, 151, 18)},
                        {std::nan(""), "Outer pole", QColor(204, 204, 10)}};
         spec.labelColor = Qt::black;
         spec.legend = false;
         return makeChart(spec);
     },
     [](QChart& c) {
         QPieSeries* pie = pieOf(c);
         ASSERT_TRUE(pie);
         ASSERT_EQ(pie->count(), 3);
         // The slice's label shows the percentage, so its name is kept beside it in a property.
         EXPECT_EQ(pie->slices()[0]->property("entryLabel").toString(), "Ups");
         EXPECT_EQ(pie->slices()[1]->property("entryLabel").toString(), "Downs");
         EXPECT_EQ(pie->slices()[0]->color(), QColor(213, 33, 33));
         // The number is written in the default locale, so the expected text is built the same way
         // instead of being spelled out.
         EXPECT_TRUE(pie->slices()[0]->label().startsWith(QLocale().toString(62.5) + " %"))
             << pie->slices()[0]->label().toStdString();
         EXPECT_EQ(pie->slices()[0]->labelColor(), QColor(Qt::black));
         // A share that is not a number becomes a slice of 0 without a label. It still takes its
         // place, so slice indexes keep matching the spec.
         EXPECT_DOUBLE_EQ(pie->slices()[2]->value(), 0);
         EXPECT_FALSE(pie->slices()[2]->isLabelVisible());
         EXPECT_FALSE(c.legend()->isVisible());
         EXPECT_GT(pie->holeSize(), 0);
     }},
    {"pie legend font size and entries",
     [] {
         PieChartSpec spec;
         spec.slices = {{50, "Draw", Qt::red}, {50, "Sweep", Qt::blue}};
         spec.legendFontSize = 8;
         return makeChart(spec);
     },
     [](QChart& c) {
         EXPECT_TRUE(c.legend()->isVisible());
         EXPECT_EQ(c.legend()->font().pointSizeF(), chartFont(gt::fonts::systemFont(8)).pointSizeF());
         const QList<QLegendMarker*> m = c.legend()->markers();
         ASSERT_EQ(m.size(), 2);
         // The legend shows the entry's name, not the percentage written on the slice.
         EXPECT_EQ(m[1]->label(), "Sweep");
     }},
};

class SpecToChart : public ::testing::TestWithParam<SpecCase> {};

TEST_P(SpecToChart, SettingReachesTheChart) {
    // The test owns the chart that make returned. A failed ASSERT inside check leaves just that
    // lambda, and the chart is still freed.
    std::unique_ptr<QChart> chart(GetParam().make());
    GetParam().check(*chart);
}

// Google Test accepts letters, digits and underscores in a parameter name, so other characters are
// replaced: "hidden right axis, left shown" becomes hidden_right_axis__left_shown. The cast is
// needed because isalnum is undefined for negative chars.
INSTANTIATE_TEST_SUITE_P(Kinds, SpecToChart, ::testing::ValuesIn(specCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

TEST(AxisTicks, RoundStepsWithinTheRange) {
    struct Case {
        double min, max;
        int count;
        double granularity;
        std::vector<double> ticks;
    };
    // Ticks are multiples of the step that fall within the range, so 0.5 to 5.5 gives 1 to 5. The
    // count is an aim and not a limit: 0 to 0.35 asks for 6 and gets 8. A granularity of 0 sets no
    // smallest step, while 12.5 forces steps that wide. A range of no width gives its one value.
    const Case cases[] = {
        {0.5, 5.5, 6, 1, {1, 2, 3, 4, 5}},
        {0, 27.5, 6, 0, {0, 4, 8, 12, 16, 20, 24}},
        {0, 55, 6, 12.5, {0, 12.5, 25, 37.5, 50}},
        {-3, 3, 6, 0, {-3, -2, -1, 0, 1, 2, 3}},
        {0, 0.35, 6, 0, {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35}},
        {2, 2, 6, 1, {2}},
    };
    for (const Case& c : cases) {
        const std::vector<double> got = axisTicks(c.min, c.max, c.count, c.granularity);
        ASSERT_EQ(got.size(), c.ticks.size()) << c.min << ".." << c.max;
        // Steps such as 0.05 have no exact binary form, so the ticks are compared with a
        // tolerance.
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.ticks[i], 1e-9);
    }
    // A limit that is not a number gives no ticks at all.
    EXPECT_TRUE(axisTicks(std::nan(""), 1, 6, 1).empty());
}

// A y axis whose formatter rounds its steps never names two ticks alike: a flat line at 0 % (an
// athlete who won every race) reads -0.1 %, 0 %, 0.1 %, not "0.1 %" twice and "0 %" thrice; a
// range inside the formatter's precision shows its text once.
TEST(AxisTicks, FormattedLabelsNameOneValueEach) {
    struct Case {
        const char* what;
        QList<QPointF> points;
        std::shared_ptr<gt::AxisValueFormatter> formatter;
    };
    // The second and third ranges are narrower than the text can show: 2.01 and 2.04 both read 2
    // %, so several ticks could end up with the same words.
    const Case cases[] = {
        {"flat percentages", {{1, 0}, {2, 0}, {3, 0}}, englishPercent()},
        {"percentages a hair apart", {{1, 2.01}, {2, 2.04}}, englishPercent()},
        {"counts a hair apart", {{1, 3.0}, {2, 3.2}}, std::make_shared<gt::YAxisIntValueFormatter>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineChartSpec spec;
        LineDataSet set;
        set.points = c.points;
        spec.dataSets = {set};
        spec.leftAxis.formatter = c.formatter;
        std::unique_ptr<QChart> chart(makeChart(spec));
        QCategoryAxis* left = axisNamed(*chart, "leftAxis");
        ASSERT_NE(left, nullptr);
        QStringList labels = left->categoriesLabels();
        // U+200B is a space of no width. Labels that differ just by it look the same to a reader,
        // so it is taken out before they are compared.
        for (QString& l : labels) l.remove(QChar(0x200B));
        EXPECT_FALSE(labels.isEmpty());
        // A set drops duplicates, so equal sizes mean that no text occurs twice.
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), labels.size())
            << labels.join(", ").toStdString();
    }
}

// A flat line's axis ends between two steps, so its outermost labels are drawn whole inside the
// chart rather than half beyond its top and bottom.
TEST(AxisTicks, AFlatLineKeepsItsLabelsOffTheEnds) {
    // Zero, a positive and a negative level are tried, as a margin taken from the value itself
    // would vanish at 0 and change sign below it.
    for (double level : {0.0, 4.0, -250.0})
        for (int count : {3, 6}) {
            SCOPED_TRACE(testing::Message() << level << " with " << count << " labels");
            LineChartSpec spec;
            LineDataSet set;
            set.points = {{1, level}, {2, level}, {3, level}};
            spec.dataSets = {set};
            spec.leftAxis.labelCount = count;
            std::unique_ptr<QChart> chart(makeChart(spec));
            QCategoryAxis* left = axisNamed(*chart, "leftAxis");
            ASSERT_NE(left, nullptr);
            const QStringList labels = left->categoriesLabels();
            // The step is measured between the first two labels, so there must be at least two.
            ASSERT_GE(labels.size(), 2);
            // A category's end value is the axis position its label belongs to. The first and last
            // must lie more than a quarter of a step inside the axis limits.
            const double step = left->endValue(labels[1]) - left->endValue(labels[0]);
            EXPECT_GT(left->endValue(labels.front()) - left->min(), step / 4);
            EXPECT_GT(left->max() - left->endValue(labels.back()), step / 4);
        }
}

TEST(HorizontalBezier, PassesEveryPointAndLeavesItLevel) {
    const QList<QPointF> points{{1, 10}, {2, 40}, {3, 25}, {4, 25}, {5, 0}};
    const int perSegment = 32;
    const QList<QPointF> curve = sampleHorizontalBezier(points, perSegment);
    // Four segments of 32 samples and the closing point make 129. Neighbouring segments share
    // their joint, so point i sits at index 32 * i.
    ASSERT_EQ(curve.size(), (points.size() - 1) * perSegment + 1);
    const double yRange = 40;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const qsizetype at = i * perSegment;
        EXPECT_EQ(curve[at], points[i]);
        if (at > 0) {
            // The neighbours of a point may differ from it by 0.005 * 40 = 0.2. A straight line
            // from 10 to 40 would already be 30 / 32, about 0.94, away after one sample, so
            // passing means that the curve is level there.
            EXPECT_LE(std::fabs(curve[at - 1].y() - points[i].y()), 0.005 * yRange) << i;
        }
        if (at + 1 < curve.size()) {
            EXPECT_LE(std::fabs(curve[at + 1].y() - points[i].y()), 0.005 * yRange) << i;
        }
    }
    // Each segment stays between its end heights (no overshoot) and passes its middle.
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const double lo = std::min(points[i].y(), points[i + 1].y());
        const double hi = std::max(points[i].y(), points[i + 1].y());
        // Runs up to and including perSegment, so a joint is checked against both segments that
        // meet in it.
        for (int k = 0; k <= perSegment; ++k) {
            const QPointF p = curve[i * perSegment + k];
            EXPECT_GE(p.y(), lo - 1e-9);
            EXPECT_LE(p.y(), hi + 1e-9);
            EXPECT_GE(p.x(), points[i].x() - 1e-9);
            EXPECT_LE(p.x(), points[i + 1].x() + 1e-9);
        }
        // perSegment has to be even for a sample to fall exactly on the middle.
        const QPointF mid = curve[i * perSegment + perSegment / 2];
        EXPECT_NEAR(mid.x(), (points[i].x() + points[i + 1].x()) / 2, 1e-9);
        EXPECT_NEAR(mid.y(), (points[i].y() + points[i + 1].y()) / 2, 1e-9);
    }
    // One point has no segment and comes back alone; no points give an empty curve.
    EXPECT_EQ(sampleHorizontalBezier({{1, 2}}, 8), (QList<QPointF>{{1, 2}}));
    EXPECT_TRUE(sampleHorizontalBezier({}, 8).isEmpty());
}

TEST(AnalysisCentreText, RunsForEachCaller) {
    struct Case {
        QString text;
        double whole, part;
        int middleStart, middleShorten;
        int middleLength;
    };
    // The middle run is the text's length less middleShorten: the first text has 35 characters,
    // and 35 - 12 = 23. The third has 29, and 29 - 10 = 19.
    const Case cases[] = {
        {"Performance analysis\nby Gate Tracer", 8, 7, 11, 12, 23},
        {"Performance analysis\nby Gate Tracer", 11, 10, 11, 12, 23},
        {"Season summary\nby Gate Tracer", 15, 13, 6, 10, 19},
    };
    for (const Case& c : cases) {
        const CentreText t = analysisCentreText(c.text, c.whole, c.part, c.middleStart, c.middleShorten);
        ASSERT_EQ(t.runs.size(), 3u);
        EXPECT_EQ(t.runs[0].start, 0);
        EXPECT_EQ(t.runs[0].length, c.text.size());
        EXPECT_EQ(t.runs[0].font.pointSizeF(), c.whole);
        // The first run covers the whole text and carries no colour of its own. The later runs
        // overlap it, and the last one overlaps the middle run too.
        EXPECT_FALSE(t.runs[0].color);
        EXPECT_EQ(t.runs[1].start, c.middleStart);
        EXPECT_EQ(t.runs[1].length, c.middleLength);
        EXPECT_EQ(t.runs[1].font.pointSizeF(), c.part);
        EXPECT_EQ(t.runs[1].color, QColor(128, 128, 128));
        // The last run is the closing 15 characters, counting the line break before "by".
        EXPECT_EQ(t.runs[2].start, c.text.size() - 15);
        EXPECT_EQ(t.runs[2].length, 15);
        EXPECT_TRUE(t.runs[2].font.italic());
        EXPECT_EQ(t.runs[2].color, QColor(51, 181, 229));
        EXPECT_EQ(c.text.mid(t.runs[2].start), "\nby Gate Tracer");
    }
}

// Drawn charts, probed pixel by pixel.
class DrawnChart : public ::testing::Test {
protected:
    static QImage draw(QChart* chart, QSize size = {300, 200}) {
        ChartCanvas canvas(chart);
        return canvas.renderImage(size, 2.0, Qt::transparent);
    }
    // Turns a chart value into a pixel of the rendered image: from value to chart, to scene, then
    // doubled for the render scale of 2. It holds for an image rendered at that scale, after the
    // render has laid the chart out.
    static QPoint device(QChart& chart, QPointF value, QAbstractSeries* series) {
        const QPointF p = chart.mapToPosition(value, series) + chart.scenePos();
        return QPoint(static_cast<int>(p.x() * 2), static_cast<int>(p.y() * 2));
    }
};

TEST_F(DrawnChart, BarsTakeAlternatingColoursAndTheOutsideStaysClear) {
    BarChartSpec spec;
    BarDataSet set;
    set.bars = {{0, 5}, {1, 6}, {2, 7}, {3, 8}};
    set.colors = {Qt::red, Qt::blue};
    set.drawValues = false;
    spec.dataSets.push_back(set);
    spec.legend = false;
    QChart* chart = makeChart(spec);
    // The canvas stays in scope while the chart is probed, since the positions come from the chart
    // it laid out.
    ChartCanvas canvas(chart);
    const QImage image = canvas.renderImage({300, 200}, 2.0, Qt::transparent);
    const QList<QAreaSeries*> b = bars(*chart);
    const QColor expected[] = {Qt::red, Qt::blue, Qt::red, Qt::blue};
    for (int i = 0; i < 4; ++i) {
        // Height 2 lies inside each bar, as the lowest is 5 high, and x = i is the bar's middle,
        // away from the gaps.
        const QPoint p = device(*chart, QPointF(i, 2), b[i]);
        EXPECT_EQ(image.pixelColor(p).rgb(), expected[i].rgb()) << "bar " << i;
    }
    // Two opposite corners lie outside the plot; transparent pixels there show that no background
    // was painted.
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2).alpha(), 0);
}

TEST_F(DrawnChart, BarLegendNamesEachSetOnce) {
    BarChartSpec spec;
    spec.dataSets.push_back(
        {{{0, 1}, {1, 2}, {2, 3}}, "National Cup", {Qt::red}, true, nullptr, std::nullopt});
    spec.dataSets.push_back({{{6.67, 2}}, "World Cup", {Qt::blue}, true, nullptr, std::nullopt});
    QChart* chart = makeChart(spec);
    ChartCanvas canvas(chart);
    canvas.renderImage({400, 300});
    QStringList shown;
    // Four bars are four series with a legend marker each. Just the visible markers count, which
    // should come to one per set.
    for (QLegendMarker* m : chart->legend()->markers())
        if (m->isVisible()) shown << m->label();
    EXPECT_EQ(shown, (QStringList{"National Cup", "World Cup"}));
}

TEST_F(DrawnChart, PieCentreTextInksTheClearHole) {
    PieChartSpec spec;
    spec.slices = {{70, "Ups", QColor(213, 33, 33)}, {30, "Downs", QColor(49, 151, 18)}};
    spec.legend = false;
    // The box is in chart units and is doubled to reach pixels. Any pixel that is not fully
    // transparent counts as ink.
    auto inkIn = [](const QImage& image, const QRectF& box) {
        int ink = 0;
        for (int y = static_cast<int>(box.top() * 2); y < static_cast<int>(box.bottom() * 2); ++y)
            for (int x = static_cast<int>(box.left() * 2); x < static_cast<int>(box.right() * 2); ++x)
                ink += image.pixelColor(x, y).alpha() > 0;
        return ink;
    };
    QChart* plain = makeChart(spec);
    ChartCanvas plainCanvas(plain);
    const QImage withoutText = plainCanvas.renderImage({300, 300}, 2.0, Qt::transparent);
    const QRectF hole = ChartDecorations::of(*plain)->holeRect(*plain);
    ASSERT_GT(hole.width(), 40);
    // The hole is round and its rectangle is not, so a fifth is cut from each side. For a hole 100
    // wide, 60 remain; the corners of that square are about 42 from the centre, inside the radius
    // of 50.
    const QRectF inner =
        hole.adjusted(hole.width() * 0.2, hole.height() * 0.2, -hole.width() * 0.2, -hole.height() * 0.2);
    EXPECT_EQ(inkIn(withoutText, inner), 0) << "a clear hole";

    spec.centreText = analysisCentreText("Performance analysis\nby Gate Tracer", 11, 10);
    QChart* chart = makeChart(spec);
    ChartCanvas canvas(chart);
    const QImage image = canvas.renderImage({300, 300}, 2.0, Qt::transparent);
    EXPECT_GT(inkIn(image, inner), 50);
    // The slices themselves: a red pixel in the first slice's middle (it starts at 12 o'clock).
    const QRectF outer = ChartDecorations::of(*chart)->pieRect(*chart);
    // The first slice turns 70% of the circle clockwise, 252 degrees, so 3 o'clock lies inside it.
    // An offset of 0.35 of the width is 0.7 of the radius, outside the hole and inside the rim.
    const QPointF inRed(outer.center().x() + outer.width() * 0.35, outer.center().y());
    EXPECT_EQ(image.pixelColor(inRed.toPoint() * 2).rgb(), QColor(213, 33, 33).rgb());
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
}

TEST(ChartFont, SizesCountChartUnits) {
    // An 8-point font in a chart is as tall as an 8-point text on a page of 72 units per inch.
    QImage page(1, 1, QImage::Format_RGB32);
    // 72 dots per inch divided by 0.0254 metres is about 2835 dots per metre.
    page.setDotsPerMeterX(2835);
    page.setDotsPerMeterY(2835);
    const QFont font(QStringLiteral("Liberation Sans"), 8);
    EXPECT_NEAR(QFontMetricsF(chartFont(font)).height(), QFontMetricsF(font, &page).height(), 0.6);
}

TEST(CentreText, LongLinesAreCutAtTheTail) {
    CentreText text;
    text.text = QStringLiteral("A very long heading that cannot fit\nok");
    // One run covers both lines and the break between them, so the whole text has the same font.
    text.runs.push_back(
        {0, static_cast<int>(text.text.size()), QFont(QStringLiteral("Liberation Sans"), 12), std::nullopt});
    QImage narrow(200, 100, QImage::Format_ARGB32_Premultiplied);
    narrow.fill(Qt::transparent);
    QPainter painter(&narrow);
    drawCentreText(painter, text, QRectF(50, 0, 100, 100));
    // The painter is ended before the pixels are read.
    painter.end();
    // Nothing spills outside the box, and the box is inked.
    int outside = 0, inside = 0;
    for (int y = 0; y < narrow.height(); ++y)
        for (int x = 0; x < narrow.width(); ++x) {
            // The box spans 50 to 150. Two columns on either side are allowed for soft glyph
            // edges, so ink counts as outside below 48 and from 152 on.
            const bool ink = narrow.pixelColor(x, y).alpha() > 0;
            (x < 48 || x >= 152 ? outside : inside) += ink;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 20);
}

}  // namespace
