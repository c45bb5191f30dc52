// The bounded walk of a folder handed over by the coach.
#include "core/folder_walk.h"

#include <gtest/gtest.h>
#include <fstream>

#include "support/temp_dir.h"

namespace {
namespace fs = std::filesystem;
using gt::FolderWalkStop;

class FolderWalkTest : public gt::test::TempDirTest {
protected:
    // An ofstream does not create folders, so the parents are made first. The path is relative to
    // the test's temporary folder.
    void touch(const std::string& relative) {
        fs::create_directories(file(relative).parent_path());
        std::ofstream(file(relative)) << "x";
    }
    // Keeps the order of the walk, so the comparisons below also check that order: sorted by
    // bytes, with "." before capitals and capitals before small letters.
    std::vector<std::string> names(const gt::FolderWalk& walk) const {
        std::vector<std::string> out;
        for (const auto& f : walk.files) out.push_back(f.lexically_relative(dir()).string());
        return out;
    }
};

TEST_F(FolderWalkTest, FindsTheFilesOfItsRuleWithinItsBounds) {
    for (const char* name : {"a.gkx", "B.GKX", ".hidden/c.Gkx", "x/y/z/d.gkx", "clip.mov", "a.gkxautosave"})
        touch(name);
    fs::create_directories(file("folder.gkx"));                 // a folder, whatever its name says
    fs::create_directory_symlink(dir() / "x", dir() / "link");  // not followed
    // A rule holds the extensions, then the limits on entries and depth; empty braces leave the
    // default limits. Extensions match in any case and without the dot, and an empty list accepts
    // every file. The depth counts the file itself: x/y/z/d.gkx is at level 4, so a limit of 3
    // stops the walk.
    const struct {
        const char* what;
        gt::FolderWalkRule rule;
        FolderWalkStop stop;
        std::vector<std::string> files;
    } cases[] = {
        {"whole", {{"gkx"}, {}}, FolderWalkStop::none, {".hidden/c.Gkx", "B.GKX", "a.gkx", "x/y/z/d.gkx"}},
        {"every file",
         {{}, {}},
         FolderWalkStop::none,
         {".hidden/c.Gkx", "B.GKX", "a.gkx", "a.gkxautosave", "clip.mov", "x/y/z/d.gkx"}},
        // 6 files, 5 folders and the link: 12 entries.
        {"entries at the bound",
         {{"gkx"}, {12, 8}},
         FolderWalkStop::none,
         {".hidden/c.Gkx", "B.GKX", "a.gkx", "x/y/z/d.gkx"}},
        {"one entry more", {{"gkx"}, {11, 8}}, FolderWalkStop::tooManyEntries, {}},
        {"depth at the bound",
         {{"gkx"}, {100, 4}},
         FolderWalkStop::none,
         {".hidden/c.Gkx", "B.GKX", "a.gkx", "x/y/z/d.gkx"}},
        {"one level more", {{"gkx"}, {100, 3}}, FolderWalkStop::tooDeep, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const gt::FolderWalk walk = gt::walkFolder(dir(), c.rule);
        EXPECT_EQ(walk.stop, c.stop);
        EXPECT_EQ(walk.whole(), c.stop == FolderWalkStop::none);
        // The files are compared for a complete walk only; the empty lists in the rows that stop
        // say nothing about what such a walk holds.
        if (walk.whole()) {
            EXPECT_EQ(names(walk), c.files);
        }
        // Holds for a stopped walk too: with a bound of 11 the twelfth entry ends the walk without
        // being counted.
        EXPECT_LE(walk.entries, c.rule.limits.maxEntries);
    }
}

TEST_F(FolderWalkTest, AStopIsToldWithItsBound) {
    const gt::FolderWalkLimits limits{20000, 8};
    // The result is filled in by hand, so the wording can be checked without making 20000 files.
    // The numbers in the text come from the limits passed along, not from the walk.
    gt::FolderWalk walk;
    walk.stop = FolderWalkStop::tooManyEntries;
    EXPECT_EQ(gt::folderWalkStopReason(walk, limits), "it holds more than 20000 files and folders");
    walk.stop = FolderWalkStop::tooDeep;
    EXPECT_EQ(gt::folderWalkStopReason(walk, limits), "it has folders more than 8 levels deep");
    const gt::FolderWalk missing = gt::walkFolder(file("missing"), {});
    EXPECT_EQ(missing.stop, FolderWalkStop::unreadable);
    // rfind with position 0 tests for a prefix. What follows the bracket is left open.
    EXPECT_EQ(gt::folderWalkStopReason(missing, limits).rfind("the folder cannot be read (", 0), 0u);
    // A walk that did not stop has no reason to tell, so the text is empty.
    EXPECT_TRUE(gt::folderWalkStopReason(gt::FolderWalk{}, limits).empty());
}

}  // namespace
