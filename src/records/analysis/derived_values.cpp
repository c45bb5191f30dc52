/*
 * Keeps the derived numbers of a run in step with its marks, penalties and official time, changing
 * the records passed in and holding no state of its own. Split presses or micro-splits fill a
 * section's slot and sum totaltime again; an official row then gives the time the sprint is taken
 * from. Expected pace comes last, because bestTimes has to read the sections and sprints of the
 * whole list before xPer and xTime can be set. Penalties follow a separate path from the detail
 * lists through pens to totalpen, and from there to the touch and fifty counts.
 */
#include "records/analysis/derived_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "records/analysis/value_sets.h"

namespace gt {

std::vector<CMTime> zeroMarkPair() {
    return {CMTime::zero(), CMTime::zero()};
}

sectiondata030 emptySectiondata030(std::int64_t splitnum) {
    sectiondata030 s{};
    s.splitnum = splitnum;
    s.isfullrun = true;
    ensureSectionSlots(s);
    return s;
}

customData020 newTagMark(std::string tag) {
    // The values follow the field order of customData020, so a field moved or added there has to
    // be matched here.
    return {0, {std::move(tag)}, zeroMarkPair(), "", -1, zeroMarkPair()};
}

timeloss031 newTimeLoss(std::string versus, std::vector<std::string> videos, CMTime start) {
    timeloss031 loss{};
    loss.versus = std::move(versus);
    // At least one pair is made even without videos, because the next line writes into pair 0. Two
    // videos give the two pairs measureTimeLoss asks for. The size has to be read here, before
    // videos is moved from.
    loss.cmtimes.assign(std::max<std::size_t>(videos.size(), 1), zeroMarkPair());
    loss.cmtimes[0][0] = start;
    loss.videos = std::move(videos);
    return loss;
}

std::vector<upstreamdata025> newUpstreams(const std::vector<std::int64_t>& upGates) {
    std::vector<upstreamdata025> out;
    out.reserve(upGates.size());
    // The three zero marks are the entry, middle and exit places that markUpstream indexes.
    for (std::int64_t gate : upGates)
        out.push_back({gate, 0, 0, {CMTime::zero(), CMTime::zero(), CMTime::zero()}, 0, 0, 0});
    return out;
}

void ensureSectionSlots(sectiondata030& s, std::size_t slots) {
    if (s.times.size() < slots) s.times.resize(slots, 0.0);
    if (s.pens.size() < slots) s.pens.resize(slots, 0);
    if (s.pendetails.size() < slots) s.pendetails.resize(slots);
    if (s.cmtimes.size() < slots) s.cmtimes.resize(slots, zeroMarkPair());
    // Pairs already in the list may be short, and resizing the outer list does not touch them.
    // After this loop both [0] and [1] of each pair can be indexed, which pressSplit relies on.
    for (auto& pair : s.cmtimes)
        if (pair.size() < 2) pair.resize(2, CMTime::zero());
    if (s.comments.size() < slots + 1) s.comments.resize(slots + 1);
    if (s.teamradio.size() < slots) s.teamradio.resize(slots);
}

double sumOfTimes(const std::vector<double>& times) {
    double sum = 0;
    for (double t : times) sum += t;
    return sum;
}

void startRun(sectiondata030& s, CMTime now) {
    ensureSectionSlots(s);
    s.cmtimes[0][0] = now;
}

// Presses go in order, since each one reads the start mark left by startRun or by the press before
// it. With a start at 2.0 s, a press at 12.5 s gives section 1 a time of 10.5 and starts section 2
// at 12.5.
bool pressSplit(sectiondata030& s, std::int64_t n, CMTime now) {
    // Checked before the cast below: n = 0 would otherwise wrap round to a huge unsigned slot.
    if (n < 1 || n > s.splitnum) return false;
    const auto slot = static_cast<std::size_t>(n - 1);
    ensureSectionSlots(s, std::max(sectionSlots, slot + 1));
    s.times[slot] = now.seconds() - s.cmtimes[slot][0].seconds();
    s.cmtimes[slot][1] = now;
    if (n < s.splitnum) {
        // The next section may lie past the slots grown above: with ten slots and n = 10, its
        // start mark needs an eleventh.
        ensureSectionSlots(s, slot + 2);
        s.cmtimes[slot + 1][0] = now;
    }
    s.totaltime = sumOfTimes(s.times);
    return true;
}

// Works from cmtime alone, so it can be run again after a mark has moved. Marks at 2.0, 5.5 and
// 9.5 s give 3.5 and 4.0 for the second and third. Run it before sectionFromMicrosplits, which
// adds up these times.
void deriveMicrosplitTimes(std::vector<microsplitsdata025>& microsplits) {
    for (std::size_t b = 1; b < microsplits.size(); ++b)
        microsplits[b].time = microsplits[b].cmtime.seconds() - microsplits[b - 1].cmtime.seconds();
}

bool sectionFromMicrosplits(sectiondata030& s, std::size_t slot, std::size_t a, std::size_t b,
                            const std::vector<microsplitsdata025>& microsplits) {
    if (a >= b || b >= microsplits.size()) return false;
    ensureSectionSlots(s, std::max(sectionSlots, slot + 1));
    double time = 0;
    // Starts after a, because the time stored at mark a belongs to the stretch that ends there.
    // For a = 1 and b = 3 the times of marks 2 and 3 are added.
    for (std::size_t m = a + 1; m <= b; ++m) time += microsplits[m].time;
    s.times[slot] = time;
    s.cmtimes[slot] = {microsplits[a].cmtime, microsplits[b].cmtime};
    s.totaltime = sumOfTimes(s.times);
    return true;
}

std::optional<std::size_t> sectionOfGate(const std::vector<std::vector<std::int64_t>>& definedsections,
                                         std::int64_t gate) {
    // Four candidates are gathered in one pass and ranked only at the end. With sections [1,3] and
    // [3,6], gate 3 is held by the second, gate 6 closes the second, gate 8 falls back to the
    // second and gate 0 to the first.
    std::optional<std::size_t> holds, closes, endsBefore, startsAfter;
    for (std::size_t i = 0; i < definedsections.size(); ++i) {
        const auto& pair = definedsections[i];
        // A short pair can never become a candidate, so the lookups through endsBefore and
        // startsAfter below find both boundaries.
        if (pair.size() < 2) continue;
        const std::int64_t first = pair[0], last = pair[1];
        if (first <= gate && gate < last) holds = i;
        if (gate == last) closes = i;
        if (last <= gate && (!endsBefore || last >= definedsections[*endsBefore][1])) endsBefore = i;
        if (first > gate && (!startsAfter || first < definedsections[*startsAfter][0])) startsAfter = i;
    }
    if (holds) return holds;
    if (closes) return closes;
    // A gate in a gap between two sections has both fallbacks, and the section that ends before it
    // wins.
    return endsBefore ? endsBefore : startsAfter;
}

namespace {

// The order here must match the values array in setGatePenalty, and i must stay below
// penaltyListCount.
std::vector<std::int64_t>* penaltyLists(pendata030& p, std::size_t i) {
    std::vector<std::int64_t>* lists[] = {&p.gate,   &p.gatekind,  &p.penkind, &p.polekind, &p.penway,
                                          &p.moment, &p.direction, &p.style,   &p.eye};
    return lists[i];
}
constexpr std::size_t penaltyListCount = 9;

std::int64_t sumOfPens(const std::vector<std::int64_t>& pens) {
    std::int64_t sum = 0;
    for (std::int64_t p : pens) sum += p;
    return sum;
}

}  // namespace

void setGatePenalty(sectiondata030& s, std::size_t slot, std::int64_t gate, std::int64_t gatekind,
                    std::int64_t penkind) {
    ensureSectionSlots(s, std::max(sectionSlots, slot + 1));
    pendata030& details = s.pendetails[slot];
    const auto at = std::find(details.gate.begin(), details.gate.end(), gate);
    if (at != details.gate.end()) {
        const auto k = static_cast<std::size_t>(at - details.gate.begin());
        const std::int64_t oldKind = k < details.penkind.size() ? details.penkind[k] : noPenalty;
        // Setting the same kind again changes nothing, which keeps the details already entered for
        // that gate; going on would replace them with zeros.
        if (oldKind == penkind) return;
        s.pens[slot] -= penaltySeconds(oldKind);
        // A details list from another writer may be shorter than the gate list.
        for (std::size_t l = 0; l < penaltyListCount; ++l) {
            auto& list = *penaltyLists(details, l);
            // Erasing the same index from each list keeps the later positions lined up across the
            // parallel lists.
            if (k < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
    // Any other kind, such as 0, adds no position, so the removal above is all that happens.
    // Changing a gate from touch to fifty takes its share of pens[slot] from 2 to 0 and then to
    // 50.
    if (penkind == touchPenalty || penkind == fiftyPenalty) {
        const std::int64_t values[penaltyListCount] = {gate, gatekind, penkind, 0, 0, 0, 0, 0, 0};
        for (std::size_t l = 0; l < penaltyListCount; ++l) penaltyLists(details, l)->push_back(values[l]);
        s.pens[slot] += penaltySeconds(penkind);
    }
    s.totalpen = sumOfPens(s.pens);
}

FiftiesAndTouches countFiftiesAndTouches(std::int64_t totalpen) {
    const std::int64_t fifties = totalpen >= 50 ? totalpen / 50 : 0;
    const std::int64_t rest = totalpen - fifties * 50;
    // Integer division rounds towards zero, so a negative rest is handled apart: -3 gives -2, not
    // -1. For a total of 104 there are 2 fifties and a rest of 4, hence 2 touches.
    const std::int64_t touches = rest >= 0 ? rest / 2 : -((-rest + 1) / 2);  // rounded down
    return {fifties, touches};
}

void updatePenaltyCounts(athletedata031& run) {
    const auto counts = countFiftiesAndTouches(run.sectioninfo.totalpen);
    run.totalfifties = counts.totalfifties;
    run.totaltouches = counts.totaltouches;
}

double sprinttimeOnSave(double realtime, double totaltime) {
    // Written as a negated comparison so that a NaN time also returns 0.
    if (!(realtime > 0)) return 0;
    return std::round(100.0 * (realtime - totaltime)) / 100.0;
}

void applyOfficialResult(sectiondata030& s, const allresultsdata030& row) {
    s.realtime = row.time;
    s.realpen = row.pen;
    // Without a total time the stored sprint stays as it was; with one, a row without a time sets
    // it to 0.
    if (s.totaltime > 0) s.sprinttime = s.realtime > 0 ? s.realtime - s.totaltime : 0;
}

std::size_t applyOfficialResults(std::vector<athletedata031>& runs,
                                 const std::vector<allresultsdata030>& rows) {
    std::size_t changed = 0;
    for (auto& run : runs) {
        if (run.names.empty()) continue;
        // The first matching row wins when a name occurs twice, and several runs of one athlete
        // all take that same row.
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.name == run.names[0]; });
        if (row == rows.end()) continue;
        applyOfficialResult(run.sectioninfo, *row);
        ++changed;
    }
    return changed;
}

BestTimes bestTimes(const std::vector<athletedata031>& runs) {
    BestTimes best{};
    auto take = [](double& slot, double value) {
        // 0 stands for "no time yet" in a slot, so values of 0 or below must not enter: 12.3, 0
        // and 11.8 leave 11.8.
        if (value > 0 && (slot == 0 || value < slot)) slot = value;
    };
    for (const auto& run : runs) {
        const auto& times = run.sectioninfo.times;
        for (std::size_t i = 0; i < sectionSlots && i < times.size(); ++i) take(best[i], times[i]);
        take(best[sectionSlots], run.sectioninfo.sprinttime);
    }
    return best;
}

double perfectRun(const BestTimes& best) {
    double sum = 0;
    for (double b : best) sum += b;
    return sum;
}

double xPer(const sectiondata030& s, const BestTimes& best) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < sectionSlots && i < s.times.size(); ++i)
        if (s.times[i] > 0 && best[i] > 0) ratios.push_back(s.times[i] / best[i]);
    // Without any sprint in the file the sprint ratio has no reference; it would be -inf for a
    // run without a sprint (and 0/0 for a sprint of exactly 0). It counts as the lowest ratio,
    // so it is the one dropped, and never reaches the stored mean.
    const double sprintBest = best[sectionSlots];
    ratios.push_back(sprintBest > 0 ? s.sprinttime / sprintBest : -std::numeric_limits<double>::infinity());
    // Two ratios are dropped below, so fewer than three would leave nothing to divide by. The
    // sprint ratio is pushed in either case, so two timed sections are enough.
    if (ratios.size() < 3) return 0;
    std::sort(ratios.begin(), ratios.end());
    double sum = 0;
    // Skips both ends of the sorted list: 1.00, 1.02, 1.05 and 1.10 give the mean of the middle
    // two, 1.035.
    for (std::size_t i = 1; i + 1 < ratios.size(); ++i) sum += ratios[i];
    const double mean = sum / static_cast<double>(ratios.size() - 2);
    return std::isfinite(mean) ? mean : 0;
}

