/*
 * Checks where the credit text lands by painting it on a black image and measuring the box around
 * its light pixels. The band's rectangle is compared first, then the measured ink must lie inside
 * it, near its top left corner.
 */
#include "platform/media/credit_band.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace {

// The bounding box of the light pixels the band paints on a black picture.
QRect inkOf(const gt::media::Drawable& band, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        band.paint(painter, size, gt::media::MediaTime::zero());
    }
    // Starts null, and uniting a null rectangle with a pixel gives that pixel, so the box stays
    // empty when nothing light was painted.
    QRect ink;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (qGray(image.pixel(x, y)) > 128) ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(CreditBand, WhiteTextAtTheTopLeftOfTheBottomSixth) {
    struct Case {
        const char* what;
        QSize render;
        QSize picture;
        QRect band;
    };
    // A sixth of 360 is 60, so the band starts at 300; in the stacked case the lower picture ends
    // at 720 and its band starts at 660. An unset picture size stands for the whole render.
    const std::vector<Case> cases{
        {"one picture", {640, 360}, {}, {0, 300, 640, 60}},
        {"side by side: the first picture's band", {1280, 360}, {640, 360}, {0, 300, 640, 60}},
        {"stacked: the band of the lower picture", {640, 720}, {640, 360}, {0, 660, 640, 60}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gt::media::creditBandRect(c.render, c.picture), c.band) << c.what;
        const QRect ink = inkOf(gt::media::creditBand(gt::media::defaultCreditText, c.picture), c.render);
        ASSERT_FALSE(ink.isEmpty()) << c.what;
        EXPECT_TRUE(c.band.contains(ink)) << c.what;
        EXPECT_LT(ink.left(), 10) << c.what << ": starts at the band's left edge";
        EXPECT_LT(ink.top() - c.band.top(), 20) << c.what << ": hangs from the band's top";
        EXPECT_GT(ink.height(), 18) << c.what << ": a 36-pixel font";
    }
    EXPECT_EQ(gt::media::defaultCreditText, QStringLiteral("Created with Gate Tracer"));
    // Another text is drawn as given, in the same place.
    const QRect shortInk = inkOf(gt::media::creditBand(QStringLiteral("GT")), {640, 360});
    const QRect longInk = inkOf(gt::media::creditBand(), {640, 360});
    // Two letters against 24 characters leave ample room below a quarter of the width.
    EXPECT_LT(shortInk.width(), longInk.width() / 4);
}

}  // namespace
