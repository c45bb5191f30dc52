/*
 * Checks the planning-group file together with the password functions, and then the file of
 * favourite trainings. People, passwords and permissions are parallel lists, so a member's secret
 * is found through the index of the name. The group tests go through prepareForWrite, then encode
 * or prepare again, and ask checkMemberSecret who is admitted. Entries may be plain text from an
 * earlier file or hashes, and the check accepts both forms.
 */
#include <gtest/gtest.h>

#include "planning_documents.h"
#include "platform/crypto/group_secrets.h"
#include "records/planning/planning_group.h"

namespace {

// What the planning-group screen does before writing: hash every entry still held as written and
// stamp the save date.
gt::planninginfo_v1 prepareForWrite(gt::planninginfo_v1 info, double now) {
    auto hashed = gt::crypto::hashClearEntries(info.passwords);
    // This helper returns a value, so it uses EXPECT; gtest's ASSERT macros need a function that
    // returns void.
    EXPECT_TRUE(hashed) << hashed.error().message;
    info.passwords = *hashed;
    info.savedDate = now;
    return info;
}

TEST(PlanningGroup, TheWrittenFileHoldsHashesThatAdmitOnlyTheRightSecret) {
    const gt::planninginfo_v1 typed{{"ana", "bor"}, {"kayak-2024", "S3cret/äö"}, {"edit", "view"}, 0};
    const auto doc = gt::encodeDocument(prepareForWrite(typed, 731203200.5));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->find("kayak-2024"), std::string::npos);
    // Just the start of the secret is searched for: the writer escapes a slash as \/, so the full
    // text with its slash would not be found even if it stood there unhashed.
    EXPECT_EQ(doc->find("S3cret"), std::string::npos);

    const auto read = gt::decodeDocument<gt::planninginfo_v1>(*doc);
    ASSERT_TRUE(read) << read.error().message();
    // The sizes are asserted first because the three lists belong together by index.
    ASSERT_EQ(read->people.size(), 2u);
    ASSERT_EQ(read->passwords.size(), 2u);
    ASSERT_EQ(read->permissions.size(), 2u);
    EXPECT_EQ(read->permissions, (std::vector<std::string>{"edit", "view"}));
    EXPECT_EQ(read->savedDate, 731203200.5);
    for (const std::string& entry : read->passwords)
        EXPECT_TRUE(gt::crypto::isHashedPassword(entry)) << entry;

    EXPECT_TRUE(gt::crypto::checkMemberSecret(read->people, read->passwords, "ana", "kayak-2024"));
    EXPECT_TRUE(gt::crypto::checkMemberSecret(read->people, read->passwords, "bor", "S3cret/äö"));
    // Each secret is tried with the other member's name, which shows that the check uses the entry
    // at that name's index and not any entry in the list. Names also match by exact case.
    EXPECT_FALSE(gt::crypto::checkMemberSecret(read->people, read->passwords, "ana", "S3cret/äö"));
    EXPECT_FALSE(gt::crypto::checkMemberSecret(read->people, read->passwords, "bor", "kayak-2024"));
    EXPECT_FALSE(gt::crypto::checkMemberSecret(read->people, read->passwords, "Ana", "kayak-2024"));
    EXPECT_FALSE(gt::crypto::checkMemberSecret(read->people, read->passwords, "ana", ""));
}

TEST(PlanningGroup, AnEarlierFileWithSecretsAsWrittenIsReadThenHashedOnTheNextWrite) {
    const std::string earlier =
        R"({"people":["ana","bor"],"passwords":["kayak-2024",""],"permissions":["admin","read"],"savedDate":10})";
    const auto read = gt::decodeDocument<gt::planninginfo_v1>(earlier);
    ASSERT_TRUE(read);
    EXPECT_TRUE(gt::crypto::checkMemberSecret(read->people, read->passwords, "ana", "kayak-2024"));
    // A secret one character short is refused, so a plain entry is compared whole and not by
    // prefix.
    EXPECT_FALSE(gt::crypto::checkMemberSecret(read->people, read->passwords, "ana", "kayak-202"));
    // An empty entry is matched by an empty secret, and that must still hold after the entry has
    // been prepared for writing.
    EXPECT_TRUE(gt::crypto::checkMemberSecret(read->people, read->passwords, "bor", ""));

    const gt::planninginfo_v1 first = prepareForWrite(*read, 20);
    // The second pass gets entries that are already hashed. Hashing them again would mean the
    // typed secret no longer matched.
    const gt::planninginfo_v1 second = prepareForWrite(first, 30);
    EXPECT_EQ(first.passwords[0].find("kayak"), std::string::npos);
    EXPECT_TRUE(gt::crypto::checkMemberSecret(first.people, first.passwords, "ana", "kayak-2024"));
    EXPECT_TRUE(gt::crypto::checkMemberSecret(first.people, first.passwords, "bor", ""));
    // A hashed entry is kept as it is; the save date moves on with every write.
    EXPECT_EQ(second.passwords, first.passwords);
    EXPECT_GT(second.savedDate, first.savedDate);
}

TEST(PlanningGroup, MembersWithoutAnEntryAreNotAdmitted) {
    const std::vector<std::string> people{"ana", "bor"};
    const std::vector<std::string> passwords{"x"};  // a damaged file: fewer entries than members
    EXPECT_TRUE(gt::crypto::checkMemberSecret(people, passwords, "ana", "x"));
    // The name is found at index 1 but the password list ends at 0; the answer must be a refusal,
    // not a read past the end.
    EXPECT_FALSE(gt::crypto::checkMemberSecret(people, passwords, "bor", "x"));
    EXPECT_FALSE(gt::crypto::checkMemberSecret(people, passwords, "cene", "x"));
}

TEST(Favourites, RoundTripAndEmptyOrBrokenFiles) {
    const std::string doc = R"({"favintses":[)" + gt::test::kFavourite + "]}";
    const auto favs = gt::decodeDocument<gt::planningtrainings_v1>(doc);
    ASSERT_TRUE(favs) << favs.error().message();
    ASSERT_EQ(favs->favintses.size(), 1u);
    EXPECT_EQ(favs->favintses[0].intensity, 0.75);
    EXPECT_EQ(*gt::encodeDocument(*favs), doc);

    // An empty list is a valid file, distinct from a broken one.
    const auto empty = gt::decodeDocument<gt::planningtrainings_v1>(R"({"favintses":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->favintses.empty());
    // Many keys are missing here; the error names the first one after the title in key order.
    const auto broken = gt::decodeDocument<gt::planningtrainings_v1>(R"({"favintses":[{"title":"x"}]})");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error().path, "favintses[0].target");
}

}  // namespace