double xTime(double xPer, double perfectRun) {
    return xPer * perfectRun;
}

double computeExpectedTimes(std::vector<athletedata031>& runs) {
    // Taken over all runs before the loop, as each run is measured against the same best times.
    // Sprint times count too, so official results should be applied first.
    const BestTimes best = bestTimes(runs);
    const double perfect = perfectRun(best);
    for (auto& run : runs) {
        run.sectioninfo.xPer = xPer(run.sectioninfo, best);
        run.sectioninfo.xTime = xTime(run.sectioninfo.xPer, perfect);
    }
    return perfect;
}

void markUpstream(upstreamdata025& passage, UpstreamMark which, CMTime now) {
    if (passage.cmtimes.size() < 3) passage.cmtimes.resize(3, CMTime::zero());
    passage.cmtimes[static_cast<std::size_t>(which)] = now;
    const double entry = passage.cmtimes[0].seconds();
    const double middle = passage.cmtimes[1].seconds();
    const double exit = passage.cmtimes[2].seconds();
    // Marks are expected in the order entry, middle, exit, because each step subtracts earlier
    // ones. Marks at 10.0, 12.5 and 16.0 s give timeEntrace 2.5, then time 6.0 and timeExit 3.5.
    if (which == UpstreamMark::middle) passage.timeEntrace = middle - entry;
    if (which == UpstreamMark::exit) {
        passage.time = exit - entry;
        passage.timeExit = exit - middle;
    }
}

