// A chart drawn straight into a picture looks as the view's picture of the same chart: bars,
// pies, legends and axes alike; lines are drawn by the picture itself, one path each, and a
// translucent line blends once per line, however many lines lie on top of each other. A line
// chart painted without a chart looks as the chart's own picture.
#include "platform/charts/chart_picture.h"

#include <gtest/gtest.h>
#include <QChart>
#include <functional>
#include <memory>

#include "platform/charts/chart_formatters.h"
#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"
#include "platform/fonts/font_table.h"

namespace {

using namespace gt::charts;

QImage viewPicture(QChart* chart, QSize size) {
    ChartCanvas canvas(chart);
    return canvas.renderImage(size, 2.0, Qt::transparent);
}

QImage ownPicture(QChart* chart, QSize size) {
    return renderChartImage(std::unique_ptr<QChart>(chart), size, 2.0);
}

// Pixels of which any channel differs by more than `tolerance`.
int differing(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance || std::abs(qAlpha(p) - qAlpha(q)) > tolerance)
                ++n;
        }
    return n;
}

LineDataSet line(QList<QPointF> points, QColor colour, bool bezier = false) {
    LineDataSet set;
    set.points = std::move(points);
    set.color = colour;
    set.width = 2.5;
    set.horizontalBezier = bezier;
    set.label = QStringLiteral("Run");
    return set;
}

const QList<QPointF> zigzag{{1, 2}, {2, 5}, {3, 1}, {4, 4}, {5, 3}, {6, 6}};

struct PictureCase {
    const char* name;
    std::function<QChart*()> make;
    double share;  // of the pixels that may differ by more than a tenth
};

const PictureCase pictureCases[] = {
    {"opaque straight lines with legend",
     [] {
         LineChartSpec spec;
         spec.dataSets = {line(zigzag, Qt::red),
                          line({{1, 1}, {6, 1}}, Qt::blue)};  // the second on the bottom edge
         spec.leftAxis.minimum = 1;
         spec.legend = true;
         return makeChart(spec);
     },
     0.002},
    {"opaque Bézier line sampled densely",
     [] {
         LineChartSpec spec;
         spec.dataSets = {line(zigzag, QColor(205, 170, 60), true)};
         spec.bezierSamples = 64;
         return makeChart(spec);
     },
     0.01},  // the curve's own outline against its samples': along the edges only
    {"bars with values and legend",
     [] {
         BarChartSpec spec;
         BarDataSet set;
         set.bars = {{1, 3}, {2, -1}, {3, 5}};
         set.colors = {Qt::red, Qt::green};
         set.label = QStringLiteral("Touches");
         spec.dataSets = {set};
         return makeChart(spec);
     },
     0},
    {"pie with a centre text",
     [] {
         PieChartSpec spec;
         spec.slices = {{70, "Ups", QColor(213, 33, 33)}, {30, "Downs", QColor(49, 151, 18)}};
         spec.centreText = analysisCentreText("Performance analysis\nby Gate Tracer", 11, 10);
         return makeChart(spec);
     },
     0},
};

class ChartPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ChartPicture, LooksAsTheViewsPicture) {
    const QSize size(300, 200);
    const QImage view = viewPicture(GetParam().make(), size);
    const QImage own = ownPicture(GetParam().make(), size);
    ASSERT_EQ(own.size(), QSize(600, 400));
    EXPECT_EQ(own.devicePixelRatio(), 2.0);
    EXPECT_LE(differing(view, own, 25), GetParam().share * own.width() * own.height());
    // Not two empty pictures alike.
    QImage clear(own.size(), own.format());
    clear.fill(Qt::transparent);
    EXPECT_GT(differing(own, clear, 25), 1000);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartPicture, ::testing::ValuesIn(pictureCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// The alpha a line leaves in the middle of the chart, on a clear chart without axes or grid.
int alphaAtTheMiddle(int lines, QColor colour) {
    LineChartSpec spec;
    for (int i = 0; i < lines; ++i) spec.dataSets.push_back(line({{0, 1}, {1, 1}, {2, 1}}, colour));
    spec.xAxis.enabled = spec.leftAxis.enabled = spec.rightAxis.enabled = false;
    spec.xAxis.gridLines = spec.leftAxis.gridLines = spec.rightAxis.gridLines = false;
    spec.leftAxis.minimum = 0;
    spec.leftAxis.maximum = 2;
    QChart* chart = makeChart(spec);
    const QImage picture = ownPicture(chart, {200, 100});
    int most = 0;
    for (int y = 0; y < picture.height(); ++y)
        most = std::max(most, qAlpha(picture.pixel(picture.width() / 2, y)));
    return most;
}

TEST(ChartPictureLines, TranslucentLinesBlendOnceEach) {
    const QColor halfBlack(0, 0, 0, 128);
    EXPECT_EQ(alphaAtTheMiddle(1, Qt::black), 255);
    EXPECT_NEAR(alphaAtTheMiddle(1, halfBlack), 128, 2);
    // 1 - (1 - a)^2 for two lines on top of each other, 1 - (1 - a)^3 for three.
    EXPECT_NEAR(alphaAtTheMiddle(2, halfBlack), 192, 3);
    EXPECT_NEAR(alphaAtTheMiddle(3, halfBlack), 224, 4);
}

TEST(ChartPictureLines, ATranslucentLineKeepsItsPlaceAndWidth) {
    // The same line, opaque through the view and translucent in the picture: the picture's alpha
    // is the view's times the pen's, pixel by pixel.
    auto spec = [](QColor colour) {
        LineChartSpec s;
        s.dataSets = {line(zigzag, colour)};
        s.xAxis.enabled = s.leftAxis.enabled = s.rightAxis.enabled = false;
        s.xAxis.gridLines = s.leftAxis.gridLines = s.rightAxis.gridLines = false;
        return s;
    };
    const QImage view = viewPicture(makeChart(spec(Qt::black)), {300, 200});
    const QImage own = ownPicture(makeChart(spec(QColor(0, 0, 0, 128))), {300, 200});
    int inked = 0, off = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x) {
            const int expected = qAlpha(view.pixel(x, y)) * 128 / 255;
            inked += expected > 0;
            off += std::abs(qAlpha(own.pixel(x, y)) - expected) > 25;
        }
    EXPECT_GT(inked, 1000);
    EXPECT_LE(off, inked / 100);
}

// ---- Line charts painted without a chart ----------------------------------------------------

// A report page's section chart: percentages on both sides, S1 to S10 below, a season's line
// and the past seasons' translucent one.
LineChartSpec sectionChart(bool small) {
    LineChartSpec spec;
    spec.bezierSamples = 12;
    const QFont font = gt::fonts::systemFont(small ? 7 : 9);
    spec.xAxis.font = spec.leftAxis.font = spec.rightAxis.font = font;
    spec.leftAxis.labelCount = spec.rightAxis.labelCount = small ? 3 : 5;
    spec.xAxis.formatter = std::make_shared<gt::stringToAxis>();
    spec.leftAxis.formatter = std::make_shared<gt::YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<gt::YAxisPercentageValueFormatter>();
    QList<QPointF> season, past;
    for (int s = 1; s <= 10; ++s) {
        season.append({double(s), 1.0 + 0.3 * ((s * 7) % 5)});
        past.append({double(s), 1.2 + 0.24 * ((s * 7) % 5)});
    }
    LineDataSet current = line(season, Qt::black, true);
    current.rightAxis = true;
    LineDataSet before = line(past, QColor(0, 0, 0, 128), true);
    before.rightAxis = true;
    spec.dataSets = {current, before};
    return spec;
}

struct LineCase {
    const char* name;
    QSize size;
    std::function<LineChartSpec()> make;
};

const LineCase lineCases[] = {
    {"large section chart", {500, 300}, [] { return sectionChart(false); }},
    // The last x label is cut to "S..." where the labels get little room.
    {"small chart without its right axis",
     {250, 150},
     [] {
         LineChartSpec spec = sectionChart(true);
         spec.rightAxis.enabled = false;
         return spec;
     }},
    // The first x label would stick out of the chart on the left, so it is left out.
    {"small chart without its left axis",
     {250, 150},
     [] {
         LineChartSpec spec = sectionChart(true);
         spec.leftAxis.enabled = false;
         return spec;
     }},
    {"labels on the plot's edges",
     {500, 300},
     [] {
         LineChartSpec spec = sectionChart(false);
         spec.leftAxis.minimum = spec.rightAxis.minimum = 1;
         spec.leftAxis.maximum = spec.rightAxis.maximum = 2;
         return spec;
     }},
    {"from zero on the left axis",
     {250, 150},
     [] {
         LineChartSpec spec = sectionChart(true);
         for (LineDataSet& set : spec.dataSets) set.rightAxis = false;
         spec.leftAxis.minimum = 0;
         return spec;
     }},
    // Every value 0: a single label, narrower than "...", which is the least an axis keeps.
    {"a flat line of zeros",
     {285, 170},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line({{2018, 0}, {2021, 0}, {2024, 0}}, QColor(205, 170, 60), true)};
         spec.xAxis.minimum = 2017.65;
         spec.xAxis.maximum = 2024.35;
         spec.xAxis.font = spec.leftAxis.font = spec.rightAxis.font = gt::fonts::systemFont(8);
         spec.leftAxis.granularity = spec.rightAxis.granularity = 1;
         return spec;
     }},
    // Labels wider than their room overlap: the later ones are left out.
    {"crowded x labels in a large font",
     {160, 300},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line(zigzag, Qt::red)};
         spec.xAxis.labelCount = 12;
         spec.xAxis.granularity = 0.25;
         spec.xAxis.font = gt::fonts::systemFont(14);
         spec.leftAxis.labelCount = spec.rightAxis.labelCount = 3;
         return spec;
     }},
    {"plain numbers, straight lines, no grid",
     {300, 200},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line(zigzag, Qt::red), line({{1, 1}, {6, 1}}, Qt::blue)};
         spec.leftAxis.minimum = 1;
         spec.xAxis.gridLines = spec.leftAxis.gridLines = false;
         return spec;
     }},
    {"without an x axis",
     {300, 200},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line(zigzag, QColor(0, 0, 255, 100))};
         spec.xAxis.enabled = false;
         spec.rightAxis.enabled = false;
         return spec;
     }},
    // Without a right axis the chart leaves room for the half of the last label past the plot.
    {"the left y axis hidden, labels at both ends",
     {285, 170},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line({{1, 3}, {2, 4}, {3, 2}, {4, 5}}, Qt::darkGreen)};
         spec.xAxis.minimum = 1;
         spec.xAxis.maximum = 4;
         spec.leftAxis.enabled = false;
         return spec;
     }},
    {"the right y axis hidden, labels at both ends",
     {285, 170},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line({{1, 3}, {2, 4}, {3, 2}, {4, 5}}, Qt::darkGreen)};
         spec.xAxis.minimum = 1;
         spec.xAxis.maximum = 4;
         spec.rightAxis.enabled = false;
         return spec;
     }},
    // The labels' font shrinks until each label fits the width asked for.
    {"x labels in a given width",
     {300, 200},
     [] {
         LineChartSpec spec;
         spec.dataSets = {line({{0, 3}, {100, 4}, {200, 2}}, Qt::darkGreen)};
         spec.xAxis.labelWidth = 11;
         return spec;
     }},
};

