/*
 * Tests the page model and its renderer by drawing small pages and probing single pixels of the
 * result. Items are placed in points from the bottom-left of a 595 x 842 page, while the picture
 * counts pixels from the top-left at two per point. A probe on page height y is therefore on row
 * (842 - y) x 2, and the expected numbers below come from that rule. The fixture holds no state,
 * just two static helpers for comparing colours and counting painted pixels.
 */
#include "platform/pdf/page.h"

#include <gtest/gtest.h>

#include "platform/pdf/page_renderer.h"

namespace {

using gt::pdf::PageRect;

// The new y is the page height less the frame's top edge: the footer at y 2 and height 20 gives
// 842 - 22 = 820. The x, width and height pass through unchanged.
TEST(PageCoordinates, BottomLeftFramesBecomeTopLeftRectangles) {
    struct Case {
        PageRect frame;
        QRectF expected;
    } cases[] = {
        {{0, 0, 10, 10}, {0, 832, 10, 10}},             // bottom-left corner
        {{0, 832, 10, 10}, {0, 0, 10, 10}},             // top-left corner
        {{25, 2, 45, 20}, {25, 820, 45, 20}},           // the footer
        {{172.5, 700, 250, 60}, {172.5, 82, 250, 60}},  // a title
        {{0, 0, 595, 842}, {0, 0, 595, 842}},           // the whole page
    };
    for (const auto& c : cases) EXPECT_EQ(gt::pdf::toTopLeft(c.frame), c.expected);
}

TEST(PageModel, FindsTextsInTheOrderAdded) {
    gt::pdf::Page page;
    // The box goes in first so that the count of 2 below also shows that texts() skips items of
    // other types.
    page.add(gt::pdf::BoxItem{{0, 0, 5, 5}, Qt::red});
    page.add(gt::pdf::TextItem{{1, 2, 3, 4}, "a", {}, Qt::AlignLeft, Qt::black, Qt::transparent});
    page.add(gt::pdf::TextItem{{5, 6, 7, 8}, "b", {}, Qt::AlignLeft, Qt::black, Qt::transparent});
    ASSERT_EQ(page.texts().size(), 2u);
    EXPECT_EQ(page.texts()[1]->text, "b");
    ASSERT_NE(page.findText("b"), nullptr);
    EXPECT_EQ(page.findText("b")->frame, (PageRect{5, 6, 7, 8}));
    EXPECT_EQ(page.findText("c"), nullptr);
}

class PageRendering : public ::testing::Test {
protected:
    // The match is exact and ignores alpha, so a probe has to land on a pixel that anti-aliasing
    // has not blended.
    static bool isColour(QRgb pixel, QColor colour) {
        return qRed(pixel) == colour.red() && qGreen(pixel) == colour.green() &&
               qBlue(pixel) == colour.blue();
    }
    // Pixels of the picture that are not white inside (or outside) a page frame.
    static int inkInside(const QImage& image, const PageRect& frame, bool inside) {
        const QRectF r = gt::pdf::toTopLeft(frame);
        // Points become pixels by doubling: {100, 100, 100, 50} has its top at 842 - 150 = 692 and
        // gives x 200..399, y 1384..1483. QRect::contains counts both end pixels, which matches
        // the pixels a fill covers.
        const QRect px(qRound(r.x() * 2), qRound(r.y() * 2), qRound(r.width() * 2), qRound(r.height() * 2));
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (px.contains(x, y) == inside && image.pixel(x, y) != qRgb(255, 255, 255)) ++count;
        return count;
    }
};

TEST_F(PageRendering, PicturesAreTwiceThePointSizeAndPlacedFromTheBottomLeft) {
    gt::pdf::Page page;
    page.add(gt::pdf::BoxItem{{0, 0, 100, 50}, Qt::red});
    page.add(gt::pdf::BoxItem{{100, 700, 50, 22}, Qt::blue});
    const QImage image = gt::pdf::renderPage(page);
    ASSERT_EQ(image.size(), QSize(1190, 1684));
    EXPECT_FALSE(image.hasAlphaChannel());
    // Row 1674 is 5 points above the bottom edge, well within the 50-point height of the red box.
    EXPECT_TRUE(isColour(image.pixel(10, 1684 - 10), Qt::red));  // bottom-left on the page
    EXPECT_TRUE(isColour(image.pixel(199, 1684 - 10), Qt::red));
    // The box is 100 points wide, so its last column is 199.
    EXPECT_TRUE(isColour(image.pixel(201, 1684 - 10), Qt::white));
    EXPECT_TRUE(isColour(image.pixel(10, 10), Qt::white));  // top-left stays white
    // (100, 700, 50 x 22) spans pixels x 200..299 and y (842 - 722) x 2 = 240 .. 283.
    EXPECT_TRUE(isColour(image.pixel(200, 240), Qt::blue));
    EXPECT_TRUE(isColour(image.pixel(299, 283), Qt::blue));
    // Rows 239 and 284 touch the box from outside, so a shift of a single pixel up or down fails
    // here.
    EXPECT_TRUE(isColour(image.pixel(200, 239), Qt::white));
    EXPECT_TRUE(isColour(image.pixel(200, 284), Qt::white));
}

TEST_F(PageRendering, RoundedCornersAndBordersStayInsideTheFrame) {
    const QColor gold(147, 133, 81);
    const QColor goldBorder(214, 194, 120);
    gt::pdf::Page page;
    // A bar of radius 2 at (10, 740, 575, 5): pixels x 20..1169, y 194..203.
    page.add(gt::pdf::BoxItem{{10, 740, 575, 5}, gold, 2});
    // A white box with a 2-point gold border at (100, 100, 100, 50): x 200..399, y 1384..1483.
    page.add(gt::pdf::BoxItem{{100, 100, 100, 50}, Qt::white, 0, goldBorder, 2});
    const QImage image = gt::pdf::renderPage(page);
    // The corner pixels of the rounded bar stay unpainted, its middle and edges' middles are gold.
    for (QPoint corner : {QPoint(20, 194), QPoint(1169, 194), QPoint(20, 203), QPoint(1169, 203)})
        EXPECT_TRUE(isColour(image.pixel(corner), Qt::white)) << corner.x() << "," << corner.y();
    EXPECT_TRUE(isColour(image.pixel(600, 198), gold));
    // A radius of 2 points rounds the first 4 columns, 20..23, so column 25 is already on the
    // straight part of the bar.
    EXPECT_TRUE(isColour(image.pixel(21 + 4, 198), gold));
    // The border: gold at the frame's edges, white inside it, nothing outside.
    EXPECT_TRUE(isColour(image.pixel(201, 1430), goldBorder));
    // The 2-point border is 4 pixels wide and lies within the frame, so row 1385 falls in its top
    // band, 1384..1387.
    EXPECT_TRUE(isColour(image.pixel(300, 1385), goldBorder));
    EXPECT_TRUE(isColour(image.pixel(300, 1430), Qt::white));
    EXPECT_TRUE(isColour(image.pixel(198, 1430), Qt::white));
    // Outside the box the bar must be the sole ink. A border spilling over its frame, or a bar
    // spilling over its own, would raise the left count and leave the right one alone.
    EXPECT_EQ(inkInside(image, {100, 100, 100, 50}, false), inkInside(image, {10, 740, 575, 5}, true));
}

TEST_F(PageRendering, TextStaysInsideItsFrameOverItsBackground) {
    gt::pdf::Page page;
    const PageRect frame{100, 400, 60, 22};
    QFont font("Liberation Sans");
    font.setPointSizeF(12);
    // Centred text that is too wide overflows on both sides, so both the left and the right edge
    // of the frame are put to the test.
    page.add(gt::pdf::TextItem{frame, "a text far longer than its field", font, Qt::AlignHCenter, Qt::black,
                               QColor(80, 255, 80)});
    const QImage image = gt::pdf::renderPage(page);
    EXPECT_EQ(inkInside(image, frame, false), 0);
    // This is row 882, the last but one of the frame's rows 840..883, close to the left edge where
    // the background should show.
    EXPECT_TRUE(isColour(image.pixel(201, qRound((842 - 400 - 1) * 2.0)), QColor(80, 255, 80)));
    // Some glyph pixels are dark.
    int dark = 0;
    // The green background has a grey value of about 167, so the threshold of 100 counts glyph
    // pixels and not the fill.
    for (int y = 2 * (842 - 422); y < 2 * (842 - 400); ++y)
        for (int x = 200; x < 320; ++x) dark += qGray(image.pixel(x, y)) < 100;
    EXPECT_GT(dark, 20);
}

TEST_F(PageRendering, TwelvePointTextIsTwelvePointsHigh) {
    // Points are page units: a 12-point capital stands about 8.6 points (17 pixels) high,
    // whatever the screen's resolution.
    gt::pdf::Page page;
    QFont font("Liberation Sans");
    font.setPointSizeF(12);
    page.add(gt::pdf::TextItem{{100, 400, 100, 22}, "H", font, Qt::AlignLeft, Qt::black, Qt::transparent});
    const QImage image = gt::pdf::renderPage(page);
    int top = -1, bottom = -1;
    // The scan spans columns 190..419, a little wider than the frame's 200..399. The threshold of
    // 128 leaves out faint anti-aliased rows, which would stretch the measured height.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 190; x < 420; ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
            }
    ASSERT_GE(top, 0);
    EXPECT_NEAR(bottom - top + 1, 17, 2);
}

TEST(PagePng, WritesPngAndRefusesNoPicture) {
    gt::pdf::Page page;
    auto png = gt::pdf::pngData(gt::pdf::renderPage(page));
    ASSERT_TRUE(png);
    EXPECT_TRUE(png->startsWith("\x89PNG"));
    // Decoding the bytes again shows that the whole picture survived, not just its signature. An
    // empty page still gives a full-size picture; a null QImage is what fails.
    EXPECT_EQ(QImage::fromData(*png, "PNG").size(), QSize(1190, 1684));
    EXPECT_FALSE(gt::pdf::pngData(QImage()));
}

}  // namespace
