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

namespace {
// The first entry of `user`, or none.
std::optional<std::size_t> entryOf(const planninginfo_v1& info, const QString& user) {
    const std::string name = user.toStdString();
    const std::size_t members =
        std::min({info.people.size(), info.passwords.size(), info.permissions.size()});
    for (std::size_t i = 0; i < members; ++i)
        if (info.people[i] == name) return i;
    return std::nullopt;
}

// The rounds an entry in the hashed form states past what a check may take, also past what the
// form allows: such an entry is a decoy to refuse with its reason, not a secret as written that
// merely fails to match.
std::optional<QString> statedRounds(const std::string& entry) {
    const std::string prefix = std::string(crypto::passwordHashScheme) + '$';
    if (entry.rfind(prefix, 0) != 0) return std::nullopt;
    const std::size_t end = entry.find('$', prefix.size());
    if (end == std::string::npos || end == prefix.size()) return std::nullopt;
    const std::string digits = entry.substr(prefix.size(), end - prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // Only a count past the check's own limit: any other flaw of the form is no decoy of rounds.
    if (digits.size() <= 18 && std::stoll(digits) <= maxMemberCheckIterations) return std::nullopt;
    constexpr std::size_t shownDigits = 20;
    if (digits.size() > shownDigits) return QString::fromStdString(digits.substr(0, shownDigits)) + u'\u2026';
    return QString::fromStdString(digits);
}
}  // namespace

std::optional<QString> memberCheckRefusal(const planninginfo_v1& info, const QString& user) {
    const auto entry = entryOf(info, user);
    if (!entry) return std::nullopt;
    const auto rounds = crypto::hashIterationsOf(info.passwords[*entry]);
    if (rounds && *rounds <= maxMemberCheckIterations) return std::nullopt;
    const std::optional<QString> stated =
        rounds ? std::optional<QString>(QString::number(*rounds)) : statedRounds(info.passwords[*entry]);
    if (!stated) return std::nullopt;
    return QStringLiteral(
               "The group file asks %1 hashing rounds to check the password of %2, more than a check "
               "may take (%3): the password was not checked. The group's coach can set it again.")
        .arg(*stated)
        .arg(user)
        .arg(maxMemberCheckIterations);
}

std::optional<Admission> admitMember(const planninginfo_v1& info, const QString& user,
                                     const QString& password) {
    if (password.isEmpty()) return std::nullopt;
    const auto entry = entryOf(info, user);
    if (!entry || memberCheckRefusal(info, user)) return std::nullopt;
    const std::size_t i = *entry;
    const auto permission = parseWholeNumber(info.permissions[i]);
    if (!permission || *permission < -1 || *permission > std::numeric_limits<int>::max()) return std::nullopt;
    if (!crypto::verifyPassword(password.toStdString(), info.passwords[i])) return std::nullopt;
    return Admission{i, static_cast<int>(*permission)};
}

}  // namespace gt::planning
