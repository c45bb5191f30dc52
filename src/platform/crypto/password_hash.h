#pragma once
// Stored secrets as salted, slow one-way hashes (PBKDF2-HMAC-SHA256), in a self-describing text
// form that tells them apart from secrets that older files hold as written:
//
//   pbkdf2-sha256$<iterations>$<salt, Base64>$<hash, Base64>
#include <optional>
#include <string>
#include <string_view>

#include "core/expected.h"

namespace gt::crypto {

inline constexpr int passwordHashIterations = 200000;
// A stored entry asking for more work than this is refused: a group file from a shared server
// must not be able to stall whoever opens it.
inline constexpr long maxPasswordHashIterations = 10000000;
inline constexpr std::size_t passwordSaltBytes = 16;
inline constexpr std::size_t passwordHashBytes = 32;
inline constexpr std::string_view passwordHashScheme = "pbkdf2-sha256";

struct CryptoError {
    std::string message;
};

// A fresh random salt per call, so equal secrets give different entries.
Expected<std::string, CryptoError> hashPassword(std::string_view secret,
                                                int iterations = passwordHashIterations);

// The hashing rounds checking a typed secret against the entry takes: its iterations when it is
// in the hashed text form, none for a secret as written (one plain digest).
std::optional<long> hashIterationsOf(std::string_view entry);

// True when the entry is in the hashed text form (well formed, iterations within bounds);
// anything else is a secret as written.
bool isHashedPassword(std::string_view entry);

// A hashed entry: hashes the typed secret with the entry's salt and iterations and compares in
// constant time. An entry holding a secret as written: compares the typed secret with it, also
// without an early exit.
bool verifyPassword(std::string_view typed, std::string_view entry);

}  // namespace gt::crypto
