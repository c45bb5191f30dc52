#pragma once
// Where the tracking picture lies in its view and how view points meet normalised frame
// points. View coordinates have y downwards; normalised ones y upwards, so each conversion
// turns the axis over once.
#include "tracked_types.h"

#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <optional>

namespace gt::tracking {

// The largest centred area of a W × H view that keeps the image's proportions, in whole
// points; none for an image of no size.
std::optional<QRectF> fitImageArea(QSizeF image, QSizeF view);

// The drag from `start` to `pointer` as a normalised box (y up) of the image area; the zero
// rectangle when the area is empty.
QRectF normalizedRubberband(const QRectF& imageArea, QPointF start, QPointF pointer);

// A normalised corner in view coordinates.
QPointF viewPoint(const QRectF& imageArea, QPointF normalised);

// The outline's four sides in drawing order: bottomLeft → topLeft → topRight → bottomRight →
// bottomLeft, in view coordinates.
std::array<QLineF, 4> outlineSegments(const QRectF& imageArea, const TrackedPolyRect& rect);

}  // namespace gt::tracking
