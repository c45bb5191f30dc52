#include "formats/analysis/analysis_merge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "formats/list_merge.h"
#include "records/analysis/derived_values.h"
#include "records/coding/equality.h"

namespace gt {

namespace {

// Stamps and values computed from the others: whoever writes last sets them, so they are never
// a question.
bool isDerived(std::string_view path) {
    return path == "info.lastSavedDate" || path == "info.perfectRun" || path == "sectioninfo.xTime" ||
           path == "sectioninfo.xPer";
}

// The coach's words for a member; several members of one thing share a name, so a question
// names the thing once.
std::string memberWords(std::string_view path) {
    static const std::map<std::string_view, std::string_view> words{
        {"names", "name"},
        {"cat", "category"},
        {"pos", "position"},
        {"videoname", "videos"},
        {"totaltouches", "penalties"},
        {"totalfifties", "penalties"},
        {"sectioninfo.times", "section times"},
        {"sectioninfo.totaltime", "section times"},
        {"sectioninfo.splitnum", "section times"},
        {"sectioninfo.isfullrun", "section times"},
        {"sectioninfo.pens", "penalties"},
        {"sectioninfo.pendetails", "penalties"},
        {"sectioninfo.totalpen", "penalties"},
        {"sectioninfo.cmtimes", "section marks"},
        {"sectioninfo.comments", "section comments"},
        {"sectioninfo.teamradio", "team radio"},
        {"sectioninfo.realtime", "official time"},
        {"sectioninfo.realpen", "official time"},
        {"sectioninfo.sprinttime", "sprint time"},
        {"customData", "tags"},
        {"fixcameras", "fixed cameras"},
        {"athletesscore", "scores"},
        {"coachsscore", "scores"},
        {"bm", "sensor data"},
        {"hr", "sensor data"},
        {"gps", "sensor data"},
        {"watchmotion", "sensor data"},
        {"fixMarkDates", "fixed camera marks"},
        {"timeslosses", "time losses"},
        {"microsplits", "micro-splits"},
        {"giveups", "give-ups"},
        {"info.upGates", "upstream gates"},
        {"info.definedsections", "sections"},
        {"info.splitTitles", "section titles"},
        {"info.totalsplits", "sections"},
        {"info.coursedesign", "course design"},
        {"info.officialresults", "official results"},
        {"info.officialresultsAnalysis", "official race analysis"},
        {"info.resultsofinterest", "results of interest"},
        {"info.resultsCSVdata", "official results"},
        {"info.techniquetype", "technique type"},
        {"info.watertype", "water type"},
    };
    if (const auto it = words.find(path); it != words.end()) return std::string(it->second);
    if (path.starts_with("crossracedata")) return "kayak-cross times";
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos)
        return std::string(path.substr(dot + 1));
    return std::string(path);
}

struct Context {
    std::vector<MergeConflict>& conflicts;
    bool keepMine;
    bool tookFromFile = false;
    std::string run;  // the run being merged, empty for the session
};

// The records whose members are merged one by one; every other value is merged whole.
template <class T>
constexpr bool mergedByMember = std::is_same_v<T, infodata031> || std::is_same_v<T, sectiondata030> ||
                                std::is_same_v<T, athletedata031> || std::is_same_v<T, crossdata030>;

void noteConflict(Context& ctx, std::string run, std::string member) {
    MergeConflict conflict{std::move(run), std::move(member)};
    if (std::find(ctx.conflicts.begin(), ctx.conflicts.end(), conflict) == ctx.conflicts.end())
        ctx.conflicts.push_back(std::move(conflict));
}

// A time trial is the same run by its athlete (the n-th time trial of a name with the n-th).
std::string timeTrialKey(const ttdata030& run) {
    return run.athlete;
}

// The lists whose elements are merged one by one, and how their elements are told apart.
template <class E>
std::optional<ListPairing<E>> elementPairing() {
    if constexpr (std::is_same_v<E, customData020> || std::is_same_v<E, timeloss031>)
        return pairedByIdentity<E>([](const E& mark) { return markIdentity(mark); });
    else if constexpr (std::is_same_v<E, rounddata030>)
        return pairedByContent<E>();
    else if constexpr (std::is_same_v<E, ttdata030>)
        return pairedByKey<ttdata030>(timeTrialKey);
    else
        return std::nullopt;
}

template <class T>
std::string elementLabel(const T& element, const Context& ctx) {
    if constexpr (std::is_same_v<T, ttdata030>)
        return element.athlete.empty() ? std::string("a time trial") : element.athlete;
    else
        return ctx.run;
}

template <class T>
void mergeValue(const T& screenBase, const T& fileBase, const T& mine, const T& theirs, T& out,
                const std::string& path, Context& ctx) {
    // A list of elements merges element by element over a base both sides share (the screen
    // writes these lists as it read them).
    if constexpr (coding::IsVector<T>::value) {
        if (const auto pairing = elementPairing<typename T::value_type>();
            pairing && coding::equalValues(screenBase, fileBase)) {
            auto merged = mergeList(screenBase, mine, theirs, ctx.keepMine, *pairing);
            for (const auto& c : merged.conflicts) noteConflict(ctx, elementLabel(c, ctx), memberWords(path));
            ctx.tookFromFile = ctx.tookFromFile || merged.tookFromFile;
            out = std::move(merged.list);
            return;
        }
    }
    if constexpr (mergedByMember<T>) {
        coding::forEachField<T>([&](const auto& fd) {
            const auto member = fd.member;
            const std::string inner = path.empty() ? std::string(fd.name) : path + "." + std::string(fd.name);
            mergeValue(screenBase.*member, fileBase.*member, mine.*member, theirs.*member, out.*member, inner,
                       ctx);
            return true;
        });
    } else {
        const bool mineChanged = !coding::equalValues(mine, screenBase);
        const bool theirsChanged = !coding::equalValues(theirs, fileBase);
        if (!mineChanged) {
            out = theirs;
            ctx.tookFromFile = ctx.tookFromFile || theirsChanged;
        } else if (!theirsChanged || coding::equalValues(mine, theirs) || isDerived(path)) {
            out = mine;
        } else {
            noteConflict(ctx, ctx.run, memberWords(path));
            out = ctx.keepMine ? mine : theirs;
            ctx.tookFromFile = ctx.tookFromFile || !ctx.keepMine;
        }
    }
}

std::string keyOf(const athletedata031& run) {
    return (run.names.empty() ? std::string() : run.names.front()) + '\x1f' + run.phase;
}

std::string firstVideo(const athletedata031& run) {
    return run.videoname.empty() ? std::string() : run.videoname.front();
}

// For each run of `from`, the index of its run in `to`, -1 when none: the n-th run of a name
// and phase pairs with the n-th of `to`; with `byVideo`, what is left pairs by the first video
// when that is the only one of its name on both sides (a run renamed since the base).
std::vector<int> pairRuns(const std::vector<athletedata031>& from, const std::vector<athletedata031>& to,
                          bool byVideo = true) {
    std::vector<int> pairs(from.size(), -1);
    std::vector<bool> taken(to.size(), false);
    std::map<std::string, std::vector<int>> byKey;
    for (std::size_t j = 0; j < to.size(); ++j) byKey[keyOf(to[j])].push_back(int(j));
    std::map<std::string, std::size_t> used;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::string key = keyOf(from[i]);
        const auto it = byKey.find(key);
        if (it == byKey.end()) continue;
        std::size_t& n = used[key];
        if (n < it->second.size()) {
            pairs[i] = it->second[n++];
            taken[std::size_t(pairs[i])] = true;
        }
    }
    auto loneVideo = [](const std::vector<athletedata031>& runs, const std::vector<bool>& skip,
                        std::size_t at) {
        const std::string video = firstVideo(runs[at]);
        if (video.empty()) return false;
        for (std::size_t k = 0; k < runs.size(); ++k)
            if (k != at && !skip[k] && firstVideo(runs[k]) == video) return false;
        return true;
    };
    if (!byVideo) return pairs;
    std::vector<bool> fromPaired(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) fromPaired[i] = pairs[i] >= 0;
    for (std::size_t i = 0; i < from.size(); ++i) {
        if (pairs[i] >= 0 || !loneVideo(from, fromPaired, i)) continue;
        for (std::size_t j = 0; j < to.size(); ++j) {
            if (taken[j] || firstVideo(to[j]) != firstVideo(from[i]) || !loneVideo(to, taken, j)) continue;
            pairs[i] = int(j);
            taken[j] = true;
            break;
        }
    }
    return pairs;
}

