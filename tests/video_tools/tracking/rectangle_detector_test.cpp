/*
 * Draws filled shapes on black frames and checks which ones detectRectangles reports, in what
 * order, and where their corners lie. The drawing uses pixels with y down, while the results are
 * fractions of the frame with y up, so an expected y is one minus the pixel row over the height.
 * Results run from the largest area to the smallest, which lets found[0] be matched to a known
 * box.
 */
#include <gtest/gtest.h>

#include "video_tools/tracking/rectangle_detector.h"

#include <opencv2/imgproc.hpp>

#include <cmath>

namespace gt::tracking {
namespace {

cv::Mat blackFrame() {
    return cv::Mat(480, 640, CV_8UC3, cv::Scalar::all(0));
}

void box(cv::Mat& frame, int x, int y, int w, int h) {
    cv::rectangle(frame, cv::Rect(x, y, w, h), cv::Scalar::all(255), cv::FILLED);
}

TEST(RectangleDetector, LargestFirstNormalisedWithYUp) {
    cv::Mat frame = blackFrame();
    box(frame, 40, 40, 100, 80);     // small
    box(frame, 300, 200, 200, 150);  // largest
    box(frame, 60, 300, 150, 120);   // middle
    const auto found = detectRectangles(frame);
    ASSERT_EQ(found.size(), 3);
    EXPECT_GT(found[0].area, found[1].area);
    EXPECT_GT(found[1].area, found[2].area);

    // The largest box: image top-left (300, 200) is normalised (0.47, 0.58) with y up.
    const double tolerance = 0.02;
    EXPECT_NEAR(found[0].topLeft.x(), 300.0 / 640, tolerance);
    EXPECT_NEAR(found[0].topLeft.y(), 1 - 200.0 / 480, tolerance);
    EXPECT_NEAR(found[0].bottomRight.x(), 500.0 / 640, tolerance);
    // The bottom row is 200 + 150 = 350, so y is 1 - 350 / 480 = 0.27, below the top's 0.58.
    EXPECT_NEAR(found[0].bottomRight.y(), 1 - 350.0 / 480, tolerance);
    EXPECT_GT(found[0].topLeft.y(), found[0].bottomLeft.y());

    const TrackedPolyRect r = polyRectFrom(found[0], paletteColor(0));
    EXPECT_EQ(r.topRight, found[0].topRight);
    EXPECT_EQ(r.color, paletteColor(0));
}

TEST(RectangleDetector, ShapeAndSizeLimits) {
    cv::Mat frame = blackFrame();
    box(frame, 20, 20, 300, 40);  // 0.13: too thin
    box(frame, 400, 20, 30, 30);  // 30 < 48, a tenth of the shorter side: too small
    cv::circle(frame, cv::Point(500, 300), 60, cv::Scalar::all(255), cv::FILLED);  // no corners
    box(frame, 60, 200, 120, 120);                                                 // a square: kept
    const auto found = detectRectangles(frame);
    ASSERT_EQ(found.size(), 1);
    EXPECT_NEAR(found[0].topLeft.x(), 60.0 / 640, 0.02);

    EXPECT_TRUE(detectRectangles(cv::Mat()).isEmpty());
    EXPECT_TRUE(detectRectangles(blackFrame()).isEmpty());
}

TEST(RectangleDetector, AtMostTenObservations) {
    cv::Mat frame(600, 800, CV_8UC3, cv::Scalar::all(0));
    // Sides grow from 100 to 155 on a 190-pixel grid, so neighbours stay at least 35 pixels apart
    // and cannot merge.
    for (int i = 0; i < 12; ++i) box(frame, 20 + (i % 4) * 190, 20 + (i / 4) * 190, 100 + i * 5, 100 + i * 5);
    const auto found = detectRectangles(frame);
    ASSERT_EQ(found.size(), 10);
    // The two smallest are the ones left out.
    EXPECT_NEAR(std::sqrt(found.last().area), 110.0, 4);
}

TEST(RectangleDetector, GreyFramesToo) {
    cv::Mat grey(480, 640, CV_8UC1, cv::Scalar::all(0));
    cv::rectangle(grey, cv::Rect(100, 100, 200, 150), cv::Scalar::all(200), cv::FILLED);
    EXPECT_EQ(detectRectangles(grey).size(), 1);
}

}  // namespace
}  // namespace gt::tracking
