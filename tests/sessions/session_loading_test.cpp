// The browser's folder loading: rows, names, skipped files, comments, watched marks, reloads.
#include <gtest/gtest.h>

#include "../records/analysis/older_layouts_fixture.h"
#include "core/share_folder.h"
#include "sessions/session_loading.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Starts from the first athlete of the full sample record, so fields not set here hold sample
// values. The sample's own marks and fixed cameras are cleared, so that only the marks passed in,
// each a list of tags with a comment, can show up in a row.
athletedata031 runOf(std::string name, std::string phase,
                     std::vector<std::pair<std::vector<std::string>, std::string>> marks) {
    athletedata031 a = full<splittakerdata031>().athletes[0];
    a.names = {std::move(name)};
    a.phase = std::move(phase);
    a.customData.clear();
    for (auto& [tags, comment] : marks) a.customData.push_back({0, tags, {}, comment, -1, {}});
    a.fixcameras.clear();
    return a;
}

splittakerdata031 sessionOf(double date, std::string place, std::string session,
                            std::vector<athletedata031> runs) {
    splittakerdata031 s = full<splittakerdata031>();
    s.info.date = date;
    s.info.place = std::move(place);
    s.info.session = std::move(session);
    // Blanks the sample's comment, so any session comment found in a test was put there by that
    // test.
    s.info.comments = "";
    s.athletes = std::move(runs);
    return s;
}

class SessionLoadingTest : public TempDirTest {
protected:
    template <class R>
    void put(const std::string& relative, const R& record) {
        writeFile(dir() / relative, encoded(record));
    }
    static QStringList placesOf(const std::vector<eventdataRef>& rows) {
        QStringList out;
        for (const auto& r : rows) out << r->locationplace;
        return out;
    }
};

TEST_F(SessionLoadingTest, ATreeGivesOneRowPerReadableSessionAndAReloadListsEachOnce) {
    put("camp/day1/a.gkx",
        sessionOf(500, "Tacen", "Race", {runOf("Ana", "H1", {{{"hit"}, "late"}}), runOf("Ben", "H1", {})}));
    // A folder whose name starts with a dot is searched like the others: Augsburg is expected
    // among the rows.
    put("camp/.hidden/b.gkx", sessionOf(300, "Augsburg", "Race", {runOf("Cleo", "SF", {{{"roll"}, ""}})}));
    put("camp/twin1.gkx", sessionOf(400, "Twin1", "Race", {}));
    put("camp/twin2.gkx", sessionOf(400, "Twin2", "Race", {}));
    splittakerdata024 old = full<splittakerdata024>();
    put("camp/old/old.gkx", old);
    writeFile(dir() / "camp/broken.gkx", "{\"info\":");
    // The extension is matched with its case, so this readable session is neither listed nor
    // reported as skipped.
    put("camp/X.GKX", sessionOf(1, "Upper", "Race", {}));
    // Not a gkx file, so it adds nothing to the count of files. It lies in rec beside a.gkx, whose
    // row is expected to report boat motion.
    writeFile(dir() / "camp/day1/rec/boat.gkb", "{}");

    std::size_t listed = 0, lastRead = 0;
    SessionLoadProgress progress;
    progress.listed = [&](std::size_t n) { listed = n; };
    // Keeps the highest count seen, so the check does not rely on the calls arriving in rising
    // order.
    progress.files = [&](std::size_t read, std::size_t) { lastRead = std::max(lastRead, read); };
    const SessionFolderLoad load = loadSessionFolders({dir() / "camp"}, {400, 300}, progress);

    // Six files are listed: a, b, the twins, old and broken. Only broken.gkx fails to decode,
    // which leaves five rows, and it still counts as read.
    EXPECT_EQ(listed, 6u);
    EXPECT_EQ(lastRead, 6u);
    ASSERT_EQ(load.rows.size(), 5u);
    // Oldest first; the twins in the order their files were listed. The upgraded file keeps its date.
    QStringList places = placesOf(load.rows);
    // The row from the older layout carries the sample's place. It is taken out so that the
    // comparisons below concern only places named in this test.
    places.removeAll(QString::fromStdString(full<splittakerdata031>().info.place));
    EXPECT_TRUE(places.indexOf("Augsburg") < places.indexOf("Twin1"));
    EXPECT_TRUE(places.indexOf("Twin1") + 1 == places.indexOf("Twin2"));
    EXPECT_FALSE(places.contains("Upper"));
    ASSERT_EQ(load.skippedFiles, (std::vector<fs::path>{dir() / "camp/broken.gkx"}));
    EXPECT_NE(skippedFilesMessage(load.skippedFiles).indexOf("broken.gkx"), -1);
    EXPECT_TRUE(skippedFilesMessage({}).isEmpty());

    for (const auto& r : load.rows) {
        // The watched dates passed to the load were 400 and 300, so both twins are marked through
        // their common date.
        EXPECT_EQ(r->watched, (r->date == 400 || r->date == 300) ? "Yes" : "No")
            << r->locationplace.toStdString();
        if (r->locationplace == "Tacen") {
            EXPECT_TRUE(r->hasboatmotion);
            // The blank session comment is shown as "-". Ana's one mark gives "late" and a line
            // break, and Ben, who has no marks, adds nothing.
            EXPECT_EQ(r->comments, "Session comments:\n-\n\nComments in tags:\nlate\n");
        }
    }
    EXPECT_TRUE(load.athleteNames.contains("Ana") && load.athleteNames.contains("Cleo"));
    EXPECT_TRUE(load.tagNames.contains("roll"));

    // The same folder again, and a folder inside it besides: every session once.
    const SessionFolderLoad again = loadSessionFolders({dir() / "camp", dir() / "camp/day1"}, {});
    EXPECT_EQ(again.rows.size(), 5u);
}

