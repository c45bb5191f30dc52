// What the drop targets take, and what a drop on the runs table does.
#include <gtest/gtest.h>

#include "core/folder_walk.h"
#include "splittaker/split_drops.h"
#include "support/temp_dir.h"

using namespace gt::splittaker;

namespace {

TEST(DraggedVideo, ExtensionInAnyCaseOfTheFirstPathOnly) {
    const struct {
        QStringList paths;
        bool accepted;
    } cases[] = {{{"/v/run.MOV"}, true},
                 {{"/v/run.Mp4"}, true},
                 {{"/v/run.mpg"}, true},
                 {{"/v/run.mts"}, false},
                 {{"/v/run.avi"}, false},
                 {{"/v/run"}, false},
                 {{"/v/run.avi", "/v/run.mov"}, false},
                 {{"/v/run.mov", "/v/run.avi"}, true},
                 {{}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(acceptsDraggedVideo(c.paths), c.accepted) << c.paths.join(' ').toStdString();
}

class FolderDropTest : public gt::test::TempDirTest {
protected:
    QString path(const char* name) const { return qdir() + QLatin1Char('/') + QLatin1String(name); }
    // The analysis files the drop's walk finds below a folder.
    QStringList below(const char* name) const {
        QStringList files;
        for (const auto& f : gt::walkFolder(file(name), {{"gkx"}, {}}).files)
            files << QString::fromStdString(f.string());
        return files;
    }
};

TEST_F(FolderDropTest, FilesByExtensionFoldersByTheirAnalysisFiles) {
    using Kind = FolderDrop::Kind;
    for (const char* name :
         {"a.gkx", "b.GKX", "r.csv", "r2.CSV", "notes.txt", "none/v1.mov", "one/x/y/z/s.gkx",
          "one/x/.s.gkxautosave", "two/a.gkx", "two/sub/b.gkx", "upper/v1.mov", "upper/X.GKX"})
        gt::test::writeFile(file(name), "x");
    const struct {
        const char* name;
        bool accepted;
        Kind kind;
        const char* target;  // the path acted on, when it is not the dropped one
    } cases[] = {{"a.gkx", true, Kind::loadFile, nullptr},
                 {"b.GKX", true, Kind::loadFile, nullptr},
                 {"r.csv", true, Kind::importResultsCSV, nullptr},
                 {"r2.CSV", true, Kind::importResultsCSV, nullptr},
                 {"notes.txt", false, Kind::refuse, nullptr},
                 {"missing.gkx", false, Kind::refuse, nullptr},
                 {"none", true, Kind::createFromFolder, nullptr},
                 {"one", true, Kind::loadFile, "one/x/y/z/s.gkx"},  // its autosave copy does not count
                 {"two", true, Kind::refuse, nullptr},
                 // Inside a folder as alone: "X.GKX" is the folder's analysis file, no new one is made.
                 {"upper", true, Kind::loadFile, "upper/X.GKX"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(acceptsDraggedSessionItem({path(c.name)}), c.accepted);
        const auto action = folderDropAction(path(c.name), below(c.name));
        EXPECT_EQ(action.kind, c.kind);
        if (c.kind != Kind::refuse) {
            EXPECT_EQ(action.path, path(c.target ? c.target : c.name));
        }
        // A folder of several sessions says which it holds rather than opening none in silence.
        if (c.accepted && c.kind == Kind::refuse) {
            EXPECT_TRUE(action.why.contains(QLatin1String("2 analysis files"))) << action.why.toStdString();
            EXPECT_TRUE(action.why.contains(QLatin1String("sub/b.gkx"))) << action.why.toStdString();
        }
    }
}

}  // namespace
