#pragma once
// The planning of the online planning group, loaded at start-up: the group file
// "plannings/<group>.planinfo" and the planning "plannings/<group>.planning" are fetched with the
// planning server's account; the group file's first entry of the user, when its password entry
// admits the user's password (a salted hash, or a secret as written in older files), loads the
// whole planning (permission -1) or the athlete at its permission's index
// (planning::admitMember), as for the online save.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "app/startup/online_planning_step.h"
#include "core/expected.h"
#include "records/planning/planning_records.h"

namespace gt {

using PlanningFetch = std::function<Expected<QByteArray, QString>(const QString& remotePath)>;
using PlanningDecoder = std::function<Expected<planningdatac_v6, QString>(const QByteArray& bytes)>;
// Seconds since 1970 of a server file's last change; none when the server does not tell.
using PlanningModificationTime =
    std::function<Expected<std::optional<qint64>, QString>(const QString& remotePath)>;

// The planning layout of the files in the group folder, today planningdatac_v6.
Expected<planningdatac_v6, QString> decodeCurrentPlanning(const QByteArray& bytes);

// `groupFileRead` runs once the group file has decoded (the launcher shows "Importing online
// planning file(s)..." then). Prints "JSONDecoder YES" or "JSONDecoder NO" (after the error) as the product
// does; never a password. `current` is the planning in use, which a per-athlete load adds to.
OnlinePlanningOutcome loadOnlinePlanningGroup(const PlanningFetch& fetch, const QString& group,
                                              const QString& user, const QString& password,
                                              const planningdatac_v6& current,
                                              const std::function<void()>& groupFileRead = {},
                                              const PlanningDecoder& decode = decodeCurrentPlanning,
                                              const PlanningModificationTime& modificationTime = {});

// Everything the start-up needs for the online load, gathered on the main thread.
struct OnlinePlanningSetup {
    PlanningFetch fetch;  // runs on a worker thread
    QString group;
    QString user;
    // Read on the worker thread (the secure store may block).
    std::function<QString()> password;
    // The modification time (seconds since 1970) of a file on the server; runs on a worker.
    PlanningModificationTime modificationTime;
};

}  // namespace gt
