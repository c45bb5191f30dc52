/*
 * Runs listVideoFolder() on real files in a temporary folder and rowTitle() on plain paths. A
 * listing holds either the sorted videos or an error text with no files, and the error also goes
 * to the log.
 */
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_dir.h"
#include "video_tools/folderplayer/video_folder.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;
namespace fs = std::filesystem;

class VideoFolderTest : public TempDirTest {
protected:
    std::vector<std::string> names(const VideoFolder& v) {
        std::vector<std::string> out;
        for (const fs::path& p : v.files) out.push_back(p.filename().string());
        return out;
    }
};

TEST_F(VideoFolderTest, TakesTheSixExtensionsExactlyInByteOrder) {
    // Only the last extension counts, so j.MOV.txt is out. MOV has no extension, and neither has
    // .MOV, whose leading dot belongs to the name; .hidden.mp4 does have one.
    for (const char* n : {"a.MOV", "B.mp4", "c.mts", "d.Mov", "e.MPG", "notes.txt", "f.mpg", "g.MP4", "h.mov",
                          "i.MTS", "j.MOV.txt", "MOV", ".MOV", ".hidden.mp4"})
        writeFile(file(n), "x");
    fs::create_directory(file("folder.MOV"));  // a folder is no video
    writeFile(file("sub/k.MOV"), "x");         // subfolders are not listed
    const VideoFolder v = listVideoFolder(dir());
    EXPECT_TRUE(v.listed());
    EXPECT_EQ(names(v), (std::vector<std::string>{".hidden.mp4", "B.mp4", "a.MOV", "e.MPG", "g.MP4", "h.mov",
                                                  "i.MTS"}));
    for (const fs::path& p : v.files) EXPECT_EQ(p.parent_path(), dir());
}

TEST_F(VideoFolderTest, NamesThatAreNotUtf8KeepTheirBytesAndSortByThem) {
    const std::string latin1 = "caf\xe9.MOV";
    const std::string upper = "caf\xc9.MOV";
    writeFile(file(latin1), "x");
    writeFile(file(upper), "x");
    writeFile(file("cafe.MOV"), "x");
    const VideoFolder v = listVideoFolder(dir());
    // The bytes compare as unsigned values; as signed ones 0xC9 and 0xE9 would come before 'e'.
    EXPECT_EQ(names(v), (std::vector<std::string>{"cafe.MOV", upper, latin1}));  // 'e' < 0xC9 < 0xE9
    EXPECT_EQ(rowTitle(v.files[2]), QString::fromUtf8("caf\xef\xbf\xbd"));  // shown readable, kept as bytes
}

TEST_F(VideoFolderTest, AFolderThatCannotBeListedGivesItsErrorAndNoEntries) {
    writeFile(file("plain.MOV"), "x");
    // Two ways to fail, a path that does not exist and a path that is a file. The capture inside
    // the loop gives each its own single line.
    for (const fs::path& folder : {file("missing"), file("plain.MOV")}) {
        LogCapture log;
        const VideoFolder v = listVideoFolder(folder);
        EXPECT_FALSE(v.listed());
        EXPECT_TRUE(v.files.empty());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0], "Error while enumerating files " + folder.string() + ": " + v.error);
    }
}

TEST(VideoFolderRows, TitlesDropTheExtensionOnly) {
    EXPECT_EQ(rowTitle("/x/run 3.MOV"), QStringLiteral("run 3"));
    // Only the last dot starts the extension, so "a.b" keeps its own.
    EXPECT_EQ(rowTitle("/x/a.b.mp4"), QStringLiteral("a.b"));
    EXPECT_EQ(rowTitle("/x/.hidden.mp4"), QStringLiteral(".hidden"));
}

}  // namespace
}  // namespace gt::video_tools
