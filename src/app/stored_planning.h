#pragma once
// The planning as its file or the online group last held it: read at start-up or on opening,
// or written by a save. The season planning's "Saved" compares the planning in use with it, and
// the planning outlives the screen, so it is kept with the program-wide state it belongs to.
#include <memory>

#include "records/planning/planning_records.h"

namespace gt {

class AppState;

// None while nothing was read or written for this state.
std::shared_ptr<const planningdatac_v6> storedPlanning(const AppState& state);
void setStoredPlanning(AppState& state, std::shared_ptr<const planningdatac_v6> planning);
// Called when the state goes away.
void forgetStoredPlanning(const AppState* state);

}  // namespace gt
