/*
 * Supplies the small conversions the tracking code shares: raw numbers to types, boxes to corner
 * quadrilaterals and back, indexes to colours, errors to texts, and a frame rate to a pause. Apart
 * from the random colours, each result depends on the arguments alone, and nothing is kept between
 * calls except the constant palette.
 */
#include "tracked_types.h"

#include <QRandomGenerator>
#include <array>
#include <cmath>

namespace gt::tracking {

std::optional<TrackedObjectType> trackedObjectTypeFromRaw(int raw) {
    if (raw == 0) return TrackedObjectType::object;
    if (raw == 1) return TrackedObjectType::rectangle;
    return std::nullopt;
}

QString trackedObjectTypeName(TrackedObjectType type) {
    return type == TrackedObjectType::object ? QStringLiteral("object") : QStringLiteral("rectangle");
}

TrackedPolyRectStyle styleForConfidence(double confidence) {
    return confidence <= 0.5 ? TrackedPolyRectStyle::dashed : TrackedPolyRectStyle::solid;
}

TrackedPolyRect TrackedPolyRect::fromBox(const QRectF& b, const QColor& color, TrackedPolyRectStyle style) {
    // With y up, QRectF's top() is the lower edge on the picture, so the top corners take top() +
    // height(). A box at (0.2, 0.1) of size 0.3 × 0.4 gets topLeft (0.2, 0.5) and bottomRight
    // (0.5, 0.1).
    const double minX = b.left(), maxX = b.left() + b.width();
    const double minY = b.top(), maxY = b.top() + b.height();
    return {{minX, maxY}, {maxX, maxY}, {minX, minY}, {maxX, minY}, color, style};
}

QRectF TrackedPolyRect::boundingBox() const {
    const std::array<QPointF, 4> corners{topLeft, topRight, bottomLeft, bottomRight};
    // Looks at all four corners rather than trusting their names, as a tilted rectangle may have
    // its lowest point at either bottom corner.
    double minX = corners[0].x(), maxX = minX, minY = corners[0].y(), maxY = minY;
    for (const QPointF& p : corners) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

const QColor& trackedObjectPalette(int index) {
    static const std::array<QColor, 16> palette{
        QColor::fromRgbF(0, 1, 0),
        QColor::fromRgbF(0, 1, 1),
        QColor::fromRgbF(1, 0.5, 0),
        QColor::fromRgbF(0.6, 0.4, 0.2),
        QColor::fromRgbF(1 / 3.0, 1 / 3.0, 1 / 3.0),
        QColor::fromRgbF(1, 0, 0),
        QColor::fromRgbF(1, 1, 0),
        QColor::fromRgbF(1, 0, 1),
        QColor::fromRgbF(0, 1, 0, 1),
        QColor::fromRgbF(0.5, 0.5, 0.5),
        QColor::fromRgbF(0.5, 0, 0.5),
        QColor::fromRgbF(0, 0, 0, 0),
        QColor::fromRgbF(0, 0.9800859f, 0.9414376f, 1),
        QColor::fromRgbF(2 / 3.0, 2 / 3.0, 2 / 3.0),
        QColor::fromRgbF(0, 0, 0),
        QColor::fromRgbF(0, 0, 1),
    };
    // An index outside the table takes the nearest end: -3 gives entry 0 and 40 gives entry 15.
    // The reference stays valid because the table is static.
    return palette[size_t(std::clamp(index, 0, 15))];
}

QColor paletteColor(int index) {
    // The range is tested here so that index 16 reaches the random colours instead of being
    // clamped to entry 15.
    if (index >= 0 && index < 16) return trackedObjectPalette(index);
    auto* random = QRandomGenerator::global();
    const float r = float(random->bounded(256)) / 255.0f;
    const float g = float(random->bounded(256)) / 255.0f;
    const float b = float(random->bounded(256)) / 255.0f;
    return QColor::fromRgbF(r, g, b, 1);
}

QString errorMessage(VisionTrackerProcessorError error) {
    switch (error) {
        case VisionTrackerProcessorError::readerInitializationFailed:
            return QStringLiteral("Cannot create a Video Reader for selected video.");
        case VisionTrackerProcessorError::firstFrameReadFailed:
            return QStringLiteral("Cannot read the first frame from selected video.");
        case VisionTrackerProcessorError::objectTrackingFailed:
            return QStringLiteral("Tracking of one or more objects failed.");
        case VisionTrackerProcessorError::rectangleDetectionFailed:
            return QStringLiteral(
                "Rectagle Detector failed to detect rectangles on the first frame of selected video.");
    }
    return {};
}

QString errorName(VisionTrackerProcessorError error) {
    switch (error) {
        case VisionTrackerProcessorError::readerInitializationFailed:
            return QStringLiteral("readerInitializationFailed");
        case VisionTrackerProcessorError::firstFrameReadFailed:
            return QStringLiteral("firstFrameReadFailed");
        case VisionTrackerProcessorError::objectTrackingFailed:
            return QStringLiteral("objectTrackingFailed");
        case VisionTrackerProcessorError::rectangleDetectionFailed:
            return QStringLiteral("rectangleDetectionFailed");
    }
    return {};
}

std::uint32_t framePause(float nominalFrameRate) {
    const float micros = nominalFrameRate * 1000.0f;
    // Written as a negated test so that NaN gives no pause, as zero and negative rates do. A rate
    // of 25 gives 25000.
    if (!(micros > 0)) return 0;
    // Converting a float too large for the integer type is undefined, so such values stop at the
    // largest pause. The float constant rounds up to 4294967296, hence the >= test.
    if (micros >= 4294967295.0f) return 4294967295u;
    return std::uint32_t(micros);
}

}  // namespace gt::tracking
