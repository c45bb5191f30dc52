#pragma once
// One of the small session files the mixed-build benchmarks read: ten runs of ten timed sections,
// a race for odd numbers and a training otherwise, the times varied by the file's number.
#include <string>
#include <utility>

#include "records/analysis/splittakerdata031.h"

namespace gt::bench {

inline splittakerdata031 mixedSessionFile(int file) {
    splittakerdata031 a{};
    a.info.session = file % 2 ? "Race" : "Training";
    a.info.event = "World Cup";
    a.info.totalsplits = 10;
    for (int r = 0; r < 10; ++r) {
        athletedata031 run{};
        run.names = {"Athlete " + std::to_string(r)};
        run.phase = "H1";
        run.pos = r + 1;
        run.videoname = {"run" + std::to_string(r) + ".mov"};
        for (int s = 0; s < 10; ++s) {
            run.sectioninfo.times.push_back(9.5 + 0.1 * ((r * 7 + s * 3 + file) % 11));
            run.sectioninfo.pens.push_back((r + s) % 5 == 0 ? 2 : 0);
            run.sectioninfo.comments.push_back("");
        }
        for (double t : run.sectioninfo.times) run.sectioninfo.totaltime += t;
        a.athletes.push_back(std::move(run));
    }
    return a;
}

}  // namespace gt::bench
