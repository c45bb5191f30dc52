#include "app/startup/online_planning_step.h"

namespace gt {
namespace {
OnlinePlanningStep& registeredStep() {
    static OnlinePlanningStep step;
    return step;
}
}  // namespace

void registerOnlinePlanningStep(OnlinePlanningStep step) {
    registeredStep() = std::move(step);
}

const OnlinePlanningStep& registeredOnlinePlanningStep() {
    return registeredStep();
}

}  // namespace gt
