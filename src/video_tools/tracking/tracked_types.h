#pragma once
// The value types the tracking tool shares: what is tracked, a tracked quadrilateral in
// normalised frame coordinates (0 to 1, origin at the lower-left corner, y upwards), the colour
// palette and the processor's errors.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

namespace gt::tracking {

enum class TrackedObjectType { object = 0, rectangle = 1 };
std::optional<TrackedObjectType> trackedObjectTypeFromRaw(int raw);
// "object", "rectangle".
QString trackedObjectTypeName(TrackedObjectType type);

enum class TrackedPolyRectStyle { solid = 0, dashed = 1 };
// A tracker's confidence of one half or less is drawn dashed.
TrackedPolyRectStyle styleForConfidence(double confidence);

struct TrackedPolyRect {
    QPointF topLeft, topRight, bottomLeft, bottomRight;
    QColor color;
    TrackedPolyRectStyle style = TrackedPolyRectStyle::solid;

    // From a box (normalised, y up): top corners at its maxY, bottom ones at its minY.
    static TrackedPolyRect fromBox(const QRectF& box, const QColor& color,
                                   TrackedPolyRectStyle style = TrackedPolyRectStyle::solid);
    // The smallest rectangle holding the four corners.
    QRectF boundingBox() const;
};

// The 16 colours of tracked objects; entry 11 is clear, as the tool has always had it.
const QColor& trackedObjectPalette(int index);
// The palette entry for 0 to 15; beyond, a new random opaque colour.
QColor paletteColor(int index);

enum class VisionTrackerProcessorError {
    readerInitializationFailed,
    firstFrameReadFailed,
    objectTrackingFailed,
    rectangleDetectionFailed,
};
// The message the screen shows for an error.
QString errorMessage(VisionTrackerProcessorError error);
// "firstFrameReadFailed": the case's name, as the console prints it.
QString errorName(VisionTrackerProcessorError error);

// The pause after each tracked frame in microseconds: the nominal frame rate × 1000, as the
// tool has always paced its runs (the screen may turn it off).
std::uint32_t framePause(float nominalFrameRate);

}  // namespace gt::tracking
