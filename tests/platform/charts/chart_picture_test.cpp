// A chart drawn straight into a picture looks as the view's picture of the same chart: bars,
// pies, legends and axes alike; lines are drawn by the picture itself, one path each, and a
// translucent line blends once per line, however many lines lie on top of each other.
#include "platform/charts/chart_picture.h"

#include <QChart>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace {

using namespace gt::charts;

QImage viewPicture(QChart* chart, QSize size) {
    ChartCanvas canvas(chart);
    return canvas.renderImage(size, 2.0, Qt::transparent);
}

QImage ownPicture(QChart* chart, QSize size) { return renderChartImage(std::unique_ptr<QChart>(chart), size, 2.0); }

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
         spec.dataSets = {line(zigzag, Qt::red), line({{1, 1}, {6, 1}}, Qt::blue)};  // the second on the bottom edge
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

INSTANTIATE_TEST_SUITE_P(Kinds, ChartPicture, ::testing::ValuesIn(pictureCases),
                         [](const auto& info) {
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
    for (int y = 0; y < picture.height(); ++y) most = std::max(most, qAlpha(picture.pixel(picture.width() / 2, y)));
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

}  // namespace
