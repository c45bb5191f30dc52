// The loop of every save that writes back a file it read: another writer between the read and
// the write makes it read again, a file that never holds still is left alone, and what the
// caller refuses or keeps leaves the file as it was.
#include "core/guarded_rewrite.h"

#include <gtest/gtest.h>

#include <string>

#include "temp_dir.h"

namespace {

using GuardedRewrite = gt::test::TempDirTest;

constexpr gt::FileKind listKind{"list", 1 << 20};

std::string contents(const std::filesystem::path& path) {
    auto read = gt::readWholeFile(path);
    return read ? *read : std::string("<none>");
}

// Each change appends a line to what it read; the other writer appends its own line between
// the read and the write of the first pass(es).
TEST_F(GuardedRewrite, AnotherWriterBetweenReadAndWriteIsKept) {
    struct Case {
        const char* name;
        int interruptions;  // passes whose read another writer follows
        bool written;
        std::string after;
    } cases[] = {
        {"undisturbed", 0, true, "base\nmine\n"},
        {"one other write", 1, true, "base\nother 1\nmine\n"},
        {"two other writes", 2, true, "base\nother 1\nother 2\nmine\n"},
        {"never holds still", 3, false, "base\nother 1\nother 2\nother 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file(std::string(c.name) + ".txt");
        ASSERT_TRUE(gt::writeFileAtomically(path, "base\n"));
        int reads = 0;
        const auto done =
            gt::rewriteFileGuarded(path, listKind,
                                   [&](const std::optional<std::string>& current)
                                       -> gt::Expected<std::optional<std::string>, std::string> {
                                       EXPECT_TRUE(current);
                                       const std::string next = current.value_or("") + "mine\n";
                                       if (reads++ < c.interruptions) {
                                           EXPECT_TRUE(gt::writeFileAtomically(
                                               path, *current + "other " + std::to_string(reads) + "\n"));
                                       }
                                       return std::optional<std::string>(next);
                                   });
        EXPECT_EQ(bool(done), c.written);
        if (!done) {
            EXPECT_EQ(done.error(), path.filename().string() +
                                        " kept changing while it was saved, so nothing was written over it.");
        } else {
            EXPECT_TRUE(done->written);
            EXPECT_NE(done->before, gt::identityOf(path));
        }
        EXPECT_EQ(contents(path), c.after);
    }
}

TEST_F(GuardedRewrite, NewFilesKeptFilesRefusalsAndUnreadableFiles) {
    const auto made = file("new.txt");
    auto done = gt::rewriteFileGuarded(made, listKind, [](const std::optional<std::string>& current) {
        EXPECT_FALSE(current) << "nothing there to read";
        return gt::Expected<std::optional<std::string>, std::string>(std::optional<std::string>("first\n"));
    });
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->written);
    EXPECT_FALSE(done->before);
    EXPECT_EQ(contents(made), "first\n");

    // Nothing to write: the file and its identity stay.
    const auto before = gt::identityOf(made);
    done = gt::rewriteFileGuarded(made, listKind, [](const std::optional<std::string>&) {
        return gt::Expected<std::optional<std::string>, std::string>(std::optional<std::string>());
    });
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->written);
    EXPECT_EQ(done->identity, before);

    // The caller's refusal is the reason, and nothing is written.
    done = gt::rewriteFileGuarded(made, listKind, [](const std::optional<std::string>&) {
        return gt::Expected<std::optional<std::string>, std::string>(gt::Unexpected(std::string("no")));
    });
    ASSERT_FALSE(done);
    EXPECT_EQ(done.error(), "no");
    EXPECT_EQ(contents(made), "first\n");

    // A folder where the file should be is never read nor replaced.
    std::filesystem::create_directories(file("folder.txt"));
    bool asked = false;
    done = gt::rewriteFileGuarded(file("folder.txt"), listKind, [&](const std::optional<std::string>&) {
        asked = true;
        return gt::Expected<std::optional<std::string>, std::string>(std::optional<std::string>("x"));
    });
    ASSERT_FALSE(done);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(std::filesystem::is_directory(file("folder.txt")));
}

}  // namespace
