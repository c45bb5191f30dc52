// The start-up's session index over the formats layer's import: a reader given in the options,
// the file count before reading, and what is appended to the program-wide lists.
#include "app/session_index/session_index.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <map>

#include "app/app_state.h"
#include "log_capture.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Tags go into one customData entry, added only when there are tags. A run without them has an
// empty customData list, as the second run of x.gkx does.
gt::athletedata031 run(const std::string& name, std::vector<std::string> tags = {}) {
    gt::athletedata031 a{};
    a.names = {name};
    a.phase = "H1";
    if (!tags.empty()) {
        gt::customData020 c{};
        c.tags = std::move(tags);
        a.customData.push_back(c);
    }
    return a;
}

gt::splittakerdata031 session(std::vector<gt::athletedata031> runs) {
    gt::splittakerdata031 s{};
    s.info.session = "Race";
    s.athletes = std::move(runs);
    return s;
}

class SessionIndex : public gt::test::TempDirTest {
protected:
    // The content is never decoded: the test's own reader answers by file name, so one byte is
    // enough to put the file on disk.
    void touch(const std::string& rel) { gt::test::writeFile(file(rel), "x"); }
};

TEST_F(SessionIndex, MainFolderRowsNamesAndBoatMotionMarksAreAppendedToTheState) {
    // Keyed by the bare file name, so a name may stand in one folder only. bad.gkx has no entry,
    // which makes the reader fail on it.
    std::map<std::string, gt::splittakerdata031> records{
        {"x.gkx", session({run("Ana", {"gate 5", "fast"}), run("Ben")})},
        {"y.gkx", session({run("Cara", {"fast", "turn"})})},
        {"z.gkx", session({run("Ana")})}};
    // Four of these end in .gkx, and that is the count reported before reading. The recording lies
    // several levels below s1/x, so the marks depend on a search in depth, while s2 holds none.
    for (const char* rel :
         {"s1/x.gkx", "s1/y.gkx", "s1/x/deeper/more/rec.gkb", "s2/z.gkx", "s2/bad.gkx", "s2/z/notes.txt"})
        touch(rel);

    // A row indexed earlier, in a folder that holds a recording.
    gt::AppState state;
    // old.gkx is never written to disk. Only its row exists, so it is not among the four files
    // listed.
    const fs::path earlierFile = file("s1/old.gkx");
    state.sessionIndex.push_back(
        std::make_shared<gt::eventdata>(gt::sessionRowOf(earlierFile, session({}), false)));
    state.sessionAthleteNames = {"Ben"};
    state.sessionTagNames = {"turn"};
    ASSERT_EQ(gt::sessionIndexFiles(state), std::vector<fs::path>{earlierFile});

    gt::SessionImportOptions options;
    options.read = [&](const fs::path& f) -> gt::Expected<gt::splittakerdata031, gt::AnalysisReadError> {
        const auto it = records.find(f.filename().string());
        if (it == records.end())
            return gt::Unexpected(gt::AnalysisReadError{"cannot decode " + f.filename().string()});
        return it->second;
    };
    std::size_t listed = 0;
    gt::test::LogCapture capture;
    const gt::SessionImport import =
        gt::indexMainFolder(dir(), gt::sessionIndexFiles(state), options, [&](std::size_t n) { listed = n; });
    EXPECT_EQ(listed, 4u);
    EXPECT_EQ(import.skipped, 1u);
    EXPECT_TRUE(capture.contains("cannot decode bad.gkx"));
    gt::appendSessionImport(state, import);

    // One earlier row and three readable files: bad.gkx is counted as skipped and leaves no row.
    ASSERT_EQ(state.sessionIndex.size(), 4u);
    QStringList names;
    for (const auto& row : state.sessionIndex) names << row->fileurl.fileName();
    EXPECT_EQ(names, (QStringList{"old.gkx", "x.gkx", "y.gkx", "z.gkx"}));
    EXPECT_EQ(state.sessionIndex[1], import.rows[0]);   // shared, not copied
    EXPECT_TRUE(state.sessionIndex[0]->hasboatmotion);  // the earlier row: its folder holds a recording
    EXPECT_TRUE(state.sessionIndex[1]->hasboatmotion);  // x: its own folder
    EXPECT_TRUE(state.sessionIndex[2]->hasboatmotion);  // y: its session folder
    EXPECT_FALSE(state.sessionIndex[3]->hasboatmotion);
    // Names already in a list keep their place and new ones follow in the order they are met. The
    // run name shared by x.gkx and z.gkx is added once.
    EXPECT_EQ(state.sessionAthleteNames, (QStringList{"Ben", "Ana", "Cara"}));
    EXPECT_EQ(state.sessionTagNames, (QStringList{"turn", "gate 5", "fast"}));
}

TEST_F(SessionIndex, NoMainFolderIndexesNothing) {
    touch("a.gkx");
    bool listed = false;
    // With an empty folder path the callback is not called at all, not even with a count of zero.
    const gt::SessionImport import = gt::indexMainFolder({}, {}, {}, [&](std::size_t) { listed = true; });
    EXPECT_TRUE(import.rows.empty());
    EXPECT_FALSE(listed);
}

}  // namespace
