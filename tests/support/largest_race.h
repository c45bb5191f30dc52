#pragma once
// The largest data a race has, for the report pages: ten runs of a seven-split course under the
// longest accented names of the start lists, every phase name a file holds, penalties and a 50.
#include <string>
#include <vector>

#include "reports/analysis_fixture.h"

namespace gt::test {

// Thirty characters each, family names of two and three words: they wrap on two lines in a
// narrow cell.
inline const std::vector<std::string>& longestStartListNames() {
    static const std::vector<std::string> names = {
        "Jiří Prskavec-Hořejšová Kühnle", "Maialen Chourraut Yurramendiño", "Benjamin Savšek-Zupančič Oblak",
        "Ricarda Funk-Bärtschi Lindgren", "Mallory Franklin-Ó Súilleabhán", "Luka Božič-Kauzer Štefančičová",
        "Ève Chloé Pérez-Lefèvre Dubois", "Ondřej Tunka-Přibyl Vávrovský",  "Łukasz Połaczyk-Grzegorczykowa",
        "Núria Vilarrubla-Gómez Ibáñez",
    };
    return names;
}

// The clubs of the start lists, as long as they come.
inline const std::vector<std::string>& longestClubs() {
    static const std::vector<std::string> clubs = {"Kajak Kanu Klub Tacen Ljubljana",
                                                   "KK Soške Elektrarne Nova Gorica",
                                                   "Kanu Schwaben Augsburg Eiskanal"};
    return clubs;
}

// Every phase a run can carry: the codes of a race file and the names the coach types.
inline const std::vector<std::string>& everyPhaseName() {
    static const std::vector<std::string> phases = {"Semifinal", "Heats 2", "Final", "Heats", "Medal",
                                                    "H1",        "H2",      "SF",    "FL",    "10"};
    return phases;
}

// Ten runs of seven sections, a phase of everyPhaseName() each, named as the start lists name.
inline std::vector<athletedata031> largestRaceRuns() {
    std::vector<athletedata031> runs;
    for (std::size_t r = 0; r < 10; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + double(r) * 0.43 + (s * r % 5) * 0.17);
        runs.push_back(makeRun(longestStartListNames()[r], everyPhaseName()[r], "WK1", tenSlots(times),
                               r % 3 == 0 ? 52 : std::int64_t(r % 2 * 2)));
        runs.back().pos = std::int64_t(r + 1);
    }
    return runs;
}

inline splittakerdata031 largestRace(const std::string& session = "Race") {
    auto race = makeAnalysis(session, 7, largestRaceRuns());
    race.info.title = "ICF Canoe Slalom World Cup 3 Pau";
    race.info.place = "Pau Pyrénées Stade d'Eaux Vives";
    for (int s = 1; s <= 7; ++s) race.info.splitTitles.push_back("Split " + std::to_string(s));
    return race;
}

}  // namespace gt::test
