#include "planning/group_membership.h"

#include <algorithm>
#include <limits>

#include "core/file_names.h"
#include "core/numbers.h"
#include "platform/crypto/password_hash.h"

namespace gt::planning {

bool isPlainGroupName(const QString& group) {
    if (group.isEmpty() || group == QLatin1String(".") || group == QLatin1String("..")) return false;
    // The stored name is the lower-case one: that is what must survive the sanitiser unchanged.
    const QString stem = group.toLower();
    return sanitizeFileName(stem) == stem;
}

QString groupRemotePath(const QString& group, const QString& extension) {
    if (!isPlainGroupName(group)) return {};
    return QStringLiteral("plannings/") + group.toLower() + QLatin1Char('.') + extension;
}

std::optional<Admission> admitMember(const planninginfo_v1& info, const QString& user,
                                     const QString& password) {
    if (password.isEmpty()) return std::nullopt;
    const std::string name = user.toStdString();
    const std::string typed = password.toStdString();
    const std::size_t members =
        std::min({info.people.size(), info.passwords.size(), info.permissions.size()});
    for (std::size_t i = 0; i < members; ++i) {
        if (info.people[i] != name) continue;
        const auto permission = parseWholeNumber(info.permissions[i]);
        if (!permission || *permission < -1 || *permission > std::numeric_limits<int>::max()) continue;
        if (!crypto::verifyPassword(typed, info.passwords[i])) continue;
        return Admission{i, static_cast<int>(*permission)};
    }
    return std::nullopt;
}

}  // namespace gt::planning