std::vector<int> inverted(const std::vector<int>& pairs, std::size_t size) {
    std::vector<int> out(size, -1);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] >= 0) out[std::size_t(pairs[i])] = int(i);
    return out;
}

athletedata031 withoutDerived(athletedata031 run) {
    run.sectioninfo.xTime = 0;
    run.sectioninfo.xPer = 0;
    return run;
}

bool sameRun(const athletedata031& a, const athletedata031& b) {
    return sameRecord(withoutDerived(a), withoutDerived(b));
}

// What the expected times are computed from, run by run.
std::vector<std::pair<std::vector<double>, double>> timesOf(const std::vector<athletedata031>& runs) {
    std::vector<std::pair<std::vector<double>, double>> out;
    for (const auto& run : runs) out.emplace_back(run.sectioninfo.times, run.sectioninfo.sprinttime);
    return out;
}

}  // namespace

namespace {

std::string timeText(const std::vector<CMTime>& marks) {
    if (marks.empty()) return "-";
    return std::to_string(marks.front().value) + "/" + std::to_string(marks.front().timescale);
}

}  // namespace

std::string markIdentity(const customData020& tag) {
    return std::to_string(tag.videoInt) + '\x1f' + std::to_string(tag.fixInt) + '\x1f' +
           timeText(tag.cmTimes) + '\x1f' + timeText(tag.fixCMTimes) + '\x1f' +
           (tag.tags.empty() ? std::string() : tag.tags.front());
}

