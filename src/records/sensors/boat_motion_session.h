#pragma once
// The boat-motion session ("bms"): the analysed form of a recording, one record per paddle
// stroke, per turn and per segment boundary (session_record_kinds.h tells them apart). The
// current layout is smartAlldata_v4; smartAlldata_v3 is still written by the sprint-test
// creator; smartAlldata_v5 and the first layout are decoded but used by nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// The session and the boat set-up: the recording's info, athlete name and set-up. The same
// layout as a layout-4 recording's infosession_v4.
struct infosessionSmart_v3 {
    double date;
    std::string location;
    std::string name;
    std::string sessionKind;
    double weight;  // kg: the mass in every force, impulse and power
    double paddleLength;
    double bladeArea;
    double bladeHeight;
    double handPosition;
};
GT_RECORD(infosessionSmart_v3, date, location, name, sessionKind, weight, paddleLength, bladeArea,
          bladeHeight, handPosition)

// The values of one turn; all zero in a stroke or a boundary record.
struct smartRotation {
    double rotationTime;
    double rotSpeedPeak;
    double aveRotSpeed;
    double pushOutPeak;  // 0 in sessions made by the session converter
    double pushOutAve;   // 0 in sessions made by the session converter
    double aveRoll;
    double avePitch;
};
GT_RECORD(smartRotation, rotationTime, rotSpeedPeak, aveRotSpeed, pushOutPeak, pushOutAve, aveRoll, avePitch)

// The values of one paddle stroke, in SI units; all zero (hand 0) in a turn or a boundary.
struct smartStraight_v3 {
    double strokeRate;   // strokes per minute
    double aveAcce;      // m/s^2
    double maxAcce;      // m/s^2
    double force;        // N: impulse / waterPhase
    double impulse;      // N s: weight * 9.81 * acceleration (g) integrated over the water phase
    double power;        // W: impulse * GPS speed / waterPhase
    double aveDecce;     // m/s^2 over the aerial phase; 0 without one
    double waterPhase;   // s
    double aerealPhase;  // s
    double roll;         // largest absolute roll during the stroke, degrees
    std::int64_t hand;   // -1 or 1 in a stroke, 0 in a turn or a boundary
};
GT_RECORD(smartStraight_v3, strokeRate, aveAcce, maxAcce, force, impulse, power, aveDecce, waterPhase,
          aerealPhase, roll, hand)

// One stroke, turn or segment boundary; `timestamp` on the recording's motion clock (1970).
struct smartBMdata_v4 {
    double timestamp;
    smartRotation rotation;
    smartStraight_v3 stroke;
    std::int64_t segment;  // from 1
};
GT_RECORD(smartBMdata_v4, timestamp, rotation, stroke, segment)

// Layout 3: the moment as a date (2001).
struct smartBMdata_v3 {
    double date;
    smartRotation rotation;
    smartStraight_v3 stroke;
    std::int64_t segment;
};
GT_RECORD(smartBMdata_v3, date, rotation, stroke, segment)

struct smartAlldata_v4 {
    infosessionSmart_v3 info;
    std::vector<smartBMdata_v4> strokesData;  // ascending time
    std::vector<heartmotiondata> heart;
    std::vector<gpsrawdata> gps;
};
GT_RECORD(smartAlldata_v4, info, strokesData, heart, gps)

struct smartAlldata_v5 {
    infosessionSmart_v3 info;
    std::vector<smartBMdata_v4> strokesData;
    std::vector<heartmotiondata_v5> heart;
    std::vector<gpsrawdata> gps;
};
GT_RECORD(smartAlldata_v5, info, strokesData, heart, gps)

// Written by the sprint-test creator ("_Sprint.bms").
struct smartAlldata_v3 {
    infosessionSmart_v3 info;
    std::vector<smartBMdata_v3> strokesData;
    std::vector<heartmotiondata> heart;
    std::vector<gpsrawdata> gps;
};
GT_RECORD(smartAlldata_v3, info, strokesData, heart, gps)

// One stroke or turn of the first session layout and of a test attempt.
struct smartBMdata {
    double date;
    std::string kind;            // "Stroke" or "Turn"
    std::vector<double> values;  // the first is the one charted (a stroke's rate)
    std::int64_t hr;             // beats per minute
};
GT_RECORD(smartBMdata, date, kind, values, hr)

// One acceleration sample of a sprint. Unlike smartBMdata, `values` is a single number.
struct smartSprintdata {
    double date;
    double values;  // acceleration along the boat, g
    std::int64_t hr;
};
GT_RECORD(smartSprintdata, date, values, hr)

// The first session layout.
struct smartAlldata {
    infosession info;
    std::vector<smartBMdata> boatdata;
    std::vector<smartSprintdata> sprintdata;
};
GT_RECORD(smartAlldata, info, boatdata, sprintdata)

}  // namespace gt
