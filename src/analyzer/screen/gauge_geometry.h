#pragma once
// The dial gauge's scale and needle as numbers: angles in degrees measured clockwise from
// straight up, colours of the scale, the texts it shows.
#include <QColor>
#include <QString>
#include <cstdint>

namespace gt::analyzer {

inline constexpr int gaugeMarkCount = 21;
inline constexpr int gaugeNumberCount = 11;
inline constexpr double gaugeFrameSize = 200;  // the frame the host places
inline constexpr double gaugeDialSize = 260;   // the dial overflows its frame on every side
inline constexpr int gaugeNeedleMillis = 350;  // the needle turns linearly in this time

// The needle's direction for `value` (not clamped: past the last mark it keeps turning). A
// `maxValue` of 0 or one that is not finite, or a value that is not, puts it at the first mark.
double needleAngleFromUp(double value, double maxValue, double coveredRadius);
// Mark i (0 to 20) and number k (0 to 10).
double markAngleFromUp(int i, double coveredRadius);
double numberAngleFromUp(int k, double coveredRadius);
bool isLongMark(int i);
// Green at 0 %, half red and half green at 50 %, red at 100 %.
QColor gaugeScaleColor(double percent);
QColor markColor(int i);
QColor numberColor(int k);
QString numberLabel(int k, std::int64_t steperSplit);
// The value as a whole number ("%0.0f").
QString gaugeValueText(double value);

}  // namespace gt::analyzer
