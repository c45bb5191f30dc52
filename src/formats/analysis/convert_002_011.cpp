// The four oldest analysis files, 0.11, 0.5, 0.4 and 0.2: one video name, one flat list of split
// marks and one penalty record per run, no perfect run or expected times. Going back from 0.11
// they lose the section definitions (0.5), the course design and the scores (0.4), and the
// technique, water, comments, tags and team radio (0.2); those get fixed values.
#include <type_traits>

#include "formats/analysis/analysis_conversions.h"
#include "formats/analysis/expected_time_estimate.h"

namespace gt {
namespace {

using namespace upgrade_rules;

constexpr std::size_t teamRadioSlots = 11;

// The mark lists of these layouts share a name and can't be told apart by a requires check, so the
// choice between nine and eleven marks needs the file type itself.
template <class File>
constexpr bool isVersion011 = std::is_same_v<File, splittakerdata011>;

template <class I>
infodata031 currentInfo(const I& i, double perfectRun, double now) {
    // The initializer follows the field order of infodata031. The old session fills two
    // neighbouring fields, and values that some of these layouts lack start as fixed ones, to be
    // replaced below where the old type has them.
    infodata031 n{i.date,
                  i.place,
                  i.session,
                  i.session,
                  i.event,
                  "",
                  i.category,
                  i.gates,
                  {},
                  defaultDefinedSections,
                  i.splitTitles,
                  i.totalsplits,
                  "WW",
                  "",
                  {},
                  Bytes{},
                  Bytes{},
                  Bytes{},
                  noResultsOfInterest,
                  perfectRun,
                  "",
                  {},
                  now};
    // One field is tested for all four, so a layout with a technique type must also have the other
    // three or this won't compile.
    if constexpr (requires { i.techniquetype; }) {
        n.techniquetype = i.techniquetype;
        n.watertype = i.watertype;
        n.comments = i.comments;
        n.tags = i.tags;
    }
    // Tested separately from the course design, because a layout can have one without the other.
    if constexpr (requires { i.definedsections; }) n.definedsections = i.definedsections;
    if constexpr (requires { i.coursedesign; }) n.coursedesign = i.coursedesign;
    return n;
}

template <class File, class A>
athletedata031 currentAthlete(const File& file, const A& a, ExpectedTime expected) {
    const auto& s = a.sectioninfo;
    std::vector<Bytes> teamradio(teamRadioSlots);
    // Replaces the whole list, so a file's own team radio keeps its length and the eleven empty
    // slots remain only for layouts without it.
    if constexpr (requires { s.teamradio; }) teamradio = s.teamradio;
    // 0.11 read the marks c0 to c8 and left three sections unmarked; the later layouts had
    // marks c0 to c10.
    auto cmtimes = isVersion011<File> ? markPairs(s.cmtimes, 9, false, 11) : markPairs(s.cmtimes, 11, true);
    // With no more marks than the minimum, both cases give eleven pairs: nine marks make eight
    // pairs plus three of zeros, and eleven marks make ten plus the last mark paired with itself.
    sectiondata030 section{s.times,
                           s.pens,
                           tenFromRunPenalties(a.peninfo),
                           std::move(cmtimes),
                           s.comments,
                           std::move(teamradio),
                           s.totaltime,
                           s.totalpen,
                           s.realtime,
                           s.realpen,
                           s.sprinttime,
                           expected.xTime,
                           expected.xPer,
                           s.splitnum,
                           s.isfullrun};
    // -1 stays in both scores when the layout has none, which keeps them apart from a stored score
    // of 0.
    double athletesscore = -1.0;
    double coachsscore = -1.0;
    if constexpr (requires { a.athletesscore; }) {
        athletesscore = a.athletesscore;
        coachsscore = a.coachsscore;
    }
    // These runs carry no category of their own, so each takes the one of the file's session. The
    // video names also need the session and its number of splits, which is why the whole file is
    // passed in.
    return {singleName(a.name),
            a.hand,
            a.phase,
            file.info.category,
            a.pos,
            videoNamesPerSection(file.info.session, file.info.totalsplits, a.name, a.phase, a.videoname),
            a.totaltouches,
            a.totalfifties,
            std::move(section),
            {},
            a.fixcameras,
            athletesscore,
            coachsscore,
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
}

template <class File>
splittakerdata031 converted(const File& old, double now) {
    // Built from the times of all runs before any is converted, since the perfect run and each
    // run's expected times come from this one estimate.
    const ExpectedTimeEstimate estimate(runTimesOf(old.athletes));
    splittakerdata031 out{currentInfo(old.info, estimate.perfectRun(), now), {}, emptyCrossdata030()};
    out.athletes.reserve(old.athletes.size());
    for (const auto& a : old.athletes)
        out.athletes.push_back(
            currentAthlete(old, a, estimate.of({&a.sectioninfo.times, a.sectioninfo.sprinttime})));
    return out;
}

}  // namespace

// The overloads share one template, and the fields of each old type decide at compile time which
// values are copied and which are filled in.
splittakerdata031 upgradeRecord(const splittakerdata011& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata05& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdataOLD2& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdataOLD& old, double now) {
    return converted(old, now);
}

}  // namespace gt
