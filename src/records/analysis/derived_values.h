#pragma once
// The stored derived values of a run and how a writer keeps them consistent when it changes
// one of their inputs: section times from split presses or micro-splits, penalty sums with
// touches and fifties, sprint time, expected pace and time against the file's best sections,
// upstream passage times and time losses. The builders make the fresh records the writers
// start from.
//
// Files from other writers may hold per-section lists of any length: every function here
// reads only entries that exist and grows a list it has to write into.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt {

// --- builders -----------------------------------------------------------------------------

// [zero, zero]: a section, tag or stretch not marked yet.
std::vector<CMTime> zeroMarkPair();

// The section block of a new run in a session of `splitnum` sections: ten slots of 0, empty
// penalty details, zero mark pairs and no team radio, eleven empty comments, full run.
sectiondata030 emptySectiondata030(std::int64_t splitnum);

// A new tag mark on video 0 holding one tag name, no fixed camera.
customData020 newTagMark(std::string tag);

// A new time loss whose first stretch starts at `start` on videos[0]; every code 0.
// `versus` is "self" (one video) or the compared run's athlete (two videos).
timeloss031 newTimeLoss(std::string versus, std::vector<std::string> videos, CMTime start);

// One unmarked passage per upstream gate, in the order of the session's upGates.
std::vector<upstreamdata025> newUpstreams(const std::vector<std::int64_t>& upGates);

// --- section times --------------------------------------------------------------------------

// Makes sure the per-section lists hold at least `slots` entries (comments one more), padding
// with the values of an untimed slot. Longer lists are kept as they are.
void ensureSectionSlots(sectiondata030& s, std::size_t slots = sectionSlots);

// The sum of every entry of times.
double sumOfTimes(const std::vector<double>& times);

// The start of the run: `now` becomes the start mark of section 1.
void startRun(sectiondata030& s, CMTime now);

// The press that ends section n (1-based, at most splitnum): the section's time is `now`
// minus its start mark, `now` is its end mark and the start mark of the next section when
// one follows; totaltime is summed again. False, with nothing changed, for n out of range.
bool pressSplit(sectiondata030& s, std::int64_t n, CMTime now);

// Each mark's time from the mark before it (the first mark keeps 0).
void deriveMicrosplitTimes(std::vector<microsplitsdata025>& microsplits);

// Section slot `slot` from course boundary a to boundary b of the derived micro-splits: its time
// is the sum of the marks a + 1 to b and its marks are those of a and b; totaltime is summed
// again. False, with nothing changed, when a >= b or the run has no mark at b.
bool sectionFromMicrosplits(sectiondata030& s, std::size_t slot, std::size_t a, std::size_t b,
                            const std::vector<microsplitsdata025>& microsplits);

// --- penalties ------------------------------------------------------------------------------

// The section slot a gate's penalty counts in: the last section in course order whose first
// boundary is at most the gate and whose last boundary is above it; else the last section the
// gate closes (its last boundary, as gate 5 closes the fourth of four default sections); else,
// for a gate past every section, the one that ends latest before it, and for a gate before every
// section the one that starts first after it. None only without a well-formed section.
std::optional<std::size_t> sectionOfGate(const std::vector<std::vector<std::int64_t>>& definedsections,
                                         std::int64_t gate);

// Sets the penalty at a gate of section `slot` to `penkind` (0 clears it): the gate's old
// position is removed and what its kind added is subtracted; a touch or a fifty then appends a
// new position with every detail 0 and adds 2 or 50 to pens[slot]. totalpen is summed again.
void setGatePenalty(sectiondata030& s, std::size_t slot, std::int64_t gate, std::int64_t gatekind,
                    std::int64_t penkind);

struct FiftiesAndTouches {
    std::int64_t totalfifties;
    std::int64_t totaltouches;
};
// As many fifties as 50 can be taken from the penalty seconds, then the rest in touches.
FiftiesAndTouches countFiftiesAndTouches(std::int64_t totalpen);

// totalfifties and totaltouches of the run from its sectioninfo.totalpen.
void updatePenaltyCounts(athletedata031& run);

// --- official time and sprint ---------------------------------------------------------------

// The sprint time the split taker stores at a save or change: realtime - totaltime rounded to
// hundredths, halves away from zero; 0 without a real time, when there is no sprint to measure.
double sprinttimeOnSave(double realtime, double totaltime);

// Whether a run's sprint time is a measured one: it needs an official time. Older files hold
// minus the sections' total for a run without one; every reader shows such a sprint as none.
template <typename Section>
bool hasSprintTime(const Section& s) {
    return s.realtime > 0 && s.sprinttime >= 0;
}

// The official time of a results row: realtime and realpen, and sprinttime unrounded when
// the run has a total time and the row a time.
void applyOfficialResult(sectiondata030& s, const allresultsdata030& row);

// Applies to every run the row whose name equals the run's first name; runs without one are
// left alone. Returns the number of runs changed.
std::size_t applyOfficialResults(std::vector<athletedata031>& runs,
                                 const std::vector<allresultsdata030>& rows);

// --- expected time --------------------------------------------------------------------------

// best[i], i < 10: the smallest time above 0 of slot i over the runs; best[10]: the smallest
// sprint time above 0. 0 where none.
using BestTimes = std::array<double, sectionSlots + 1>;
BestTimes bestTimes(const std::vector<athletedata031>& runs);

// The perfect run: the sum of the eleven best times.
double perfectRun(const BestTimes& best);

// The run's mean pace ratio: the ratios of its timed sections and of its sprint to the best
// times, without the smallest and the largest; 0 when fewer than three ratios.
double xPer(const sectiondata030& s, const BestTimes& best);

// xPer x the perfect run.
double xTime(double xPer, double perfectRun);

// Recomputes xPer and xTime of every run and returns the perfect run (for info.perfectRun).
double computeExpectedTimes(std::vector<athletedata031>& runs);

// --- upstream passages and time losses ------------------------------------------------------

enum class UpstreamMark { entry = 0, middle = 1, exit = 2 };

// Stores `now` as the entry, middle-gate or exit mark and derives the times that mark completes:
// timeEntrace after the middle, time and timeExit after the exit.
void markUpstream(upstreamdata025& passage, UpstreamMark which, CMTime now);

// Against a compared run: the stretch's length on the run's video minus its length on the
// compared video, and that in percent of the perfect run (0 when there is no perfect run).
// False, with nothing changed, when the loss lacks two marked pairs.
bool measureTimeLoss(timeloss031& loss, double perfectRun);

// Orders the losses by their start mark on the run's video, earliest first, keeping the order
// of equal marks; losses without a usable start mark go last.
void sortTimeLosses(std::vector<timeloss031>& losses);

// The podium's passage at one upstream: the means of `time`, `timeEntrace` and `timeExit` of
// the passages at `position` (paired by place in the list, not by gate) of the runs placed 1
// to 3 in the same category and phase as the analysed run. A run without a passage at that
// position, or whose passage there was never marked (no time above 0), is left out. With no run left, `count`
// is 0 and every mean 0: callers compare with 0, and a percentage against it has no value.
struct PodiumReference {
    double time = 0;
    double timeEntrace = 0;
    double timeExit = 0;
    std::size_t count = 0;
};
PodiumReference podiumReference(const std::vector<athletedata031>& runs, std::size_t position,
                                const std::string& category, const std::string& phase);

}  // namespace gt
