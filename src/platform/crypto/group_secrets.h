#pragma once
// Admitting a member of a planning group and preparing its secrets for writing. The group file
// keeps `people` and `passwords` as parallel lists of text; these functions take those lists so
// that this layer stays free of the records.
#include <string>
#include <string_view>
#include <vector>

#include "platform/crypto/password_hash.h"

namespace gt::crypto {

// Finds the member's entry (the first with that exact name) and checks the typed secret against
// it, hashed or as written. False for an unknown member or one without a passwords entry.
bool checkMemberSecret(const std::vector<std::string>& people, const std::vector<std::string>& passwords,
                       std::string_view member, std::string_view typed);

// The entries as they are to be written: every secret as written replaced by its hash, hashed
// entries kept unchanged. Fails as a whole when a hash cannot be made, so nothing clear is ever
// written by mistake.
Expected<std::vector<std::string>, CryptoError> hashClearEntries(const std::vector<std::string>& passwords,
                                                                 int iterations = passwordHashIterations);

}  // namespace gt::crypto
