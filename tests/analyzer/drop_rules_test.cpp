// What a drop on the splits table is taken as.
#include <gtest/gtest.h>

#include <fstream>

#include "analyzer/screen/drop_rules.h"
#include "core/folder_walk.h"
#include "support/temp_dir.h"

using namespace gt::analyzer;
namespace fs = std::filesystem;

// The kind comes from the text of the path alone, since the test creates none of these files.
// Folder is also the answer for what has no known extension: "/s/session" has none, and
// "/s/notes.txt" has one that is neither an analysis file nor a video.
TEST(DropClassification, ByTheLowerCasedExtension) {
    struct Case {
        const char* path;
        DropClass kind;
    } cases[] = {
        {"/s/a.gkx", DropClass::analysisFile}, {"/s/a.gkf", DropClass::analysisFile},
        {"/s/a.GKX", DropClass::analysisFile}, {"/s/clip.MOV", DropClass::videos},
        {"/s/clip.Mov", DropClass::videos},  // accepted as a video, so handled as one
        {"/s/clip.mp4", DropClass::videos},    {"/s/clip.MPG", DropClass::videos},
        {"/s/clip.mTs", DropClass::videos},    {"/s/session", DropClass::folder},
        {"/s/notes.txt", DropClass::folder},
    };
    for (const auto& c : cases) EXPECT_EQ(classifyDrop(c.path), c.kind) << c.path;
}

// The first argument is what decideDrop receives as noRuns, and the second is the list of table
// columns. With runs present, the columns decide: the pair idFolderName and idFolderEvent gives
// true, while idFolderEvent alone is not enough.
TEST(DropClassification, VideosJoinAMultiVideoSessionWithoutAsking) {
    EXPECT_TRUE(addsVideosWithoutAsking(true, {}));
    EXPECT_TRUE(addsVideosWithoutAsking(false, {"idFolderName", "idFolderEvent"}));
    EXPECT_FALSE(addsVideosWithoutAsking(false, {"idLogo", "idName", "idPhase"}));
    EXPECT_FALSE(addsVideosWithoutAsking(false, {"idFolderEvent"}));
}

// Builds real files below a temporary folder, so that walk, scan and decision are tested together.
class DroppedFolder : public gt::test::TempDirTest {
protected:
    // Creates the missing parent folders and writes one byte. The stream is a temporary, closed at
    // the end of its statement, so the file is complete before the path is returned for comparison
    // with a decision.
    fs::path touch(const std::string& relative) {
        const fs::path p = fs::path(dir()) / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
        return p;
    }
    // What the drop's walk finds below the folder.
    std::vector<fs::path> below() const { return gt::walkFolder(dir(), {{"gkx", "gkf"}, {}}).files; }
    // Walks the disk again on each call, so a test can add a file and ask for a new decision.
    FolderDecision decide() { return decideFolder(scanFolderFiles(below())); }
};

TEST_F(DroppedFolder, OneAnalysisFileAtAnyDepthOpens) {
    touch("clip.mov");
    const auto f = touch("day/run/splits.gkx");
    const auto d = decide();
    EXPECT_EQ(d.action, FolderAction::openFile);
    EXPECT_EQ(d.file, f);
}

// The hidden folder's file counts too, and it comes first in the list although it was created
// second. The .gkf file is left out of the list once there are .gkx files.
TEST_F(DroppedFolder, SeveralAnalysisFilesBecomeAMixedSession) {
    const auto a = touch("a/splits.gkx");
    const auto b = touch(".hidden/splits.gkx");
    touch("a/cams.gkf");
    const auto d = decide();
    EXPECT_EQ(d.action, FolderAction::mixedSession);
    EXPECT_EQ(d.files, (std::vector<fs::path>{b, a}));
}

TEST_F(DroppedFolder, FixedCameraFilesAndVideos) {
    const auto one = touch("cams.gkf");
    touch("splits.GKX");  // the folder walk matches extensions exactly
    auto d = decide();
    EXPECT_EQ(d.action, FolderAction::openFile);
    EXPECT_EQ(d.file, one);
    touch("more/cams2.gkf");
    // A second .gkf file does not lead to a mixed session as a second .gkx file does; the folder
    // is then loaded for its videos.
    EXPECT_EQ(decide().action, FolderAction::loadVideoFolder);
}

TEST_F(DroppedFolder, TheWholeDecision) {
    const auto gkx = touch("one/splits.gkx");
    const fs::path v1 = "/v/a.mov", v2 = "/v/b.MP4";
    struct Case {
        std::vector<fs::path> paths;
        bool noRuns;
        std::vector<QString> columns;
        DropAction action;
        std::vector<fs::path> files;
    } cases[] = {
        {{gkx}, false, {}, DropAction::openFile, {gkx}},
        {{v1}, true, {}, DropAction::addVideos, {v1}},
        // What is not a video among videos is left out, to be told.
        {{v1, v2, "/v/notes.txt"}, true, {}, DropAction::addVideos, {v1, v2}},
        {{v1}, false, {"idLogo", "idName"}, DropAction::askThenAddVideos, {v1}},
        {{v2}, false, {"idFolderName", "idFolderEvent"}, DropAction::addVideos, {v2}},
        {{fs::path(dir())}, false, {}, DropAction::openFile, {gkx}},
        {{}, true, {}, DropAction::nothing, {}},
    };
    // below() returns the same single .gkx file for each case, yet it matters only in the case
    // that drops the folder itself. The dropped videos are decided from their own paths, noRuns
    // and the columns.
    for (const auto& c : cases) {
        const auto d = decideDrop(c.paths, below(), c.noRuns, c.columns);
        EXPECT_EQ(d.action, c.action) << ::testing::PrintToString(c.paths);
        EXPECT_EQ(d.files, c.files) << ::testing::PrintToString(c.paths);
    }
    // The second .gkx file turns the same folder drop from openFile into mixedSession.
    touch("two/splits.gkx");
    EXPECT_EQ(decideDrop({fs::path(dir())}, below(), true, {}).action, DropAction::mixedSession);
    EXPECT_EQ(decideDrop({v1, "/v/notes.txt"}, {}, true, {}).notVideos,
              std::vector<fs::path>{"/v/notes.txt"});
}

TEST_F(DroppedFolder, NothingKnownIsAVideoFolderAndAMissingFolderNothing) {
    touch("clip.mp4");
    EXPECT_EQ(decide().action, FolderAction::loadVideoFolder);
    const auto d = decideDrop({fs::path(dir())}, below(), false, {});
    EXPECT_EQ(d.action, DropAction::loadVideoFolder);
    EXPECT_EQ(d.folder, fs::path(dir()));
    // Set by hand to tell an unreadable folder from one without analysis files: the first leads to
    // no action, the second is loaded as a video folder.
    FolderScan unreadable;
    unreadable.readable = false;
    EXPECT_EQ(decideFolder(unreadable).action, FolderAction::nothing);
}
