// Analysis files 0.30 to 0.25: the current layout less lastSavedDate, then step by step less the
// penalty eye, the time-loss comments, resultsCSVdata and the current kayak-cross block (0.29),
// the timestamped samples (0.28), any kayak-cross block and the list of names (0.27),
// officialresultsAnalysis (0.26) and siwicode (0.25).
#include "formats/analysis/analysis_conversions.h"

namespace gt {
namespace {

using namespace upgrade_rules;

// A section already in the current layout passes through; the type of a.sectioninfo picks the
// overload, so currentAthlete needs no version test.
sectiondata030 currentSection(const sectiondata030& s) {
    return s;
}

// The initialisers are positional and must keep the member order of sectiondata030. Both expected
// values come from the file, xTime before xPer; two neighbours of one type that changed places
// would still compile.
sectiondata030 currentSection(const sectiondata023& s) {
    return {s.times,     s.pens,       withEye(s.pendetails),
            s.cmtimes,   s.comments,   s.teamradio,
            s.totaltime, s.totalpen,   s.realtime,
            s.realpen,   s.sprinttime, s.xTime,
            s.xPer,      s.splitnum,   s.isfullrun};
}

// Samples already in the current form come back as a reference to the old record's vector, so they
// are copied once, into the new athlete, and not twice.
const std::vector<boatmotionrawdata_v5>& currentBoat(const std::vector<boatmotionrawdata_v5>& s) {
    return s;
}
std::vector<boatmotionrawdata_v5> currentBoat(const std::vector<boatmotionrawdata>& s) {
    return currentSamples(s);
}
const std::vector<watchmotiondata_v5>& currentWatch(const std::vector<watchmotiondata_v5>& s) {
    return s;
}
std::vector<watchmotiondata_v5> currentWatch(const std::vector<watchmotiondata>& s) {
    return currentSamples(s);
}
const std::vector<timeloss031>& currentLosses(const std::vector<timeloss031>& l) {
    return l;
}
std::vector<timeloss031> currentLosses(const std::vector<timeloss024>& l) {
    return withComments(l);
}

// The branch not taken is discarded for that A, so a layout needs only one of the members names
// and name.
template <class A>
std::vector<std::string> namesOf(const A& a) {
    if constexpr (requires { a.names; })
        return a.names;
    else
        return singleName(a.name);
}

// The athlete layouts of these versions hold the current fields, some in an older form.
template <class A>
athletedata031 currentAthlete(const A& a) {
    // Positional again, in the member order of athletedata031. Members passed without a helper
    // must already convert to the current type; one stored in another form needs an overload such
    // as currentBoat.
    return {namesOf(a),
            a.hand,
            a.phase,
            a.cat,
            a.pos,
            a.videoname,
            a.totaltouches,
            a.totalfifties,
            currentSection(a.sectioninfo),
            a.customData,
            a.fixcameras,
            a.athletesscore,
            a.coachsscore,
            a.strategies,
            currentBoat(a.bm),
            a.hr,
            a.gps,
            currentWatch(a.watchmotion),
            a.fixMarkDates,
            currentLosses(a.timeslosses),
            a.upstreams,
            a.microsplits,
            a.strokes,
            a.giveups};
}

// A member the layout lacks leaves its local empty, so one template serves all these layouts
// without naming a version.
template <class I>
infodata031 currentInfo(const I& i, double now) {
    Bytes analysis;
    std::string siwicode;
    std::vector<allresultsdata030> csv;
    if constexpr (requires { i.officialresultsAnalysis; }) analysis = i.officialresultsAnalysis;
    if constexpr (requires { i.siwicode; }) siwicode = i.siwicode;
    if constexpr (requires { i.resultsCSVdata; }) csv = i.resultsCSVdata;
    // The three locals are copies made here, so they can be moved out; the old record is only
    // read. The caller's time goes in last.
    return {i.date,
            i.place,
            i.title,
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
            std::move(analysis),
            i.resultsofinterest,
            i.perfectRun,
            std::move(siwicode),
            std::move(csv),
            now};
}

// The caller supplies the cross block, since its source differs by version; it is taken by value
// and moved in. Runs keep their order and number, and a file without runs gives an empty list.
template <class File>
splittakerdata031 converted(const File& old, crossdata030 cross, double now) {
    splittakerdata031 out{currentInfo(old.info, now), {}, std::move(cross)};
    out.athletes.reserve(old.athletes.size());
    for (const auto& a : old.athletes) out.athletes.push_back(currentAthlete(a));
    return out;
}

}  // namespace

// The cross block already has the current type here, so it is copied as it stands.
splittakerdata031 upgradeRecord(const splittakerdata030& old, double now) {
    return converted(old, old.crossracedata, now);
}
splittakerdata031 upgradeRecord(const splittakerdata029& old, double now) {
    return converted(old, currentCross(old.crossracedata), now);
}
splittakerdata031 upgradeRecord(const splittakerdata028& old, double now) {
    return converted(old, currentCross(old.crossracedata), now);
}
splittakerdata031 upgradeRecord(const splittakerdata027& old, double now) {
    return converted(old, emptyCrossdata030(), now);
}
splittakerdata031 upgradeRecord(const splittakerdata026& old, double now) {
    return converted(old, emptyCrossdata030(), now);
}
splittakerdata031 upgradeRecord(const splittakerdata025& old, double now) {
    return converted(old, emptyCrossdata030(), now);
}

}  // namespace gt
