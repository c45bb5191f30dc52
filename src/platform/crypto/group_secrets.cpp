/*
 * Checks a member's typed secret against parallel name and password lists, and turns the secrets
 * still in clear text into hashes for writing. Both rest on the entry format of password_hash.
 */
#include "platform/crypto/group_secrets.h"

namespace gt::crypto {

bool checkMemberSecret(const std::vector<std::string>& people, const std::vector<std::string>& passwords,
                       std::string_view member, std::string_view typed) {
    for (std::size_t i = 0; i < people.size(); ++i) {
        if (people[i] != member) continue;
        // The first match decides, even when a later duplicate would fit.
        return i < passwords.size() && verifyPassword(typed, passwords[i]);
    }
    return false;
}

Expected<std::vector<std::string>, CryptoError> hashClearEntries(const std::vector<std::string>& passwords,
                                                                 int iterations) {
    std::vector<std::string> out;
    out.reserve(passwords.size());
    for (const std::string& entry : passwords) {
        if (isHashedPassword(entry)) {
            out.push_back(entry);
            continue;
        }
        // An empty entry is hashed too, which keeps the output parallel to the input.
        auto hashed = hashPassword(entry, iterations);
        if (!hashed) return Unexpected(std::move(hashed).error());
        out.push_back(std::move(*hashed));
    }
    return out;
}

}  // namespace gt::crypto
