#pragma once
// Finds box-like quadrilaterals on a frame: grey, blur, edges, outer contours, convex
// four-corner approximations. Kept: short side over long side from 0.2 to 1.0 and a long side of
// at least a tenth of the frame's shorter side; the largest first, at most ten.
#include "tracked_types.h"

#include <QList>
#include <opencv2/core/mat.hpp>

namespace gt::tracking {

struct DetectedRectangle {
    // Normalised, y up.
    QPointF topLeft, topRight, bottomLeft, bottomRight;
    double area = 0;  // in pixels, for ordering
};

struct RectangleDetectorOptions {
    double minimumAspectRatio = 0.2;
    double maximumAspectRatio = 1.0;
    double minimumSize = 0.1;
    int maximumObservations = 10;
};

// `frame`: 8-bit BGR or grey.
QList<DetectedRectangle> detectRectangles(const cv::Mat& frame, const RectangleDetectorOptions& options = {});

TrackedPolyRect polyRectFrom(const DetectedRectangle& rect, const QColor& color,
                             TrackedPolyRectStyle style = TrackedPolyRectStyle::solid);

}  // namespace gt::tracking
