// The loop of every save that writes back a file it read: another writer between the read and
// the write makes it read again, a file that never holds still is left alone, and what the
// caller refuses or keeps leaves the file as it was.
#include "core/guarded_rewrite.h"
#include "core/raw_file_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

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

// A file a save panel chose is written only as it was when chosen: a file there then, or the
// free name, still as it was; anything another writer put there since is left alone.
TEST_F(GuardedRewrite, AChosenFileIsWrittenOnlyAsItWasChosen) {
    struct Case {
        const char* name;
        const char* before;     // the file when chosen; null: not there
        const char* meanwhile;  // written after the choice, before the save; null: nothing
        bool duringSave;        // `meanwhile` lands between the save's look and its write
        bool written;
    } cases[] = {
        {"a free name", nullptr, nullptr, false, true},
        {"a file agreed to replace", "theirs\n", nullptr, false, true},
        {"a free name taken meanwhile", nullptr, "other\n", false, false},
        {"a file changed meanwhile", "theirs\n", "other\n", false, false},
        {"a file changed while saving", "theirs\n", "other\n", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = file(std::string(c.name) + ".txt");
        if (c.before) {
            ASSERT_TRUE(gt::writeFileAtomically(path, c.before));
        }
        const gt::ChosenFile chosen = gt::chosenFile(path);
        if (c.meanwhile && !c.duringSave) {
            ASSERT_TRUE(gt::writeFileAtomically(path, c.meanwhile));
        }
        bool landed = false;
        if (c.duringSave) {
            gt::test_hooks::setAfterGuardedRead([&](const std::filesystem::path& at) {
                if (!std::exchange(landed, true)) {
                    EXPECT_TRUE(gt::writeFileAtomically(at, c.meanwhile));
                }
            });
        }
        const auto done = gt::writeChosenFile(chosen, "mine\n");
        gt::test_hooks::setAfterGuardedRead({});
        EXPECT_EQ(bool(done), c.written);
        if (!done) {
            EXPECT_EQ(done.error(), gt::changedSinceChosenText(path));
        }
        EXPECT_EQ(contents(path), c.written ? "mine\n" : c.meanwhile);
    }
    // The same file by another spelling, and two files.
    EXPECT_TRUE(
        gt::isSameFile(file("a file agreed to replace.txt"), dir() / "." / "a file agreed to replace.txt"));
    EXPECT_FALSE(gt::isSameFile(file("a free name.txt"), file("a file agreed to replace.txt")));
    EXPECT_FALSE(gt::isSameFile(file("a free name.txt"), file("not there.txt")));
}

}  // namespace
