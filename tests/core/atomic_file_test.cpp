#include "core/atomic_file.h"
#include "core/raw_file_writes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// Bytes handed over in pieces make the file of their concatenation; a piece that cannot be made
// leaves the old file and no temporary behind, and says why.
TEST_F(AtomicFile, PiecesWriteTheirBytesInOrderAndAFailingPieceKeepsTheOldFile) {
    using Piece = gt::Expected<std::optional<std::string_view>, std::string>;
    const auto path = file("a.gkx");
    ASSERT_TRUE(gt::writeFileAtomically(path, "old"));
    struct Case {
        const char* what;
        std::vector<std::string> pieces;
        int failAt;  // the call that fails, -1 for none
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"several pieces", {"{\"a\":", "", "[1,2]", "}"}, -1, "{\"a\":[1,2]}"},
        {"no piece", {}, -1, ""},
        {"the first piece fails", {"x"}, 0, "old"},
        {"a later piece fails", {"new", "er"}, 1, "old"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(gt::writeFileAtomically(path, "old"));
        std::size_t at = 0;
        std::string held;
        const auto written = gt::writeFileAtomically(path, [&]() -> Piece {
            if (int(at) == c.failAt) return gt::Unexpected(std::string("no memory for the piece"));
            if (at == c.pieces.size()) return std::optional<std::string_view>();
            held = c.pieces[at++];  // valid until the next call only
            return std::optional<std::string_view>(held);
        });
        EXPECT_EQ(bool(written), c.failAt < 0) << c.what;
        if (!written) {
            EXPECT_EQ(written.error().reason, "no memory for the piece") << c.what;
            EXPECT_EQ(written.error().path, path.string()) << c.what;
        }
        EXPECT_EQ(*gt::readWholeFile(path), c.expected) << c.what;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir()), {}), 1) << c.what;
    }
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

TEST_F(AtomicFile, ReadMissingFileFails) {
    EXPECT_FALSE(gt::readWholeFile(file("missing")));
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(AtomicFile, AFullDiskGivesTheSystemsReasonAndKeepsTheOldFile) {
    const auto mountPoint = dir() / "small";
    std::filesystem::create_directory(mountPoint);
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small tmpfs is needed (run as root): " << std::strerror(errno);
    const auto path = mountPoint / "session.gkx";
    ASSERT_TRUE(gt::writeFileAtomically(path, "old"));
    // The first writes fit, a short one follows, then ENOSPC: said as a full disk.
    const auto result = gt::writeFileAtomically(path, std::string(1 << 20, 'x'));
    const std::vector<std::string> names = namesIn(mountPoint);
    const auto kept = gt::readWholeFile(path);
    ::umount2(mountPoint.c_str(), MNT_DETACH);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().reason, "the disk is full");
    EXPECT_EQ(result.error().path, path.string());
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, "old");
    EXPECT_EQ(names, std::vector<std::string>{"session.gkx"});  // the temporary went with the failure
}

TEST_F(AtomicFile, ANameThatIsNotUTF8IsWrittenUnderItsOwnBytes) {
    for (const std::string name : {"caf\xe9.gkx", "\xff\xfe.gkx"}) {
        const auto path = dir() / name;
        ASSERT_TRUE(gt::writeFileAtomically(path, "one")) << name;
        ASSERT_TRUE(gt::writeFileAtomically(path, "two")) << name;
        EXPECT_EQ(*gt::readWholeFile(path), "two");
    }
    EXPECT_EQ(namesIn(dir()), (std::vector<std::string>{"caf\xe9.gkx", "\xff\xfe.gkx"}));
}

TEST_F(AtomicFile, TheTargetKeepsItsPermissionsAndALinkIsWrittenThrough) {
    const auto path = file("a.gkx");
    ASSERT_TRUE(gt::writeFileAtomically(path, "old"));
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(gt::writeFileAtomically(path, "new"));
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    std::filesystem::create_symlink("a.gkx", file("link.gkx"));
    ASSERT_TRUE(gt::writeFileAtomically(file("link.gkx"), "through"));
    EXPECT_TRUE(std::filesystem::is_symlink(file("link.gkx")));
    EXPECT_EQ(*gt::readWholeFile(path), "through");
}

void killHere(const std::filesystem::path&) {
    ::raise(SIGKILL);
}

