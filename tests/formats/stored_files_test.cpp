// The readers of every stored file where a coach meets real trouble: an older file that cannot
// be rewritten in place, and file names from old archives that are not UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/file_urls.h"
#include "formats/formats.h"
#include "formats/rewrite_in_place.h"
#include "log_capture.h"
#include "records/analysis/older_layouts_fixture.h"
#include "records/planning/planning_documents.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

template <class T>
std::string doc(const T& record) {
    return *encodeDocument(record);
}

const accelerationCodable kAcc{0.5, -0.25, 1};
const rotationrateCodable kRot{0.1, 0.2, 0.3};
const attitudeCodable kAtt{0.01, -0.02, 1.5};
const gravityCodable kGrav{0, 0.1, -0.99};

std::string oldRecording() {
    return doc(bmrawdata_v3{{736250400, "Tacen", 61, 2.1, 0.72, 0.45, 0.35},
                            {{0, kAcc, kRot, kAtt, kGrav}, {0.125, kAcc, kRot, kAtt, kGrav}},
                            {{-1.25, kAcc, kRot, kAtt, kGrav}},
                            {{736250400, 4.5, 50.0875, 14.4213}},
                            {{736250400.5, 172}}});
}

std::string oldFixCameraFile() {
    return doc(fixcamerafile_v3{{"Tacen", 736250400}, {{"Ana", "cam1_ana.mov", 705578400}}, 1});
}

// One versioned reader: how to open a file with it, and whether bytes are of the current layout.
struct Reader {
    const char* kind;
    const char* extension;
    std::string oldBytes;
    std::function<bool(const fs::path&, UpgradeNote&)> open;
    std::function<bool(const std::string&)> isCurrent;
};

std::vector<Reader> readers() {
    return {
        {"analysis", ".gkx", encoded(full<splittakerdata025>()),
         [](const fs::path& p, UpgradeNote& n) { return readAnalysisFile(p, &n).has_value(); },
         [](const std::string& b) { return decodeDocument<splittakerdata031>(b).has_value(); }},
        {"boat motion", ".gkb", oldRecording(),
         [](const fs::path& p, UpgradeNote& n) { return readBoatMotionFile(p, &n).has_value(); },
         [](const std::string& b) { return decodeDocument<bmrawdata_v5>(b).has_value(); }},
        {"fixed camera", ".gkf", oldFixCameraFile(),
         [](const fs::path& p, UpgradeNote& n) { return readFixCameraFile(p, &n).has_value(); },
         [](const std::string& b) { return decodeDocument<fixcamerafile_v4>(b).has_value(); }},
        {"planning", ".planning", planningDoc({4}),
         [](const fs::path& p, UpgradeNote& n) { return importPlanning(p, &n).has_value(); },
         [](const std::string& b) { return decodeDocument<planningdatac_v6>(b).has_value(); }},
    };
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().native());
    std::sort(names.begin(), names.end());
    return names;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

class StoredFilesTest : public TempDirTest {};

TEST_F(StoredFilesTest, AnOlderFileThatCannotBeRewrittenOpensFromMemoryAndIsUpgradedWhereItCanBe) {
    for (const Reader& r : readers()) {
        SCOPED_TRACE(r.kind);
        const fs::path folder = dir() / r.kind;
        fs::create_directory(folder);
        // A name at the length limit leaves no room for the temporary name the rewrite needs, so
        // the rewrite fails whoever runs the test, as on a read-only stick.
        const std::string ext = r.extension;
        const fs::path stuck = folder / (std::string(250 - ext.size(), 'x') + ext);
        writeFile(stuck, r.oldBytes);
        {
            LogCapture log;
            UpgradeNote note;
            ASSERT_TRUE(r.open(stuck, note));
            EXPECT_TRUE(note.upgraded);
            EXPECT_TRUE(note.keptOlderLayout());
            EXPECT_EQ(note.notRewritten, "File name too long");
            EXPECT_EQ(readFile(stuck), r.oldBytes);  // the file keeps its bytes
            const auto lines = log.lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
                return startsWith(
                    l, "Could not update " + fileUrlText(stuck) + " in place (File name too long)");
            })) << ::testing::PrintToString(lines);
        }
        EXPECT_EQ(namesIn(folder).size(), 1u);  // no temporary left behind

        // The next open where the file can be written upgrades it on disk.
        const fs::path free = folder / (std::string("moved") + ext);
        fs::rename(stuck, free);
        UpgradeNote note;
        ASSERT_TRUE(r.open(free, note));
        EXPECT_TRUE(note.upgraded);
        EXPECT_FALSE(note.keptOlderLayout());
        EXPECT_TRUE(r.isCurrent(readFile(free)));
        // And a current file is no upgrade at all.
        UpgradeNote again;
        ASSERT_TRUE(r.open(free, again));
        EXPECT_FALSE(again.upgraded);
    }
}

