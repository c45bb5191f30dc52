// Placeholder body of an operation whose own file lands later: the online save
// (planningVC_online.cpp). It lands by deleting its body here and this file.

#include "app/app_state.h"
#include "core/log.h"
#include "planning/ui/planningVC.h"

namespace gt {

// ---- Online save ---------------------------------------------------------------------------

void planningVC::saveOnline() {
    // Until the group upload lands, the planning is kept in its local file: nothing is lost.
    log("Online save not available: saving locally");
    writePlanningInBackground(appState().planningFileURL->toLocalFile());
}

}  // namespace gt
