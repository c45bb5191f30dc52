#pragma once
// Building the run analysis's records from stored runs, and the accumulated times and
// percentages against the best of the loaded runs.
#include <cstdint>
#include <span>
#include <vector>

#include "records/analysis/analyzerdata.h"
#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt {

// (value / reference - 1) x 100. A reference of 0 (a micro split that some run marks at 0 s)
// is no reference: the answer is then 0 rather than a NaN or an infinity in the tables. Inline:
// a list's percentages take it a few dozen times a run.
inline double percentBehind(double value, double reference) {
    if (reference == 0) return 0;
    return (value / reference - 1) * 100;
}

// The copied fields of the run's section block, the percentages at their sentinels and eleven
// zeros in each derived list.
sectionmaindata makeSectionmaindata(const sectiondata030& s);
sectionmaindata makeSectionmaindata(sectiondata030&& s);  // the same, taking the lists over

// Where the run analysis found the run's files and sensor data.
struct RunSources {
    std::vector<Url> videoname;   // the run's videos, in the order of its videoname
    std::vector<Url> fixcameras;  // the run's fixed-camera videos
    Url fileURL;                  // the analysis file
    std::int64_t athleteInt;      // the run's index in the file's athletes
    smartAlldata_v4 sbm;          // the run's boat-motion session (an empty one when none)
};

// One analysed run from a stored run and its file's session description. In a mixed session
// the sensor samples, marks and micro lists stay empty.
analyzerdata makeAnalyzerdata(const athletedata031& run, const infodata031& info, RunSources sources,
                              bool mixedSession = false);
// The same from a run that is no longer needed: its texts and lists are taken over, not copied.
analyzerdata makeAnalyzerdata(athletedata031&& run, const infodata031& info, RunSources sources,
                              bool mixedSession = false);
// The same made in its place at the end of `runs` (a run is a large record: no move).
analyzerdata& appendAnalyzerdata(std::vector<analyzerdata>& runs, athletedata031&& run,
                                 const infodata031& info, RunSources sources, bool mixedSession = false);

// Recomputes every derived field of every run against the references of the whole list.
// `sectionCount` is the number of sections the screen shows: a run gets a total percentage only
// when none of its first `sectionCount` times is 0. A mixed session leaves the official and
// sprint percentages at their sentinel and the micro lists empty.
void computeDerivedFields(std::vector<analyzerdata>& runs, std::size_t sectionCount,
                          bool mixedSession = false);

// computeDerivedFields in parts, for a list built in pieces on several threads: accumulateRuns
// gives each run of a piece its accumulated times and takes the piece's references; the pieces'
// references merged are those of the whole list (each is the least of its column), which
// applyReferences then sets every percentage of a piece against. The micro lists are left to
// computeDerivedFields (a mixed session has none).
struct RunReferences {
    std::vector<double> best, bestWithPen, bestAccumulated;  // per section position; empty before a run
    double bestTotal, bestSprint, bestReal, bestTotalWithPen;
    RunReferences();
    void merge(const RunReferences& other);
};
void accumulateRuns(std::span<analyzerdata> runs, RunReferences& references);
void applyReferences(std::span<analyzerdata> runs, const RunReferences& references, std::size_t sectionCount,
                     bool mixedSession);

}  // namespace gt
