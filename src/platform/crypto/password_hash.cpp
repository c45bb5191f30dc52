/*
 * Makes and checks text entries holding a salted PBKDF2 hash. parseEntry is the single judge of
 * what counts as hashed: isHashedPassword, hashIterationsOf and verifyPassword all go through it,
 * and whatever it refuses is treated as a secret in clear text. hashPassword writes the form that
 * parseEntry reads, so a change to one needs the same change in the other.
 */
#include "platform/crypto/password_hash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <QByteArray>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

namespace gt::crypto {
namespace {

struct ParsedEntry {
    int iterations;
    QByteArray salt;
    QByteArray hash;
};

// The byte "A" is accepted as "QQ==" but not as "QQ", since encoding it again must give the same
// text.
std::optional<QByteArray> strictBase64(std::string_view text) {
    const QByteArray in(text.data(), static_cast<qsizetype>(text.size()));
    auto r = QByteArray::fromBase64Encoding(in, QByteArray::AbortOnBase64DecodingErrors);
    // Only the canonical, padded form counts, so one entry has one spelling.
    if (!r || r.decoded.toBase64() != in) return std::nullopt;
    return r.decoded;
}

std::optional<ParsedEntry> parseEntry(std::string_view entry) {
    std::array<std::string_view, 4> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The last part takes the whole rest, so a further '$' ends up in it and is refused below.
        const std::size_t end = i + 1 < parts.size() ? entry.find('$', start) : entry.size();
        if (end == std::string_view::npos) return std::nullopt;
        parts[i] = entry.substr(start, end - start);
        start = end + 1;
    }
    if (parts[0] != passwordHashScheme || parts[3].find('$') != std::string_view::npos) return std::nullopt;

    long iterations = 0;
    const auto* first = parts[1].data();
    const auto* last = first + parts[1].size();
    // Nine digits fit in any long, and refusing a leading zero keeps one spelling for each count.
    if (parts[1].empty() || parts[1].size() > 9 || parts[1][0] == '0') return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, iterations);
    // The pointer check refuses trailing text such as "200000x"; the upper bound also lets the
    // count fit the int it is cast to.
    if (ec != std::errc() || ptr != last || iterations < 1 || iterations > maxPasswordHashIterations)
        return std::nullopt;

    auto salt = strictBase64(parts[2]);
    auto hash = strictBase64(parts[3]);
    // verifyPassword compares passwordHashBytes bytes of this hash, so a shorter one must not get
    // through.
    if (!salt || salt->isEmpty() || salt->size() > 64 || !hash ||
        static_cast<std::size_t>(hash->size()) != passwordHashBytes)
        return std::nullopt;
    return ParsedEntry{static_cast<int>(iterations), *salt, *hash};
}

// Writes passwordHashBytes bytes to `out`. Callers check the secret's size first, because it is
// cast to int here.
bool derive(std::string_view secret, const QByteArray& salt, int iterations, unsigned char* out) {
    return PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                             reinterpret_cast<const unsigned char*>(salt.constData()),
                             static_cast<int>(salt.size()), iterations, EVP_sha256(),
                             static_cast<int>(passwordHashBytes), out) == 1;
}

bool sha256(std::string_view text, unsigned char* out) {
    unsigned int len = 0;
    return EVP_Digest(text.data(), text.size(), out, &len, EVP_sha256(), nullptr) == 1 && len == 32;
}

}  // namespace

Expected<std::string, CryptoError> hashPassword(std::string_view secret, int iterations) {
    // The same bounds as in parseEntry; an entry outside them would not be recognised as hashed
    // when read back.
    if (iterations < 1 || iterations > maxPasswordHashIterations)
        return Unexpected(CryptoError{"iteration count out of range"});
    if (secret.size() > static_cast<std::size_t>(INT32_MAX))
        return Unexpected(CryptoError{"secret too long"});

    QByteArray salt(static_cast<qsizetype>(passwordSaltBytes), '\0');
    // A failure must end here, or the entry would carry the zero-filled salt.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1)
        return Unexpected(CryptoError{"no random bytes for the salt"});
    std::array<unsigned char, passwordHashBytes> hash{};
    if (!derive(secret, salt, iterations, hash.data()))
        return Unexpected(CryptoError{"key derivation failed"});

    const QByteArray hashB64 =
        QByteArray(reinterpret_cast<const char*>(hash.data()), static_cast<qsizetype>(hash.size()))
            .toBase64();
    // Unlike a plain memset, this wipe is not dropped by the optimiser when the buffer is not read
    // again.
    OPENSSL_cleanse(hash.data(), hash.size());
    // With 200000 iterations the entry has 90 characters: 13 for the scheme, 6 for the count, 24
    // and 44 for the Base64 parts and 3 separators.
    std::string out(passwordHashScheme);
    out += '$';
    out += std::to_string(iterations);
    out += '$';
    out += salt.toBase64().toStdString();
    out += '$';
    out += hashB64.toStdString();
    return out;
}

std::optional<long> hashIterationsOf(std::string_view entry) {
    const auto parsed = parseEntry(entry);
    if (!parsed) return std::nullopt;
    return parsed->iterations;
}

bool isHashedPassword(std::string_view entry) {
    return parseEntry(entry).has_value();
}

bool verifyPassword(std::string_view typed, std::string_view entry) {
    if (typed.size() > static_cast<std::size_t>(INT32_MAX)) return false;
    if (const auto parsed = parseEntry(entry)) {
        std::array<unsigned char, passwordHashBytes> candidate{};
        // The entry's own salt and count are used, so entries made with another count still
        // verify. A failed derivation gives false without comparing.
        const bool ok = derive(typed, parsed->salt, parsed->iterations, candidate.data()) &&
                        CRYPTO_memcmp(candidate.data(), parsed->hash.constData(), passwordHashBytes) == 0;
        OPENSSL_cleanse(candidate.data(), candidate.size());
        return ok;
    }
    // A secret as written: compare digests, so neither the contents nor the length leak by timing.
    std::array<unsigned char, 32> a{}, b{};
    if (!sha256(typed, a.data()) || !sha256(entry, b.data())) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace gt::crypto
