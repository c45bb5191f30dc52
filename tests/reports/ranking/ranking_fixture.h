#pragma once
// Race files for the ranking tests: runs given by name and section times, written as current
// analysis files, as 0.24 files and as files that no layout reads.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../../records/analysis/older_layouts_fixture.h"
#include "records/analysis/splittakerdata031.h"
#include "temp_dir.h"

namespace gt::test {

struct RunSpec {
    std::string name;
    std::vector<double> times;
};

inline splittakerdata031 rankingRace(const std::string& event, const std::string& category,
                                     const std::vector<RunSpec>& runs) {
    splittakerdata031 f{};
    f.crossracedata = emptyCrossdata030();
    f.info.session = "Race";
    f.info.event = event;
    f.info.category = category;
    f.info.totalsplits = 7;
    for (const RunSpec& r : runs) {
        athletedata031 run{};
        if (!r.name.empty()) run.names = {r.name};
        run.phase = "FL";
        run.cat = category;
        run.pos = static_cast<std::int64_t>(f.athletes.size()) + 1;
        run.sectioninfo.times = r.times;
        f.athletes.push_back(std::move(run));
    }
    return f;
}

// The same race as a 0.24 file: the athlete's name in `name`, the category in the info.
inline splittakerdata024 rankingRace024(const std::string& event, const std::string& category,
                                        const std::vector<RunSpec>& runs) {
    splittakerdata024 f = full<splittakerdata024>();
    f.info.event = event;
    f.info.category = category;
    const athletedata024 model = f.athletes.front();
    f.athletes.clear();
    for (const RunSpec& r : runs) {
        athletedata024 run = model;
        run.name = r.name;
        run.sectioninfo.times = r.times;
        f.athletes.push_back(std::move(run));
    }
    return f;
}

template <class Record>
void writeRecord(const std::filesystem::path& path, const Record& record) {
    writeFile(path, encoded(record));
}

}  // namespace gt::test
