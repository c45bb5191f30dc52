/*
 * Turns short run descriptions into splittakerdata031 records, so a test states little more than
 * the numbers it cares about. fileOf passes each RunSpec through athleteOf and keeps the order
 * given, which the tests rely on when they address runs by row. Nothing is checked for
 * consistency: totals, penalties and the section count go in as they are passed, even where they
 * disagree with the times.
 */
#pragma once
// Analysis records for the table analyzer's tests, built in memory.
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"

namespace gt::video_tools::test {

struct RunSpec {
    RunSpec(std::string n = "Ann", std::vector<double> t = {}, std::vector<std::int64_t> p = {},
            double total_ = 0, std::int64_t totalpen_ = 0, double sprint_ = 0, double real_ = 0)
        : name(std::move(n)),
          times(std::move(t)),
          pens(std::move(p)),
          total(total_),
          totalpen(totalpen_),
          sprint(sprint_),
          real(real_) {}
    std::string name;
    std::vector<double> times;
    std::vector<std::int64_t> pens;
    double total;
    std::int64_t totalpen;
    double sprint;
    double real;
    std::string phase = "1";
    std::vector<std::string> videos;
};

inline athletedata031 athleteOf(const RunSpec& r) {
    athletedata031 a{};
    // An empty name leaves the list of names empty instead of holding one empty string; this is
    // how a test gets a nameless run.
    if (!r.name.empty()) a.names = {r.name};
    a.hand = "R";
    a.phase = r.phase;
    a.pos = 3;
    a.videoname = r.videos;
    a.sectioninfo.times = r.times;
    // Without penalties one 0 per time is filled in, so {20, 25} gets {0, 0}; a given list is kept
    // whatever its length.
    a.sectioninfo.pens = r.pens.empty() ? std::vector<std::int64_t>(r.times.size(), 0) : r.pens;
    a.sectioninfo.totaltime = r.total;
    a.sectioninfo.totalpen = r.totalpen;
    a.sectioninfo.sprinttime = r.sprint;
    a.sectioninfo.realtime = r.real;
    return a;
}

inline splittakerdata031 fileOf(const std::string& session, int sections, const std::vector<RunSpec>& runs,
                                std::vector<std::string> titles = {}) {
    splittakerdata031 f{};
    f.info.session = session;
    f.info.event = "Cup";
    f.info.place = "Augsburg";
    f.info.date = 700000000;
    f.info.totalsplits = sections;
    f.info.splitTitles = std::move(titles);
    for (const RunSpec& r : runs) f.athletes.push_back(athleteOf(r));
    return f;
}

}  // namespace gt::video_tools::test
