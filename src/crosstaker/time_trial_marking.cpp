#include "crosstaker/time_trial_marking.h"

#include <algorithm>
#include <optional>

namespace gt::crosstaker {

ttdata030 emptyTimeTrialRun() {
    return {"", "", 0.0, 0, {}, {}, {{}, 0, 0}};
}

bool isUnmarked(const CMTime& t) {
    return (t.flags & CMTime::Valid) && t.value == 0;
}

namespace {

// The newest upstream record of gate `n`; a new one holding the entry time when there is none.
ttupstream030& upstreamRecordOf(ttdata030& run, std::int64_t n, const CMTime& entry) {
    for (auto it = run.upstreams.rbegin(); it != run.upstreams.rend(); ++it)
        if (it->gateNum == n) return *it;
    run.upstreams.push_back({n, {entry}, 0, 0});
    return run.upstreams.back();
}

// The seconds of the point marked last before this press: the entry time of the gate or roll
// being left, else the last time of the nearest marked point before `cs`; none at the start.
std::optional<double> previousPoint(const ttdata030& run, std::size_t cs) {
    if (cs < run.splittimes.size() && run.splittimes[cs].size() >= 2 && !isUnmarked(run.splittimes[cs][0]))
        return run.splittimes[cs][0].seconds();
    for (std::size_t e = std::min(cs, run.splittimes.size()); e-- > 0;) {
        const auto& times = run.splittimes[e];
        for (auto t = times.rbegin(); t != times.rend(); ++t)
            if (!isUnmarked(*t)) return t->seconds();
    }
    return std::nullopt;
}

// Whether this run's entry into the upstream gate `n` or the roll is marked, from the records
// the entry made, not from its time: a mark at media time 0 is a mark too. The start clears the
// upstream records; the roll record outlives it, so it counts only when it holds this entry.
bool entryMarked(const ttdata030& run, std::int64_t kind, std::int64_t n, const CMTime& entry) {
    if (kind == rollKind) return !run.roll.cmtimes.empty() && run.roll.cmtimes.front() == entry;
    for (const ttupstream030& u : run.upstreams)
        if (u.gateNum == n) return true;
    return false;
}

}  // namespace

MarkStep markNextGate(ttdata030& run, std::int64_t& curSection, const std::vector<GateButton>& row,
                      CMTime time) {
    MarkStep step;
    // A row rebuilt shorter than the point it stood on starts again from the start.
    if (curSection < 0 || curSection >= static_cast<std::int64_t>(row.size())) curSection = 0;
    if (row.empty()) return step;
    const std::int64_t cs = curSection;
    const std::int64_t tag = row[static_cast<std::size_t>(cs)].tag;
    const std::int64_t k = tagKind(tag);
    const std::int64_t n = tagGate(tag);
    if (cs == 0) {
        run.splittimes = splitTimeTemplate(row);
        run.upstreams.clear();
    }
    if (run.splittimes.size() != row.size()) run.splittimes = splitTimeTemplate(row);
    if (cs > 0) {
        const auto before = previousPoint(run, static_cast<std::size_t>(cs));
        if (before && time.seconds() < *before) {
            step.refused = true;
            step.before = *before;
            return step;
        }
    }
    auto& entry = run.splittimes[static_cast<std::size_t>(cs)];
    if (entry.empty()) entry.push_back(CMTime::zero());

    if (k == plainKind) {
        entry[0] = time;
        ++curSection;
        step.recorded = true;
    } else if (k == upstreamKind || k == rollKind) {
        if (entry.size() < 2) entry.resize(2, CMTime::zero());
        step.roll = k == rollKind;
        if (!entryMarked(run, k, n, entry[0])) {
            entry[0] = time;
            if (k == upstreamKind)
                run.upstreams.push_back({n, {time}, 0, 0});
            else
                run.roll.cmtimes = {time};
        } else {
            entry[1] = time;
            auto& times = k == upstreamKind ? upstreamRecordOf(run, n, entry[0]).cmtimes : run.roll.cmtimes;
            if (times.empty()) times.push_back(entry[0]);
            if (times.size() < 2)
                times.push_back(time);
            else
                times[1] = time;
            ++curSection;
        }
        step.recorded = true;
    } else if (tag <= 99) {
        entry[0] = time;
        ++curSection;
        step.recorded = true;
    }
    if (curSection == static_cast<std::int64_t>(row.size())) {
        step.last = true;
        curSection = 0;
    }
    return step;
}

double accumulatedTime(const ttdata030& run) {
    double total = 0;
    double previous = 0;
    for (std::size_t e = 0; e < run.splittimes.size(); ++e) {
        for (const CMTime& t : run.splittimes[e]) {
            const double s = t.seconds();
            if (e >= 1 && s - previous > 0) total += s - previous;
            previous = s;
        }
    }
    return total;
}

}  // namespace gt::crosstaker
