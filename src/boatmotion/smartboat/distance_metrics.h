#pragma once
// Per-stroke metrics over distance (thedataMeters) and the per-segment drops (segmentSummary)
// of the selected smart-boat session, and the summary grid's maximum and mean.
#include <QString>
#include <optional>
#include <vector>

#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

struct smartMetersData {
    double distance = 0;  // metres along the track at the stroke
    double strokerate = 0;
    double power = 0;
    double force = 0;
    double drag = 0;
    double impulse = 0;
    double speed = 0;  // of the nearest GPS sample
    double mstr = 0;   // metres since the previous stroke
};

// One entry per stroke of non-zero rate, in stroke order: its distance along the track
// (interpolated at its time between the GPS samples about it; held at the ends), the distance
// since the previous such stroke, the nearest GPS sample's speed. Without GPS: nothing.
std::vector<smartMetersData> distanceMetrics(const smartAlldata_v4& session);

// The drops of one segment, in percent, by the training report's rule (the fitted line's fall
// from the segment's first to its last stroke, relative to its start); nothing below two
// strokes of non-zero rate.
struct segmentStruct {
    std::int64_t segment = 0;
    std::optional<double> strokerate;
    std::optional<double> power;
    std::optional<double> force;
};
std::vector<segmentStruct> segmentSummary(const smartAlldata_v4& session);
const segmentStruct* findSegment(const std::vector<segmentStruct>& summary, std::int64_t segment);
QString dropText(const std::optional<double>& drop);  // "12.34%" or "-"

// The grid's values of a session: MAX and AVE over every stroke record, turns included.
struct GridValues {
    std::optional<double> max;
    std::optional<double> ave;
};
enum class GridMetric { force, impulse, drag };
GridValues gridValues(const smartAlldata_v4& session, GridMetric metric);
QString gridText(const std::optional<double>& value);  // "%.02f", or "-" without strokes

}  // namespace gt::boatmotion
