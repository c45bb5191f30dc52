#pragma once
// The online save's server (planning::OnlineSaveServer) over the planning server's gateway.
#include <functional>
#include <memory>

#include "planning/online_save.h"

namespace gt {
class PlanningServer;
}

namespace gt::planning {

// The calls may come from several threads at once; `askOverwrite` is the "Careful!" question.
OnlineSaveServer ftpOnlineSaveServer(std::shared_ptr<PlanningServer> planningServer,
                                     std::function<bool()> askOverwrite);

}  // namespace gt::planning
