/*
 * Computes the angles, colours and texts of a round gauge. Angles are measured from straight up,
 * and the scale is spread evenly around that point, so needle, marks and numbers share the same
 * zero.
 */
#include "analyzer/screen/gauge_geometry.h"

#include <algorithm>
#include <cmath>

namespace gt::analyzer {

double needleAngleFromUp(double value, double maxValue, double coveredRadius) {
    const double first = -coveredRadius / 2;
    // A maximum of zero or a value that is not finite rests the needle at the scale's start.
    if (maxValue == 0 || !std::isfinite(maxValue) || !std::isfinite(value)) return first;
    // With a span of 270, 50 of 100 points straight up at 0, and 100 gives 135.
    return value / maxValue * coveredRadius + first;
}

double markAngleFromUp(int i, double coveredRadius) {
    return coveredRadius / 20 * i - coveredRadius / 2;
}
double numberAngleFromUp(int k, double coveredRadius) {
    return coveredRadius / 10 * k - coveredRadius / 2;
}
bool isLongMark(int i) {
    return i % 2 == 0;
}

QColor gaugeScaleColor(double p) {
    // Green fades to red as p goes from 0 to 100: 25 gives red 0.25 and green 0.75.
    const double red = std::clamp((p - 100) / 100 + 1, 0.0, 1.0);
    const double green = std::clamp((100 - p) / 100, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), 0.0f, 1.0f);
}

QColor markColor(int i) {
    return gaugeScaleColor(i * 100 / 20);
}
QColor numberColor(int k) {
    return gaugeScaleColor(k * 100 / 10);
}

QString numberLabel(int k, std::int64_t steperSplit) {
    return QString::number(steperSplit * k);
}

QString gaugeValueText(double value) {
    return QString::asprintf("%0.0f", value);
}

}  // namespace gt::analyzer
