/*
 * Describes the old file layouts as plain structs, built up from session description, penalty
 * lists and section block to the run and then the whole file. Each file struct pairs one info
 * layout with a list of runs, and a run holds its section block and its penalties side by side.
 * Versions differ by whole fields, so a layout gets its own struct where its fields change and
 * shares one where they do not. The session descriptions also go through the shared count check. A
 * field list in GT_RECORD follows its struct's declaration and has to be changed together with it.
 */
#pragma once
// The oldest analysis files, 0.2 to 0.12: penalty details of the whole run (peninfo), one video
// name per run and section boundaries in one flat list. Read only.
//
// videoname: in a "Race" session (that exact text) the run's one video; in any other session
// unused, section k's video being name + "_R" + phase + "_S" + k + ".MOV".
// cmtimes: entry 0 starts section 1, entry k ends section k and starts section k + 1.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

// --- session description ----------------------------------------------------------------------

struct infodataOLD {  // 0.2
    double date;      // seconds since 2001
    std::string place;
    std::string session;
    std::string event;
    std::string category;
    std::int64_t gates;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
};
GT_RECORD(infodataOLD, date, place, session, event, category, gates, splitTitles, totalsplits)
inline bool gtRecordCheck(const infodataOLD& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

// Adds techniquetype, watertype, comments and tags to the 0.2 description.
struct infodataOLD2 {  // 0.4
    double date;
    std::string place;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
};
GT_RECORD(infodataOLD2, date, place, session, event, techniquetype, category, gates, splitTitles, totalsplits,
          watertype, comments, tags)
inline bool gtRecordCheck(const infodataOLD2& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

// Differs from infodataOLD2 only by the course image at the end.
struct infodata05 {  // 0.5
    double date;
    std::string place;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;  // an image file
};
GT_RECORD(infodata05, date, place, session, event, techniquetype, category, gates, splitTitles, totalsplits,
          watertype, comments, tags, coursedesign)
inline bool gtRecordCheck(const infodata05& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

// The first of these layouts with definedsections; in the earlier ones only splitTitles and
// totalsplits describe the sections.
struct infodata011 {  // 0.11
    double date;
    std::string place;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
};
GT_RECORD(infodata011, date, place, session, event, techniquetype, category, gates, definedsections,
          splitTitles, totalsplits, watertype, comments, tags, coursedesign)
inline bool gtRecordCheck(const infodata011& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

// Adds officialresults to infodata011. Compared with infodata018 it still lacks upGates,
// resultsofinterest and perfectRun.
struct infodata012 {  // 0.12
    double date;
    std::string place;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;  // PDF
};
GT_RECORD(infodata012, date, place, session, event, techniquetype, category, gates, definedsections,
          splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults)
inline bool gtRecordCheck(const infodata012& r, coding::FailureTrail& t) {
    // The outcome of the shared check is returned as it is, as for the other descriptions here.
    return checkSessionCounts(r, t);
}

// --- penalty details and sections -------------------------------------------------------------

// The whole run's penalties in five parallel lists; the coding does not check their lengths.
struct pendata012 {
    // Index i in each of the five lists describes the same penalty, so an entry must be added or
    // removed in all of them together. Code that reads them has to check each length first. The
    // moment, direction, style and eye lists of pendata030 have no counterpart here.
    std::vector<std::int64_t> gate;
    std::vector<std::int64_t> gatekind;
    std::vector<std::int64_t> penkind;
    std::vector<std::int64_t> polekind;
    std::vector<std::int64_t> penway;
};
GT_RECORD(pendata012, gate, gatekind, penkind, polekind, penway)

struct sectiondataOLD {  // 0.2
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    // One flat list of boundaries, not the [start, end] pairs of the current record, so n sections
    // need n + 1 entries. Marks at 2.0, 12.5 and 20.0 s mean that section 1 lasts 10.5 s and
    // section 2 lasts 7.5 s, with 12.5 shared by both.
    std::vector<CMTime> cmtimes;
    std::vector<std::string> comments;
    double totaltime;
    std::int64_t totalpen;
    double realtime;
    std::int64_t realpen;
    double sprinttime;
    std::int64_t splitnum;
    bool isfullrun;
};
GT_RECORD(sectiondataOLD, times, pens, cmtimes, comments, totaltime, totalpen, realtime, realpen, sprinttime,
          splitnum, isfullrun)

struct sectiondata012 {  // 0.4 to 0.12
    // The fields of sectiondataOLD with teamradio added after comments; cmtimes keeps the flat
    // boundary form.
    std::vector<double> times;
    std::vector<std::int64_t> pens;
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
GT_RECORD(sectiondata012, times, pens, cmtimes, comments, teamradio, totaltime, totalpen, realtime, realpen,
          sprinttime, splitnum, isfullrun)

// --- runs -------------------------------------------------------------------------------------

struct athletedataOLD {  // 0.2
    // A single name, where the current run record holds a list of names. Outside a "Race" session
    // it is also part of the video file names, together with phase: name "ABC", phase "2" and
    // section 3 give "ABC_R2_S3.MOV".
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::string videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondataOLD sectioninfo;
    // Penalties belong to the run as a whole and carry a gate but no section slot; the per-section
    // seconds are in sectioninfo.pens.
    pendata012 peninfo;
    std::vector<std::string> fixcameras;
};
GT_RECORD(athletedataOLD, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo, peninfo,
          fixcameras)

struct athletedataOLD2 {  // 0.4
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::string videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    // The only difference from athletedataOLD: this section block has teamradio.
    sectiondata012 sectioninfo;
    pendata012 peninfo;
    std::vector<std::string> fixcameras;
};
GT_RECORD(athletedataOLD2, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo,
          peninfo, fixcameras)

struct athletedata012 {  // 0.5 to 0.12
    std::string name;
    std::string hand;
    std::string phase;
    std::int64_t pos;
    std::string videoname;
    std::int64_t totaltouches;
    std::int64_t totalfifties;
    sectiondata012 sectioninfo;
    pendata012 peninfo;
    std::vector<std::string> fixcameras;
    // The two scores are what sets this run layout apart from athletedataOLD2.
    double athletesscore;
    double coachsscore;
};
GT_RECORD(athletedata012, name, hand, phase, pos, videoname, totaltouches, totalfifties, sectioninfo, peninfo,
          fixcameras, athletesscore, coachsscore)

// --- files ------------------------------------------------------------------------------------

struct splittakerdata012 {
    infodata012 info;
    // The same run layout serves the 0.5, 0.11 and 0.12 files, so a change to athletedata012
    // affects all three; only their info differs.
    std::vector<athletedata012> athletes;
};
GT_RECORD(splittakerdata012, info, athletes)

struct splittakerdata011 {
    infodata011 info;
    std::vector<athletedata012> athletes;
};
GT_RECORD(splittakerdata011, info, athletes)

struct splittakerdata05 {
    infodata05 info;
    std::vector<athletedata012> athletes;
};
GT_RECORD(splittakerdata05, info, athletes)

struct splittakerdataOLD2 {  // 0.4
    infodataOLD2 info;
    // From here back the runs have no scores, which is why 0.4 needs a run struct of its own.
    std::vector<athletedataOLD2> athletes;
};
GT_RECORD(splittakerdataOLD2, info, athletes)

struct splittakerdataOLD {  // 0.2
    infodataOLD info;
    // Both halves are specific to 0.2: the shortest session description, and runs whose section
    // block has no teamradio.
    std::vector<athletedataOLD> athletes;
};
GT_RECORD(splittakerdataOLD, info, athletes)

}  // namespace gt
