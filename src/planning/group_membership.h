#pragma once
// Who a planning group admits, and where its files lie on the planning server. One rule for
// every reader of a group file: the start-up load, the online save and the settings' check.
#include <QString>
#include <optional>

#include "platform/crypto/password_hash.h"
#include "records/planning/planning_group.h"

namespace gt::planning {

// The test group file the group editor's S key writes; never a group of its own.
inline constexpr char selfTestGroupName[] = "gatetracer-selftest";

// A group name is a file-name stem on the server: not empty, not "." or "..", and nothing the
// file-name sanitiser would change (no slash, backslash, control character or leading dot).
// Anything else is refused whole, never "cleaned" into another group's name.
bool isPlainGroupName(const QString& group);

// "plannings/<group in lower case>.<extension>", relative to the account's home; empty for a
// name that is not a plain stem.
QString groupRemotePath(const QString& group, const QString& extension);

struct Admission {
    std::size_t entry = 0;  // index in the group file's lists
    int permission = -1;    // -1: the whole planning; k: athlete k only
};

// The most hashing rounds one load or save spends on checking a member's password: about a
// second's work, fifteen times what the files we write ask (crypto::passwordHashIterations). A
// group file on a shared server must not stall every member's load and save.
inline constexpr long maxMemberCheckIterations = 15L * crypto::passwordHashIterations;

// Why the member's entry is not checked at all, or nothing: its password entry asks more hashing
// work than maxMemberCheckIterations.
std::optional<QString> memberCheckRefusal(const planninginfo_v1& info, const QString& user);

// The first entry whose user name equals `user` exactly decides, alone: it admits when its
// password entry admits `password` (a salted hash, or the secret as written in older files) and
// its permission is a whole number of -1 or more. Later entries of the same name are never
// checked, so decoys cannot multiply the hashing work; an entry refused by memberCheckRefusal
// admits no one. An empty password admits no one.
std::optional<Admission> admitMember(const planninginfo_v1& info, const QString& user,
                                     const QString& password);

}  // namespace gt::planning