TEST_F(AtomicFile, AWriteKilledBeforeTheRenameLeavesAnOrphanTheNextWriteRemoves) {
    const auto path = file("session.gkx");
    ASSERT_TRUE(gt::writeFileAtomically(path, "saved"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        gt::test_hooks::setBeforeAtomicRename(killHere);
        (void)gt::writeFileAtomically(path, "never renamed");
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    std::vector<std::string> names = namesIn(dir());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "session.gkx");
    EXPECT_TRUE(gt::isAtomicWriteTemporary(names[1], "session.gkx")) << names[1];
    EXPECT_EQ(*gt::readWholeFile(path), "saved");  // the old file is whole
    EXPECT_EQ(*gt::readWholeFile(dir() / names[1]), "never renamed");

    // Beside it: a temporary of a write still in progress (locked), another file's temporary and
    // names that only look alike. Only the dead writer's orphan goes.
    const std::string live = "session.gkx.gt-Live01.tmp";
    gt::test::writeFile(file(live), "in progress");
    const int liveFd = ::open(file(live).c_str(), O_RDONLY);
    ASSERT_EQ(::flock(liveFd, LOCK_EX), 0);
    for (const char* other : {"other.gkx.gt-abcdef.tmp", "session.gkx.tlbuFv", "session.gkx.backup",
                              "session.gkx.gt-abc.tmp", "session.gkx.gt-abcdef.tmp.keep"})
        gt::test::writeFile(file(other), "x");

    ASSERT_TRUE(gt::writeFileAtomically(path, "saved again"));
    ::close(liveFd);
    EXPECT_EQ(namesIn(dir()),
              (std::vector<std::string>{"other.gkx.gt-abcdef.tmp", "session.gkx", "session.gkx.backup",
                                        "session.gkx.gt-Live01.tmp", "session.gkx.gt-abc.tmp",
                                        "session.gkx.gt-abcdef.tmp.keep", "session.gkx.tlbuFv"}));
    EXPECT_EQ(*gt::readWholeFile(path), "saved again");
}

// Writes killed one after another, with no successful rename between them (a full disk, a
// crashing exporter): each new write removes the dead writers' temporaries of its file before
// it writes, so one leftover at most stands beside the file, never one per killed write.
TEST_F(AtomicFile, RepeatedKilledWritesLeaveAtMostOneTemporaryOfTheFile) {
    const auto path = file("session.gkx");
    ASSERT_TRUE(gt::writeFileAtomically(path, "saved"));
    gt::test::writeFile(file("other.gkx.gt-abcdef.tmp"), "another file's");
    const std::string big(1 << 20, 'b');
    auto temporaries = [&] {
        std::vector<std::string> own;
        for (const std::string& name : namesIn(dir()))
            if (gt::isAtomicWriteTemporary(name, "session.gkx")) own.push_back(name);
        return own;
    };
    for (int attempt = 0; attempt < 4; ++attempt) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            gt::test_hooks::setBeforeAtomicRename(killHere);
            (void)gt::writeFileAtomically(path, big);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "attempt " << attempt;
        EXPECT_EQ(temporaries().size(), 1u) << "attempt " << attempt;
    }
    // A write that fails on its own leaves none of its own and has still removed the orphan.
    const auto failed = gt::writeFileAtomically(path, [] {
        return gt::Expected<std::optional<std::string_view>, std::string>(gt::Unexpected(std::string("no")));
    });
    EXPECT_FALSE(failed);
    EXPECT_TRUE(temporaries().empty());
    EXPECT_TRUE(std::filesystem::exists(file("other.gkx.gt-abcdef.tmp")));
    EXPECT_EQ(*gt::readWholeFile(path), "saved");
}

// A run killed mid-write leaves full-size temporaries of any file of a folder; the first write
// of a later run into that folder removes them: our own pattern only, older than this run, and
// never one a live writer holds.
TEST_F(AtomicFile, TheFirstWriteIntoAFolderRemovesTemporariesAnEarlierRunLeft) {
    const auto folder = dir() / "session";
    std::filesystem::create_directories(folder);
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(2);
    struct Entry {
        std::string name;
        bool stale;  // older than this run
        bool stays;
    };
    const Entry entries[] = {
        {"a.gkx.gt-x1Y2z3.tmp", true, false},  // another file's leftover
        {"b.mp4.gt-abcdef.tmp", true, false},
        {"a.gkx.gt-Fresh1.tmp", false, true},      // written during this run
        {"a.gkx.gt-Held01.tmp", true, true},       // a live writer holds it
        {"a.gkx.gt-abcdef.tmp.keep", true, true},  // not our pattern
        {"notes.tmp", true, true},
        {"a.gkx.gt-abc.tmp", true, true},
    };
    for (const Entry& e : entries) {
        gt::test::writeFile(folder / e.name, std::string(1000, 'x'));
        if (e.stale) std::filesystem::last_write_time(folder / e.name, old);
    }
    const int held = ::open((folder / "a.gkx.gt-Held01.tmp").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(gt::writeFileAtomically(folder / "c.gkx", "new"));
    ::close(held);
    for (const Entry& e : entries) EXPECT_EQ(std::filesystem::exists(folder / e.name), e.stays) << e.name;
    EXPECT_EQ(*gt::readWholeFile(folder / "c.gkx"), "new");
}

TEST_F(AtomicFile, AReadAboveTheLimitIsRefusedBeforeAnythingIsRead) {
    const auto path = file("big.gkx");
    // Sparse: the size is there, the disk space is not.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{8} << 30), 0);
    ::close(fd);
    const auto refused = gt::readWholeFile(path, gt::FileKind{"analysis", 1 << 20});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().reason, "big.gkx is too large to be an analysis file (8192 MB)");
    EXPECT_EQ(gt::readWholeFile(path, gt::FileKind{"course", 1 << 20}).error().reason,
              "big.gkx is too large to be a course file (8192 MB)");

    gt::test::writeFile(file("small.gkx"), "abc");
    const auto read = gt::readWholeFile(file("small.gkx"), gt::FileKind{"analysis", 3});
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "abc");
    EXPECT_GE(read->capacity(), read->size() + gt::readPadding);
}

}  // namespace
