// The chart formatters and the balloon marker, each on a table of values.
#include "platform/charts/chart_formatters.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <cmath>
#include <limits>

#include "platform/charts/chart_fill_formatter.h"
#include "platform/charts/chart_marker.h"
#include "platform/charts/number_format.h"

namespace {

// One row of a table: the number given to a formatter and the exact text expected back.
struct Case {
    double value;
    const char* text;
};

// The fraction is cut towards zero before the range is checked, so -0.4 becomes 0 and reads S0,
// while -1 is outside. With the default list 10.99 still reads S10 and 11 does not exist. NaN,
// infinity and 1e300 fit no int, so they must be caught before a conversion, which would be
// undefined.
TEST(ChartFormatters, SectionLabelsDropTheFractionAndAnswerQuestionMarkOutside) {
    const gt::stringToAxis axis;
    const Case cases[] = {{0, "S0"},
                          {3.7, "S3"},
                          {10, "S10"},
                          {10.99, "S10"},
                          {11, "?"},
                          {-0.4, "S0"},
                          {-1, "?"},
                          {2.9, "S2"},
                          {std::numeric_limits<double>::quiet_NaN(), "?"},
                          {std::numeric_limits<double>::infinity(), "?"},
                          {1e300, "?"}};
    for (const Case& c : cases) EXPECT_EQ(axis.stringForValue(c.value).toStdString(), c.text) << c.value;

    gt::stringToAxis custom;
    custom.xString = QStringList{"H1", "H2"};
    EXPECT_EQ(custom.stringForValue(1), "H2");
    EXPECT_EQ(custom.stringForValue(2), "?");
    // With no list at all, even position 0 has no label.
    custom.xString.reset();
    EXPECT_EQ(custom.stringForValue(0), "?");
    EXPECT_EQ(gt::stringToAxis::label(QStringList{"a"}, 0.5), "a");
}

TEST(ChartFormatters, PercentagesAndCountsInAnEnglishLocale) {
    gt::YAxisPercentageValueFormatter percent;
    percent.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // One decimal, with ties going to the even digit: 12.25 gives 12.2 and 12.35 gives 12.4. A
    // trailing zero is dropped, so 99.96 reads 100, and -0.04 rounds to 0 without its sign.
    const Case percents[] = {{85, "85 %"},     {12.25, "12.2 %"}, {12.35, "12.4 %"}, {0, "0 %"},
                             {-3.5, "-3.5 %"}, {1500, "1,500 %"}, {99.96, "100 %"},  {-0.04, "0 %"}};
    for (const Case& c : percents)
        EXPECT_EQ(percent.stringForValue(c.value).toStdString(), c.text) << c.value;

    gt::YAxisIntValueFormatter count;
    count.locale = percent.locale;
    // Despite the name a decimal is kept when there is one: 2.75 reads 2.8. Thousands are not
    // grouped here, unlike in the percentages.
    const Case counts[] = {{12, "12"},    {1500, "1500"},          {2.25, "2.2"},
                           {2.75, "2.8"}, {1234567.05, "1234567"}, {-7, "-7"}};
    for (const Case& c : counts) EXPECT_EQ(count.stringForValue(c.value).toStdString(), c.text) << c.value;
}

TEST(ChartFormatters, BarLabelsGroupAndKeepTwoDecimalsWhateverTheUnitFlags) {
    gt::barValueFormatter bar;
    bar.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    const Case cases[] = {{1234.567, "1,234.57"}, {12.3, "12.3"},        {0.125, "0.12"},   {0.135, "0.14"},
                          {1e6, "1,000,000"},     {-1234.5, "-1,234.5"}, {999.999, "1,000"}};
    for (const Case& c : cases) EXPECT_EQ(bar.stringForValue(c.value).toStdString(), c.text) << c.value;
    // Neither flag changes the text: 12.3 reads the same as in the table above.
    bar.wantsSeconds = true;
    bar.wantsPercentage = true;
    EXPECT_EQ(bar.stringForValue(12.3), "12.3");

    bar.locale = QLocale(QLocale::German, QLocale::Germany);
    EXPECT_EQ(bar.stringForValue(1234.567), "1.234,57");
}

TEST(ChartFormatters, RankingPositionsMakeFourPerYear) {
    // Four positions make a year. With 2010 as first year, position 9 is eight steps on, so two
    // years later and first in its year: 2012-1.
    gt::XAxisICFRankingValueFormatter years;
    const Case cases[] = {{1, "2017-1"}, {4, "2017-4"},   {5, "2018-1"},  {8, "2018-4"},
                          {0, ""},       {4.5, "2018-0"}, {12, "2019-4"}, {2.5, "2017-2"}};
    for (const Case& c : cases) EXPECT_EQ(years.stringForValue(c.value).toStdString(), c.text) << c.value;
    years.firstYear = 2010;
    EXPECT_EQ(years.stringForValue(9), "2012-1");
}

TEST(ChartFormatters, FillLevelIsTheSmallestX) {
    QLineSeries series;
    series.append(3, 1);
    series.append(-2, 5);
    series.append(7, 0);
    const gt::strokeFillFormatter fill(&series);
    // The level comes from the x values 3, -2 and 7; the y values play no part. A series without
    // points gives 0.
    EXPECT_EQ(fill.getFillLinePosition(series), -2);
    QLineSeries empty;
    EXPECT_EQ(fill.getFillLinePosition(empty), 0);
}

TEST(ChartMarker, LabelIsTheValueToHundredthsWithPercent) {
    gt::Marker marker(Qt::darkBlue, QFont(), Qt::white, QMarginsF(4, 4, 4, 4));
    // Unlike the formatters, the marker rounds ties away from zero: -0.125 gives -0.13. Whole
    // values keep one decimal, as in 7.0%.
    const Case cases[] = {{12.346, "12.35%"}, {7, "7.0%"},        {0.333, "0.33%"},
                          {12.5, "12.5%"},    {-0.125, "-0.13%"}, {0.005, "0.01%"}};
    for (const Case& c : cases) {
        marker.refreshContent(c.value);
        ASSERT_TRUE(marker.label());
        EXPECT_EQ(marker.label()->toStdString(), c.text) << c.value;
        EXPECT_GT(marker.labelSize().width(), 0);
    }
    marker.setLabel(std::nullopt);
    EXPECT_TRUE(marker.labelSize().isEmpty());
}

// Counts the pixels in the area that are not fully transparent. QRect's bottom and right are its
// last row and column, hence the inclusive loops; the area must lie inside the image.
int paintedPixels(const QImage& image, QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ++n;
    return n;
}

TEST(ChartMarker, BalloonSitsOverThePointWithItsTipOnIt) {
    gt::Marker marker(Qt::darkBlue, QFont(), Qt::white, QMarginsF(4, 4, 4, 4));
    EXPECT_EQ(marker.offsetForDrawingAtPoint({300, 200}), QPointF(0, 0));

    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read.
        QPainter painter(&image);
        marker.draw(painter, {100, 100});  // no label: nothing
        EXPECT_EQ(painter.transform(), QTransform());
        EXPECT_EQ(painter.brush().style(), Qt::NoBrush);
    }
    EXPECT_EQ(paintedPixels(image, image.rect()), 0);

