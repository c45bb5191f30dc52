/*
 * Builds a potential or deviation row for each block of same-named runs and splices it into
 * st.alldata, or takes such rows out again. The toggle commands flip a flag in the state first;
 * when turning rows on they hand insertAfterGroups a callback that makes one row per group. Both
 * builders start from the same blank row and go section by section, reading times through timeAt,
 * so runs with short time lists need no special handling. Summary rows live in the same list as
 * the real runs and are told apart by name alone, so grouping and removal both depend on those
 * names.
 */
#include "analyzer/tables/summary_rows.h"

#include <algorithm>
#include <functional>

#include "analyzer/tables/cell_values.h"
#include "records/analysis/derived_values.h"
#include "reports/report_values.h"

namespace gt::analyzer {

namespace {

constexpr std::size_t summarySlots = 10;

// The result is 10 for any count up to 10, even a negative one, and 11 for anything above: 3 gives
// 10, 11 gives 11 and 14 still gives 11. A summary row therefore has at least ten time slots
// however few sections the session has.
std::size_t slotsFor(std::int64_t totalsplits) {
    return std::max<std::size_t>(summarySlots, std::size_t(std::clamp<std::int64_t>(totalsplits, 0, 11)));
}

bool counted(double t) {
    return t != 0 && t != uncountedSectionTime;
}

// A section the run has no entry for reads as 0, which counted() rejects, so a missing time and a
// zero time are treated alike.
double timeAt(const analyzerdata& r, std::size_t k) {
    const auto& t = r.sectioninfo.times;
    return k < t.size() ? t[k] : 0.0;
}

analyzerdata emptySummaryRow(const QString& name, std::int64_t totalsplits, double sessionDate) {
    analyzerdata r{};
    r.name = name.toStdString();
    r.names = {r.name};
    sectionmaindata& s = r.sectioninfo;
    s.pens.assign(summarySlots, 0);
    // The comment list grows as the sections shrink: 10 sections give 10 + 3 = 13 slots, 3
    // sections give 10 + 10 = 20, and from 13 sections on it stays at 10.
    s.comments.assign(summarySlots + std::size_t(std::max<std::int64_t>(13 - totalsplits, 0)), std::string());
    s.teamradio.assign(summarySlots, Bytes{});
    s.accutimes.assign(summarySlots, 0.0);
    s.pertimes.assign(summarySlots, 0.0);
    s.pertimesandpen.assign(summarySlots, 0.0);
    s.peraccutimes.assign(summarySlots, 0.0);
    r.sbm.info.date = sessionDate;
    r.sbm.info.weight = 73;
    r.sbm.info.paddleLength = 2;
    r.sbm.info.bladeArea = 0.5;
    r.sbm.info.bladeHeight = 0.25;
    r.sbm.info.handPosition = 0.25;
    r.fileURL = Url{"nil"};
    r.athleteInt = -1;
    return r;
}

// Section k of the summary row comes from `source`: its marks and its video for that section,
// empty where the source has none.
void takeSectionFrom(analyzerdata& row, const analyzerdata* source, std::size_t k) {
    // Both lists are grown before the source is looked at, so slot k exists in the row even with
    // no source or with one whose own lists are shorter.
    if (row.sectioninfo.cmtimes.size() <= k) row.sectioninfo.cmtimes.resize(k + 1, zeroMarkPair());
    if (row.videoname.size() <= k) row.videoname.resize(k + 1);
    if (!source) return;
    if (k < source->sectioninfo.cmtimes.size()) row.sectioninfo.cmtimes[k] = source->sectioninfo.cmtimes[k];
    if (k < source->videoname.size()) row.videoname[k] = source->videoname[k];
}

// Walks the list's runs in groups of equal name (summary rows belong to none and end a group)
// and inserts `make(group)` after each group.
void insertAfterGroups(std::vector<analyzerdata>& runs,
                       const std::function<analyzerdata(const std::vector<const analyzerdata*>&)>& make) {
    std::vector<analyzerdata> out;
    out.reserve(runs.size() * 2);
    // The group holds pointers into `runs`, so every summary must be made while that vector is
    // still intact. Nothing is moved out of it until the second loop.
    std::vector<const analyzerdata*> group;
    auto summary = [](const analyzerdata& r) {
        const QString n = QString::fromStdString(r.name);
        return n == potentialName() || n == deviationName();
    };
    // Rows are copied first; groups are closed by inserting at the row after their last run.
    std::vector<std::pair<std::size_t, analyzerdata>> inserts;
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const analyzerdata& r = runs[k];
        if (summary(r)) continue;
        group.push_back(&r);
        const std::size_t next = k + 1;
        // The size test comes first because it guards both reads of runs[next]. A summary row also
        // closes the group: with A, A, potential in the list, the group closes at the second A and
        // the new row goes to index 2, ahead of the potential row already there. Two blocks of the
        // same name with another name between them are two groups.
        const bool ends = next >= runs.size() || runs[next].name != r.name || summary(runs[next]);
        if (ends) {
            inserts.emplace_back(k + 1, make(group));
            group.clear();
        }
    }
    std::size_t ins = 0;
    // The loop runs one step past the last run, since the last group's row is to be inserted at
    // runs.size(). For A, A, B the inserts are at 2 and 3, giving A, A, summary, B, summary. They
    // were collected in rising order, so one cursor is enough.
    for (std::size_t k = 0; k <= runs.size(); ++k) {
        while (ins < inserts.size() && inserts[ins].first == k)
            out.push_back(std::move(inserts[ins++].second));
        if (k < runs.size()) out.push_back(std::move(runs[k]));
    }
    runs = std::move(out);
}

}  // namespace

