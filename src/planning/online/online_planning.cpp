/*
 * Loads a group's planning for one member, in steps that each end the load on failure: check the
 * name, fetch and decode the group file, admit the member, then fetch and decode the planning. The
 * transfers, the decoder and the progress notice come in as functions, so no connection is made
 * here directly. The outcome carries either a planning with its permission and times, or a refusal
 * text.
 */
#include "planning/online/online_planning.h"

#include "core/log.h"
#include "formats/planning/planning_server_files.h"
#include "planning/group_members.h"
#include "planning/group_membership.h"
#include "planning/online/planning_server.h"
#include "records/planning/planning_group.h"

namespace gt {
namespace {
// Views the array's own bytes without a copy, so the array must outlive the view.
std::string_view view(const QByteArray& b) {
    return {b.constData(), static_cast<std::size_t>(b.size())};
}
}  // namespace

Expected<planningdatac_v6, QString> decodeCurrentPlanning(const QByteArray& bytes) {
    auto planning = readGroupPlanning(view(bytes));
    if (!planning) return Unexpected(QString::fromStdString(planning.error().message()));
    return std::move(*planning);
}

OnlinePlanningOutcome loadOnlinePlanningGroup(const PlanningFetch& fetch, const QString& group,
                                              const QString& user, const QString& password,
                                              const planningdatac_v6& current,
                                              const std::function<void()>& groupFileRead,
                                              const PlanningDecoder& decode,
                                              const PlanningModificationTime& modificationTime) {
    OnlinePlanningOutcome out;
    auto fail = [&out](const QString& error) {
        log(error);
        log("JSONDecoder NO");
        out.refusal = error;
    };
    // Gives the more exact reason when a name is refused for its length. A name that
    // isPlainGroupName accepts goes on whatever its length.
    if (auto tooLong = planning::groupNameLengthRefusal(group);
        tooLong && !planning::isPlainGroupName(group)) {
        fail(*tooLong);
        return out;
    }
    if (!planning::isPlainGroupName(group)) {
        fail(QStringLiteral("Not a plain group name: \"%1\"").arg(group));
        return out;
    }
    const auto groupBytes = fetch(PlanningServer::groupFilePath(group));
    if (!groupBytes) {
        fail(groupBytes.error());
        return out;
    }
    const auto info = readPlanningGroupFile(view(*groupBytes));
    if (!info) {
        fail(QString::fromStdString(info.error().message()));
        return out;
    }
    // Runs before the member is checked, so the notice also appears for a user who is then
    // refused.
    if (groupFileRead) groupFileRead();
    if (auto why = planning::memberCheckRefusal(*info, user)) {
        fail(*why);
        return out;
    }

    const auto admitted = planning::admitMember(*info, user, password);
    if (admitted) {
        log("you should load everythign");
        const QString planningPath = PlanningServer::groupPlanningPath(group);
        // Read before the planning itself: an upload in between then shows as newer at the next
        // save, never as already seen.
        std::optional<qint64> modified;
        // The time is an extra: when it can't be had, the reason is logged, `modified` stays empty
        // and the load goes on.
        if (modificationTime) {
            if (auto time = modificationTime(planningPath))
                modified = *time;
            else
                log(time.error());
        }
        const auto bytes = fetch(planningPath);
        if (!bytes) {
            fail(bytes.error());
            return out;
        }
        auto decoded = decode(*bytes);
        if (!decoded) {
            fail(decoded.error());
            return out;
        }
        const int permission = admitted->permission;
        if (permission == -1) {
            // Permission -1 takes the group's planning whole, and nothing of `current` is kept.
            out.planning = std::move(*decoded);
        } else if (static_cast<std::size_t>(permission) < decoded->athletes.size()) {
            // Works on a copy of the planning in use: the member's athlete is added after those
            // already there, while the coach and `favintses` are replaced by the group's.
            planningdatac_v6 planning = current;
            planning.coach = decoded->coach;
            planning.athletes.push_back(decoded->athletes[static_cast<std::size_t>(permission)]);
            planning.favintses = decoded->favintses;
            out.planning = std::move(planning);
        } else {
            out.refusal = QStringLiteral("The group's planning has no athlete %1 (it holds %2)")
                              .arg(permission)
                              .arg(decoded->athletes.size());
            log(out.refusal);
        }
        // These describe the loaded planning, so they stay unset when the index was refused.
        if (out.planning) {
            out.permission = permission;
            out.savedDate = info->savedDate;
            out.planningModified = modified;
        }
    }
    if (!admitted)
        out.refusal =
            QStringLiteral("The group file does not admit %1 with the password of the settings").arg(user);
    log("JSONDecoder YES");
    return out;
}

}  // namespace gt
