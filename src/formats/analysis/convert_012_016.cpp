// Analysis files 0.16 to 0.12: no perfect run, no expected times and no category per run; the
// conversion computes the first two and takes the category from the session. 0.14 and older
// hold one video name per run, 0.13 and older one flat list of split marks, 0.12 one penalty
// record per run and no tag marks.
#include <string>
#include <type_traits>

#include "core/log.h"
#include "formats/analysis/analysis_conversions.h"
#include "formats/analysis/expected_time_estimate.h"

namespace gt {
namespace {

using namespace upgrade_rules;

constexpr std::size_t marksRead = 10;  // c0 ... c9

customData020 currentMark(const customData015& m) {
    return withFixedCamera(m);
}
// A 0.14 run had one video, so its marks are on video 0.
customData020 currentMark(const customData014& m) {
    return {0, m.tags, m.cmTimes, m.comments, -1, {CMTime::zero(), CMTime::zero()}};
}
// 0.13 marks: the labels are the tags and the comments one text, a line each; nothing ever
// read the identifier, and the current mark has no place for it.
customData020 currentMark(const customData013& m) {
    std::string comments;
    for (const std::string& c : m.comments) {
        if (!comments.empty()) comments += '\n';
        comments += c;
    }
    return {0, m.labels, m.cmTimes, std::move(comments), -1, {CMTime::zero(), CMTime::zero()}};
}

template <class M>
std::vector<customData020> currentMarks(const std::vector<M>& marks) {
    std::vector<customData020> out;
    out.reserve(marks.size());
    for (const M& m : marks) out.push_back(currentMark(m));
    return out;
}

const std::vector<std::vector<CMTime>>& currentMarkPairs(const std::vector<std::vector<CMTime>>& c) {
    return c;
}
std::vector<std::vector<CMTime>> currentMarkPairs(const std::vector<CMTime>& c) {
    return markPairs(c, marksRead, true);
}

template <class A>
sectiondata030 currentSection(const A& a, ExpectedTime expected) {
    const auto& s = a.sectioninfo;
    std::vector<pendata030> pendetails;
    if constexpr (requires { a.peninfo; })
        pendetails = tenFromRunPenalties(a.peninfo);
    else
        pendetails = zeroFilled(s.pendetails);
    return {s.times,
            s.pens,
            std::move(pendetails),
            currentMarkPairs(s.cmtimes),
            s.comments,
            s.teamradio,
            s.totaltime,
            s.totalpen,
            s.realtime,
            s.realpen,
            s.sprinttime,
            expected.xTime,
            expected.xPer,
            s.splitnum,
            s.isfullrun};
}

template <class I, class A>
std::vector<std::string> currentVideoNames(const I& info, const A& a) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(a.videoname)>, std::vector<std::string>>)
        return a.videoname;
    else
        return videoNamesPerSection(info.session, info.totalsplits, a.name, a.phase, a.videoname);
}

template <class I, class A>
athletedata031 currentAthlete(const I& info, const A& a, ExpectedTime expected) {
    std::vector<customData020> marks;
    if constexpr (requires { a.customData; }) marks = currentMarks(a.customData);
    return {singleName(a.name),
            a.hand,
            a.phase,
            info.category,
            a.pos,
            currentVideoNames(info, a),
            a.totaltouches,
            a.totalfifties,
            currentSection(a, expected),
            std::move(marks),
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
}

template <class I>
infodata031 currentInfo(const I& i, double perfectRun, double now) {
    std::vector<std::int64_t> upGates;
    std::vector<double> resultsofinterest = noResultsOfInterest;
    if constexpr (requires { i.upGates; }) upGates = i.upGates;
    if constexpr (requires { i.resultsofinterest; }) resultsofinterest = i.resultsofinterest;
    return {i.date,
            i.place,
            i.session,
            i.session,
            i.event,
            i.techniquetype,
            i.category,
            i.gates,
            std::move(upGates),
            i.definedsections,
            i.splitTitles,
            i.totalsplits,
            i.watertype,
            i.comments,
            i.tags,
            i.coursedesign,
            i.officialresults,
            Bytes{},
            std::move(resultsofinterest),
            perfectRun,
            "",
            {},
            now};
}

template <class File>
splittakerdata031 converted(const File& old, double now) {
    const ExpectedTimeEstimate estimate(runTimesOf(old.athletes));
    splittakerdata031 out{currentInfo(old.info, estimate.perfectRun(), now), {}, emptyCrossdata030()};
    out.athletes.reserve(old.athletes.size());
    for (const auto& a : old.athletes)
        out.athletes.push_back(
            currentAthlete(old.info, a, estimate.of({&a.sectioninfo.times, a.sectioninfo.sprinttime})));
    return out;
}

}  // namespace

splittakerdata031 upgradeRecord(const splittakerdata016& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata015& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata014& old, double now) {
    return converted(old, now);
}
splittakerdata031 upgradeRecord(const splittakerdata013& old, double now) {
    return converted(old, now);
}

splittakerdata031 upgradeRecord(const splittakerdata012& old, double now) {
    // 0.12 reported its progress through the split marks of every run.
    for (const auto& a : old.athletes)
        for (std::size_t pair = 0; pair + 1 < marksRead; ++pair)
            log(std::to_string(a.sectioninfo.cmtimes.size()) + " " + std::to_string(pair));
    return converted(old, now);
}

}  // namespace gt
