#pragma once
// The planning group's files as the planning server holds them, read from the fetched bytes:
// the group file "<group>.planinfo" and the group's planning "<group>.planning" (whole, or one
// athlete or season of it while the online save checks a spliced file).
#include <cstdint>
#include <string_view>

#include "core/atomic_file.h"

#include "core/expected.h"
#include "records/coding/coding.h"
#include "records/planning/planning_group.h"
#include "records/planning/planning_old_layouts.h"
#include "records/planning/planning_records.h"

namespace gt {

// A group file lists the members, a few hundred bytes each: thousands of members are a megabyte.
inline constexpr FileKind planningGroupFileKind{"planning group", std::uint64_t{16} << 20};

Expected<planninginfo_v1, DecodeError> readPlanningGroupFile(std::string_view bytes);
// The current layout.
Expected<planningdatac_v6, DecodeError> readGroupPlanning(std::string_view bytes);
// The version-5 layout, which older versions wrote to the server.
Expected<planningdatac_v5, DecodeError> readGroupPlanningV5(std::string_view bytes);
Expected<athletesplanning_v6, DecodeError> readGroupPlanningAthlete(std::string_view bytes);
Expected<yearsplannings_v6, DecodeError> readGroupPlanningSeason(std::string_view bytes);
// The same verdicts as the three readers above, without making the records.
Expected<void, DecodeError> checkGroupPlanning(std::string_view bytes);
Expected<void, DecodeError> checkGroupPlanningAthlete(std::string_view bytes);
Expected<void, DecodeError> checkGroupPlanningSeason(std::string_view bytes);

}  // namespace gt