// A copy made for sharing is no session: a share folder's files are not listed, whichever folder
// they are found below, while the same file kept elsewhere is.
TEST_F(SessionLoadingTest, FilesInAShareFolderAreNoSessions) {
    const auto share = makeShareFolder();
    ASSERT_TRUE(share->isValid());
    const fs::path copy = fs::path(share->path().toStdString()) / "splits_MK1_H1.gkx";
    writeFile(copy, encoded(sessionOf(500, "Shared", "Race", {})));
    // Same file name and date as the shared copy. Only the place differs, so the row tells which
    // of the two was loaded.
    put("kept/splits_MK1_H1.gkx", sessionOf(500, "Kept", "Race", {}));
    // The share folder is named directly here, and its file is still left out. The count of files
    // found is 1, so it is dropped before that count and not merely missing from the rows.
    const SessionFolderLoad load = loadSessionFolders({copy.parent_path(), dir() / "kept"}, {});
    EXPECT_EQ(load.filesFound, 1u);
    EXPECT_EQ(placesOf(load.rows), QStringList{"Kept"});
}

TEST_F(SessionLoadingTest, CommentsOfTheSessionAndOfItsTagMarks) {
    splittakerdata031 none = sessionOf(1, "P", "Race", {runOf("Ana", "H1", {})});
    // With nothing to show, each part holds a single "-", and no line break follows the last one.
    EXPECT_EQ(sessionCommentsWithTags(none),
              QString("Session comments:\n") + "-" + "\n\nComments in tags:\n" + "-");
    splittakerdata031 some = sessionOf(
        1, "P", "Race",
        {runOf("Ana", "H1", {{{"a"}, "first"}, {{"b"}, ""}}), runOf("Ben", "H1", {{{"c"}, "third"}})});
    some.info.comments = "windy";
    // The tag part equals every mark's comment followed by a line break, across all runs in order.
    // The empty comment of "b" therefore leaves the blank line between "first" and "third".
    EXPECT_EQ(sessionCommentsWithTags(some),
              "Session comments:\nwindy\n\nComments in tags:\nfirst\n\nthird\n");
}

TEST_F(SessionLoadingTest, ATrainingShowsItsSplitCountAsPhaseAndNoRunsNoPhase) {
    // The run's own phase is "7" and the split total is 9, so the expected "9" can only come from
    // the session. The second session has the same total but no runs, and its phase must be empty.
    splittakerdata031 training = sessionOf(1, "T", "Training", {runOf("Ana", "7", {})});
    training.info.totalsplits = 9;
    put("t/training.gkx", training);
    splittakerdata031 empty = sessionOf(2, "E", "Training", {});
    empty.info.totalsplits = 9;
    put("t/empty.gkx", empty);
    const SessionFolderLoad load = loadSessionFolders({dir() / "t"}, {});
    ASSERT_EQ(load.rows.size(), 2u);
    EXPECT_EQ(load.rows[0]->phase, "9");
    EXPECT_EQ(load.rows[1]->phase, "");
}

