/*
 * Runs functions that derive file names from a recording's or session's path, through a table of
 * inputs and whole expected paths, and checks how a bare name is read for the athlete and for the
 * sprint ending.
 */
#include "records/sensors/sensor_file_names.h"

#include <gtest/gtest.h>

namespace {

using std::filesystem::path;

TEST(SensorFileNames, NamesKeepTheFolderAndSwapOnlyTheLastExtension) {
    struct Row {
        // A plain function pointer lets functions of one signature share the table.
        path (*make)(const path&);
        const char* in;
        const char* out;
    } rows[] = {
        {gt::oldRecordingPath, "/data/2024/Lake run 3.gkb", "/data/2024/Lake run 3_old.gkb"},
        {gt::oldRecordingPath, "run.v2.gkb", "run.v2_old.gkb"},
        {gt::oldRecordingPath, "/data/run_old.gkb", "/data/run_old_old.gkb"},
        {gt::oldFixCameraPath, "/data/cams.gkf", "/data/cams_old.gkf"},
        {gt::oldFixCameraPath, "/data/cams", "/data/cams_old.gkf"},
        {gt::figureEightTestSessionPath, "/videos/Novak 8.MOV", "/videos/Novak 8_8test.bce"},
        {gt::redoConvertedSessionPath, "/data/session.gkb", "/data/session_redo_Converted.bms"},
        {gt::postV5SessionPath, "/data/session.bms", "/data/session_postv5.bms"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.make(r.in), path(r.out)) << r.in;
}

TEST(SensorFileNames, AthleteNameAndSprintSessions) {
    EXPECT_EQ(gt::recordingAthleteName("/data/Lake run 3.gkb"), "Lake run 3");
    // Only the last extension is dropped, so an earlier dot stays part of the name.
    EXPECT_EQ(gt::recordingAthleteName("Jan.Novak.gkb"), "Jan.Novak");
    EXPECT_TRUE(gt::isSprintSessionName("Novak_Sprint.bms"));
    // The ending is matched with its letter case.
    EXPECT_FALSE(gt::isSprintSessionName("Novak_sprint.bms"));
    EXPECT_FALSE(gt::isSprintSessionName("Novak_Sprint.bms.bak"));
}

}  // namespace