std::string markIdentity(const timeloss031& loss) {
    std::string out = loss.versus;
    for (const auto& video : loss.videos) out += '\x1f' + video;
    return out + '\x1f' + (loss.cmtimes.empty() ? std::string("-") : timeText(loss.cmtimes.front()));
}

std::string runLabel(const athletedata031& run) {
    const std::string name = run.names.empty() ? std::string() : run.names.front();
    return run.phase.empty() ? name : name + " " + run.phase;
}

namespace {

// The time trials of `side` that `base` does not have, carried from `timedOn` to `kept`.
std::vector<ttdata030> retimedAdditions(const std::vector<ttdata030>& base, std::vector<ttdata030> side,
                                        const crossinfodata030& timedOn, const crossinfodata030& kept,
                                        const CrossRetime& retime) {
    if (!retime) return side;
    const std::vector<int> toBase = list_merge_detail::pairByKey(side, base, timeTrialKey);
    for (std::size_t i = 0; i < side.size(); ++i)
        if (toBase[i] < 0) side[i] = retime(side[i], timedOn, kept);
    return side;
}

}  // namespace

CrossMerge mergeCross(const crossdata030& base, const crossdata030& mine, const crossdata030& theirs,
                      bool keepMine, const CrossRetime& retime) {
    CrossMerge result;
    const auto& was = base.crossinfo;
    const bool mineChanged = !sameRecord(mine.crossinfo, was);
    const bool theirsChanged = !sameRecord(theirs.crossinfo, was);
    // A file with nothing timed on its set-up has none to keep, and one without its gate row (an
    // older file, a block no timing wrote) none to compare.
    const bool bothChanged = mineChanged && theirsChanged && !sameRecord(mine.crossinfo, theirs.crossinfo) &&
                             !theirs.timetrials.empty() && !mine.crossinfo.gates.empty() &&
                             !theirs.crossinfo.gates.empty();
    if (bothChanged) result.conflicts.push_back({"", "course set-up"});
    const bool mineKept = bothChanged ? keepMine : mineChanged || theirs.timetrials.empty();
    const crossinfodata030& kept = mineKept ? mine.crossinfo : theirs.crossinfo;
    result.block.crossinfo = kept;
    result.tookFromFile = !sameRecord(kept, mine.crossinfo);
    // What each side added since the base was timed on that side's set-up.
    std::vector<ttdata030> mineRuns = mine.timetrials, theirsRuns = theirs.timetrials;
    if (!sameRecord(mine.crossinfo, kept))
        mineRuns = retimedAdditions(base.timetrials, std::move(mineRuns), mine.crossinfo, kept, retime);
    if (!sameRecord(theirs.crossinfo, kept))
        theirsRuns = retimedAdditions(base.timetrials, std::move(theirsRuns), theirs.crossinfo, kept, retime);
    auto runs =
        mergeList(base.timetrials, mineRuns, theirsRuns, keepMine, pairedByKey<ttdata030>(timeTrialKey));
    auto heats =
        mergeList(base.eliphase, mine.eliphase, theirs.eliphase, keepMine, pairedByContent<rounddata030>());
    for (const auto& c : runs.conflicts) {
        MergeConflict conflict{c.athlete.empty() ? std::string("a time trial") : c.athlete,
                               "kayak-cross times"};
        if (std::find(result.conflicts.begin(), result.conflicts.end(), conflict) == result.conflicts.end())
            result.conflicts.push_back(std::move(conflict));
    }
    if (!heats.conflicts.empty()) result.conflicts.push_back({"the elimination heats", "kayak-cross heats"});
    result.tookFromFile = result.tookFromFile || runs.tookFromFile || heats.tookFromFile;
    result.runsFromFile = runs.addedFromFile;
    result.block.timetrials = std::move(runs.list);
    result.block.eliphase = std::move(heats.list);
    return result;
}