    marker.refreshContent(12.346);
    {
        QPainter painter(&image);
        marker.draw(painter, {100, 100});
    }
    // The balloon fills the 50 x 50 square above the point, the tip reaches the point, and
    // nothing is drawn below it.
    EXPECT_GT(paintedPixels(image, QRect(78, 55, 44, 30)), 44 * 30 * 9 / 10);
    EXPECT_GT(qAlpha(image.pixel(100, 98)), 0);
    EXPECT_EQ(paintedPixels(image, QRect(0, 102, 200, 98)), 0);
    EXPECT_EQ(paintedPixels(image, QRect(0, 0, 200, 48)), 0);

    // A positive vertical offset puts the pointer on the balloon's upper edge.
    marker.offset = QPointF(0, 60);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        marker.draw(painter, {100, 40});
    }
    // With the point at y 40 the balloon now hangs below it: the body is probed from row 65 and
    // the pointer at row 43.
    EXPECT_GT(paintedPixels(image, QRect(78, 65, 44, 30)), 44 * 30 * 9 / 10);
    EXPECT_GT(qAlpha(image.pixel(100, 43)), 0);
}

TEST(NumberFormat, HalvesGoToEvenOnTheShortestDecimal) {
    const gt::charts::NumberStyle one{1, false, {}};
    const QLocale c = QLocale::c();
    // The tie is judged on the shortest decimal text, not on the binary value. 0.35 is stored
    // slightly below 0.35 and would round down to 0.3; read as written it is a tie and goes to the
    // even 0.4.
    const Case cases[] = {{0.25, "0.2"}, {0.35, "0.4"},  {0.05, "0"}, {0.15, "0.2"},
                          {9.95, "10"},  {-9.95, "-10"}, {2.0, "2"},  {1e21, "1000000000000000000000"}};
    for (const Case& k : cases)
        EXPECT_EQ(gt::charts::formatNumber(k.value, one, c).toStdString(), k.text) << k.value;
    EXPECT_EQ(gt::charts::shortestDecimal(7), "7.0");
    // Shortest means the fewest digits that read back as the same double, which for this sum takes
    // all seventeen.
    EXPECT_EQ(gt::charts::shortestDecimal(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