TEST_F(SessionLoadingTest, OlderFilesAreListedWithWhetherTheyCouldBeRewritten) {
    put("a/current.gkx", sessionOf(700000000, "Pau", "Race", {}));
    put("a/old.gkx", full<splittakerdata022>());
    // A name at the length limit leaves no room for the rewrite's temporary name.
    const std::string stuck = std::string(246, 's') + ".gkx";
    put("a/" + stuck, full<splittakerdata022>());
    const SessionFolderLoad load = loadSessionFolders({dir() / "a"}, {});
    // The file that cannot be rewritten still gives a row: reading it does not depend on saving it
    // in the current layout.
    EXPECT_EQ(load.rows.size(), 3u);
    // Only files in an older layout appear here, so current.gkx is absent. Each entry pairs the
    // path with the outcome of its upgrade.
    ASSERT_EQ(load.upgraded.size(), 2u);
    EXPECT_EQ(load.upgraded[0].first.filename(), "old.gkx");
    EXPECT_FALSE(load.upgraded[0].second.keptOlderLayout());
    EXPECT_EQ(load.upgraded[1].first.filename(), stuck);
    EXPECT_TRUE(load.upgraded[1].second.keptOlderLayout());
}

// The library's walk keeps the drops' contract within its own bounds: a folder walked whole
// gives its exactly-"gkx" files, each once; one that stops gives nothing of any folder and says
// which and why.
TEST_F(SessionLoadingTest, TheFoldersWalkedWithinTheBoundsGiveTheirFilesAndOneOverGivesNothing) {
    // "a" holds 9 entries, its deepest 4 levels down; "b" holds 1.
    for (const char* name :
         {"a/1.gkx", "a/x/2.gkx", "a/X.GKX", "a/clip.mov", "a/deep/d1/d2/3.gkx", "b/4.gkx"})
        writeFile(dir() / name, "{}");
    // Folders count as entries too: x, deep, d1 and d2 make four, and with the five files below
    // "a" that gives 9. The file 3.gkx is at level 4, after deep, d1 and d2.
    const fs::path a = dir() / "a", b = dir() / "b";
    const struct {
        const char* what;
        std::vector<fs::path> folders;
        // Entries first, then levels, and both apply to each folder separately. The first case
        // shows it: "a" and "b" hold 10 entries together and still pass a bound of 9.
        FolderWalkLimits limits;
        std::vector<std::string> files;
        fs::path stoppedIn;
        std::string why;
    } cases[] = {
        {"at the bounds", {a, b}, {9, 4}, {"a/1.gkx", "a/deep/d1/d2/3.gkx", "a/x/2.gkx", "b/4.gkx"}, {}, {}},
        {"one entry more", {a, b}, {8, 4}, {}, a, "it holds more than 8 files and folders"},
        {"one level more", {a, b}, {100, 3}, {}, a, "it has folders more than 3 levels deep"},
        {"a later folder over the bound", {b, a}, {8, 4}, {}, a, "it holds more than 8 files and folders"},
        {"a missing folder beside", {dir() / "missing", b, {}}, {9, 4}, {"b/4.gkx"}, {}, {}},
        {"a folder inside another",
         {a, a / "x"},
         {9, 4},
         {"a/1.gkx", "a/deep/d1/d2/3.gkx", "a/x/2.gkx"},
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // When a later folder goes over, the files already found are given up as well: with "b"
        // walked first and "a" stopped, b/4.gkx is not returned. Missing folders and empty paths
        // are passed over without stopping the walk.
        const SessionFiles found = sessionFilesOf(c.folders, c.limits);
        std::vector<std::string> files;
        // Paths are compared relative to the test's own folder, whose location is not fixed.
        for (const fs::path& f : found.files) files.push_back(f.lexically_relative(dir()).string());
        EXPECT_EQ(files, c.files);
        EXPECT_EQ(found.stoppedIn, c.stoppedIn);
        EXPECT_EQ(found.whyStopped, c.why);
    }

    // The messages are tested on a hand-filled result, since the stopped folder and the reason are
    // enough to form them. The title shows only the folder's last name, and the detail turns the
    // reason into a sentence with a capital letter and a full stop.
    SessionFolderLoad stopped;
    stopped.stoppedIn = a;
    stopped.whyStopped = "it holds more than 8 files and folders";
    EXPECT_EQ(folderNotLoadedMessage(stopped), "Nothing was loaded from \u201Ca\u201D");
    EXPECT_EQ(folderNotLoadedDetail(stopped),
              "It holds more than 8 files and folders. Choose or drop a folder that holds only the sessions "
              "to load.");
}

TEST_F(SessionLoadingTest, MissingFoldersHoldNoSessions) {
    // Neither a path that does not exist nor an empty one is an error; both just add no files.
    const SessionFolderLoad load = loadSessionFolders({dir() / "nowhere", {}}, {});
    EXPECT_TRUE(load.rows.empty());
    EXPECT_EQ(load.filesFound, 0u);
}

}  // namespace
}  // namespace gt::test
