/*
 * Checks that a download list is read in either of two layouts and comes out in the current one,
 * where entries also have a fix flag. readDownloadList reports through wasVersion1 whether it had
 * to convert; the tests compare the re-encoded text, the flag, or the error path.
 */
#include <gtest/gtest.h>

#include "records/lists/download_list.h"

namespace {

TEST(DownloadList, AVersion1ListIsConvertedWithEveryEntryUnfixed) {
    const std::string v1 = R"({"cat":"MK1","athletes":[{"name":"Ana","phase":"H1","bib":4},)"
                           R"({"name":"Bor","phase":"SF","bib":12},{"name":"Cene","phase":"FL","bib":1}]})";
    // The entries lack fix, so the current layout refuses them; that refusal is what leads to the
    // conversion.
    EXPECT_FALSE(gt::decodeDocument<gt::gkdData_v2>(v1));
    const auto read = gt::readDownloadList(v1);
    ASSERT_TRUE(read) << read.error().message();
    EXPECT_TRUE(read->wasVersion1);
    EXPECT_EQ(
        *gt::encodeDocument(read->list),
        R"({"cat":"MK1","athletes":[{"name":"Ana","phase":"H1","bib":4,"fix":false},)"
        R"({"name":"Bor","phase":"SF","bib":12,"fix":false},{"name":"Cene","phase":"FL","bib":1,"fix":false}]})");

    const auto empty = gt::readDownloadList(R"({"cat":"WC1","athletes":[]})");
    ASSERT_TRUE(empty);
    // An empty list fits the current layout already: nothing to rewrite.
    EXPECT_FALSE(empty->wasVersion1);
    // Reading an empty list doesn't go through the upgrade, so that case is checked by calling it
    // directly.
    EXPECT_EQ(*gt::encodeDocument(gt::upgradeDownloadList(gt::gkdData{"WC1", {}})),
              R"({"cat":"WC1","athletes":[]})");
}

TEST(DownloadList, TheCurrentLayoutIsTriedFirstAndExtraKeysAreDropped) {
    const std::string current =
        R"({"cat":"WK1","note":"x","athletes":[{"name":"Ana","phase":"H2","bib":7,"fix":true,"seen":1}]})";
    // Unknown keys are ignored, so trying the old layout first would accept this file and lose
    // fix:true.
    EXPECT_TRUE(gt::decodeDocument<gt::gkdData>(current));  // the old layout would take it too
    const auto read = gt::readDownloadList(current);
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->wasVersion1);
    EXPECT_TRUE(read->list.athletes[0].fix);
    EXPECT_EQ(*gt::encodeDocument(read->list),
              R"({"cat":"WK1","athletes":[{"name":"Ana","phase":"H2","bib":7,"fix":true}]})");
}

TEST(DownloadList, AFileOfNeitherLayoutIsRefused) {
    // The entry has fix but no bib, which both layouts need, so neither can take it.
    const auto r =
        gt::readDownloadList(R"({"cat":"MK1","athletes":[{"name":"Ana","phase":"H1","fix":true}]})");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "athletes[0].bib");
}

}  // namespace