class LinePicture : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePicture, LooksAsTheChartsOwnPicture) {
    const LineCase& c = GetParam();
    const QImage chart = ownPicture(makeChart(c.make()), c.size);
    const std::optional<QImage> painted = renderLineChartImage(c.make(), c.size, 2.0);
    ASSERT_TRUE(painted);
    ASSERT_EQ(painted->size(), c.size * 2);
    EXPECT_EQ(painted->devicePixelRatio(), 2.0);
    // The same layout, lines and text: at most a few pixels off by more than a tenth.
    EXPECT_LE(differing(chart, *painted, 25), painted->width() * painted->height() / 2000);
    QImage clear(painted->size(), painted->format());
    clear.fill(Qt::transparent);
    EXPECT_GT(differing(*painted, clear, 25), 1000);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LinePicture, ::testing::ValuesIn(lineCases), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
});

// Without a right axis the last x label stands at the plot's right end: it lies whole inside the
// picture, drawn by the chart or by the painter, instead of running off its edge.
TEST(LinePicture, TheLastLabelStaysInsideThePictureWithoutARightAxis) {
    LineChartSpec spec;
    spec.dataSets = {line({{1, 3}, {2, 4}, {3, 2}, {4, 5}}, Qt::darkGreen)};
    spec.xAxis.minimum = 1;
    spec.xAxis.maximum = 4;
    spec.xAxis.formatter = std::make_shared<gt::stringToAxis>();
    spec.rightAxis.enabled = false;
    const QSize size(285, 170);
    const std::optional<QImage> painted = renderLineChartImage(spec, size, 2.0);
    ASSERT_TRUE(painted);
    for (const QImage& picture : {ownPicture(makeChart(spec), size), *painted}) {
        // The label band under the plot: nothing drawn in the picture's last two points.
        int touching = 0;
        for (int y = picture.height() - 30; y < picture.height(); ++y)
            for (int x = picture.width() - 4; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) > 60) ++touching;
        EXPECT_EQ(touching, 0);
    }
}

TEST(LinePicture, LeavesToTheChartWhatItDoesNotDrawItself) {
    const QSize size(300, 200);
    LineChartSpec plain;
    plain.dataSets = {line(zigzag, Qt::red)};
    EXPECT_TRUE(renderLineChartImage(plain, size));

    LineChartSpec legend = plain;
    legend.legend = true;
    EXPECT_FALSE(renderLineChartImage(legend, size));

    LineChartSpec turned = plain;
    turned.xAxis.labelRotation = -90;
    EXPECT_FALSE(renderLineChartImage(turned, size));

    // Qt Charts reads labels as markup.
    struct Markup : gt::AxisValueFormatter {
        QString stringForValue(double value) const override { return QStringLiteral("<b>%1</b>").arg(value); }
    };
    LineChartSpec markup = plain;
    markup.leftAxis.formatter = std::make_shared<Markup>();
    EXPECT_FALSE(renderLineChartImage(markup, size));

    // Labels wider than the chart gives its axes are squeezed and cut by the chart.
    struct Long : gt::AxisValueFormatter {
        QString stringForValue(double value) const override {
            return QStringLiteral("a very long label %1").arg(value);
        }
    };
    LineChartSpec wide = plain;
    wide.leftAxis.formatter = std::make_shared<Long>();
    EXPECT_FALSE(renderLineChartImage(wide, QSize(150, 100)));

    // Six y labels in 90 points.
    EXPECT_FALSE(renderLineChartImage(plain, QSize(160, 120)));

    EXPECT_FALSE(renderLineChartImage(plain, QSize(0, 100)));
}

}  // namespace
