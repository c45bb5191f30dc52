/*
 * Builds the start-up values of two preference entries and converts both to and from stored text
 * through the shared document coder, returning failures as error values.
 */
#include "records/lists/team_lists.h"

namespace gt {

std::vector<myTeamStruct> defaultTeamRoster() {
    return {};
}

poiStruct defaultAthletesOfInterest() {
    poiStruct p;
    // teamCategories also holds "MX1" and "WX1"; neither gets an entry here.
    for (std::string_view cat : {"MK1", "WK1", "MC1", "WC1"}) p.cats.push_back({std::string(cat), {}});
    return p;
}

std::vector<mtAverageDataStruct> newPhaseAverages() {
    std::vector<mtAverageDataStruct> aves;
    for (std::string_view phase : teamPhases)
        aves.push_back({std::string(phase), std::vector<double>(10, 0.0), std::vector<double>(10, 0.0),
                        std::vector<double>(10, 0.0)});
    return aves;
}

Expected<std::string, EncodeError> encodeTeamRoster(const std::vector<myTeamStruct>& roster) {
    return encodeDocument(myTeamToSaveStruct{roster});
}

Expected<std::vector<myTeamStruct>, DecodeError> decodeTeamRoster(std::string_view stored) {
    auto r = decodeDocument<myTeamToSaveStruct>(stored);
    if (!r) return Unexpected(std::move(r).error());
    // Moves the list out of the local wrapper, sparing a copy of the whole roster.
    return std::move(r->realMyTeam);
}

Expected<std::string, EncodeError> encodeAthletesOfInterest(const std::optional<poiStruct>& list) {
    // Only nullopt brings in the default; a present list without categories is encoded as it is.
    return encodeDocument(list ? *list : defaultAthletesOfInterest());
}

Expected<poiStruct, DecodeError> decodeAthletesOfInterest(std::string_view stored) {
    return decodeDocument<poiStruct>(stored);
}

}  // namespace gt
