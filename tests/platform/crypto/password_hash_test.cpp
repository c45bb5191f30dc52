#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/group_secrets.h"
#include "platform/crypto/password_hash.h"

namespace {

using namespace gt::crypto;

std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = s.find('$', start)) != std::string::npos; start = end + 1)
        parts.push_back(s.substr(start, end - start));
    parts.push_back(s.substr(start));
    return parts;
}

TEST(PasswordHash, TheStoredFormDescribesItselfAndHidesTheSecret) {
    const auto a = hashPassword("paddle");
    const auto b = hashPassword("paddle");
    ASSERT_TRUE(a && b);
    const auto parts = split(*a);
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], "pbkdf2-sha256");
    EXPECT_EQ(parts[1], "200000");
    EXPECT_EQ(parts[2].size(), 24u);  // 16 bytes of salt
    EXPECT_EQ(parts[3].size(), 44u);  // 32 bytes of hash
    EXPECT_EQ(a->find("paddle"), std::string::npos);
    // A fresh salt per entry: the same secret never gives the same entry.
    EXPECT_NE(*a, *b);
    EXPECT_NE(split(*a)[2], split(*b)[2]);

    EXPECT_TRUE(isHashedPassword(*a));
    EXPECT_TRUE(verifyPassword("paddle", *a));
    EXPECT_TRUE(verifyPassword("paddle", *b));
    EXPECT_FALSE(verifyPassword("Paddle", *a));
    EXPECT_FALSE(verifyPassword("paddle ", *a));
    EXPECT_FALSE(verifyPassword("", *a));
    // The stored entry itself is not a key to it.
    EXPECT_FALSE(verifyPassword(*a, *a));
}

TEST(PasswordHash, EntriesMadeElsewhereWithTheStandardFunctionVerify) {
    // PBKDF2-HMAC-SHA256 published vectors, first 32 bytes of the derived key.
    const std::string oneRound = "pbkdf2-sha256$1$c2FsdA==$VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
    EXPECT_TRUE(verifyPassword("passwd", oneRound));
    EXPECT_FALSE(verifyPassword("passwe", oneRound));
    const std::string many = "pbkdf2-sha256$80000$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y=";
    EXPECT_TRUE(verifyPassword("Password", many));
    // The iteration count is part of the entry: the same salt and hash under another count fail.
    EXPECT_FALSE(verifyPassword("Password",
                                "pbkdf2-sha256$80001$TmFDbA==$TdzY9guYviGDDO5e8icB+WQaRBjQTAQUrv8Ih2s0q1Y="));
}

TEST(PasswordHash, AnythingNotWellFormedIsASecretAsWritten) {
    const std::string salt = "c2FsdA==";
    const std::string hash = "VawEblbjCJ/sFpHCJUS2BflBhSFt3gRl5oudV8INrLw=";
    const std::string notHashed[] = {
        "",
        "kayak-2024",
        "pbkdf2-sha256",
        "pbkdf2-sha256$1$" + salt,
        "pbkdf2-sha1$1$" + salt + "$" + hash,
        "pbkdf2-sha256$0$" + salt + "$" + hash,
        "pbkdf2-sha256$01$" + salt + "$" + hash,
        "pbkdf2-sha256$-1$" + salt + "$" + hash,
        "pbkdf2-sha256$x$" + salt + "$" + hash,
        "pbkdf2-sha256$10000001$" + salt + "$" + hash,  // more work than any file may ask for
        "pbkdf2-sha256$1$$" + hash,                     // no salt
        "pbkdf2-sha256$1$c2FsdA$" + hash,               // unpadded
        "pbkdf2-sha256$1$c2F sdA==$" + hash,
        "pbkdf2-sha256$1$" + salt + "$" + hash.substr(0, 40) + "==",  // short hash
        "pbkdf2-sha256$1$" + salt + "$" + hash + "$",
        "pbkdf2-sha256$1$" + salt + "$" + hash + "$extra",
    };
    for (const std::string& entry : notHashed) {
        EXPECT_FALSE(isHashedPassword(entry)) << entry;
        // Compared as written, so only the very text admits.
        EXPECT_TRUE(verifyPassword(entry, entry)) << entry;
        EXPECT_FALSE(verifyPassword("passwd", entry)) << entry;
    }
    EXPECT_TRUE(isHashedPassword("pbkdf2-sha256$1$" + salt + "$" + hash));
}

TEST(PasswordHash, IterationCountsOutOfRangeAreRefused) {
    EXPECT_FALSE(hashPassword("x", 0));
    EXPECT_FALSE(hashPassword("x", -5));
    const auto low = hashPassword("x", 1);
    ASSERT_TRUE(low);
    EXPECT_EQ(split(*low)[1], "1");
    EXPECT_TRUE(verifyPassword("x", *low));
}

TEST(GroupSecrets, ClearEntriesAreHashedAndHashedOnesKept) {
    const auto existing = hashPassword("old", 1000);
    ASSERT_TRUE(existing);
    const std::vector<std::string> people{"ana", "bor", "cene"};
    const std::vector<std::string> before{"secret-a", *existing, ""};
    const auto after = hashClearEntries(before, 1000);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), 3u);
    EXPECT_TRUE(isHashedPassword((*after)[0]));
    EXPECT_EQ((*after)[1], *existing);
    EXPECT_TRUE(isHashedPassword((*after)[2]));
    EXPECT_TRUE(checkMemberSecret(people, *after, "ana", "secret-a"));
    EXPECT_TRUE(checkMemberSecret(people, *after, "bor", "old"));
    EXPECT_TRUE(checkMemberSecret(people, *after, "cene", ""));
    EXPECT_FALSE(checkMemberSecret(people, *after, "cene", "secret-a"));
    // With a repeated name the first entry decides, as a lookup by name does.
    const std::vector<std::string> twice{"ana", "ana"};
    EXPECT_FALSE(checkMemberSecret(twice, {"one", "two"}, "ana", "two"));
}

}  // namespace
