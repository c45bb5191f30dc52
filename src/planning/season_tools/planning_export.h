#pragma once
// The planning handed to a colleague: the planning's own coach, every athlete of the chosen
// name in planning order with the seasons ticked for it, and every favourite session.
#include <filesystem>
#include <string>
#include <vector>

#include "core/expected.h"
#include "planning/planning_files.h"
#include "records/planning/planning_records.h"

namespace gt::planning {

// `ticked[a][s]`: whether season s of athlete a (planning order) goes into the file. A season
// without an entry counts as ticked, so untouched boxes export every season.
using SeasonTicks = std::vector<std::vector<bool>>;

planningdatac_v6 exportedPlanning(const planningdatac_v6& planning, int chosenAthlete,
                                  const SeasonTicks& ticked = {});

// The file name the save panel proposes: the athlete's name, sanitised ("planning" when the
// athlete has none).
std::string exportFileStem(const planningdatac_v6& planning, int chosenAthlete);

// Builds the export and writes it as the chosen file in one atomic write (writePlanningFile); the
// reason of a failure comes back.
Expected<void, PlanningFileError> writeExportedPlanning(const ChosenFile& file,
                                                        const planningdatac_v6& planning, int chosenAthlete,
                                                        const SeasonTicks& ticked = {});

}  // namespace gt::planning
