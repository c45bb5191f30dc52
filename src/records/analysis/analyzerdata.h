#pragma once
// One analysed run held by the run analysis, and its section figures with the accumulated
// times and percentages against the best of the loaded runs. Never stored; the coding exists
// for symmetry with the other records.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/customData020.h"
#include "records/analysis/microsplitsdata025.h"
#include "records/analysis/strokessdata025.h"
#include "records/analysis/timeloss031.h"
#include "records/analysis/upstreamdata025.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"

namespace gt {

// The start values of references no run supplies, and of the percentages until computed.
inline constexpr double sectionReferenceSentinel = 999.9;
inline constexpr double totalReferenceSentinel = 999.99;

struct sectionmaindata {
    std::vector<double> times;  // copied from the run
    std::vector<std::int64_t> pens;
    std::vector<std::vector<CMTime>> cmtimes;
    std::vector<std::string> comments;
    std::vector<Bytes> teamradio;
    double realtime;
    double realpertime;  // percent behind the best official time
    std::int64_t realpen;
    double sprinttime;
    double sprintpertime;  // percent behind the best sprint
    double xTime;
    double xPer;
    std::vector<double> accutimes;       // running sum of times
    std::vector<double> pertimes;        // per section, behind the section's best
    std::vector<double> pertimesandpen;  // per section with its penalty, behind the best such sum
    std::vector<double> peraccutimes;    // per accumulated time, behind the best at that section
    double totaltime;
    double totalpertime;
    double totalpertimeandpen;
    std::int64_t totalpen;
    // Not coded. The last entry of `times` and `pens` is the run's total, put there by
    // appendTotalSlot for the tables' total column: it is no section of its own.
    bool totalAppended = false;
};
GT_RECORD(sectionmaindata, times, pens, cmtimes, comments, teamradio, realtime, realpertime, realpen,
          sprinttime, sprintpertime, xTime, xPer, accutimes, pertimes, pertimesandpen, peraccutimes,
          totaltime, totalpertime, totalpertimeandpen, totalpen)

// Puts the run's total after its section slots, where the tables read their total column.
inline void appendTotalSlot(sectionmaindata& s) {
    s.times.push_back(s.totaltime);
    s.pens.push_back(s.totalpen);
    s.totalAppended = true;
}

// The accumulated time of entry k after `sum`, the sections before it: the appended total slot
// is accumulated already, it is not added to the sections once more.
inline double accumulatedTime(const sectionmaindata& s, std::size_t k, double sum) {
    return s.totalAppended && k + 1 == s.times.size() ? s.times[k] : sum + s.times[k];
}

// The marks of a run as the run analysis last read or wrote them in the run's file. Never
// stored: a save writes only the marks changed since, so those another window saved stay.
struct runmarks {
    std::vector<customData020> customData;
    std::vector<timeloss031> timeloss;
    std::vector<std::string> comments;  // the section comments
};

struct analyzerdata {
    std::string name;  // first of names, "??" when none
    std::vector<std::string> names;
    std::string hand;
    std::string phase;
    std::string pos;  // decimal text of the run's position
    std::string event;
    std::string location;
    std::vector<Url> videoname;
    sectionmaindata sectioninfo;
    std::vector<customData020> customData;
    std::vector<Url> fixcameras;
    smartAlldata_v4 sbm;
    std::vector<boatmotionrawdata_v5> bm;
    std::vector<heartmotiondata> heart;
    std::vector<watchmotiondata_v5> watch;
    std::vector<gpsrawdata> gps;
    std::vector<timeloss031> timeloss;
    std::vector<upstreamdata025> upstreams;
    std::vector<microsplitsdata025> microsplits;
    std::vector<strokessdata025> strokes;
    std::vector<double> microaccutimes;
    std::vector<double> micropertimes;
    std::vector<double> microaccupertimes;
    Url fileURL;
    std::int64_t athleteInt;  // index of the run in the file's athletes
    // Not coded. None until the screen first changes the run's marks: they are then as read.
    std::optional<runmarks> savedMarks;
};
GT_RECORD(analyzerdata, name, names, hand, phase, pos, event, location, videoname, sectioninfo, customData,
          fixcameras, sbm, bm, heart, watch, gps, timeloss, upstreams, microsplits, strokes, microaccutimes,
          micropertimes, microaccupertimes, fileURL, athleteInt)

}  // namespace gt
