/*
 * Computes race records from season and race numbers alone, so the content is the same on every
 * machine, and keeps them on disk between runs. ensureTree has to run before treeBytes, because
 * fs::file_size throws for a missing file. files only spells out the paths and never looks at the
 * disk; ensureTree spells them a second time, so a change of folder or file name has to be made in
 * both.
 */
#pragma once
// The performance analysis's benchmark races: 300 race files over 10 seasons, 40 runs each with
// penalties, upstreams and time losses, written once into a folder of their own (kept between
// runs). "Star Athlete" rows 6 races a season: 60 races over the 10 seasons.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "formats/analysis/analysis.h"

namespace gt::bench {

namespace fs = std::filesystem;

inline constexpr int seasons = 10, racesPerSeason = 30, runsPerRace = 40;
// Names the marker file that ensureTree looks for. A tree already on disk is kept as long as this
// name matches, so a change to raceFile reaches existing folders only when the name changes too.
inline constexpr const char* stamp = ".generated-v2";

inline fs::path root() {
    const char* env = std::getenv("GT_BENCH_PERFORMANCE_TREE");
    return env ? fs::path(env) : fs::temp_directory_path() / "gt_bench_performance_tree";
}

inline std::vector<fs::path> files() {
    std::vector<fs::path> out;
    for (int s = 0; s < seasons; ++s)
        for (int r = 0; r < racesPerSeason; ++r)
            out.push_back(root() / std::to_string(2016 + s) / ("race " + std::to_string(r) + ".gkx"));
    return out;
}

inline gt::splittakerdata031 raceFile(int season, int race) {
    gt::splittakerdata031 f{};
    f.crossracedata = gt::emptyCrossdata030();
    // Seconds since the start of 2001, with years of 365.25 days, one race a week and half a day
    // on top. Season 0, race 1 gives 473364000 + 604800 + 43200 = 474012000.
    f.info.date = (2016 + season - 2001) * 365.25 * 86400 + race * 86400 * 7 + 43200;
    f.info.place = "Venue " + std::to_string(race % 12);
    f.info.session = "Race";
    f.info.event = "Event " + std::to_string(race);
    f.info.gates = 22;
    f.info.upGates = {4, 9, 14, 19, 21};
    f.info.totalsplits = 6;
    f.info.splitTitles = {"S - 4", "4 - 8", "8 - 12", "12 - 16", "16 - 20", "20 - F"};
    f.info.resultsofinterest = {92.5, 94.0, 0, 0};
    for (int a = 0; a < runsPerRace; ++a) {
        gt::athletedata031 run{};
        // Run 0 is the star in races 0, 5, 10, 15, 20 and 25. The other names never repeat within
        // a race: 7 and 90 share no factor and there are fewer than 90 runs.
        run.names = {a == 0 && race % 5 == 0 ? std::string("Star Athlete")
                                             : "Athlete " + std::to_string((a * 7 + race) % 90)};
        run.phase = a < 20 ? "H1" : a < 30 ? "SF" : "FL";
        run.cat = a % 2 ? "MK1" : "WC1";
        run.pos = a % 30 + 1;
        auto& s = run.sectioninfo;
        // Six times are filled, matching totalsplits; for run 0 they add up to the 93.6 of
        // totaltime.
        s.times = {15.1 + a * 0.01, 16.2, 15.7, 14.9, 16.4, 15.3, 0, 0, 0, 0};
        s.pens.assign(22, 0);
        s.pens[static_cast<std::size_t>(a % 22)] = 2;
        for (int k = 0; k < 10; ++k) {
            gt::pendata030 p{};
            // Two penalties a run, their details spread over every code.
            for (const int v : {a + race + season + k, a + 2 * race + k + 1}) {
                // The break skips both values, so p stays empty except in sections a % 6 and (a +
                // 3) % 6: run 7 fills sections 1 and 4. Empty entries are pushed too, which keeps
                // one entry per section.
                if (k != a % 6 && k != (a + 3) % 6) break;
                p.gate.push_back(v % 22 + 1);
                p.gatekind.push_back(1 + v % 2);
                p.penkind.push_back(v % 5 == 0 ? 2 : 1);
                p.polekind.push_back(v % 3);
                p.penway.push_back(1 + v % 4);
                p.moment.push_back(v % 4);
                p.direction.push_back(v % 5);
                p.style.push_back(v % 6);
                p.eye.push_back(0);
            }
            s.pendetails.push_back(p);
        }
        s.realtime = 93.5 + a * 0.1;
        s.realpen = 2;
        s.totaltime = 93.6;
        s.xTime = 94.0;
        s.comments.assign(11, "");
        s.teamradio.resize(10);
        s.cmtimes.assign(10, {gt::CMTime::zero(), gt::CMTime::zero()});
        for (int u = 0; u < 5; ++u) run.upstreams.push_back({});
        for (auto& u : run.upstreams) {
            u.direction = (a + race) % 3;
            u.style = (a + race) % 6;
            u.time = 4.5 + 0.01 * a;
            u.timeEntrace = 2.0 + 0.01 * a;
            u.timeExit = 2.5;
        }
        for (int t = 0; t < 4; ++t) {
            gt::timeloss031 loss{};
            loss.versus = "Athlete 1";
            loss.gateCombination = (a + t) % 3;
            // The range of the detail depends on the combination: 0 to 3 for combination 0, 0 or 1
            // for combination 1, and 0 for combination 2. Run 1 with t = 3 gets combination 1 and
            // detail 1.
            loss.gateDetails = loss.gateCombination == 0 ? t % 4 : loss.gateCombination == 1 ? t % 2 : 0;
            loss.timelossper = 1.5 + t;
            run.timeslosses.push_back(loss);
        }
        run.athletesscore = run.coachsscore = -1;
        f.athletes.push_back(std::move(run));
    }
    return f;
}

inline void ensureTree() {
    if (fs::exists(root() / stamp)) return;
    // Without the stamp the whole folder is deleted, so the environment variable must name a
    // folder that holds nothing else.
    fs::remove_all(root());
    for (int s = 0; s < seasons; ++s) {
        fs::create_directories(root() / std::to_string(2016 + s));
        for (int r = 0; r < racesPerSeason; ++r)
            std::ofstream(root() / std::to_string(2016 + s) / ("race " + std::to_string(r) + ".gkx"),
                          std::ios::binary)
                << *gt::encodeDocument(raceFile(s, r));
    }
    // Written last: a run broken off earlier leaves no stamp, and the next call starts afresh.
    std::ofstream(root() / stamp) << "complete\n";
}

inline std::uintmax_t treeBytes() {
    std::uintmax_t total = 0;
    for (const auto& f : files()) total += fs::file_size(f);
    return total;
}

}  // namespace gt::bench
