#pragma once
// Analysis files whose counts no writer writes: each is refused at decode time with the path of
// the member, so every reader and screen that takes the count is tested with the same files.
#include <functional>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "records/coding/coding.h"

namespace gt::test {

struct HostileCount {
    std::string label;
    std::function<void(splittakerdata031&)> spoil;
    std::string member;  // the path the refusal names
};

inline const std::vector<HostileCount>& hostileCounts() {
    static const std::vector<HostileCount> cases{
        {"sections 300000000", [](splittakerdata031& f) { f.info.totalsplits = 300000000; },
         "info.totalsplits"},
        {"sections -1", [](splittakerdata031& f) { f.info.totalsplits = -1; }, "info.totalsplits"},
        {"sections 11", [](splittakerdata031& f) { f.info.totalsplits = 11; }, "info.totalsplits"},
        {"gates 2000000000", [](splittakerdata031& f) { f.info.gates = 2000000000; }, "info.gates"},
        {"gates -1", [](splittakerdata031& f) { f.info.gates = -1; }, "info.gates"},
        {"run's section count negative",
         [](splittakerdata031& f) { f.athletes.at(1).sectioninfo.splitnum = -4; },
         "athletes[1].sectioninfo.splitnum"},
    };
    return cases;
}

// A race of two runs over three sections that every reader takes, spoilt by `c`.
inline std::string hostileCountFile(const HostileCount& c) {
    splittakerdata031 f{};
    f.info.session = "Race";
    f.info.event = "Cup";
    f.info.category = "K1M";
    f.info.gates = 20;
    f.info.totalsplits = 3;
    f.info.splitTitles.assign(10, "S");
    for (const char* name : {"Ana", "Bea"}) {
        athletedata031 a{};
        a.names = {name};
        a.phase = "H1";
        a.sectioninfo.times = {10, 11, 12};
        a.sectioninfo.pens = {0, 2, 0};
        a.sectioninfo.splitnum = 3;
        f.athletes.push_back(a);
    }
    if (c.spoil) c.spoil(f);
    return *encodeDocument(f);
}

}  // namespace gt::test
