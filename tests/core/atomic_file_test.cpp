#include "core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_dir.h"

namespace {

using AtomicFile = gt::test::TempDirTest;

TEST_F(AtomicFile, WritesAndReplacesWholeFiles) {
    const auto path = file("a.gkx");
    ASSERT_TRUE(gt::writeFileAtomically(path, "first"));
    ASSERT_TRUE(gt::writeFileAtomically(path, "second"));
    auto read = gt::readWholeFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "second");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 1);
}

TEST_F(AtomicFile, FailedWriteKeepsTheOldFile) {
    const auto sub = dir() / "locked";
    std::filesystem::create_directory(sub);
    const auto path = sub / "a.gkx";
    ASSERT_TRUE(gt::writeFileAtomically(path, "old"));
    ::chmod(sub.c_str(), 0500);  // no new files can be made beside it
    const bool root = ::geteuid() == 0;
    const auto result = gt::writeFileAtomically(path, "new");
    ::chmod(sub.c_str(), 0700);
    if (!root) {
        EXPECT_FALSE(result);
        EXPECT_EQ(*gt::readWholeFile(path), "old");
    }
}

TEST_F(AtomicFile, WriteIntoMissingFolderFails) {
    const auto result = gt::writeFileAtomically(dir() / "nope" / "a.gkx", "x");
    ASSERT_FALSE(result);
    EXPECT_FALSE(result.error().reason.empty());
}

TEST_F(AtomicFile, RenameNoReplaceNeverOverwrites) {
    gt::test::writeFile(file("a"), "A");
    gt::test::writeFile(file("b"), "B");
    EXPECT_FALSE(gt::renameNoReplace(file("a"), file("b")));
    EXPECT_EQ(gt::test::readFile(file("b")), "B");
    ASSERT_TRUE(gt::renameNoReplace(file("a"), file("c")));
    EXPECT_EQ(gt::test::readFile(file("c")), "A");
    EXPECT_FALSE(std::filesystem::exists(file("a")));
}

TEST_F(AtomicFile, ReadMissingFileFails) { EXPECT_FALSE(gt::readWholeFile(file("missing"))); }

}  // namespace
