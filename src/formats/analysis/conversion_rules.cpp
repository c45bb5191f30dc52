/*
 * Holds the conversion steps that the upgrades of older analysis files share, turning old penalty,
 * sample, mark, time loss and cross records into their current types. Most list conversions go
 * through one helper that converts element by element, keeping order and length. Fields the old
 * type lacks get fixed fillers such as zeros, empty text or -1. The old records are only read, and
 * the results are new values.
 */
#include <algorithm>
#include <charconv>

#include "formats/analysis/analysis_conversions.h"
#include "records/sensors/boat_motion_defaults.h"

namespace gt::upgrade_rules {
namespace {

// Equal values give 1 and differing ones give 2, as long as both are 1 or 2. Pole 2 with direction
// 1 gives 2, and a 0 or any other value on either side gives 0.
std::int64_t eyeOf(std::int64_t pole, std::int64_t direction) {
    if (pole == 1 && direction == 1) return 1;
    if (pole == 1 && direction == 2) return 2;
    if (pole == 2 && direction == 1) return 2;
    if (pole == 2 && direction == 2) return 1;
    return 0;
}

// The penalty lists of one record can differ in length, so a missing entry counts as 0 instead of
// being read past the end.
std::int64_t entryOr0(const std::vector<std::int64_t>& list, std::size_t i) {
    return i < list.size() ? list[i] : 0;
}

template <class Old>
pendata030 zeroFilledFrom(const Old& old) {
    // The last four lists have no counterpart in these older types. Each gets one zero per gate
    // kind, so three gate kinds give four lists of three zeros.
    const std::vector<std::int64_t> zeros(old.gatekind.size(), 0);
    return {old.gate, old.gatekind, old.penkind, old.polekind, old.penway, zeros, zeros, zeros, zeros};
}

// New comes first because it can't be deduced from the arguments, so callers name it and leave the
// rest to the compiler.
template <class New, class Old, class F>
std::vector<New> mapped(const std::vector<Old>& old, F f) {
    std::vector<New> out;
    out.reserve(old.size());
    for (const Old& o : old) out.push_back(f(o));
    return out;
}

// A heat observation named its gate as text; the current block numbers it. Text that is no
// whole number gives 0, the value of an observation without a gate.
std::int64_t gateNumber(const std::string& text) {
    // Only spaces are trimmed. " 12 " gives 12, while "12a" stops before the end and gives 0, as
    // do "+5" and a number too large for 64 bits.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(' ');
    std::int64_t value = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    const auto [at, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && at == end ? value : 0;
}

// No course has sections anywhere near this many; a larger count is a damaged file.
constexpr std::int64_t maxVideoNames = 100;

}  // namespace

pendata030 withEye(const pendata023& old) {
    std::vector<std::int64_t> eye;
    eye.reserve(old.gatekind.size());
    // The gate kinds set the length of the new list. Surplus pole kinds or directions are ignored,
    // and missing ones give 0.
    for (std::size_t i = 0; i < old.gatekind.size(); ++i)
        eye.push_back(eyeOf(entryOr0(old.polekind, i), entryOr0(old.direction, i)));
    return {old.gate,   old.gatekind,  old.penkind, old.polekind,  old.penway,
            old.moment, old.direction, old.style,   std::move(eye)};
}

std::vector<pendata030> withEye(const std::vector<pendata023>& old) {
    return mapped<pendata030>(old, [](const pendata023& p) { return withEye(p); });
}

pendata030 zeroFilled(const pendata015& old) {
    return zeroFilledFrom(old);
}
pendata030 zeroFilled(const pendata012& old) {
    return zeroFilledFrom(old);
}

std::vector<pendata030> zeroFilled(const std::vector<pendata015>& old) {
    return mapped<pendata030>(old, [](const pendata015& p) { return zeroFilled(p); });
}

std::vector<pendata030> tenFromRunPenalties(const pendata012& peninfo) {
    // The old layout had one penalty record for the whole run. It goes into the first of ten
    // entries, and the other nine stay empty.
    std::vector<pendata030> out(10);
    out[0] = zeroFilled(peninfo);
    return out;
}

std::vector<boatmotionrawdata_v5> currentSamples(const std::vector<boatmotionrawdata>& old) {
    return mapped<boatmotionrawdata_v5>(old, [](const boatmotionrawdata& s) { return toCurrentSample(s); });
}

std::vector<watchmotiondata_v5> currentSamples(const std::vector<watchmotiondata>& old) {
    return mapped<watchmotiondata_v5>(old, [](const watchmotiondata& s) { return toCurrentSample(s); });
}

std::vector<timeloss031> withComments(const std::vector<timeloss024>& old) {
    return mapped<timeloss031>(old, [](const timeloss024& l) {
        return timeloss031{l.versus,  l.gateCombination, l.gateDetails, l.style,    l.waterFeature,
                           l.reasons, l.videos,          l.cmtimes,     l.timeloss, l.timelossper,
                           ""};
    });
}

customData020 withFixedCamera(const customData015& old) {
    return {old.videoInt, old.tags, old.cmTimes, old.comments, -1, {CMTime::zero(), CMTime::zero()}};
}

std::vector<customData020> withFixedCamera(const std::vector<customData015>& old) {
    return mapped<customData020>(old, [](const customData015& m) { return withFixedCamera(m); });
}

std::vector<std::string> singleName(const std::string& name) {
    return {name};
}

crossdata030 currentCross(const crossdata028& old) {
    // Starting from the empty cross record gives fields that the old layout lacks a defined value.
    // Only what is assigned below comes from the file.
    crossdata030 cross = emptyCrossdata030();
    cross.crossinfo.phase = old.crossinfo.phase;
    cross.crossinfo.cat = old.crossinfo.cat;
    cross.crossinfo.gates = old.crossinfo.gates;
    cross.timetrials = mapped<ttdata030>(old.timetrials, [](const ttdata028& t) {
        // One flat mark per course marker becomes that marker's one-mark list.
        std::vector<std::vector<CMTime>> splittimes;
        splittimes.reserve(t.splittimes.size());
        for (const CMTime& mark : t.splittimes) splittimes.push_back({mark});
        return ttdata030{t.athlete,
                         t.videoname,
                         t.time,
                         t.pos,
                         std::move(splittimes),
                         {},
                         ttroll030{{CMTime::zero(), CMTime::zero()}, 0, 0}};
    });
    cross.eliphase = mapped<rounddata030>(old.eliphase, [](const rounddata028& r) {
        auto generals = mapped<generaldata030>(r.generals, [](const generaldata028& g) {
            return generaldata030{g.time, gateNumber(g.gate), g.gatenum, g.order, ""};
        });
        auto actions = mapped<actiondata030>(r.actions, [](const actiondata028& a) {
            return actiondata030{a.time, a.attacker, a.defenders, a.success, a.side, a.place, a.comments};
        });
        return rounddata030{r.videoname, r.athletes, std::move(generals), std::move(actions)};
    });
    return cross;
}

std::vector<std::string> videoNamesPerSection(const std::string& session, std::int64_t totalsplits,
                                              const std::string& name, const std::string& phase,
                                              const std::string& videoname) {
    // Clamped before the cast and the reserve, since a negative count would become a huge size. 0
    // or -3 gives one name and 500 gives 100.
    const std::int64_t count = std::clamp<std::int64_t>(totalsplits, 1, maxVideoNames);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(count));
    // Sections are numbered from 1. Name "A", phase "1" and two sections give "A_R1_S1.MOV" and
    // "A_R1_S2.MOV", while a "Race" session repeats the one video name it has.
    for (std::int64_t k = 1; k <= count; ++k)
        names.push_back(session == "Race" ? videoname
                                          : name + "_R" + phase + "_S" + std::to_string(k) + ".MOV");
    return names;
}

// Turns flat marks into start and end pairs in which each mark ends one pair and starts the next.
// Marks a, b, c with minMarks 5 are first padded with two zeros and give (a,b), (b,c), (c,0),
// (0,0). The minimums only fill up, so longer lists are never cut.
std::vector<std::vector<CMTime>> markPairs(const std::vector<CMTime>& marks, std::size_t minMarks,
                                           bool lastRepeats, std::size_t minPairs) {
    std::vector<CMTime> c = marks;
    if (c.size() < minMarks) c.resize(minMarks, CMTime::zero());
    std::vector<std::vector<CMTime>> pairs;
    pairs.reserve(std::max(c.size(), minPairs));
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < c.size(); ++i) pairs.push_back({c[i], c[i + 1]});
    // Uses the last mark after padding, so a short list ends in a pair of zeros and not in its
    // last real mark.
    if (lastRepeats && !c.empty()) pairs.push_back({c.back(), c.back()});
    while (pairs.size() < minPairs) pairs.push_back({CMTime::zero(), CMTime::zero()});
    return pairs;
}

}  // namespace gt::upgrade_rules
