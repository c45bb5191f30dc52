/*
 * Loads a group's planning for one member. loadOnlinePlanningGroup fetches the group file, looks
 * for entries matching the user name and password, and fetches the planning file only after such a
 * match. The entry's permission then decides whether the whole planning or one athlete's part
 * reaches the outcome. A failed fetch or decode is logged and ends the load with the outcome as
 * filled so far.
 */
#include "app/startup/online_planning.h"

#include "core/file_names.h"
#include "core/log.h"
#include "platform/crypto/password_hash.h"
#include "records/planning/planning_group.h"

namespace gt {
namespace {
// The view borrows the array's bytes, so the array must outlive it.
std::string_view view(const QByteArray& b) { return {b.constData(), static_cast<std::size_t>(b.size())}; }
}  // namespace

Expected<planningdatac_v6, QString> decodeCurrentPlanning(const QByteArray& bytes) {
    auto planning = decodeDocument<planningdatac_v6>(view(bytes));
    if (!planning) return Unexpected(QString::fromStdString(planning.error().message()));
    return std::move(*planning);
}

// The group's case does not matter: "Juniors" with "planinfo" gives "plannings/juniors.planinfo",
// provided sanitizeFileName leaves the name as it is.
QString planningGroupRemotePath(const QString& group, const QString& extension) {
    return QStringLiteral("plannings/") + sanitizeFileName(group.toLower()) + QLatin1Char('.') + extension;
}

OnlinePlanningOutcome loadOnlinePlanningGroup(const PlanningFetch& fetch, const QString& group, const QString& user,
                                              const QString& password, const planningdatac_v6& current,
                                              const std::function<void()>& groupFileRead,
                                              const PlanningDecoder& decode) {
    OnlinePlanningOutcome out;
    auto fail = [](const QString& error) {
        log(error);
        log("JSONDecoder NO");
    };
    const auto groupBytes = fetch(planningGroupRemotePath(group, QStringLiteral("planinfo")));
    if (!groupBytes) {
        fail(groupBytes.error());
        return out;
    }
    const auto info = decodeDocument<planninginfo_v1>(view(*groupBytes));
    if (!info) {
        fail(QString::fromStdString(info.error().message()));
        return out;
    }
    if (groupFileRead) groupFileRead();

    // Starts from the planning in use, because a permission for one athlete adds to it instead of
    // replacing it.
    planningdatac_v6 planning = current;
    const std::string userName = user.toStdString();
    const std::string typed = password.toStdString();
    // The three lists run in parallel, so the shortest one sets the limit: with 3 people, 3
    // passwords and 2 permissions, only the first two entries count.
    const std::size_t members = std::min({info->people.size(), info->passwords.size(), info->permissions.size()});
    for (std::size_t i = 0; i < members; ++i) {
        // An empty password never admits anyone, whatever an entry holds.
        if (info->people[i] != userName || typed.empty()) continue;
        // A wrong password moves on to the next entry, as the same name may occur again further
        // down.
        if (!crypto::verifyPassword(typed, info->passwords[i])) continue;
        log("you should load everythign");
        bool ok = false;
        const int permission = QString::fromStdString(info->permissions[i]).trimmed().toInt(&ok);
        // -1 stands for the whole planning and 0 or more for an athlete's index. Text that is no
        // number, or a lower value, skips the entry before anything is fetched for it.
        if (!ok || permission < -1) continue;

        const auto bytes = fetch(planningGroupRemotePath(group, QStringLiteral("planning")));
        if (!bytes) {
            fail(bytes.error());
            return out;
        }
        auto decoded = decode(*bytes);
        if (!decoded) {
            fail(decoded.error());
            return out;
        }
        if (permission == -1) {
            planning = std::move(*decoded);
        } else {
            // With 4 athletes, permission 3 takes the last one and 4 skips the entry. The cast to
            // unsigned relies on -1 having been handled above.
            if (static_cast<std::size_t>(permission) >= decoded->athletes.size()) continue;  // no such athlete
            planning.coach = decoded->coach;
            planning.athletes.push_back(decoded->athletes[static_cast<std::size_t>(permission)]);
            planning.favintses = decoded->favintses;
        }
        out.planning = planning;
        out.permission = permission;
        out.savedDate = info->savedDate;
    }
    log("JSONDecoder YES");
    return out;
}

}  // namespace gt
