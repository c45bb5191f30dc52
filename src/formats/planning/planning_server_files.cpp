/*
 * Ties each kind of fetched planning document to the record type it must decode as, working on
 * bytes in memory only. The read functions return the record, the check functions just success or
 * the decoding error.
 */
#include "formats/planning/planning_server_files.h"

#include "records/coding/check.h"

namespace gt {

Expected<planninginfo_v1, DecodeError> readPlanningGroupFile(std::string_view bytes) {
    return decodeDocument<planninginfo_v1>(bytes);
}

Expected<planningdatac_v6, DecodeError> readGroupPlanning(std::string_view bytes) {
    return decodeDocument<planningdatac_v6>(bytes);
}

// The record stays in layout 5; toCurrentPlanning brings it to the current one.
Expected<planningdatac_v5, DecodeError> readGroupPlanningV5(std::string_view bytes) {
    return decodeDocument<planningdatac_v5>(bytes);
}

Expected<athletesplanning_v6, DecodeError> readGroupPlanningAthlete(std::string_view bytes) {
    return decodeDocument<athletesplanning_v6>(bytes);
}

Expected<yearsplannings_v6, DecodeError> readGroupPlanningSeason(std::string_view bytes) {
    return decodeDocument<yearsplannings_v6>(bytes);
}

// Must name the same record type as readGroupPlanning, or the two could disagree about a file.
Expected<void, DecodeError> checkGroupPlanning(std::string_view bytes) {
    return checkDocument<planningdatac_v6>(bytes);
}

Expected<void, DecodeError> checkGroupPlanningAthlete(std::string_view bytes) {
    return checkDocument<athletesplanning_v6>(bytes);
}

Expected<void, DecodeError> checkGroupPlanningSeason(std::string_view bytes) {
    return checkDocument<yearsplannings_v6>(bytes);
}

}  // namespace gt
