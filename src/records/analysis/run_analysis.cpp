#include "records/analysis/run_analysis.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace gt {

namespace {

constexpr std::size_t referenceSlots = 12;
constexpr std::size_t derivedListStart = 11;

double entryOr0(const std::vector<std::int64_t>& list, std::size_t k) {
    return k < list.size() ? static_cast<double>(list[k]) : 0.0;
}

// totaltime plus the penalty entry that follows the run's sections, when its pens hold one
// (some writers keep the run's penalty there); otherwise plus totalpen. Leaving such runs out
// of the reference, as their ten pens give no entry, would compare every split-taker run with
// the 999.99 sentinel.
double totalWithPenalty(const sectionmaindata& s) {
    const std::size_t count = s.times.size();
    const std::size_t at = count <= 10 ? count : count - 1;
    if (s.pens.size() >= 11 && at < s.pens.size()) return s.totaltime + static_cast<double>(s.pens[at]);
    return s.totaltime + static_cast<double>(s.totalpen);
}

bool firstSectionsTimed(const sectionmaindata& s, std::size_t sectionCount) {
    for (std::size_t k = 0; k < sectionCount; ++k)
        if (k >= s.times.size() || s.times[k] == 0) return false;
    return true;
}

void takeLeast(double& reference, double value) {
    if (value != 0 && value < reference) reference = value;
}

void computeMicroSplits(std::vector<analyzerdata>& runs) {
    std::vector<double> references;
    for (const auto& run : runs) {
        for (std::size_t j = 0; j < run.microsplits.size(); ++j) {
            const double t = run.microsplits[j].time;
            if (j >= references.size())
                references.push_back(t);
            else
                references[j] = std::min(references[j], t);
        }
    }
    std::vector<double> accumulated(references.size());
    double sum = 0;
    for (std::size_t j = 0; j < references.size(); ++j) accumulated[j] = sum += references[j];

    for (auto& run : runs) {
        double running = 0;
        for (std::size_t j = 0; j < run.microsplits.size(); ++j) {
            const double t = run.microsplits[j].time;
            running += t;
            run.microaccutimes.push_back(running);
            run.micropertimes.push_back(percentBehind(t, references[j]));
            run.microaccupertimes.push_back(percentBehind(running, accumulated[j]));
        }
    }
}

}  // namespace

namespace {

// Both forms of the builders: a run given as an rvalue has its members moved (each once).
// The block is filled where it is kept (the run's own), not built aside and moved there.
template <class Section>
void fillSectionmaindata(sectionmaindata& m, Section&& s) {
    m.times = std::forward<Section>(s).times;
    m.pens = std::forward<Section>(s).pens;
    m.cmtimes = std::forward<Section>(s).cmtimes;
    m.comments = std::forward<Section>(s).comments;
    m.teamradio = std::forward<Section>(s).teamradio;
    m.realtime = s.realtime;
    m.realpertime = sectionReferenceSentinel;
    m.realpen = s.realpen;
    m.sprinttime = s.sprinttime;
    m.sprintpertime = sectionReferenceSentinel;
    m.xTime = s.xTime;
    m.xPer = s.xPer;
    m.accutimes.assign(derivedListStart, 0.0);
    m.pertimes.assign(derivedListStart, 0.0);
    m.pertimesandpen.assign(derivedListStart, 0.0);
    m.peraccutimes.assign(derivedListStart, 0.0);
    m.totaltime = s.totaltime;
    m.totalpertime = totalReferenceSentinel;
    m.totalpertimeandpen = totalReferenceSentinel;
    m.totalpen = s.totalpen;
}

template <class Section>
sectionmaindata sectionmaindataFrom(Section&& s) {
    sectionmaindata m{};
    fillSectionmaindata(m, std::forward<Section>(s));
    return m;
}

template <class Run>
void fillAnalyzerdata(analyzerdata& a, Run&& run, const infodata031& info, RunSources&& sources,
                      bool mixedSession) {
    a.name = run.names.empty() ? "??" : run.names.front();
    a.names = std::forward<Run>(run).names;
    a.hand = std::forward<Run>(run).hand;
    a.phase = std::forward<Run>(run).phase;
    a.pos = std::to_string(run.pos);
    a.event = info.event;
    a.location = info.place;
    a.videoname = std::move(sources.videoname);
    fillSectionmaindata(a.sectioninfo, std::forward<Run>(run).sectioninfo);
    a.customData = std::forward<Run>(run).customData;
    a.fixcameras = std::move(sources.fixcameras);
    a.sbm = std::move(sources.sbm);
    if (!mixedSession) {
        a.bm = std::forward<Run>(run).bm;
        a.heart = std::forward<Run>(run).hr;
        a.watch = std::forward<Run>(run).watchmotion;
        a.gps = std::forward<Run>(run).gps;
        a.timeloss = std::forward<Run>(run).timeslosses;
        a.upstreams = std::forward<Run>(run).upstreams;
        a.microsplits = std::forward<Run>(run).microsplits;
        a.strokes = std::forward<Run>(run).strokes;
    }
    a.fileURL = std::move(sources.fileURL);
    a.athleteInt = sources.athleteInt;
}

template <class Run>
analyzerdata analyzerdataFrom(Run&& run, const infodata031& info, RunSources&& sources, bool mixedSession) {
    analyzerdata a{};
    fillAnalyzerdata(a, std::forward<Run>(run), info, std::move(sources), mixedSession);
    return a;
}

}  // namespace

