/*
 * Scores a figure-eight test by reading its analysis file, then pairing each run with the
 * boat-motion recording beside it. readEightTestSession supplies the runs, and scoreSession finds
 * each recording with recordingOf, extracts the z rates with readTurnRates and passes them with
 * the section times to scoreRun. A failed recording costs a run its turn figures but not its
 * record, whereas a failed analysis file yields no session.
 */
#include "physical_tests/eight/eight_analyzer.h"

#include <QDateTime>
#include <algorithm>
#include <numeric>

#include "core/file_names.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "kit/boatmotion/recording_reader.h"
#include "physical_tests/eight/turn_peaks.h"
#include "records/analysis/layouts_028_030.h"
#include "records/sensors/segment_marks.h"
#include "reports/report_values.h"

namespace gt::eight {

std::int64_t seasonOf(double dateSince2001) {
    // The date is shifted to the 1970 epoch and read in local time, so a test close to midnight on
    // 31 October can fall into either season depending on the time zone. 31 October 2023 gives
    // 2023, 1 November 2023 gives 2024.
    const QDate day = QDateTime::fromMSecsSinceEpoch(qint64((dateSince2001 + secondsFrom1970To2001) * 1000.0),
                                                     Qt::LocalTime)
                          .date();
    return day.year() + (day.month() >= 11 ? 1 : 0);
}

std::vector<double> lapSplits(const std::vector<double>& sectionTimes, int count) {
    // A negative count becomes 0 here; cast directly it would turn into a huge unsigned limit.
    const auto n = std::size_t(std::max(0, count));
    std::size_t first = 0;
    // Only the first entry is tested: 0.0, 20.1, 19.8, 20.4, 20.0 gives the last four, while a
    // zero further on is kept as a lap.
    if (!sectionTimes.empty() && sectionTimes.front() == 0.0) first = 1;
    std::vector<double> splits;
    for (std::size_t i = first; i < sectionTimes.size() && splits.size() < n; ++i)
        splits.push_back(sectionTimes[i]);
    return splits;
}

double spreadOr5(const std::vector<double>& values) {
    return values.size() < 2 ? missingTurnValue : sampleStandardDeviation(values);
}

eighttestcodable scoreRun(const std::string& athlete, std::int64_t season,
                          const std::vector<double>& sectionTimes, const std::vector<double>& turnRates) {
    eighttestcodable r;
    r.athlete = athlete;
    r.season = season;
    r.splits = lapSplits(sectionTimes);
    r.time = std::accumulate(r.splits.begin(), r.splits.end(), 0.0);
    r.splitsd = spreadOr5(r.splits);
    r.leftturns = turnPeaks(turnRates, -1);
    r.rightturns = turnPeaks(turnRates, 1);
    r.allturns = turnPeaks(turnRates, 0);
    r.lturnsd = spreadOr5(r.leftturns);
    r.rturnsd = spreadOr5(r.rightturns);
    r.maxturn =
        r.allturns.empty() ? missingTurnValue : *std::max_element(r.allturns.begin(), r.allturns.end());
    // Each missing spread adds 5, so a run without turns cannot win by default: a splitsd of 0.3
    // scores 10.3.
    r.score = r.splitsd + r.lturnsd + r.rturnsd;
    return r;
}

namespace {

// A template because the 0.28 layout and the current one are separate types that share the field
// names used here.
template <class File>
EightTestSession sessionOf(const File& file) {
    EightTestSession s;
    s.date = file.info.date;
    s.session = file.info.session;
    s.runs.reserve(file.athletes.size());
    for (const auto& a : file.athletes)
        s.runs.push_back({a.names.empty() ? std::string() : a.names.front(), a.sectioninfo.times});
    return s;
}

}  // namespace

Expected<EightTestSession, std::string> readEightTestSession(const std::filesystem::path& file) {
    {
        auto bytes = analysis_detail::readBytes(file);
        if (!bytes) return Unexpected(bytes.error().message);
        auto old = analysis_detail::decodeAs<splittakerdata028>(bytes);
        // This return must come before readAnalysisFile, which may rewrite an older file in place.
        // A failed decode is no error yet and falls through to that reader.
        if (old) return sessionOf(*old);
    }
    auto current = readAnalysisFile(file);
    if (!current) return Unexpected(current.error().message);
    return sessionOf(*current);
}

std::filesystem::path recordingOf(const std::filesystem::path& folder, const std::string& athlete) {
    return folder / (sanitizeFileName(athlete) + ".gkb");
}

Expected<std::vector<double>, std::string> readTurnRates(const std::filesystem::path& recording) {
    auto read = boatmotion::readDatedRecording(recording);
    if (!read) return Unexpected(read.error().message);
    std::vector<double> z;
    z.reserve(read->boatmotion.size());
    const auto& samples = read->boatmotion;
    // The two samples of a segment mark carry no measurement.
    std::vector<bool> mark(samples.size(), false);
    for (std::size_t i : segmentMarks(samples)) {
        mark[i] = true;
        // The bound matters when a recording ends on the first sample of a mark. A mark at 3
        // removes samples 3 and 4.
        if (i + 1 < mark.size()) mark[i + 1] = true;
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (!mark[i]) z.push_back(samples[i].rotationRate.z);
    return z;
}

EightTestScores scoreSession(const EightTestSession& session, const std::filesystem::path& folder,
                             const std::function<void(const eighttestcodable&)>& onRecord) {
    EightTestScores out;
    const std::int64_t season = seasonOf(session.date);
    out.records.reserve(session.runs.size());
    for (const auto& run : session.runs) {
        std::vector<double> z;
        const std::filesystem::path file = recordingOf(folder, run.athlete);
        std::error_code ec;
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        if (!std::filesystem::exists(file, ec)) {
            out.unreadable.push_back(file.filename().string() +
                                     ": no such recording beside the analysis file");
        } else {
            log("I'm about to do bm");
            auto rates = readTurnRates(file);
            if (rates) {
                z = std::move(*rates);
            } else {
                log(file.string() + ": " + rates.error());
                out.unreadable.push_back(file.filename().string() + ": " + rates.error());
            }
        }
        // After either failure z is still empty, and the run is scored all the same, so records
        // keep the order and number of session.runs.
        out.records.push_back(scoreRun(run.athlete, season, run.sectionTimes, z));
        // The callback is optional, and calling an empty std::function would throw. It receives a
        // reference to the stored record, not to a temporary.
        if (onRecord) onRecord(out.records.back());
    }
    return out;
}

}  // namespace gt::eight
