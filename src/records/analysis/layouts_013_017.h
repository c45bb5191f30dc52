#pragma once
// Analysis files 0.13 to 0.17: per-section penalty details and tag marks, no strategies. Read
// only, except 0.13, which the report editor reads directly and writes back.
//
// Records whose layouts are identical share one type under each name.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/customData015.h"
#include "records/analysis/pendata015.h"
#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

// --- session description ----------------------------------------------------------------------

// 0.13 to 0.15; upGates is new in 0.13.
struct infodata013 {
    double date;  // seconds since 2001
    std::string place;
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
};
GT_RECORD(infodata013, date, place, session, event, techniquetype, category, gates, upGates, definedsections,
          splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults)
inline bool gtRecordCheck(const infodata013& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}
using infodata014 = infodata013;
using infodata015 = infodata013;

// 0.16 and 0.17: resultsofinterest appended.
struct infodata016 {
    double date;
    std::string place;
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
};
GT_RECORD(infodata016, date, place, session, event, techniquetype, category, gates, upGates, definedsections,
          splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          resultsofinterest)
inline bool gtRecordCheck(const infodata016& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

// --- penalty details, tag marks and sections --------------------------------------------------

using pendata013 = pendata015;
using pendata014 = pendata015;

// 0.14: one comment text and no video number (a 0.14 run has one video).
struct customData014 {
    std::vector<std::string> tags;
    std::vector<CMTime> cmTimes;
    std::string comments;
};
GT_RECORD(customData014, tags, cmTimes, comments)

// 0.13: carried unchanged; nothing interprets these fields.
struct customData013 {
    std::string identifier;
    std::vector<std::string> labels;
    std::vector<CMTime> cmTimes;
    std::vector<std::string> comments;
};
GT_RECORD(customData013, identifier, labels, cmTimes, comments)

// 0.14 to 0.17: sectiondata030 without xTime and xPer, with pendata015 penalty details.
struct sectiondata015 {
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    std::vector<pendata015> pendetails;        // one per section
    std::vector<std::vector<CMTime>> cmtimes;  // one list per section from 0.14 on
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;
    double totaltime;
    std::int64_t totalpen;
    double realtime;
    std::int64_t realpen;
    double sprinttime;
    std::int64_t splitnum;
    bool isfullrun;
};
GT_RECORD(sectiondata015, times, pens, pendetails, cmtimes, comments, teamradio, totaltime, totalpen,
          realtime, realpen, sprinttime, splitnum, isfullrun)
using sectiondata014 = sectiondata015;

// 0.13: the section boundaries in one flat list; entry 0 starts section 1, entry k ends
// section k and starts section k + 1.
struct sectiondata013 {
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    std::vector<pendata013> pendetails;  // new in 0.13
    std::vector<CMTime> cmtimes;
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;
    double totaltime;
    std::int64_t totalpen;
    double realtime;
    std::int64_t realpen;
    double sprinttime;
    std::int64_t splitnum;
    bool isfullrun;
};
GT_RECORD(sectiondata013, times, pens, pendetails, cmtimes, comments, teamradio, totaltime, totalpen,
          realtime, realpen, sprinttime, splitnum, isfullrun)

// --- runs ---------------------------------------------------------------------------------------

// 0.17: cat is new.
struct athletedata017 {
    std::string name;
    std::string hand;
    std::string phase;
    std::string cat;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata015 sectioninfo;
    std::vector<customData015> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
};
GT_RECORD(athletedata017, name, hand, phase, cat, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore)

// 0.15 and 0.16: a list of video names.
struct athletedata015 {
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::vector<std::string> videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata015 sectioninfo;
    std::vector<customData015> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
};
GT_RECORD(athletedata015, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore)

// 0.14: one video name. In a session other than "Race" it is unused: section k's video is
// name + "_R" + phase + "_S" + k + ".MOV".
struct athletedata014 {
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::string videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata014 sectioninfo;
    std::vector<customData014> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
};
GT_RECORD(athletedata014, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore)

// 0.13: customData takes the place of the run's single peninfo.
struct athletedata013 {
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::string videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata013 sectioninfo;
    std::vector<customData013> customData;
    std::vector<std::string> fixcameras;
    double athletesscore;
    double coachsscore;
};
GT_RECORD(athletedata013, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo,
          customData, fixcameras, athletesscore, coachsscore)

// --- files ------------------------------------------------------------------------------------

struct splittakerdata017 {
    infodata016 info;
    std::vector<athletedata017> athletes;
};
GT_RECORD(splittakerdata017, info, athletes)

struct splittakerdata016 {
    infodata016 info;
    std::vector<athletedata015> athletes;
};
GT_RECORD(splittakerdata016, info, athletes)

struct splittakerdata015 {
    infodata015 info;
    std::vector<athletedata015> athletes;
};
GT_RECORD(splittakerdata015, info, athletes)

struct splittakerdata014 {
    infodata014 info;
    std::vector<athletedata014> athletes;
};
GT_RECORD(splittakerdata014, info, athletes)

struct splittakerdata013 {
    infodata013 info;
    std::vector<athletedata013> athletes;
};
GT_RECORD(splittakerdata013, info, athletes)

}  // namespace gt
