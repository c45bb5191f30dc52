/*
 * Declares three file versions whose records have three parts: session description, runs and a
 * cross-race block. The versions differ by swapping nested types: 0.29 replaces the boat and watch
 * motion samples of 0.28, and 0.30 replaces the session, section, time-loss and cross-race types
 * of 0.29. The run types keep the same member names in the same order throughout, so names alone
 * do not tell the versions apart, and the version must be known before a type is chosen.
 */
#pragma once
// Analysis files 0.28 to 0.30: the first layouts with a list of names per run and a kayak-cross
// block. Only 0.29 is still written (by the race video downloader); the others are read only.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/crossdata028.h"
#include "records/analysis/crossdata030.h"
#include "records/analysis/customData020.h"
#include "records/analysis/fixMarkStruct.h"
#include "records/analysis/infodata027.h"
#include "records/analysis/infodata031.h"
#include "records/analysis/microsplitsdata025.h"
#include "records/analysis/section_counts.h"
#include "records/analysis/sectiondata023.h"
#include "records/analysis/sectiondata030.h"
#include "records/analysis/strategy001.h"
#include "records/analysis/strokessdata025.h"
#include "records/analysis/timeloss024.h"
#include "records/analysis/timeloss031.h"
#include "records/analysis/upstreamdata025.h"
#include "records/coding/coding.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// infodata031 without lastSavedDate.
struct infodata030 {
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
    // Stands between officialresults and resultsofinterest, which are neighbours in infodata026.
    // It has the same type as officialresults, so swapping the two in a positional initialiser
    // would still compile.
    Bytes officialresultsAnalysis;
    std::vector<double> resultsofinterest;
    double perfectRun;
    std::string siwicode;
    // Sessions of 0.28 and 0.29 have nothing to copy into this list, so after a conversion from
    // them it is empty unless it is filled separately.
    std::vector<allresultsdata030> resultsCSVdata;  // new in 0.30
};
GT_RECORD(infodata030, date, place, title, session, event, techniquetype, category, gates, upGates,
          definedsections, splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          officialresultsAnalysis, resultsofinterest, perfectRun, siwicode, resultsCSVdata)
inline bool gtRecordCheck(const infodata030& r, coding::FailureTrail& t) {
    // Forwards to the same function name as the other session types instead of restating the rules
    // here. A type with the same fields is still unrelated in overload resolution, so infodata030
    // needs this overload of its own.
    return checkSessionCounts(r, t);
}

// The same keys and nested records as athletedata031.
struct athletedata030 {
    // The list may hold one name, several or none. Calling front() on an empty vector is undefined
    // behaviour, so check before taking a first name.
    std::vector<std::string> names;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    // One of two members whose type differs from athletedata029; the other is timeslosses. Both
    // need converting between the two versions, while the remaining members can be assigned
    // directly.
    sectiondata030 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    // The same sample type as in 0.29, as is that of watchmotion, so both lists carry over between
    // 0.29 and 0.30 without conversion.
    std::vector<boatmotionrawdata_v5> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata_v5> watchmotion;
    std::vector<fixMarkStruct> fixMarkDates;
    std::vector<timeloss031> timeslosses;
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    std::int64_t giveups;
};
GT_RECORD(athletedata030, names, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams, microsplits, strokes, giveups)

// The current keys, with penalty details without eye and time losses without comments.
struct athletedata029 {
    std::vector<std::string> names;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    // Shared with the runs of 0.23 to 0.28. Because 0.29 is still written, a field changed here
    // for the sake of an older version also changes the record that is written.
    sectiondata023 sectioninfo;
    std::vector<customData020> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
    std::vector<strategy001> strategies;
    // The step from 0.28 touches only this list and watchmotion. The hr and gps lists keep the
    // types they have had since 0.19.
    std::vector<boatmotionrawdata_v5> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata_v5> watchmotion;
    std::vector<fixMarkStruct> fixMarkDates;
    // Runs of 0.24 to 0.29 use this element type, so their time losses can be handled by one piece
    // of code; 0.30 needs another.
    std::vector<timeloss024> timeslosses;
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    std::int64_t giveups;
};
GT_RECORD(athletedata029, names, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams, microsplits, strokes, giveups)

// athletedata029 with motion samples stamped with a date instead of a timestamp.
struct athletedata028 {
    std::vector<std::string> names;  // new in 0.28, in place of name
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
    // Boat samples have this form from 0.19 to 0.28. A date and a timestamp need not count from
    // the same origin, so establish what each counts from before copying a value into the _v5
    // form.
    std::vector<boatmotionrawdata> bm;
    std::vector<heartmotiondata> hr;
    std::vector<gpsrawdata> gps;
    std::vector<watchmotiondata> watchmotion;
    std::vector<fixMarkStruct> fixMarkDates;
    std::vector<timeloss024> timeslosses;
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    std::int64_t giveups;
};
GT_RECORD(athletedata028, names, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore, strategies, bm, hr, gps, watchmotion,
          fixMarkDates, timeslosses, upstreams, microsplits, strokes, giveups)

struct splittakerdata030 {
    infodata030 info;
    std::vector<athletedata030> athletes;
    // Held by value, so the block exists in each file record, even for a session with no cross
    // race. Its absence can show only in its contents, not as a null.
    crossdata030 crossracedata;
};
GT_RECORD(splittakerdata030, info, athletes, crossracedata)

struct splittakerdata029 {
    // 0.27, 0.28 and 0.29 share infodata027, so a change meant for the written version also alters
    // how the two older ones are laid out.
    infodata027 info;
    std::vector<athletedata029> athletes;
    // The same block type as in 0.28, so moving a file record between these two versions means
    // converting only the motion samples of its runs.
    crossdata028 crossracedata;
};
GT_RECORD(splittakerdata029, info, athletes, crossracedata)

struct splittakerdata028 {
    // With the session type unchanged from 0.27, the step to 0.28 consists of the list of names in
    // each run and the block below.
    infodata027 info;
    std::vector<athletedata028> athletes;
    crossdata028 crossracedata;
};
GT_RECORD(splittakerdata028, info, athletes, crossracedata)

}  // namespace gt
