/*
 * Builds split-session records in memory and moves them to and from disk. Marks from tagMark and
 * penalties from details go into run, the runs go into session, and writeSession encodes the
 * result and hands back its path for use in the next call. readSession reverses that last step.
 * The functions share no state, and most header values are fixed, so a test varies only the place,
 * session kind, event and runs.
 */
#pragma once
// Small analysis files for the export and training-analysis tests, written as the split taker
// writes them (the current layout).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "support/temp_dir.h"

namespace gt::test {

// The cast drops the fraction: at scale 600, 1.5 s gives 900 ticks, while 0.001 s gives 0.6 and so
// becomes 0.
inline CMTime seconds(double s, std::int32_t scale = 600) {
    return CMTime{static_cast<std::int64_t>(s * scale), scale, CMTime::Valid, 0};
}

inline customData020 tagMark(std::vector<std::string> tags, double from, double to,
                             std::int64_t videoInt = 0) {
    return customData020{
        videoInt, std::move(tags), {seconds(from), seconds(to)}, "", -1, {CMTime::zero(), CMTime::zero()}};
}

// Eight parallel lists (no eye) for one section; each touch or fifty is
// {gate, gatekind, penkind, polekind, penway, moment, direction, style}.
inline pendata030 details(const std::vector<std::array<std::int64_t, 8>>& penalties) {
    pendata030 d{};
    for (const auto& p : penalties) {
        d.gate.push_back(p[0]);
        d.gatekind.push_back(p[1]);
        d.penkind.push_back(p[2]);
        d.polekind.push_back(p[3]);
        d.penway.push_back(p[4]);
        d.moment.push_back(p[5]);
        d.direction.push_back(p[6]);
        d.style.push_back(p[7]);
        // One 0 per penalty keeps eye as long as the other lists, so an index means the same
        // penalty in each.
        d.eye.push_back(0);
    }
    return d;
}

inline athletedata031 run(std::string name, std::vector<std::string> videos = {},
                          std::vector<customData020> tags = {}, std::vector<pendata030> pens = {}) {
    athletedata031 a{};
    // An empty name leaves names with no entry at all, rather than with one blank entry.
    if (!name.empty()) a.names = {std::move(name)};
    a.hand = "R";
    a.phase = "1";
    a.cat = "run cat";
    a.videoname = std::move(videos);
    a.customData = std::move(tags);
    a.sectioninfo.pendetails = std::move(pens);
    a.athletesscore = -1;
    a.coachsscore = -1;
    return a;
}

inline splittakerdata031 session(std::string place, std::string sessionKind, std::string event,
                                 std::vector<athletedata031> runs) {
    splittakerdata031 s{};
    s.info.date = 700000000;
    s.info.place = std::move(place);
    s.info.title = "Title";
    s.info.session = std::move(sessionKind);
    s.info.event = std::move(event);
    s.info.techniquetype = "Slalom";
    s.info.category = "K1W";
    s.info.gates = 18;
    s.info.watertype = "WW";
    s.info.resultsofinterest = {0, 0, 0, 0};
    s.info.lastSavedDate = 700000001;
    s.athletes = std::move(runs);
    s.crossracedata = emptyCrossdata030();
    return s;
}

inline std::filesystem::path writeSession(const std::filesystem::path& file, const splittakerdata031& s) {
    writeFile(file, *encodeDocument(s));
    return file;
}

// Expects a file that decodes as splittakerdata031, such as one from writeSession.
inline splittakerdata031 readSession(const std::filesystem::path& file) {
    return *decodeDocument<splittakerdata031>(readFile(file));
}

}  // namespace gt::test
