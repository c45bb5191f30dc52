#pragma once
// The section block of one run. Per-section lists are indexed by slot (entry i is section
// i + 1); the split taker writes ten slots (eleven comments, the last on the whole run), but
// files from other writers may hold more or fewer, so readers check the length.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/pendata030.h"
#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

inline constexpr std::size_t sectionSlots = 10;
inline constexpr std::size_t commentSlots = 11;  // ten sections, then the whole run

struct sectiondata030 {
    std::vector<double> times;       // seconds; 0 for a section not timed
    std::vector<std::int64_t> pens;  // penalty seconds per section
    std::vector<pendata030> pendetails;
    std::vector<std::vector<CMTime>> cmtimes;  // [start mark, end mark] per section
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;  // no bytes: no clip
    double totaltime;              // sum of the section times
    std::int64_t totalpen;         // sum of pens
    double realtime;               // official time without penalties; 0 when none
    std::int64_t realpen;
    double sprinttime;      // realtime - totaltime; negative when realtime is 0
    double xTime;           // expected time: xPer x perfect run
    double xPer;            // mean pace ratio against the file's best sections
    std::int64_t splitnum;  // sections timed in the session
    bool isfullrun;
};
GT_RECORD(sectiondata030, times, pens, pendetails, cmtimes, comments, teamradio, totaltime, totalpen,
          realtime, realpen, sprinttime, xTime, xPer, splitnum, isfullrun)
inline bool gtRecordCheck(const sectiondata030& r, coding::FailureTrail& t) {
    return coding::countWithin(r.splitnum, 0, maxSessionSections, "splitnum", t);
}

}  // namespace gt
