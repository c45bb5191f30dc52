#pragma once
// The coach's team roster and the athletes of interest, both kept as compact JSON data in the
// preferences ("mt" and "mtPoI"). The preferences call the functions below for the start-up
// defaults and for the stored form.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

// Averages of one phase ("H1", "H2", "SF" or "FL").
struct mtAverageDataStruct {
    std::string phase;
    std::vector<double> per;      // averaged percentages
    std::vector<double> peraccu;  // averaged accumulated percentages
    std::vector<double> pendis;   // penalty distribution
};
GT_RECORD(mtAverageDataStruct, phase, per, peraccu, pendis)

struct mtPhaseStruct {
    std::string phase;  // "H1", "H2", "SF" or "FL"
    std::int64_t pos;
    double time;
    std::int64_t pen;
    std::vector<double> splits;
    std::vector<double> pers;
    double date;
};
GT_RECORD(mtPhaseStruct, phase, pos, time, pen, splits, pers, date)

struct mtRaceStruct {
    std::string location;
    std::string event;  // one of teamRaceEvents
    std::int64_t finalPos;
    std::vector<mtPhaseStruct> phases;
};
GT_RECORD(mtRaceStruct, location, event, finalPos, phases)

struct mtSeasonStruct {
    std::int64_t year;
    std::int64_t icfrankingpos;
    double icfrankingpoints;
    std::vector<mtRaceStruct> races;
    std::vector<mtAverageDataStruct> aves;
};
GT_RECORD(mtSeasonStruct, year, icfrankingpos, icfrankingpoints, races, aves)

struct mtCatsStruct {
    std::string cat;  // "MK1", "WK1", "MC1", "WC1", "MX1" or "WX1"
    std::vector<mtSeasonStruct> seasons;
    std::vector<mtAverageDataStruct> aves;
};
GT_RECORD(mtCatsStruct, cat, seasons, aves)

struct myTeamStruct {
    std::string name;
    std::int64_t birthYear;
    std::vector<mtCatsStruct> cats;  // each category at most once
    bool isretired;
};
GT_RECORD(myTeamStruct, name, birthYear, cats, isretired)

// The roster as stored.
struct myTeamToSaveStruct {
    std::vector<myTeamStruct> realMyTeam;
};
GT_RECORD(myTeamToSaveStruct, realMyTeam)

struct poiAthStruct {
    std::string name;
    std::int64_t rankICF;
    friend bool operator==(const poiAthStruct&, const poiAthStruct&) = default;  // name exact, rank equal
};
GT_RECORD(poiAthStruct, name, rankICF)

struct poiCatsStruct {
    std::string cat;
    std::vector<poiAthStruct> athletes;
};
GT_RECORD(poiCatsStruct, cat, athletes)

// The athletes of interest as stored.
struct poiStruct {
    std::vector<poiCatsStruct> cats;
};
GT_RECORD(poiStruct, cats)

inline constexpr std::string_view teamRosterKey = "mt";
inline constexpr std::string_view athletesOfInterestKey = "mtPoI";

inline constexpr std::array<std::string_view, 6> teamCategories = {"MK1", "WK1", "MC1", "WC1", "MX1", "WX1"};
inline constexpr std::array<std::string_view, 4> teamPhases = {"H1", "H2", "SF", "FL"};
inline constexpr std::array<std::string_view, 11> teamRaceEvents = {
    "WCH", "WC1", "WC2", "WC3", "WC4", "WC5", "ICF", "EUROS", "ECACup", "Selection Race", "National Cup"};

// The roster written when "mt" is missing: no athletes.
std::vector<myTeamStruct> defaultTeamRoster();
// The athletes of interest written when "mtPoI" is missing: "MK1", "WK1", "MC1", "WC1" in this
// order, each with no athletes.
poiStruct defaultAthletesOfInterest();
// The averages list of a new category or season: "H1", "H2", "SF", "FL", each with ten zeros
// in per, peraccu and pendis.
std::vector<mtAverageDataStruct> newPhaseAverages();

// Stored form of the roster: the whole list wrapped in a myTeamToSaveStruct.
Expected<std::string, EncodeError> encodeTeamRoster(const std::vector<myTeamStruct>& roster);
Expected<std::vector<myTeamStruct>, DecodeError> decodeTeamRoster(std::string_view stored);

// Stored form of the athletes of interest. Absent athletes of interest (the stored value did not
// decode at start-up) are saved as the default list rather than as JSON null, which the reader
// would refuse for ever after.
Expected<std::string, EncodeError> encodeAthletesOfInterest(const std::optional<poiStruct>& list);
Expected<poiStruct, DecodeError> decodeAthletesOfInterest(std::string_view stored);

}  // namespace gt