TEST_F(StoredFilesTest, TheSessionIndexListsAnOlderFileItCannotRewrite) {
    const fs::path stuck = dir() / (std::string(246, 'x') + ".gkx");
    const std::string oldBytes = encoded(full<splittakerdataOLD>());
    writeFile(stuck, oldBytes);
    writeFile(dir() / "current.gkx", encoded(full<splittakerdata031>()));
    LogCapture log;
    const SessionImport index = importSessions(dir());
    ASSERT_EQ(index.rows.size(), 2u);
    EXPECT_EQ(index.skipped, 0u);
    EXPECT_EQ(localPathOf(index.rows[1]->fileurl), stuck);
    EXPECT_EQ(index.rows[1]->athletes,
              QStringList{QString::fromStdString(full<splittakerdataOLD>().athletes[0].name)});
    EXPECT_EQ(readFile(stuck), oldBytes);
}

TEST_F(StoredFilesTest, FileNamesThatAreNotUTF8AreListedOnceReopenedAndUpgradedUnderTheirOwnNames) {
    const fs::path tree = dir() / "archive";
    const std::vector<std::string> names{"caf\xe9.gkx", "\xff\xfe.gkx"};  // in byte order
    for (const std::string& name : names) writeFile(tree / name, encoded(full<splittakerdataOLD>()));

    LogCapture log;
    const SessionImport index = importSessions(tree);
    ASSERT_EQ(index.rows.size(), 2u);
    EXPECT_EQ(index.skipped, 0u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        const QUrl& url = index.rows[i]->fileurl;
        EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains("%EF%BF%BD"));
        const fs::path reopened = localPathOf(url);
        EXPECT_EQ(reopened, tree / names[i]);
        // The row's URL reopens the very file, which now holds the current layout.
        const std::string bytes = readFile(reopened);
        EXPECT_TRUE(decodeDocument<splittakerdata031>(bytes));
        EXPECT_TRUE(log.contains("Updating... " + fileUrlText(tree / names[i])));
    }
    EXPECT_TRUE(log.contains("Updating... " + fileUrlText(tree) + "/caf%E9.gkx"));
    EXPECT_EQ(namesIn(tree), names);  // no second file under a replaced name
}

TEST_F(StoredFilesTest, ABoatMotionFileNamedInLatin1GivesAnAthleteNameOfValidUTF8) {
    const fs::path path = dir() / "Jos\xe9 lake.gkb";
    writeFile(path, oldRecording());
    LogCapture log;
    UpgradeNote note;
    const auto recording = readBoatMotionFile(path, &note);
    ASSERT_TRUE(recording) << recording.error().message;
    EXPECT_EQ(recording->athleteinfo.name, "Jos\xef\xbf\xbd lake");
    EXPECT_TRUE(isValidUtf8(recording->athleteinfo.name));
    EXPECT_FALSE(note.keptOlderLayout());  // written back, under the file's own name
    const auto written = decodeDocument<bmrawdata_v5>(readFile(path));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->athleteinfo.name, recording->athleteinfo.name);
    EXPECT_EQ(namesIn(dir()), std::vector<std::string>{"Jos\xe9 lake.gkb"});
}

}  // namespace
}  // namespace gt::test
