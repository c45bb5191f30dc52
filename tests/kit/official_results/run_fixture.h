#pragma once
// Runs of a session as the split taker stores them, for the matching tests.
#include <string>

#include "records/analysis/athletedata031.h"
#include "records/analysis/derived_values.h"

namespace gt::test {

inline athletedata031 storedRun(const std::string& name, const std::string& phase = "H1") {
    athletedata031 run{};
    if (!name.empty()) run.names = {name};
    run.phase = phase;
    run.sectioninfo = emptySectiondata030(7);
    return run;
}

}  // namespace gt::test