AnalysisMerge mergeAnalysis(const AnalysisBase& base, const splittakerdata031& mine,
                            const splittakerdata031& theirs, bool keepMine) {
    AnalysisMerge result;
    Context ctx{result.conflicts, keepMine, false, {}};
    mergeValue(base.screen.info, base.file.info, mine.info, theirs.info, result.record.info, "info", ctx);
    mergeValue(base.screen.crossracedata, base.file.crossracedata, mine.crossracedata, theirs.crossracedata,
               result.record.crossracedata, "crossracedata", ctx);

    const auto& screenRuns = base.screen.athletes;
    const auto& fileRuns = base.file.athletes;
    const std::vector<int> mineToScreen = pairRuns(mine.athletes, screenRuns);
    const std::vector<int> screenToFile = pairRuns(screenRuns, fileRuns);
    const std::vector<int> theirsToFile = pairRuns(theirs.athletes, fileRuns);
    const std::vector<int> fileToTheirs = inverted(theirsToFile, fileRuns.size());
    const std::vector<int> fileToScreen = inverted(screenToFile, fileRuns.size());
    // Runs both sides added since the base, paired by name and phase.
    std::vector<athletedata031> theirsAdded;
    std::vector<int> theirsAddedAt;
    for (std::size_t t = 0; t < theirs.athletes.size(); ++t)
        if (theirsToFile[t] < 0) theirsAdded.push_back(theirs.athletes[t]), theirsAddedAt.push_back(int(t));
    std::vector<athletedata031> mineAdded;
    std::vector<int> mineAddedAt(mine.athletes.size(), -1);
    for (std::size_t i = 0; i < mine.athletes.size(); ++i)
        if (mineToScreen[i] < 0)
            mineAddedAt[i] = int(mineAdded.size()), mineAdded.push_back(mine.athletes[i]);
    // Two new runs are one only by athlete and phase: new runs of other athletes may share a video.
    const std::vector<int> addedPairs = pairRuns(mineAdded, theirsAdded, false);

    // The screen's runs in its order; a run only the file has goes after the file's run before it.
    std::vector<athletedata031> out;
    std::vector<int> landed(theirs.athletes.size(), -1);
    const athletedata031 none{};
    for (std::size_t i = 0; i < mine.athletes.size(); ++i) {
        const athletedata031& run = mine.athletes[i];
        ctx.run = runLabel(run);
        const int sb = mineToScreen[i];
        const int fb = sb >= 0 ? screenToFile[std::size_t(sb)] : -1;
        int t = fb >= 0 ? fileToTheirs[std::size_t(fb)] : -1;
        if (sb >= 0 && fb >= 0 && t < 0) {
            // The file lost the run: it goes unless this screen changed it.
            if (sameRun(run, screenRuns[std::size_t(sb)])) {
                ctx.tookFromFile = true;
                continue;
            }
            out.push_back(run);
            continue;
        }
        if (sb < 0) {
            const int added = addedPairs[std::size_t(mineAddedAt[i])];
            t = added >= 0 ? theirsAddedAt[std::size_t(added)] : -1;
        }
        if (t < 0) {
            out.push_back(run);
            continue;
        }
        landed[std::size_t(t)] = int(out.size());
        const athletedata031& screenBase = sb >= 0 ? screenRuns[std::size_t(sb)] : none;
        const athletedata031& fileBase = fb >= 0 ? fileRuns[std::size_t(fb)] : none;
        athletedata031 merged{};
        mergeValue(screenBase, fileBase, run, theirs.athletes[std::size_t(t)], merged, std::string(), ctx);
        out.push_back(std::move(merged));
    }
    std::vector<std::vector<athletedata031>> after(out.size() + 1);  // [0]: before every run
    int anchor = 0;
    for (std::size_t t = 0; t < theirs.athletes.size(); ++t) {
        if (landed[t] >= 0) {
            anchor = landed[t] + 1;
            continue;
        }
        const int fb = theirsToFile[t];
        if (fb >= 0) {
            // This screen removed a run the file still has: it goes unless the file changed it.
            const int sb = fileToScreen[std::size_t(fb)];
            if (sb >= 0 && sameRun(theirs.athletes[t], fileRuns[std::size_t(fb)])) continue;
        } else {
            ++result.runsFromFile;
        }
        after[std::size_t(anchor)].push_back(theirs.athletes[t]);
        ctx.tookFromFile = true;
    }
    auto& runs = result.record.athletes;
    for (std::size_t k = 0; k <= out.size(); ++k) {
        if (k > 0) runs.push_back(std::move(out[k - 1]));
        for (auto& r : after[k]) runs.push_back(std::move(r));
    }
    result.tookFromFile = ctx.tookFromFile;
    const auto merged = timesOf(runs);
    if (merged != timesOf(mine.athletes) && merged != timesOf(theirs.athletes))
        result.record.info.perfectRun = computeExpectedTimes(runs);
    return result;
}

}  // namespace gt