analyzerdata potentialRunOf(const std::vector<const analyzerdata*>& group, std::int64_t totalsplits,
                            double sessionDate) {
    analyzerdata row = emptySummaryRow(potentialName(), totalsplits, sessionDate);
    const std::size_t slotCount = slotsFor(totalsplits);
    row.sectioninfo.times.assign(slotCount, 0.0);
    double total = 0;
    for (std::size_t k = 0; k < slotCount; ++k) {
        std::vector<double> times;
        // One time is pushed for each run, zeros included, so that the index bestTimeIndex returns
        // also picks the run out of `group`. Leaving out a run here would pair the time with the
        // wrong run's marks and video.
        for (const analyzerdata* r : group) times.push_back(timeAt(*r, k));
        const int best = bestTimeIndex(times);
        const analyzerdata* source = best < 0 ? nullptr : group[std::size_t(best)];
        // Without a best time the slot keeps its 0 and adds nothing to the total.
        if (source) row.sectioninfo.times[k] = times[std::size_t(best)];
        takeSectionFrom(row, source, k);
        total += row.sectioninfo.times[k];
    }
    row.sectioninfo.totaltime = total;
    return row;
}

analyzerdata deviationRowOf(const std::vector<const analyzerdata*>& group, std::int64_t totalsplits,
                            double sessionDate) {
    analyzerdata row = emptySummaryRow(deviationName(), totalsplits, sessionDate);
    const std::size_t slotCount = slotsFor(totalsplits);
    row.sectioninfo.times.assign(slotCount, 0.0);
    for (std::size_t k = 0; k < slotCount; ++k) {
        std::vector<double> countedTimes;
        const analyzerdata* source = nullptr;
        double best = 0;
        for (const analyzerdata* r : group) {
            const double t = timeAt(*r, k);
            if (!counted(t)) continue;
            countedTimes.push_back(t);
            // The marks and video come from the fastest counted run of the section, the earlier
            // one on a tie, because only a strictly smaller time replaces it. `best` means nothing
            // until `source` is set, hence the order of the test.
            if (!source || t < best) {
                source = r;
                best = t;
            }
        }
        row.sectioninfo.times[k] =
            countedTimes.size() < 2 ? noDeviation : sampleStandardDeviation(countedTimes);
        // If no run has a counted time here, the first run of the group supplies the marks and
        // video; an empty group supplies none.
        takeSectionFrom(row, source ? source : (group.empty() ? nullptr : group.front()), k);
    }
    std::vector<double> totals;
    for (const analyzerdata* r : group) {
        // A run's total enters the spread only if each of its totalsplits sections is counted;
        // otherwise a run that lacks a section would be compared with full ones. With totalsplits
        // 0 the loop does not run and each total is taken.
        bool complete = true;
        for (std::int64_t k = 0; k < totalsplits; ++k)
            complete = complete && counted(timeAt(*r, std::size_t(k)));
        if (complete) totals.push_back(r->sectioninfo.totaltime);
    }
    row.sectioninfo.totaltime = totals.size() < 2 ? noDeviation : sampleStandardDeviation(totals);
    return row;
}

namespace {
double sessionDateOf(const AnalyzerState& st) {
    return st.currentGKXdata ? st.currentGKXdata->info.date : st.curfiledate;
}
void removeNamed(std::vector<analyzerdata>& runs, const QString& name) {
    const std::string n = name.toStdString();
    runs.erase(std::remove_if(runs.begin(), runs.end(), [&](const analyzerdata& r) { return r.name == n; }),
               runs.end());
}
}  // namespace

void showhidenopotential(AnalyzerState& st) {
    // Adding or removing rows shifts the indices of the rows after them, so the selection goes
    // back to 0 on both paths.
    st.selectedAthlete = 0;
    if (st.showsPotential) {
        st.showsPotential = false;
        removeNamed(st.alldata, potentialName());
        return;
    }
    st.showsPotential = true;
    const auto splits = st.totalsplits;
    const double date = sessionDateOf(st);
    insertAfterGroups(st.alldata, [&](const auto& group) { return potentialRunOf(group, splits, date); });
}

void showhideSD(AnalyzerState& st) {
    st.selectedAthlete = 0;
    if (st.showsSD) {
        st.showsSD = false;
        removeNamed(st.alldata, deviationName());
        return;
    }
    st.showsSD = true;
    const auto splits = st.totalsplits;
    const double date = sessionDateOf(st);
    insertAfterGroups(st.alldata, [&](const auto& group) { return deviationRowOf(group, splits, date); });
}

void showhidenotimers(AnalyzerState& st) {
    // Both directions start from the saved list: showing the runs again is just this copy, and
    // hiding filters it, so the removed runs can be brought back.
    st.alldata = st.savalldata;
    st.selectedAthlete = 0;
    if (st.hasHiddedNoTimers) {
        st.hasHiddedNoTimers = false;
        return;
    }
    st.hasHiddedNoTimers = true;
    // A run is dropped only when its first two sections are both 0 or absent. One with 0 and then
    // 31.2 stays.
    st.alldata.erase(
        std::remove_if(st.alldata.begin(), st.alldata.end(),
                       [](const analyzerdata& r) { return timeAt(r, 0) == 0 && timeAt(r, 1) == 0; }),
        st.alldata.end());
}

}  // namespace gt::analyzer
