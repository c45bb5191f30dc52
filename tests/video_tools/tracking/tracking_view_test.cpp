/*
 * Drives the tracking view by setting its public fields, painting it into an offscreen image, and
 * then comparing the geometry it publishes and single pixels of that image. The area the picture
 * takes up is worked out while painting, so a test renders once before it reads imageAreaRect or
 * normalizes a drag. Boxes are normalized to that area with y counted from the bottom, and the
 * same form goes back in through fromBox, so drag and drawing are checked against each other.
 * Without a picture the area stays empty and the pixels stay transparent.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "support/log_capture.h"
#include "video_tools/tracking/TrackingImageView.h"

namespace gt::tracking {
namespace {

// Only DrawChildren is passed, so the window background is left out and a pixel the view does not
// paint keeps alpha 0. The margin and no-picture checks rely on that.
QImage render(TrackingImageView& view) {
    QImage out(view.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    view.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

QImage solid(int w, int h, QColor c) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(c);
    return image;
}

TEST(TrackingImageViewTest, ThePictureIsLetterboxedOnceInItsArea) {
    struct Case {
        QSize image, view;
        QRectF area;
    };
    // The second case is height-bound: 600 / 1920 = 0.3125, so the width is 1080 * 0.3125 = 337.5,
    // kept as 337, and the left margin is 231. The third fits exactly and has no margin to probe.
    const Case cases[] = {{{1920, 1080}, {800, 600}, {0, 75, 800, 450}},
                          {{1080, 1920}, {800, 600}, {231, 0, 337, 600}},
                          {{1920, 1080}, {800, 450}, {0, 0, 800, 450}}};
    for (const Case& c : cases) {
        TrackingImageView view;
        view.resize(c.view);
        view.image = solid(c.image.width(), c.image.height(), QColor(0, 200, 0));
        const QImage shot = render(view);
        EXPECT_EQ(view.imageAreaRect, c.area) << c.image.width() << "x" << c.image.height();
        // Inside the area the picture; in the margins nothing, not a second copy at the origin.
        EXPECT_EQ(QColor(shot.pixel(c.area.center().toPoint())), QColor(0, 200, 0));
        if (c.area.y() > 0 || c.area.x() > 0) {
            EXPECT_EQ(qAlpha(shot.pixel(5, 5)), 0);
        }
    }
}

TEST(TrackingImageViewTest, ADraggedBoxIsDrawnWhereItWasDragged) {
    TrackingImageView view;
    view.resize(800, 600);
    view.image = solid(1920, 1080, Qt::black);
    (void)render(view);
    ASSERT_EQ(view.imageAreaRect, QRectF(0, 75, 800, 450));
    // The vector holds the opposite corner, not an offset: the box spans x 50 to 100 and y 100 to
    // 300. Its lower edge lies 225 of 450 below the top of the area, which gives y = 1 - 0.5, and
    // its height is 200 / 450 = 4 / 9.
    view.rubberbandingStart = {100, 100};
    view.rubberbandingVector = {50, 300};
    const QRectF r = view.normalizedRubberband();
    EXPECT_DOUBLE_EQ(r.x(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(r.y(), 0.5);
    EXPECT_DOUBLE_EQ(r.width(), 1.0 / 16);
    EXPECT_DOUBLE_EQ(r.height(), 4.0 / 9);

    // Both points are cleared so that the red pixels below can come only from polyRects; r was
    // computed before this.
    view.rubberbandingStart = view.rubberbandingVector = QPointF();
    view.polyRects = {TrackedPolyRect::fromBox(r, QColor(255, 0, 0))};
    const QImage solidShot = render(view);
    const auto red = [&](const QImage& shot, int x, int y) {
        // The loose thresholds accept a line pixel partly blended with the black picture.
        const QColor c(shot.pixel(x, y));
        return c.red() > 150 && c.green() < 80;
    };
    // The four sides from (50, 100) to (100, 300).
    EXPECT_TRUE(red(solidShot, 75, 100));
    EXPECT_TRUE(red(solidShot, 75, 300));
    EXPECT_TRUE(red(solidShot, 50, 200));
    EXPECT_TRUE(red(solidShot, 100, 200));
    EXPECT_FALSE(red(solidShot, 75, 200));

    // Dashed: gaps along a side.
    view.polyRects.front().style = TrackedPolyRectStyle::dashed;
    const QImage dashedShot = render(view);
    int solidCount = 0, dashedCount = 0;
    // The range stops 10 pixels short of each corner, so the horizontal sides do not add to the
    // count. Of 180 rows a solid side must fill more than 170, and a dashed one between 40 and 80
    // percent of the solid count.
    for (int y = 110; y < 290; ++y) {
        solidCount += red(solidShot, 50, y);
        dashedCount += red(dashedShot, 50, y);
    }
    EXPECT_GT(solidCount, 170);
    EXPECT_LT(dashedCount, solidCount * 0.8);
    EXPECT_GT(dashedCount, solidCount * 0.4);
}

TEST(TrackingImageViewTest, WithoutAPictureEveryRedrawSaysSoAndDrawsNothing) {
    TrackingImageView view;
    view.resize(320, 240);
    view.polyRects = {TrackedPolyRect::fromBox({0.1, 0.1, 0.5, 0.5}, Qt::red)};
    // The capture has to exist before rendering, since the message is logged during the paint.
    gt::test::LogCapture log;
    const QImage shot = render(view);
    EXPECT_TRUE(log.contains("Failed to newImage"));
    EXPECT_EQ(view.imageAreaRect, QRectF());
    EXPECT_EQ(view.normalizedRubberband(), QRectF());
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) ASSERT_EQ(qAlpha(shot.pixel(x, y)), 0);
}

}  // namespace
}  // namespace gt::tracking