bool measureTimeLoss(timeloss031& loss, double perfectRun) {
    if (loss.cmtimes.size() < 2 || loss.cmtimes[0].size() < 2 || loss.cmtimes[1].size() < 2) return false;
    const double length0 = loss.cmtimes[0][1].seconds() - loss.cmtimes[0][0].seconds();
    const double length1 = loss.cmtimes[1][1].seconds() - loss.cmtimes[1][0].seconds();
    // An invalid mark has no seconds; storing NaN would make the whole file unwritable.
    if (!std::isfinite(length0 - length1)) return false;
    loss.timeloss = length0 - length1;
    // A positive loss means the run took longer: 8.0 s against 7.4 s is 0.6, or 0.75 percent of a
    // perfect run of 80 s.
    loss.timelossper = perfectRun > 0 ? loss.timeloss * 100.0 / perfectRun : 0.0;
    return true;
}

void sortTimeLosses(std::vector<timeloss031>& losses) {
    auto start = [](const timeloss031& l) {
        const double s = !l.cmtimes.empty() && !l.cmtimes[0].empty()
                             ? l.cmtimes[0][0].seconds()
                             : std::numeric_limits<double>::quiet_NaN();
        // NaN compares false with everything, which would break the strict ordering
        // std::stable_sort requires; infinity sorts such losses last.
        return std::isnan(s) ? std::numeric_limits<double>::infinity() : s;
    };
    std::stable_sort(losses.begin(), losses.end(),
                     [&](const timeloss031& a, const timeloss031& b) { return start(a) < start(b); });
}

PodiumReference podiumReference(const std::vector<athletedata031>& runs, std::size_t position,
                                const std::string& category, const std::string& phase) {
    PodiumReference ref;
    for (const athletedata031& run : runs) {
        // The analysed run is not left out: if it is in the list and placed 1 to 3, it counts
        // towards its own reference.
        if (run.pos < 1 || run.pos > 3 || run.cat != category || run.phase != phase) continue;
        if (position >= run.upstreams.size()) continue;
        const upstreamdata025& passage = run.upstreams[position];
        if (!(passage.time > 0)) continue;  // a passage never marked has no time to compare with
        ref.time += passage.time;
        ref.timeEntrace += passage.timeEntrace;
        ref.timeExit += passage.timeExit;
        ++ref.count;
    }
    // Returns before the divisions, which would turn the zero sums into NaN. Passages of 5.0 and
    // 5.4 s with a third one unmarked give count 2 and a mean of 5.2.
    if (ref.count == 0) return ref;
    const double k = double(ref.count);
    ref.time /= k;
    ref.timeEntrace /= k;
    ref.timeExit /= k;
    return ref;
}

}  // namespace gt
