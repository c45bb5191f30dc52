#pragma once
// The smallest sensor records: one reading of the boat's or the watch's motion sensor, one
// heart-rate reading, one GPS reading, one location fix, and the vectors inside a motion
// reading. Values keep the recording device's units and axes.
//
// Two clocks: `timestamp` in a motion sample is seconds since 1970 (real); a `date` is seconds
// since 2001. The same moment differs by secondsFrom1970To2001 between the two numbers.
#include "records/coding/coding.h"

namespace gt {

inline constexpr double secondsFrom1970To2001 = 978307200.0;

struct accelerationCodable {  // in g
    double x;
    double y;
    double z;
};
GT_RECORD(accelerationCodable, x, y, z)

struct rotationrateCodable {  // in radians per second
    double x;
    double y;
    double z;
};
GT_RECORD(rotationrateCodable, x, y, z)

struct attitudeCodable {  // in radians; note the order pitch, roll, yaw
    double pitch;
    double roll;
    double yaw;
};
GT_RECORD(attitudeCodable, pitch, roll, yaw)

struct gravityCodable {  // in g
    double x;
    double y;
    double z;
};
GT_RECORD(gravityCodable, x, y, z)

// Current layout: time as seconds since 1970.
struct boatmotionrawdata_v5 {
    double timestamp;
    accelerationCodable acceleration;
    rotationrateCodable rotationRate;
    attitudeCodable attitude;
    gravityCodable gravity;
};
GT_RECORD(boatmotionrawdata_v5, timestamp, acceleration, rotationRate, attitude, gravity)

struct watchmotiondata_v5 {
    double timestamp;
    accelerationCodable acceleration;
    rotationrateCodable rotationRate;
    attitudeCodable attitude;
    gravityCodable gravity;
};
GT_RECORD(watchmotiondata_v5, timestamp, acceleration, rotationRate, attitude, gravity)

// Older layout: time as a date (seconds since 2001).
struct boatmotionrawdata {
    double date;
    accelerationCodable acceleration;
    rotationrateCodable rotationRate;
    attitudeCodable attitude;
    gravityCodable gravity;
};
GT_RECORD(boatmotionrawdata, date, acceleration, rotationRate, attitude, gravity)

struct watchmotiondata {
    double date;
    accelerationCodable acceleration;
    rotationrateCodable rotationRate;
    attitudeCodable attitude;
    gravityCodable gravity;
};
GT_RECORD(watchmotiondata, date, acceleration, rotationRate, attitude, gravity)

struct heartmotiondata {
    double date;  // seconds since 2001
    double hr;    // beats per minute
};
GT_RECORD(heartmotiondata, date, hr)

struct heartmotiondata_v5 {
    double timestamp;  // seconds since 1970
    double hr;
    double speed;
};
GT_RECORD(heartmotiondata_v5, timestamp, hr, speed)

struct gpsrawdata {
    double date;       // seconds since 2001
    double speed;      // metres per second over ground
    double latitude;   // degrees
    double longitude;  // degrees
};
GT_RECORD(gpsrawdata, date, speed, latitude, longitude)

struct locationCodable {
    double latitude;
    double longitude;
    double altitude;
    double horizontalAccuracy;
    double verticalAccuracy;
    double speed;
    double course;
    double timestamp;  // a date here: seconds since 2001
};
GT_RECORD(locationCodable, latitude, longitude, altitude, horizontalAccuracy, verticalAccuracy, speed, course,
          timestamp)

}  // namespace gt
