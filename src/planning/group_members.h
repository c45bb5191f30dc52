#pragma once
// The member lists of a planning group as the group editor keeps them: entry 0 the coach
// ("-1", the whole planning), entry i + 1 the member of athlete i (permission i). Passwords are
// drawn here for new entries; the group file only ever gets their salted hashes.
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "core/file_names.h"
#include "planning/group_membership.h"
#include "platform/crypto/password_hash.h"
#include "platform/net/ftp_client.h"
#include "records/planning/planning_group.h"

namespace gt::planning {

// onlineUsers, onlinePasswords, onlinePermissions of the editor, kept parallel. A password
// made in this editor is held as drawn, so the coach can read it once and hand it on; an entry
// read from the server keeps its stored form and is never shown.
struct GroupMembers {
    std::vector<std::string> onlineUsers;
    std::vector<std::string> onlinePasswords;
    std::vector<std::string> onlinePermissions;
    std::vector<bool> drawnHere;

    std::size_t size() const { return onlineUsers.size(); }
    // The password the editor shows for entry i: a password drawn here, else empty.
    QString shownPassword(std::size_t i) const;

    static GroupMembers fromGroupFile(const planninginfo_v1& info);
};

inline constexpr int memberPasswordLength = 12;
// No 0/O, 1/l/I: passwords are read off a screen and typed again.
inline constexpr char memberPasswordAlphabet[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";

// 12 characters of the alphabet above, from the system's secure random source.
std::string generateMemberPassword();

// The lists of a planning without athletes: "Coach", a new password, "-1".
GroupMembers coachOnlyMembers();

// The entry of a new athlete at `athleteIndex`: its name, a new password, the index.
void addAthleteMember(GroupMembers& members, const std::string& name, std::size_t athleteIndex);

// After athlete `athleteIndex` was deleted: its entry (index + 1) goes, and the permissions of
// the athletes after it follow them down by one. Lists without that entry stay as they are.
void removeAthleteMember(GroupMembers& members, std::size_t athleteIndex);

// The lists fit a planning of `athletes` athletes: one entry each plus the coach's first, with
// "-1". The athletes' permissions are kept as the group file has them.
bool membersComplete(const GroupMembers& members, std::size_t athletes);

// The group file of the lists, `savedDate` the given time (seconds since 2001); every password
// as a salted hash (hashed entries kept), or an error and nothing.
Expected<planninginfo_v1, QString> groupFileOf(const GroupMembers& members, double savedDate,
                                               int iterations = crypto::passwordHashIterations);
Expected<QByteArray, QString> encodeGroupFile(const GroupMembers& members, double savedDate,
                                              int iterations = crypto::passwordHashIterations);

// The test group file of the S key: the coach's name in lower case with "all", then each
// athlete's first word in lower case with "athlete", each with a new password (hashed in the
// file). Its permissions are not numbers, so it admits no one.
Expected<QByteArray, QString> encodeTestGroupFile(const std::string& coach,
                                                  const std::vector<std::string>& athletes, double savedDate,
                                                  int iterations = crypto::passwordHashIterations);

// Now, in seconds since 1 January 2001.
double nowSince2001();

// The longest group name in UTF-8 bytes (of its lower-case form): "<name>.planning" and its
// upload's temporary "<name>.planning.<8 hex>.part" must both be names the server can create.
inline constexpr std::size_t maxGroupNameBytes =
    maxFileNameBytes - (sizeof(".planning") - 1) - net::temporarySuffixBytes;

// Why a typed group name cannot be used, or nothing: too long, not a plain stem, or the test
// file's name.
std::optional<QString> groupNameRefusal(const QString& group);
// Only its length: "The group name is too long: N characters, ..." (the saves and loads of an
// existing group say so, as its files cannot be written under it). N counts what a reader sees as
// characters; the bytes they take are named beside it when an accented letter makes them more.
std::optional<QString> groupNameLengthRefusal(const QString& group);

enum class GroupNameCheck { Free, Taken, Refused };

// The typed name against a listing of the planning folder: taken when an entry whose extension
// is exactly "planinfo" has the name in lower case as its base name. Other files do not count.
GroupNameCheck checkGroupName(const QStringList& listing, const QString& typed);

}  // namespace gt::planning
