#pragma once
// What the boat-motion viewer computes from a test session ("bms"/"bce" of vorlanTestAlldata):
// the records of its first attempt cleaned of out-of-order and implausible strokes, the session
// chart's series and ranges, the focus window, and the speed integrated from the sprint samples.
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/expected.h"
#include "kit/boatmotion/axis_ranges.h"
#include "records/sensors/test_session.h"

namespace gt::boatmotion {

// The records and sprint samples a session file brings, or why it cannot be used: a file that
// is no test session, one without an attempt, or a "Stroke" record without a value.
struct TestSessionData {
    std::vector<smartBMdata> records;
    std::vector<smartSprintdata> sprint;
};
Expected<TestSessionData, QString> testSessionData(std::string_view fileBytes);

// The three cleaning passes: records dated later than their successor go (twice, before and
// after), and so do "Stroke" records whose first value is more than three times the mean stroke
// value (the mean of pass one, counting every stroke it walked).
struct CleaningResult {
    std::size_t removedOutOfOrder = 0;
    std::size_t removedStrokes = 0;
    double strokeMean = 0;  // NaN without strokes
};
CleaningResult cleanTestRecords(std::vector<smartBMdata>& records);

// The four series of the session chart, in drawing order.
enum class SessionSeries { strokerate = 0, rotation = 1, HR = 2, video = 3 };
inline constexpr std::array<const char*, 4> sessionSeriesNames{"strokerate", "rotation", "HR", "video"};

// The chart's points of one redraw and its axis bounds, from the records, the option states
// (0 off, 1 left, 2 right), the origin of session time (seconds since 2001) and the playback
// position. The position line rises from 0 to the largest of 4 and both maxima at that point.
struct SessionChartData {
    std::array<QList<QPointF>, 4> points;
    std::array<bool, 4> rightAxis{};  // the first series stays on the left in state 2
    AxisBounds left;
    AxisBounds right;
};
SessionChartData sessionChartData(const std::vector<smartBMdata>& records, const std::array<int, 4>& states,
                                  double origin, double position);

// Focus view without a video: a four-second window about the slider value, held inside the
// slider's range (computed in single precision, as the slider holds its value).
struct XWindow {
    double min = 0;
    double max = 1;
    bool operator==(const XWindow&) const = default;
};
XWindow focusWindowWithoutVideo(double sliderValue, double sliderMin, double sliderMax);
// The full view: 0 to the seconds from the first to the last record (0 to 1 without records).
XWindow fullWindow(const std::vector<smartBMdata>& records);

// Speed in m/s at each sprint sample: -(running sum of the 1-4-1 increments of -9.81 x value).
// Fewer than two samples give nothing (no speed can be told).
std::optional<std::vector<double>> sprintSpeed(const std::vector<smartSprintdata>& samples);

}  // namespace gt::boatmotion
