#pragma once
// The figure-eight test analyzer's scores: one record per athlete run of a test (an analysis
// file whose runs hold the lap times as section times, with one boat-motion recording per
// athlete beside it, named with the athlete's first name entry and ".gkb"). A lower score means
// more even laps and turns. No widgets.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "records/coding/coding.h"

namespace gt::eight {

// The value every missing spread and turn figure takes.
inline constexpr double missingTurnValue = 5.0;
inline constexpr int analyzerTotalSplits = 4;

struct eighttestcodable {
    std::string athlete;
    std::int64_t season = 0;
    double time = 0;             // sum of splits, seconds
    std::vector<double> splits;  // lap times, seconds
    double splitsd = 0;
    std::vector<double> leftturns;  // peak turn rate of each left turn, positive
    std::vector<double> rightturns;
    std::vector<double> allturns;  // peak magnitude of each turn of either side
    double maxturn = 0;
    double lturnsd = 0;
    double rturnsd = 0;
    double score = 0;  // splitsd + lturnsd + rturnsd
};
GT_RECORD(eighttestcodable, athlete, season, time, splits, splitsd, leftturns, rightturns, allturns, maxturn,
          lturnsd, rturnsd, score)

// The season of a test date (seconds since 2001) in the computer's calendar: the year, plus one
// for November and December.
std::int64_t seasonOf(double dateSince2001);

// The first `count` section times; when the first is exactly 0.0 it is dropped and the next one
// taken instead. Fewer section times give the splits there are.
std::vector<double> lapSplits(const std::vector<double>& sectionTimes, int count = analyzerTotalSplits);

// The sample standard deviation, 5.0 for fewer than two values.
double spreadOr5(const std::vector<double>& values);

// The score record of one run; `turnRates` empty for a run without a readable recording.
eighttestcodable scoreRun(const std::string& athlete, std::int64_t season,
                          const std::vector<double>& sectionTimes, const std::vector<double>& turnRates);

// What the analyzer reads of a test's analysis file.
struct EightTestSession {
    double date = 0;      // seconds since 2001
    std::string session;  // "Test" for a test
    struct Run {
        std::string athlete;  // the first name entry, empty when there is none
        std::vector<double> sectionTimes;
    };
    std::vector<Run> runs;
};

// Decodes the file as a 0.28 analysis file first, leaving it as it is; else reads it through
// the versioned reader (older layouts are upgraded in place as everywhere).
Expected<EightTestSession, std::string> readEightTestSession(const std::filesystem::path& file);

// The recording of an athlete in the test's folder (the name made safe for a file name).
std::filesystem::path recordingOf(const std::filesystem::path& folder, const std::string& athlete);

// The rotation rate about z of every boat sample that is not a segment mark, in recording
// order. Older layouts are read as they are, the others through the current layout.
Expected<std::vector<double>, std::string> readTurnRates(const std::filesystem::path& recording);

// The records of a session's runs, in file order, each handed to `onRecord` as it is made. A
// run whose recording is missing gets no turns; one whose recording cannot be read gets none
// either, its file and reason go into `unreadable`, and the load goes on.
struct EightTestScores {
    std::vector<eighttestcodable> records;
    std::vector<std::string> unreadable;  // "<file name>: <reason>", a missing recording too
};
EightTestScores scoreSession(const EightTestSession& session, const std::filesystem::path& folder,
                             const std::function<void(const eighttestcodable&)>& onRecord = {});

}  // namespace gt::eight
