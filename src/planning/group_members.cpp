/*
 * Keeps the members of a group, turns them into the group file's bytes and judges group names. A
 * member is one index across four parallel lists, so adding and removing work on all of them
 * together. In a coach's list entry 0 is the coach with permission "-1", and athlete k sits at
 * entry k + 1 with permission "k". New entries hold a freshly drawn password in clear, and hashing
 * happens on the way into the file structure, just before encoding. Functions that can fail return
 * the reason as text.
 */
#include "planning/group_members.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>

#include "core/numbers.h"
#include "platform/crypto/group_secrets.h"
#include "records/coding/coding.h"

namespace gt::planning {

// Gives a password only for an entry drawn in this list. One loaded from a group file, or an index
// out of range, gives an empty string.
QString GroupMembers::shownPassword(std::size_t i) const {
    if (i >= onlinePasswords.size() || i >= drawnHere.size() || !drawnHere[i]) return {};
    return QString::fromStdString(onlinePasswords[i]);
}

GroupMembers GroupMembers::fromGroupFile(const planninginfo_v1& info) {
    GroupMembers m;
    // Lists of unequal length are cut to the shortest, so the entries stay parallel.
    const std::size_t n = std::min({info.people.size(), info.passwords.size(), info.permissions.size()});
    m.onlineUsers.assign(info.people.begin(), info.people.begin() + static_cast<std::ptrdiff_t>(n));
    m.onlinePasswords.assign(info.passwords.begin(), info.passwords.begin() + static_cast<std::ptrdiff_t>(n));
    m.onlinePermissions.assign(info.permissions.begin(),
                               info.permissions.begin() + static_cast<std::ptrdiff_t>(n));
    // Marks the loaded entries as not drawn here, so shownPassword returns nothing for what the
    // file held.
    m.drawnHere.assign(n, false);
    return m;
}

std::string generateMemberPassword() {
    // The size of the array includes the closing zero byte, which must not be drawn as a
    // character. bounded excludes its upper limit, so the last index used is alphabetSize - 1.
    constexpr std::size_t alphabetSize = sizeof(memberPasswordAlphabet) - 1;
    std::string out;
    out.reserve(memberPasswordLength);
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < memberPasswordLength; ++i)
        out.push_back(memberPasswordAlphabet[random->bounded(static_cast<quint32>(alphabetSize))]);
    return out;
}

namespace {
// Adds to all four lists at once. An entry added to only some of them would shift the later
// members' passwords and permissions.
void append(GroupMembers& m, std::string user, std::string permission) {
    m.onlineUsers.push_back(std::move(user));
    m.onlinePasswords.push_back(generateMemberPassword());
    m.onlinePermissions.push_back(std::move(permission));
    m.drawnHere.push_back(true);
}
}  // namespace

GroupMembers coachOnlyMembers() {
    GroupMembers m;
    append(m, "Coach", "-1");
    return m;
}

// The entry goes at the end, so athletes have to be added in index order after the coach:
// removeAthleteMember expects athlete k at entry k + 1.
void addAthleteMember(GroupMembers& members, const std::string& name, std::size_t athleteIndex) {
    append(members, name, std::to_string(athleteIndex));
}

void removeAthleteMember(GroupMembers& members, std::size_t athleteIndex) {
    const std::size_t entry = athleteIndex + 1;
    if (entry >= members.size()) return;
    const auto at = [entry](auto& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(entry)); };
    at(members.onlineUsers);
    at(members.onlinePasswords);
    at(members.onlinePermissions);
    // drawnHere gets its own bounds check, as it may be shorter than the other lists.
    if (entry < members.drawnHere.size()) at(members.drawnHere);
    // Later athletes move down by one, and their permissions follow. Removing athlete 1 from "-1",
    // "0", "1", "2" leaves "-1", "0", "2", and the "2" becomes "1". The coach's "-1" is never
    // above the index, and a permission that is not a number stays as it is.
    for (std::string& permission : members.onlinePermissions) {
        const auto k = parseWholeNumber(permission);
        if (k && *k > static_cast<std::int64_t>(athleteIndex)) permission = std::to_string(*k - 1);
    }
}

bool membersComplete(const GroupMembers& members, std::size_t athletes) {
    const std::size_t entries = athletes + 1;
    // There is at least one entry by the time front() is reached, because the size tests come
    // first and entries is never below 1.
    return members.onlineUsers.size() == entries && members.onlinePasswords.size() == entries &&
           members.onlinePermissions.size() == entries && members.onlinePermissions.front() == "-1";
}

