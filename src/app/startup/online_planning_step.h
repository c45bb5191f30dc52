#pragma once
// The start-up's online planning step, which the planning registers with its screens: the
// program's start-up knows only what the step hands back, never the planning server.
#include <QString>
#include <functional>
#include <optional>

#include "records/planning/planning_records.h"

namespace gt {

class AppState;

struct OnlinePlanningOutcome {
    std::optional<planningdatac_v6> planning;  // the new curPlanning; none: leave it as it is
    std::optional<int> permission;
    std::optional<double> savedDate;
    // The group planning's modification time on the server when it was read (seconds since
    // 1970), for the online save's check of uploads made since.
    std::optional<qint64> planningModified;
    // Why the group's planning on the server was not used, in the coach's words; empty when it
    // was, or when there was nothing to load.
    QString refusal;
};

// What the coach reads when the load was refused: "The group's planning on the server could not
// be used: <why>; you are working on the planning on this computer."
QString onlinePlanningNotUsedText(const QString& refusal);

// The load itself, run once on a worker thread with the planning in use; `groupFileRead` runs
// once the group file has read (the launcher then shows "Importing online planning file(s)...").
using OnlinePlanningWork = std::function<OnlinePlanningOutcome(const planningdatac_v6& current,
                                                               const std::function<void()>& groupFileRead)>;
// Gathers the load on the main thread; an empty work when there is nothing to load.
using OnlinePlanningStep = std::function<OnlinePlanningWork(AppState&)>;

void registerOnlinePlanningStep(OnlinePlanningStep step);
// Empty until the planning registered its step.
const OnlinePlanningStep& registeredOnlinePlanningStep();

}  // namespace gt
