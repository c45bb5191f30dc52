/*
 * Declares the plain records of six successive file versions and passes the field list of each to
 * GT_RECORD. Data nests by value: a file record holds one session description and a vector of
 * runs, and a run holds its section data, tag marks and, from 0.19, its sensor samples. The record
 * types have no member functions and share no base, so taking a run from one version to another
 * means copying it member by member. The runs stand newest first; read from athletedata018 upward
 * to follow how the layout grew.
 */
#pragma once
// Analysis files 0.18 to 0.23: one session description (infodata018) and six run layouts, each
// changing the one before. Read only; the physical-test screen reads a file directly as 0.22.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/customData015.h"
#include "records/analysis/customData020.h"
#include "records/analysis/fixMarkStruct.h"
#include "records/analysis/infodata018.h"
#include "records/analysis/pendata015.h"
#include "records/analysis/sectiondata023.h"
#include "records/analysis/strategy001.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// sectiondata023 with pendata015 penalty details; xTime and xPer are new in 0.18.
struct sectiondata018 {
    // No member has an initialiser. A local declared as plain sectiondata018 starts with
    // indeterminate numbers, while sectiondata018{} starts with zeros, false and empty lists, so
    // use the braces when building one by hand.
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    // The element type is what differs from sectiondata023. The two vectors are unrelated types,
    // so the list cannot be assigned across; its entries have to be converted one by one.
    std::vector<pendata015> pendetails;
    // The outer index is the section, the inner one the time within it: with three sections,
    // cmtimes[2] holds the times of the third. The type does not tie the lengths of these lists
    // together, so bound each index by the size of the list it is used on.
    std::vector<std::vector<CMTime>> cmtimes;
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;
    double totaltime;
    std::int64_t totalpen;
    double realtime;
    std::int64_t realpen;
    double sprinttime;
    // This pair stands between sprinttime and splitnum, not at the end, and the GT_RECORD list
    // keeps the same place. Apart from these two, the members are those of sectiondata015.
    double xTime;
    double xPer;
    std::int64_t splitnum;
    bool isfullrun;
};
// The arguments follow the declaration order of the members, as in the other records here. Keep
// both lists in step when a member is added, moved or renamed.
GT_RECORD(sectiondata018, times, pens, pendetails, cmtimes, comments, teamradio, totaltime, totalpen,
          realtime, realpen, sprinttime, xTime, xPer, splitnum, isfullrun)

// A run of 0.23: penalty details gain moment, direction and style.
struct athletedata023 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    // Only this member's type differs from athletedata022. Runs of 0.23 to 0.29 share
    // sectiondata023, so a field added to it for one of them appears in all.
    sectiondata023 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
    std::vector<fixMarkStruct> fixMarkDates;
};
GT_RECORD(athletedata023, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates)

// A run of 0.22: fixed-camera marks by camera.
struct athletedata022 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    // Runs of 0.18 to 0.22 share this type, and it is held by value, so sectiondata018 has to be
    // complete before these runs are declared.
    sectiondata018 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
    // The name is the same as in 0.21 but the elements are not: there each is a list of doubles,
    // here a fixMarkStruct. The member name cannot tell the two forms apart, so the file's version
    // has to decide which run type is used.
    std::vector<fixMarkStruct> fixMarkDates;
};
GT_RECORD(athletedata022, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates)

// A run of 0.21: fixed-camera mark dates in lists that name no camera.
struct athletedata021 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata018 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
    // Two levels: {{5.0, 7.5}, {6.0}} is two lists with three dates in all. Only its position
    // tells one list from another, so dropping an empty list would shift those after it.
    std::vector<std::vector<double>> fixMarkDates;  // dates, seconds since 2001
};
GT_RECORD(athletedata021, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates)

// A run of 0.20: tag marks gain their fixed-camera part.
struct athletedata020 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata018 sectioninfo;
    // The sole difference from athletedata019: customData020 takes the place of customData015
    // under an unchanged member name.
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
};
GT_RECORD(athletedata020, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion)

// A run of 0.19: motion, heart-rate and GPS samples appended.
struct athletedata019 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata018 sectioninfo;
    std::vector<customData015> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    // The four sample lists are separate vectors with lengths of their own. Nothing in the type
    // pairs entry n of one with entry n of another, and any of them can be empty.
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
};
GT_RECORD(athletedata019, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion)

// A run of 0.18: strategies appended.
struct athletedata018 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata018 sectioninfo;
    std::vector<customData015> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    // The last member in 0.18. Later runs append after it, so the members up to here keep their
    // names and order through 0.23.
    std::vector<strategy001> strategies;
};
GT_RECORD(athletedata018, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies)

struct splittakerdata023 {
    // All six file records use this type for info, so code that needs only the session can be
    // shared; the element type of athletes is what sets the versions apart.
    infodata018 info;
    // Runs are owned by value. Copying the file record copies each run with its sample lists, so
    // pass it by reference unless a second copy is wanted.
    std::vector<athletedata023> athletes;
};
GT_RECORD(splittakerdata023, info, athletes)

struct splittakerdata022 {
    infodata018 info;
    std::vector<athletedata022> athletes;
};
GT_RECORD(splittakerdata022, info, athletes)

struct splittakerdata021 {
    infodata018 info;
    std::vector<athletedata021> athletes;
};
GT_RECORD(splittakerdata021, info, athletes)

struct splittakerdata020 {
    infodata018 info;
    std::vector<athletedata020> athletes;
};
GT_RECORD(splittakerdata020, info, athletes)

struct splittakerdata019 {
    infodata018 info;
    std::vector<athletedata019> athletes;
};
GT_RECORD(splittakerdata019, info, athletes)

struct splittakerdata018 {
    infodata018 info;
    // A session without runs is simply an empty vector here, so test empty() before using front()
    // or athletes[0].
    std::vector<athletedata018> athletes;
};
GT_RECORD(splittakerdata018, info, athletes)

}  // namespace gt