Expected<planninginfo_v1, QString> groupFileOf(const GroupMembers& members, double savedDate,
                                               int iterations) {
    // The hashes go into a new list; members is untouched and keeps its clear passwords for
    // display.
    auto hashed = crypto::hashClearEntries(members.onlinePasswords, iterations);
    if (!hashed) return Unexpected(QString::fromStdString(hashed.error().message));
    return planninginfo_v1{members.onlineUsers, std::move(*hashed), members.onlinePermissions, savedDate};
}

namespace {
// Takes the result of groupFileOf as it comes, so a hashing error passes through with its own
// message and nothing is encoded.
Expected<QByteArray, QString> encoded(const Expected<planninginfo_v1, QString>& info) {
    if (!info) return Unexpected(info.error());
    auto json = encodeDocument(*info);
    if (!json) return Unexpected(QString::fromStdString(json.error().message()));
    return QByteArray::fromStdString(*json);
}
}  // namespace

Expected<QByteArray, QString> encodeGroupFile(const GroupMembers& members, double savedDate, int iterations) {
    return encoded(groupFileOf(members, savedDate, iterations));
}

Expected<QByteArray, QString> encodeTestGroupFile(const std::string& coach,
                                                  const std::vector<std::string>& athletes, double savedDate,
                                                  int iterations) {
    GroupMembers m;
    append(m, QString::fromStdString(coach).toLower().toStdString(), "all");
    for (const std::string& athlete : athletes) {
        // Only the first word is used, in lower case: "Anna Maria Berg" becomes "anna". Extra
        // spaces are ignored, and a blank name gives an empty user.
        const QStringList words = QString::fromStdString(athlete).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        append(m, words.isEmpty() ? std::string() : words.front().toLower().toStdString(), "athlete");
    }
    return encoded(groupFileOf(m, savedDate, iterations));
}

double nowSince2001() {
    // 978307200 is the Unix time of 1 January 2001, 00:00 UTC. Dividing by 1000.0 keeps the
    // milliseconds as a fraction.
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

namespace {
// The characters a reader counts: an accented letter is one, however many code points it has.
qsizetype charactersOf(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype characters = 0;
    while (finder.toNextBoundary() > 0) ++characters;
    return characters;
}
}  // namespace

std::optional<QString> groupNameLengthRefusal(const QString& group) {
    // The limit is on the UTF-8 bytes of the lower-case name, not on its characters: "Zoë" has 3
    // characters but takes 4 bytes.
    const auto bytes = static_cast<std::size_t>(group.toLower().toUtf8().size());
    if (bytes <= maxGroupNameBytes) return std::nullopt;
    const qsizetype characters = charactersOf(group);
    // Equal counts mean one byte per character, so the shorter message is enough; otherwise the
    // user needs both numbers to see why a name that looks short enough is refused.
    if (static_cast<std::size_t>(characters) == bytes)
        return QStringLiteral(
                   "The group name is too long: %1 characters, where the server's file names leave "
                   "room for %2")
            .arg(characters)
            .arg(maxGroupNameBytes);
    return QStringLiteral(
               "The group name is too long: %1 characters, which take %2 bytes in the server's file "
               "names, where they leave room for %3 bytes (an accented letter takes two or more)")
        .arg(characters)
        .arg(bytes)
        .arg(maxGroupNameBytes);
}

// Gives the first reason that applies, or nothing when the name can be used. The reserved name is
// compared in lower case, so other capitals do not get past it.
std::optional<QString> groupNameRefusal(const QString& group) {
    if (group.isEmpty()) return QStringLiteral("Please type a group name");
    if (auto tooLong = groupNameLengthRefusal(group)) return tooLong;
    if (!isPlainGroupName(group))
        return QStringLiteral(
            "A group name is a plain file name: no \"/\", \"\\\" or control character, "
            "not \".\" or \"..\" and not starting with a dot");
    if (group.toLower() == QLatin1String(selfTestGroupName))
        return QStringLiteral("\"%1\" is kept for the test group file").arg(QLatin1String(selfTestGroupName));
    return std::nullopt;
}

GroupNameCheck checkGroupName(const QStringList& listing, const QString& typed) {
    // A name that breaks the rules is Refused before the listing is looked at, so Taken and Free
    // apply to usable names only.
    if (groupNameRefusal(typed)) return GroupNameCheck::Refused;
    const QString n = typed.toLower();
    for (const QString& entry : listing) {
        const QFileInfo info(entry);
        if (info.suffix() != QLatin1String("planinfo")) continue;
        // The base name keeps inner dots: "u18.west.planinfo" is compared as "u18.west". The typed
        // name is lowered first, so "Team" is Taken when "team.planinfo" is listed.
        if (info.completeBaseName() == n) return GroupNameCheck::Taken;
    }
    return GroupNameCheck::Free;
}

}  // namespace gt::planning