sectionmaindata makeSectionmaindata(const sectiondata030& s) {
    return sectionmaindataFrom(s);
}
sectionmaindata makeSectionmaindata(sectiondata030&& s) {
    return sectionmaindataFrom(std::move(s));
}

analyzerdata makeAnalyzerdata(const athletedata031& run, const infodata031& info, RunSources sources,
                              bool mixedSession) {
    return analyzerdataFrom(run, info, std::move(sources), mixedSession);
}

analyzerdata makeAnalyzerdata(athletedata031&& run, const infodata031& info, RunSources sources,
                              bool mixedSession) {
    return analyzerdataFrom(std::move(run), info, std::move(sources), mixedSession);
}

analyzerdata& appendAnalyzerdata(std::vector<analyzerdata>& runs, athletedata031&& run,
                                 const infodata031& info, RunSources sources, bool mixedSession) {
    analyzerdata& a = runs.emplace_back();
    fillAnalyzerdata(a, std::move(run), info, std::move(sources), mixedSession);
    return a;
}

RunReferences::RunReferences()
    : bestTotal(totalReferenceSentinel),
      bestSprint(totalReferenceSentinel),
      bestReal(totalReferenceSentinel),
      bestTotalWithPen(totalReferenceSentinel) {}

void RunReferences::merge(const RunReferences& other) {
    auto least = [](std::vector<double>& into, const std::vector<double>& from) {
        if (from.size() > into.size()) into.resize(from.size(), sectionReferenceSentinel);
        for (std::size_t k = 0; k < from.size(); ++k) into[k] = std::min(into[k], from[k]);
    };
    least(best, other.best);
    least(bestWithPen, other.bestWithPen);
    least(bestAccumulated, other.bestAccumulated);
    bestTotal = std::min(bestTotal, other.bestTotal);
    bestSprint = std::min(bestSprint, other.bestSprint);
    bestReal = std::min(bestReal, other.bestReal);
    bestTotalWithPen = std::min(bestTotalWithPen, other.bestTotalWithPen);
}

void accumulateRuns(std::span<analyzerdata> runs, RunReferences& r) {
    for (auto& run : runs) {
        auto& s = run.sectioninfo;
        // Every derived list made again from the times, so that computing again gives the same
        // figures; each list keeps its buffer (a run's lists are sized once, when it is made).
        const std::size_t n = s.times.size();
        s.accutimes.resize(n);
        s.pertimes.resize(n);
        s.pertimesandpen.resize(n);
        s.peraccutimes.resize(n);
        run.microaccutimes.clear();
        run.micropertimes.clear();
        run.microaccupertimes.clear();
        // One slot per section position, at least twelve, more when a run from another writer
        // holds longer lists.
        if (n > r.best.size()) {
            const std::size_t slots = std::max(n, referenceSlots);
            r.best.resize(slots, sectionReferenceSentinel);
            r.bestWithPen.resize(slots, sectionReferenceSentinel);
            r.bestAccumulated.resize(slots, sectionReferenceSentinel);
        }
        const double* times = s.times.data();
        double* accumulated = s.accutimes.data();
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const double t = times[k];
            accumulated[k] = accumulatedTime(s, k, sum);
            sum += t;
            takeLeast(r.best[k], t);
            if (t != 0) r.bestWithPen[k] = std::min(r.bestWithPen[k], t + entryOr0(s.pens, k));
            takeLeast(r.bestAccumulated[k], accumulated[k]);
        }
        takeLeast(r.bestTotal, s.totaltime);
        // A negative sprint time stands for a run without an official time: it is no sprint.
        if (s.sprinttime > 0) takeLeast(r.bestSprint, s.sprinttime);
        takeLeast(r.bestReal, s.realtime);
        if (s.totaltime != 0) r.bestTotalWithPen = std::min(r.bestTotalWithPen, totalWithPenalty(s));
    }
}

void applyReferences(std::span<analyzerdata> runs, const RunReferences& r, std::size_t sectionCount,
                     bool mixedSession) {
    for (auto& run : runs) {
        auto& s = run.sectioninfo;
        const std::size_t n = s.times.size();
        const double* times = s.times.data();
        const double* accumulated = s.accutimes.data();
        double* per = s.pertimes.data();
        double* perWithPen = s.pertimesandpen.data();
        double* perAccumulated = s.peraccutimes.data();
        for (std::size_t k = 0; k < n; ++k) {
            per[k] = percentBehind(times[k], r.best[k]);
            perWithPen[k] = percentBehind(times[k] + entryOr0(s.pens, k), r.bestWithPen[k]);
            perAccumulated[k] = percentBehind(accumulated[k], r.bestAccumulated[k]);
        }
        // A run that no longer has its first sections timed loses its total percentage too.
        s.totalpertime = firstSectionsTimed(s, sectionCount) ? percentBehind(s.totaltime, r.bestTotal)
                                                             : totalReferenceSentinel;
        if (!mixedSession) {
            s.sprintpertime = percentBehind(s.sprinttime, r.bestSprint);
            s.realpertime = percentBehind(s.realtime, r.bestReal);
        }
        s.totalpertimeandpen = percentBehind(totalWithPenalty(s), r.bestTotalWithPen);
    }
}

void computeDerivedFields(std::vector<analyzerdata>& runs, std::size_t sectionCount, bool mixedSession) {
    // Two passes over the list (it may hold thousands of runs): the first computes each run's
    // accumulated times and takes every reference, the second every percentage.
    RunReferences references;
    accumulateRuns(runs, references);
    applyReferences(runs, references, sectionCount, mixedSession);
    // The micro splits.
    if (!mixedSession) computeMicroSplits(runs);
}

}  // namespace gt
