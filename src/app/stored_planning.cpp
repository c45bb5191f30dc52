/*
 * Keeps one planning for each AppState in a map keyed by the state's address. forgetStoredPlanning
 * has to run when a state goes away, or a new state at the same address would find the old
 * planning.
 */
#include "app/stored_planning.h"

#include <map>

namespace gt {
namespace {
// Main thread only, like the state itself.
std::map<const AppState*, std::shared_ptr<const planningdatac_v6>>& stored() {
    static std::map<const AppState*, std::shared_ptr<const planningdatac_v6>> planningOf;
    return planningOf;
}
}  // namespace

std::shared_ptr<const planningdatac_v6> storedPlanning(const AppState& state) {
    // find() instead of operator[], so that asking does not add an empty entry.
    const auto it = stored().find(&state);
    return it == stored().end() ? nullptr : it->second;
}

void setStoredPlanning(AppState& state, std::shared_ptr<const planningdatac_v6> planning) {
    stored()[&state] = std::move(planning);
}

void forgetStoredPlanning(const AppState* state) {
    stored().erase(state);
}

}  // namespace gt
