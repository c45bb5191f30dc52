/*
 * Declares the records of four file versions in which session description and run change
 * independently. There are two run forms; the newer serves three versions, whose file records
 * differ only in the type of info. Each session description defined here has a gtRecordCheck
 * overload beside it that hands the record to checkSessionCounts. Nested records such as
 * sectiondata023 and customData020 come from shared headers, so an edit to one of them reaches
 * versions outside this group.
 */
#pragma once
// Analysis files 0.24 to 0.27: runs with one name and time losses, no kayak-cross block. Read
// only; the start-up session import reads any of them as 0.24.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/customData020.h"
#include "records/analysis/fixMarkStruct.h"
#include "records/analysis/infodata018.h"
#include "records/analysis/infodata027.h"
#include "records/analysis/microsplitsdata025.h"
#include "records/analysis/section_counts.h"
#include "records/analysis/sectiondata023.h"
#include "records/analysis/strategy001.h"
#include "records/analysis/strokessdata025.h"
#include "records/analysis/timeloss024.h"
#include "records/analysis/upstreamdata025.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// infodata018 with title after place.
struct infodata025 {
    double date;
    std::string place;
    // A 0.24 session has no counterpart for this member, so one converted to this type leaves
    // title empty unless it is filled from elsewhere.
    std::string title;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::int64_t> upGates;
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;
    std::vector<double> resultsofinterest;
    double perfectRun;
};
GT_RECORD(infodata025, date, place, title, session, event, techniquetype, category, gates, upGates,
          definedsections, splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          resultsofinterest, perfectRun)
inline bool gtRecordCheck(const infodata025& r, coding::FailureTrail& t) {
    // The record arrives as const, so the check cannot alter it; its outcome leaves through the
    // returned bool and the trail. The function is inline because a header included by several
    // source files would otherwise define it more than once. As it lives in gt with its record, an
    // unqualified call finds it by argument-dependent lookup.
    return checkSessionCounts(r, t);
}

// infodata025 with the live-results code last.
struct infodata026 {
    double date;
    std::string place;
    std::string title;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::int64_t> upGates;
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;
    std::vector<double> resultsofinterest;
    double perfectRun;
    // The one member added to infodata025, placed last so that the order of the others is
    // untouched. The type has no separate mark for a missing code: unset and empty look alike.
    std::string siwicode;
};
GT_RECORD(infodata026, date, place, title, session, event, techniquetype, category, gates, upGates,
          definedsections, splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          resultsofinterest, perfectRun, siwicode)
inline bool gtRecordCheck(const infodata026& r, coding::FailureTrail& t) {
    // infodata026 does not derive from infodata025, so the overload for that type would not accept
    // it; each session type needs its own forwarding function.
    return checkSessionCounts(r, t);
}

// An upstream passage of 0.24: no gate number, no entry and exit times.
struct upstreamdata024 {
    // Both this and style are signed 64-bit integers on which the type sets no range. Check a
    // value's bounds before using it as an index.
    std::int64_t direction;
    std::int64_t style;
    std::vector<CMTime> cmtimes;
    double time;
};
GT_RECORD(upstreamdata024, direction, style, cmtimes, time)

// A run of 0.25 to 0.27.
struct athletedata025 {
    std::string name;  // one text; later layouts hold a list of names
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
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
    std::vector<timeloss024> timeslosses;
    // The name is kept from 0.24 but the elements are upstreamdata025. An older passage lacks the
    // gate number and the entry and exit times, so a conversion has to supply them or leave them
    // at a default.
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    // Without an initialiser this is indeterminate in a plain local and 0 after athletedata025{}.
    // Runs of 0.24 have no such member, so a 0 in a converted run may only mean that the source
    // held no count.
    std::int64_t giveups;
};
GT_RECORD(athletedata025, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams, microsplits, strokes, giveups)

// A run of 0.24: the 0.23 run with time losses and upstream passages appended.
struct athletedata024 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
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
    std::vector<timeloss024> timeslosses;
    // The last member in 0.24. The member names up to here occur in athletedata025 in the same
    // order, followed there by microsplits, strokes and giveups. Reading a newer file as 0.24
    // depends on that overlap, so do not rename a member in one type alone.
    std::vector<upstreamdata024> upstreams;
};
GT_RECORD(athletedata024, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams)

struct splittakerdata027 {
    infodata027 info;
    // 0.25, 0.26 and 0.27 share this element type, so the vector can be assigned or moved between
    // their file records as it is; only info needs converting.
    std::vector<athletedata025> athletes;
};
GT_RECORD(splittakerdata027, info, athletes)

struct splittakerdata026 {
    infodata026 info;
    std::vector<athletedata025> athletes;
};
GT_RECORD(splittakerdata026, info, athletes)

struct splittakerdata025 {
    infodata025 info;
    std::vector<athletedata025> athletes;
};
GT_RECORD(splittakerdata025, info, athletes)

struct splittakerdata024 {
    // Files of 0.18 to 0.24 all use infodata018, so a change to it affects seven versions at once.
    infodata018 info;
    std::vector<athletedata024> athletes;
};
GT_RECORD(splittakerdata024, info, athletes)

}  // namespace gt
