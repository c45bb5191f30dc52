/*
 * Turns one frame into a ranked list of upright-labelled quadrilaterals. An edge image is traced
 * into outer contours, each contour is reduced to a polygon, and those that are four-cornered,
 * convex, long enough and of a fitting side ratio go on to have their corners named by position.
 * Pixel positions become normalised ones only at that last step, so the size tests and the area
 * used for ranking stay in pixels.
 */
#include "rectangle_detector.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace gt::tracking {
namespace {

double sideLength(const cv::Point& a, const cv::Point& b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y));
}

}  // namespace

QList<DetectedRectangle> detectRectangles(const cv::Mat& frame, const RectangleDetectorOptions& options) {
    QList<DetectedRectangle> found;
    if (frame.empty() || options.maximumObservations <= 0) return found;
    cv::Mat grey;
    if (frame.channels() == 3)
        cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    else if (frame.channels() == 4)
        cv::cvtColor(frame, grey, cv::COLOR_BGRA2GRAY);
    else
        grey = frame;
    cv::Mat edges;
    cv::GaussianBlur(grey, edges, cv::Size(5, 5), 0);
    cv::Canny(edges, edges, 50, 150);
    // Thickens the edges by a pixel all round, so small breaks in a box's outline close and it is
    // traced as one contour.
    cv::dilate(edges, edges, cv::Mat());
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(edges, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);

    const double W = frame.cols, H = frame.rows;
    // With the default 0.1, a 1920 × 1080 frame asks for a long side of at least 108 pixels.
    const double minimumSide = options.minimumSize * std::min(W, H);
    for (const auto& contour : contours) {
        std::vector<cv::Point> quad;
        // Corners may move by 2% of the outline's length: a 1000-pixel outline allows 20 pixels,
        // enough to flatten ragged edges into four sides.
        cv::approxPolyDP(contour, quad, 0.02 * cv::arcLength(contour, true), true);
        if (quad.size() != 4 || !cv::isContourConvex(quad)) continue;
        // Sides as the mean of opposite edges.
        const double s1 = (sideLength(quad[0], quad[1]) + sideLength(quad[2], quad[3])) / 2;
        const double s2 = (sideLength(quad[1], quad[2]) + sideLength(quad[3], quad[0])) / 2;
        const double shortSide = std::min(s1, s2), longSide = std::max(s1, s2);
        // The zero test comes first because the long side is the divisor below.
        if (!(longSide > 0) || longSide < minimumSide) continue;
        const double ratio = shortSide / longSide;
        if (ratio < options.minimumAspectRatio || ratio > options.maximumAspectRatio) continue;

        // Corners by position: top ones have the smaller image y.
        std::vector<cv::Point2d> c(quad.begin(), quad.end());
        std::sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.y < b.y; });
        auto [tl, tr] = c[0].x <= c[1].x ? std::pair(c[0], c[1]) : std::pair(c[1], c[0]);
        auto [bl, br] = c[2].x <= c[3].x ? std::pair(c[2], c[3]) : std::pair(c[3], c[2]);
        const auto norm = [&](const cv::Point2d& p) { return QPointF(p.x / W, 1 - p.y / H); };
        found.append({norm(tl), norm(tr), norm(bl), norm(br), cv::contourArea(quad)});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.area > b.area; });
    if (found.size() > options.maximumObservations) found.resize(options.maximumObservations);
    return found;
}

TrackedPolyRect polyRectFrom(const DetectedRectangle& r, const QColor& color, TrackedPolyRectStyle style) {
    return {r.topLeft, r.topRight, r.bottomLeft, r.bottomRight, color, style};
}

}  // namespace gt::tracking
