#pragma once
// Who a planning group admits, and where its files lie on the planning server. One rule for
// every reader of a group file: the start-up load, the online save and the settings' check.
#include <QString>
#include <optional>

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

// The first entry whose user name equals `user` exactly, whose password entry admits
// `password` (a salted hash, or the secret as written in older files) and whose permission is
// a whole number of -1 or more. An empty password admits no one.
std::optional<Admission> admitMember(const planninginfo_v1& info, const QString& user,
                                     const QString& password);

}  // namespace gt::planning
