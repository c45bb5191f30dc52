/*
 * Builds one large analysis record and hands out its encoded text as a shared string.
 * analysisDocument fills in the file's settings, adds twenty runs from makeRun, then derives the
 * expected times and encodes the whole. makeRun enters splits, penalties and marks through the
 * library's own functions and appends the sensor samples directly. Its varying numbers are
 * computed from the run and sample index, with no random source.
 */
#pragma once
// A realistic analysis file for the benchmarks: 20 runs of 100 s, each with boat motion at
// 100 Hz, watch motion at 50 Hz, heart rate and GPS at 1 Hz, full sections, penalties,
// upstreams, micro-splits, tags and time losses (about 94 MB of JSON).
#include <cmath>
#include <string>

#include "records/analysis/analysis.h"

namespace gt::bench {

// Rounds to the nearest of 600 ticks a second: at(30.5) is 18300/600.
inline gt::CMTime at(double seconds) {
    return {static_cast<std::int64_t>(std::llround(seconds * 600)), 600, 1, 0};
}

inline gt::athletedata031 makeRun(int r) {
    gt::athletedata031 run{};
    run.names = {"Athlete " + std::to_string(r)};
    run.hand = r % 2 ? "L" : "R";
    run.phase = "H1";
    run.cat = "MK1";
    run.pos = r + 1;
    run.videoname = {"run" + std::to_string(r) + ".mov"};
    run.athletesscore = run.coachsscore = -1;
    // s refers to the run's own section record, so what the calls below change through s is what
    // updatePenaltyCounts(run) sees.
    auto& s = run.sectioninfo = gt::emptySectiondata030(7);
    gt::startRun(s, at(1.0));
    double t = 1.0;
    // t is a running clock, so each press is later than the last. Run 0 adds 12.87 s, then 13.24
    // s, pressing at 13.87 and 27.11; its seventh press falls at 93.31.
    for (int n = 1; n <= 7; ++n) gt::pressSplit(s, n, at(t += 12.5 + 0.37 * ((r * 7 + n) % 5)));
    gt::setGatePenalty(s, 2, 9, gt::downstreamGate, gt::touchPenalty);
    if (r % 4 == 0) gt::setGatePenalty(s, 4, 15, gt::upstreamGate, gt::fiftyPenalty);
    gt::updatePenaltyCounts(run);
    s.realtime = s.totaltime + 4.21;
    s.realpen = s.totalpen;
    s.sprinttime = gt::sprinttimeOnSave(s.realtime, s.totaltime);
    run.customData = {gt::newTagMark("entry 5")};
    run.upstreams = gt::newUpstreams({5, 8, 12, 15, 19, 22});
    for (auto& u : run.upstreams) {
        // Gate 5 gets its marks at 20.0, 21.3 and 22.9 s.
        const double entry = 4.0 * static_cast<double>(u.num);
        gt::markUpstream(u, gt::UpstreamMark::entry, at(entry));
        gt::markUpstream(u, gt::UpstreamMark::middle, at(entry + 1.3));
        gt::markUpstream(u, gt::UpstreamMark::exit, at(entry + 2.9));
    }
    // 25 marks, numbered 0 to 24 like the range the definedsections cover; the times stay 0 until
    // the whole list is derived.
    for (int b = 0; b <= 24; ++b) run.microsplits.push_back({at(1.0 + b * 3.9 + 0.01 * r), 0});
    gt::deriveMicrosplitTimes(run.microsplits);
    run.timeslosses = {gt::newTimeLoss("self", {run.videoname[0]}, at(30.5))};

    const double start = 1714557600.0 + r * 300.0;
    for (int i = 0; i < 10000; ++i) {
        const double x = i * 0.01;
        run.bm.push_back({start + x,
                          {std::sin(x) * 0.8, std::cos(x * 0.7) * 0.3, -1.0 + 0.01 * std::sin(i)},
                          {0.02 * std::sin(x * 3), -0.5 + 0.001 * (i % 1000), 0.25},
                          {0.01 * std::sin(x), 0.2 * std::cos(x * 3), 1.5 + 0.0001 * i},
                          {0.001 * (i % 7), -0.002 * (i % 11), -0.99}});
        if (i % 2 == 0) {
            const auto& b = run.bm.back();
            run.watchmotion.push_back({b.timestamp, b.acceleration, b.rotationRate, b.attitude, b.gravity});
        }
        if (i % 100 == 0) {
            // Motion timestamps count seconds from 1970, heart rate and GPS from 2001, hence the
            // shift.
            const double date = start - gt::secondsFrom1970To2001 + x;
            run.hr.push_back({date, 150.0 + (i / 100) % 30});
            run.gps.push_back({date, 3.2 + 0.01 * (i % 50), 50.1166 + 1e-6 * i, 14.4123 + 2e-6 * i});
        }
    }
    return run;
}

inline const std::string& analysisDocument() {
    // A static local is initialised once, even with several threads calling, so later calls cost
    // only the return of a reference.
    static const std::string doc = [] {
        gt::splittakerdata031 file{};
        file.info.date = 736214400;
        file.info.place = "Praha Troja";
        file.info.title = file.info.session = "Race";
        file.info.event = "WC1";
        file.info.category = "MK1";
        file.info.gates = 23;
        file.info.upGates = {5, 8, 12, 15, 19, 22};
        file.info.definedsections = {{0, 4}, {4, 7}, {7, 10}, {10, 14}, {14, 17}, {17, 20}, {20, 24}};
        file.info.splitTitles = {"S - 4",   "4 - 7",  "7 - 10", "10 - 14", "14 - 17",
                                 "17 - 20", "20 - F", "8 - 9",  "9 - 10",  "10 - 11"};
        file.info.totalsplits = 7;
        file.info.watertype = "WW";
        file.info.resultsofinterest = {92.5, 95.25, 0, 0};
        for (int r = 0; r < 20; ++r) file.athletes.push_back(makeRun(r));
        // Needs the full list of runs, so it follows the loop.
        file.info.perfectRun = gt::computeExpectedTimes(file.athletes);
        file.crossracedata = gt::emptyCrossdata030();
        return *gt::encodeDocument(file);
    }();
    return doc;
}

}  // namespace gt::bench
