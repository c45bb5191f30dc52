/*
 * Runs the session export on small recordings in a temporary folder and checks the files it
 * leaves, the result it returns and the lines it logs. The fixture encodes built recordings to
 * disk, exportSessions turns them into .bms files beside them, and the tests decode those files
 * again. The result keeps three outcomes apart: files written, recordings skipped because they
 * could not be read, and a failed write that ends the run. A table test then checks, without
 * touching the disk, how such a result is put into words for the user.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "boatmotion/analyzer/session_export.h"
#include "formats/sensors/sensors.h"
#include "log_capture.h"
#include "recording_builder.h"
#include "records/coding/equality.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace gt::boatmotion;
using gt::test::readFile;
using gt::test::writeFile;

class SessionExportTest : public gt::test::TempDirTest {
protected:
    // Writes a valid recording of the given number of built cycles into the test's folder and
    // returns its path, ready to be handed to exportSessions.
    fs::path recording(const std::string& name, int cycles = 3) {
        gt::test::RecordingBuilder b;
        for (int i = 0; i < cycles; ++i) b.cycle();
        const fs::path path = file(name);
        writeFile(path, *gt::encodeDocument(b.recording()));
        return path;
    }
};

TEST_F(SessionExportTest, WritesTheSessionBesideTheRecordingUnderASecondNameWhenThePlainOneIsTaken) {
    const fs::path run1 = recording("run1.gkb");
    gt::test::LogCapture log;
    auto result = exportSessions({run1});
    ASSERT_FALSE(result.failure);
    ASSERT_EQ(result.written, (std::vector<fs::path>{file("run1.bms")}));
    const auto session = gt::decodeDocument<gt::smartAlldata_v4>(readFile(file("run1.bms")));
    ASSERT_TRUE(session);
    auto recorded = gt::decodeDocument<gt::bmrawdata_v5>(readFile(run1));
    // The expected session is the same conversion applied to the recording read back, so this
    // checks what the export stores, not whether the conversion itself is right.
    EXPECT_TRUE(gt::sameRecord(*session, gt::convertToSmartSession(*recorded)));
    EXPECT_TRUE(log.contains("Autosaved!"));

    // run1.bms is there now: the second name, and the plain file keeps its bytes.
    const std::string plain = readFile(file("run1.bms"));
    result = exportSessions({run1});
    ASSERT_EQ(result.written, (std::vector<fs::path>{file("run1_postv5.bms")}));
    EXPECT_EQ(readFile(file("run1.bms")), plain);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix.
        return l.rfind("new file name for extra bms file://", 0) == 0 &&
               l.find("run1_postv5.bms") != std::string::npos;
    }));

    // Again: the second name is replaced, nothing else appears.
    writeFile(file("run1_postv5.bms"), "stale");
    result = exportSessions({run1});
    ASSERT_EQ(result.written, (std::vector<fs::path>{file("run1_postv5.bms")}));
    EXPECT_EQ(readFile(file("run1_postv5.bms")), plain);
    // The three are run1.gkb, run1.bms and run1_postv5.bms; a leftover temporary file or a third
    // session name would make it four.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir()), fs::directory_iterator{}), 3);
}

TEST_F(SessionExportTest, AnUnwritableTargetStopsTheExportAndAVanishedRecordingIsSkipped) {
    // A name at the length limit leaves no room for the atomic write's temporary name, so the
    // write fails whoever runs the test.
    const fs::path stuck = recording(std::string(250, 'x') + ".gkb");
    const fs::path second = recording("second.gkb");
    gt::test::LogCapture log;
    // The order matters: the failing recording goes first, so that the absence of second.bms shows
    // the run ended there. Its own name has 254 characters, short enough for the recording itself
    // to be written.
    auto result = exportSessions({stuck, second});
    ASSERT_TRUE(result.failure);
    EXPECT_EQ(result.failure->recording, stuck);
    EXPECT_NE(result.failure->reason.find("File name too long"), std::string::npos) << result.failure->reason;
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(fs::exists(file("second.bms")));  // stopped before it
    EXPECT_TRUE(log.contains("Failed to create file"));

    const fs::path gone = recording("gone.gkb");
    fs::remove(gone);
    // A recording that cannot be read is no failure: it is listed in skipped with its path first,
    // and the run goes on to the next. The plain name second.bms is still free because the earlier
    // run never reached it.
    result = exportSessions({gone, second});
    EXPECT_FALSE(result.failure);
    ASSERT_EQ(result.skipped.size(), 1u);
    EXPECT_EQ(result.skipped[0].first, gone);
    EXPECT_EQ(result.written, (std::vector<fs::path>{file("second.bms")}));

    // Nothing to export, nothing happens.
    result = exportSessions({});
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(result.failure);
}

// Zero samples are valid input: a file is still written, and it decodes to a session with no
// strokes.
TEST_F(SessionExportTest, ARecordingWithoutSamplesGivesAnEmptySession) {
    const fs::path path = file("empty.gkb");
    gt::bmrawdata_v5 none{};
    writeFile(path, *gt::encodeDocument(none));
    const auto result = exportSessions({path});
    ASSERT_EQ(result.written.size(), 1u);
    const auto session = gt::decodeDocument<gt::smartAlldata_v4>(readFile(file("empty.bms")));
    ASSERT_TRUE(session);
    EXPECT_TRUE(session->strokesData.empty());
}

// The export's message names every file written and its folder, what was skipped and why, or
// the failure that stopped it.
TEST(SessionExportSummaryText, NamesTheFilesTheirFoldersAndWhatWentWrong) {
    using gt::boatmotion::SessionExportFailure;
    using gt::boatmotion::SessionExportResult;
    struct Case {
        const char* name;
        SessionExportResult result;
        std::string message;
        std::string informative;
    };
    // The cases pin the singular and plural wording, and one line per folder even when another
    // folder's file comes between, as with a.bms and c.bms around b.bms. A failed write is named
    // by its target, b.bms, not by the recording b.gkb, and the files finished before it are still
    // listed.
    const std::vector<Case> cases{
        {"two in one folder",
         {{"/d/ana_sprint.bms", "/d/ana_training_postv5.bms"}, {}, std::nullopt},
         "2 session files written.",
         "In /d: ana_sprint.bms, ana_training_postv5.bms"},
        {"two folders",
         {{"/d/a.bms", "/e/b.bms", "/d/c.bms"}, {}, std::nullopt},
         "3 session files written.",
         "In /d: a.bms, c.bms\nIn /e: b.bms"},
        {"one skipped",
         {{"/d/a.bms"}, {{"/d/gone.gkb", "No such file"}}, std::nullopt},
         "1 session file written.",
         "In /d: a.bms\n\nNot exported, could not be read:\ngone.gkb: No such file"},
        {"nothing read",
         {{}, {{"/d/gone.gkb", "No such file"}}, std::nullopt},
         "No session was exported.",
         "Not exported, could not be read:\ngone.gkb: No such file"},
        {"a failed write",
         {{"/d/a.bms"}, {}, SessionExportFailure{"/d/b.gkb", "/d/b.bms", "Disk full"}},
         "Failed to create file",
         "b.bms: Disk full\n\nWritten before the failure:\nIn /d: a.bms"},
    };
    for (const Case& c : cases) {
        // The cases share the same two checks, so the trace tells which one failed.
        SCOPED_TRACE(c.name);
        const auto summary = gt::boatmotion::sessionExportSummary(c.result);
        EXPECT_EQ(summary.message, c.message);
        EXPECT_EQ(summary.informativeText, c.informative);
    }
}

}  // namespace
