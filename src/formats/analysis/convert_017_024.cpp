// Analysis files 0.24 to 0.17: one name per run, no title, results analysis, live-results code,
// results table or micro-splits. Going back from 0.24 the runs lose their time losses and
// upstreams (0.23), the penalty moment, direction and style (0.22), the fixed-camera number of
// their mark dates (0.21), the mark dates (0.20), the fixed-camera part of their tag marks
// (0.19), their sensor samples (0.18), their strategies and their expected times (0.17).
#include "formats/analysis/analysis_conversions.h"
#include "formats/analysis/expected_time_estimate.h"

namespace gt {
namespace {

using namespace upgrade_rules;

std::vector<pendata030> currentPenalties(const std::vector<pendata023>& p) {
    return withEye(p);
}
std::vector<pendata030> currentPenalties(const std::vector<pendata015>& p) {
    return zeroFilled(p);
}

template <class S>
sectiondata030 currentSection(const S& s, ExpectedTime expected) {
    return {s.times,       s.pens,       currentPenalties(s.pendetails),
            s.cmtimes,     s.comments,   s.teamradio,
            s.totaltime,   s.totalpen,   s.realtime,
            s.realpen,     s.sprinttime, expected.xTime,
            expected.xPer, s.splitnum,   s.isfullrun};
}

const std::vector<customData020>& currentMarks(const std::vector<customData020>& m) {
    return m;
}
std::vector<customData020> currentMarks(const std::vector<customData015>& m) {
    return withFixedCamera(m);
}

const std::vector<fixMarkStruct>& currentFixMarks(const std::vector<fixMarkStruct>& m) {
    return m;
}
// 0.21 kept one list of dates per recording and named no camera.
std::vector<fixMarkStruct> currentFixMarks(const std::vector<std::vector<double>>& lists) {
    std::vector<fixMarkStruct> out;
    out.reserve(lists.size());
    for (const auto& dates : lists) out.push_back({1, dates});
    return out;
}

// A 0.24 passage knew neither its gate nor its entry and exit times. Passages are kept in the
// order of the session's upstream gates, so the gate is the one at the same position.
std::vector<upstreamdata025> currentUpstreams(const std::vector<upstreamdata024>& old,
                                              const std::vector<std::int64_t>& upGates) {
    std::vector<upstreamdata025> out;
    out.reserve(old.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
        const upstreamdata024& u = old[i];
        out.push_back({i < upGates.size() ? upGates[i] : 0, u.direction, u.style, u.cmtimes, u.time, 0, 0});
    }
    return out;
}

template <class A>
athletedata031 currentAthlete(const A& a, const std::vector<std::int64_t>& upGates, ExpectedTime expected) {
    athletedata031 n{singleName(a.name),
                     a.hand,
                     a.phase,
                     a.cat,
                     a.pos,
                     a.videoname,
                     a.totaltouches,
                     a.totalfifties,
                     currentSection(a.sectioninfo, expected),
                     currentMarks(a.customData),
                     a.fixcameras,
                     a.athletesscore,
                     a.coachsscore,
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     {},
                     0};
    if constexpr (requires { a.strategies; }) n.strategies = a.strategies;
    if constexpr (requires { a.bm; }) {
        n.bm = currentSamples(a.bm);
        n.hr = a.hr;
        n.gps = a.gps;
        n.watchmotion = currentSamples(a.watchmotion);
    }
    if constexpr (requires { a.fixMarkDates; }) n.fixMarkDates = currentFixMarks(a.fixMarkDates);
    if constexpr (requires { a.timeslosses; }) n.timeslosses = withComments(a.timeslosses);
    if constexpr (requires { a.upstreams; }) n.upstreams = currentUpstreams(a.upstreams, upGates);
    return n;
}

template <class I>
infodata031 currentInfo(const I& i, double perfectRun, double now) {
    return {i.date,
            i.place,
            i.session,
            i.session,
            i.event,
            i.techniquetype,
            i.category,
            i.gates,
            i.upGates,
            i.definedsections,
            i.splitTitles,
            i.totalsplits,
            i.watertype,
            i.comments,
            i.tags,
            i.coursedesign,
            i.officialresults,
            Bytes{},
            i.resultsofinterest,
            perfectRun,
            "",
            {},
            now};
}

// 0.24 to 0.18 stored the perfect run and the expected times.
template <class File>
splittakerdata031 converted(const File& old, double now) {
    splittakerdata031 out{currentInfo(old.info, old.info.perfectRun, now), {}, emptyCrossdata030()};
    out.athletes.reserve(old.athletes.size());
    for (const auto& a : old.athletes)
        out.athletes.push_back(
            currentAthlete(a, old.info.upGates, {a.sectioninfo.xPer, a.sectioninfo.xTime}));
    return out;
}

}  // namespace

splittakerdata031 upgradeRecord(const splittakerdata024& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata023& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata022& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata021& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata020& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata019& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata018& old, double now) {
    return converted(old, now);
}

splittakerdata031 upgradeRecord(const splittakerdata017& old, double now) {
    const ExpectedTimeEstimate estimate(runTimesOf(old.athletes));
    splittakerdata031 out{currentInfo(old.info, estimate.perfectRun(), now), {}, emptyCrossdata030()};
    out.athletes.reserve(old.athletes.size());
    for (const auto& a : old.athletes)
        out.athletes.push_back(currentAthlete(a, old.info.upGates,
                                              estimate.of({&a.sectioninfo.times, a.sectioninfo.sprinttime})));
    return out;
}

}  // namespace gt
