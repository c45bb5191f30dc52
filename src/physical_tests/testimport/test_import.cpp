/*
 * Turns the runs of an analysis file into test rows and adds the figures from the sensor file of
 * each run. importTests picks the analysis file, reads it and passes each named run to the row
 * builder of the chosen kind. The two builders treat a missing sensor file differently: a
 * figure-eight run keeps its timing with zeros for the laps, while a sprint run gives no row.
 * Failures are logged and do not stop the remaining runs.
 */
#include "physical_tests/testimport/test_import.h"

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "formats/sensors/sensor_files.h"
#include "physical_tests/testimport/eight_test_analysis.h"
#include "records/sensors/test_session.h"

namespace gt {
namespace {

namespace fs = std::filesystem;

// The record, or nothing with the reason on the console.
template <class Record>
std::optional<Record> sensorFileOrLog(const fs::path& file, Expected<Record, StoredFileError> read) {
    // Moving out is fine because read is the function's own parameter. On failure the error holds
    // either a problem with reading the file, which brings its own path, or one with decoding it,
    // where the path is added here.
    if (read) return std::move(*read);
    if (read.error().read)
        log(read.error().read->path + ": " + read.error().read->reason);
    else
        log(file.string() + ": " + read.error().decode.message());
    return std::nullopt;
}

// The timing part shared by both kinds. names must not be empty; importTests skips such runs
// before it gets here.
testStruct timedRow(const infodata031& info, const athletedata031& run) {
    testStruct row;
    row.athlete = run.names.front();
    row.date = info.date;
    row.location = info.place;
    row.splits = run.sectioninfo.times;
    row.totalTime = run.sectioninfo.totaltime;
    return row;
}

// Replaces whole lists, so a second call on the same row leaves nothing of the first. eightTestRow
// relies on this when real figures follow the zeros.
void takeLaps(testStruct& row, EightTestLaps laps) {
    row.straightTime = std::move(laps.straightTime);
    row.aveSpeed = std::move(laps.aveSpeed);
    row.strokeRate = std::move(laps.strokeRate);
    row.strokeEfficiency = std::move(laps.strokeEfficiency);
    row.maxAcce = std::move(laps.maxAcce);
    row.aveAcce = std::move(laps.aveAcce);
    row.avedeacce = std::move(laps.avedeacce);
    row.maxForce = std::move(laps.maxForce);
    row.pow = std::move(laps.pow);
    row.waterPhase = std::move(laps.waterPhase);
    row.airPhase = std::move(laps.airPhase);
    row.speed = std::move(laps.speed);
    row.roll = std::move(laps.roll);
    row.leftRotations = std::move(laps.leftRotations);
    row.leftRotationsTime = std::move(laps.leftRotationsTime);
    row.rightRotations = std::move(laps.rightRotations);
    row.rightRotationsTime = std::move(laps.rightRotationsTime);
}

testStruct eightTestRow(const fs::path& analysisFile, const infodata031& info, const athletedata031& run,
                        int distance, int turnLimit) {
    testStruct row = timedRow(info, run);
    // Every lap starts at 0, so a run without its session file still lists its timing.
    takeLaps(row, analyzeEightTest({}, distance, turnLimit));
    // takeLaps does not set this list, so it gets its zeros here, one for each entry of
    // strokeRate.
    row.maxAcceNeg.assign(row.strokeRate.size(), 0.0);
    const fs::path session = testSessionFile(analysisFile, row.athlete, eightTestKind);
    log("Searching for " + session.string());
    if (!fs::exists(session)) return row;
    log("Exists");
    const auto test = sensorFileOrLog(session, readTestSessionFile(session));
    if (!test) return row;
    // front() on an empty list is undefined, so a session without an attempt ends here and the row
    // keeps its zeros.
    if (test->test.empty()) {
        log(session.string() + ": the test session holds no attempt");
        return row;
    }
    // Only the first attempt of the session is analysed; its figures take the place of the zeros
    // set above.
    takeLaps(row, analyzeEightTest(test->test.front().boatdata, distance, turnLimit));
    return row;
}

// Gives no row when the session file is missing or cannot be read, because the stroke lists come
// from that file alone.
std::optional<testStruct> sprintRow(const fs::path& analysisFile, const infodata031& info,
                                    const athletedata031& run) {
    const fs::path sessionFile = testSessionFile(analysisFile, run.names.front(), sprintTestKind);
    log("Searching for " + sessionFile.string());
    if (!fs::exists(sessionFile)) return std::nullopt;
    log("Exists");
    const auto session = sensorFileOrLog(sessionFile, readOldSmartSessionFile(sessionFile));
    if (!session) return std::nullopt;
    testStruct row = timedRow(info, run);
    for (const smartBMdata_v3& s : session->strokesData) {
        const smartStraight_v3& stroke = s.stroke;
        // Written as a negation so that a rate that is not a number is dropped as well as 0 and
        // below. The whole stroke is skipped before anything is stored, which keeps the stroke
        // lists equally long: the same index means the same stroke in all of them.
        if (!(stroke.strokeRate > 0)) continue;
        row.strokeDate.push_back(s.date);
        row.strokeRate.push_back(stroke.strokeRate);
        row.maxAcce.push_back(stroke.maxAcce);
        row.aveAcce.push_back(stroke.aveAcce);
        row.avedeacce.push_back(stroke.aveDecce);
        row.maxForce.push_back(stroke.force);
        row.impulses.push_back(stroke.impulse);
        row.maxAcceNeg.push_back(0);
        row.pow.push_back(stroke.power);
        row.waterPhase.push_back(stroke.waterPhase);
        row.airPhase.push_back(stroke.aerealPhase);
        row.roll.push_back(stroke.roll);
    }
    // Speeds come from the GPS samples and not from the strokes, so they have their own dates and
    // their own length.
    for (const gpsrawdata& g : session->gps) {
        row.speed.push_back(g.speed);
        row.speedDate.push_back(g.date);
    }
    return row;
}

}  // namespace

fs::path testSessionFile(const fs::path& analysisFile, const std::string& athlete, const QString& kind) {
    // Any kind other than the sprint gets the figure-eight ending.
    const std::string ending = kind == sprintTestKind ? "_Sprint.bms" : "_8test.bms";
    return analysisFile.parent_path() / sanitizeFileName(athlete, ending);
}

TestImport importTests(const QString& kind, const std::vector<fs::path>& chosen, int distance,
                       int turnLimit) {
    TestImport result;
    // No break, so a later match replaces an earlier one: from a.gkx, b.csv and c.gkx the result
    // is c.gkx.
    for (const fs::path& p : chosen)
        if (p.extension() == ".gkx") result.analysisFile = p;
    if (!result.analysisFile) return result;
    log("Only gkx");
    const fs::path& file = *result.analysisFile;
    auto analysis = readAnalysisFile(file, &result.note);
    // An analysis file that cannot be read is still named in the result, but with no rows.
    if (!analysis) {
        log(file.string() + ": " + analysis.error().message);
        return result;
    }
    for (const athletedata031& run : analysis->athletes) {
        // The order of the two checks matters, since front() may only be called on a list with an
        // entry. The name is also needed to find the sensor file.
        if (run.names.empty() || run.names.front().empty()) {
            log(file.string() + ": a run without an athlete name gives no test row");
            continue;
        }
        if (kind == eightTestKind) {
            result.rows.push_back(eightTestRow(file, analysis->info, run, distance, turnLimit));
        } else if (kind == sprintTestKind) {
            if (auto row = sprintRow(file, analysis->info, run)) result.rows.push_back(std::move(*row));
        }
    }
    return result;
}

}  // namespace gt
