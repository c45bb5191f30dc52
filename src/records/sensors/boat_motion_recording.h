#pragma once
// The boat-motion recording ("gkb"): what the outside recorder leaves after a session on the
// water. Only the newest layout, bmrawdata_v5, is written; the older ones are decoded and
// brought up to it (boat_motion_defaults.h). A file carries no version number: its layout is
// the newest one that decodes it, because decoding never fills in a missing field.
//
// `date` of a session is seconds since 2001; the current motion samples carry `timestamp`
// (seconds since 1970): see sensor_samples.h.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// ---- Current layout (5) ------------------------------------------------------------------

struct infosession_v5 {
    double date;  // start of the session
    std::string location;
    std::string sessionKind;     // as chosen on the recorder; "Brantel Test" is a test session
    std::string subSessionKind;  // "Unknown" in every recording brought up from an older layout
};
GT_RECORD(infosession_v5, date, location, sessionKind, subSessionKind)

// The athlete and the boat set-up. `discipline`, `boat` and `athletesinboat` are carried and
// written back, never computed with.
struct infoathlete_v5 {
    std::string name;
    std::string discipline;
    std::int64_t boat;  // the recorder's own code
    std::int64_t athletesinboat;
    double weight;  // kg: the mass in every impulse and force of a session
    double paddleLength;
    double bladeArea;
    double bladeHeight;
    double handPosition;
};
GT_RECORD(infoathlete_v5, name, discipline, boat, athletesinboat, weight, paddleLength, bladeArea,
          bladeHeight, handPosition)

struct bmrawdata_v5 {
    infosession_v5 info;
    infoathlete_v5 athleteinfo;
    std::vector<boatmotionrawdata_v5> boatmotion;  // may hold segment marks (segment_marks.h)
    std::vector<watchmotiondata_v5> watchmotion;
    std::vector<gpsrawdata> gps;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmrawdata_v5, info, athleteinfo, boatmotion, watchmotion, gps, heart)

// ---- Older layouts: decoded only ---------------------------------------------------------

// Session description of layouts 1 and 2.
struct infosession {
    double date;
};
GT_RECORD(infosession, date)

// Session description of layout 3.
struct infosession_v2 {
    double date;
    std::string location;
    double weight;
    double paddleLength;
    double bladeArea;
    double bladeHeight;
    double handPosition;
};
GT_RECORD(infosession_v2, date, location, weight, paddleLength, bladeArea, bladeHeight, handPosition)

// Session description of layout 4; the same layout as a session's infosessionSmart_v3.
struct infosession_v4 {
    double date;
    std::string location;
    std::string name;
    std::string sessionKind;
    double weight;
    double paddleLength;
    double bladeArea;
    double bladeHeight;
    double handPosition;
};
GT_RECORD(infosession_v4, date, location, name, sessionKind, weight, paddleLength, bladeArea, bladeHeight,
          handPosition)

struct bmrawdata_v4 {
    infosession_v4 info;
    std::vector<boatmotionrawdata> boatmotion;
    std::vector<watchmotiondata> watchmotion;
    std::vector<gpsrawdata> gps;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmrawdata_v4, info, boatmotion, watchmotion, gps, heart)

struct bmrawdata_v3 {
    infosession_v2 info;
    std::vector<boatmotionrawdata> boatmotion;
    std::vector<watchmotiondata> watchmotion;
    std::vector<gpsrawdata> gps;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmrawdata_v3, info, boatmotion, watchmotion, gps, heart)

struct bmrawdata_v2 {
    infosession info;
    std::vector<boatmotionrawdata> boatmotion;
    std::vector<watchmotiondata> watchmotion;
    std::vector<gpsrawdata> gps;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmrawdata_v2, info, boatmotion, watchmotion, gps, heart)

// Layout 1: no GPS.
struct bmrawdata {
    infosession info;
    std::vector<boatmotionrawdata> boatmotion;
    std::vector<watchmotiondata> watchmotion;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmrawdata, info, boatmotion, watchmotion, heart)

// A layout-1 boat sample that also carries a location fix.
struct boatmotiondata {
    double date;
    accelerationCodable acceleration;
    rotationrateCodable rotationRate;
    attitudeCodable attitude;
    gravityCodable gravity;
    locationCodable location;
};
GT_RECORD(boatmotiondata, date, acceleration, rotationRate, attitude, gravity, location)

// A layout-1 recording whose boat samples carry location fixes. The sprint-test and
// figure-eight screens decode it directly; it is never written. Such a document also decodes
// as bmrawdata (extra keys are ignored), not the other way round.
struct bmdata {
    infosession info;
    std::vector<boatmotiondata> boatmotion;
    std::vector<watchmotiondata> watchmotion;
    std::vector<heartmotiondata> heart;
};
GT_RECORD(bmdata, info, boatmotion, watchmotion, heart)

}  // namespace gt
