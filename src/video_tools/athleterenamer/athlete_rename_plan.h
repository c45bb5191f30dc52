#pragma once
// An athlete's new name carried into every file that holds the old one, worked out before
// anything is touched: the run records of the analysis files whose first name is the chosen
// name, the run videos beside those files that carry the old name, and the athlete's
// boat-motion recording. Nothing here changes a file; athlete_rename_apply.h carries a plan out
// and undoes it when a step fails.
//
// Names on disk are bytes and matched as bytes, case-sensitive. A video belongs to the athlete
// when its name before the extension is the old name, or the old name, "_" and more: another
// athlete "OLDER" is never taken for "OLD", and neither is an athlete the files name whose name
// extends the old one at a "_" ("OLD_B_R1.MOV" is OLD_B's, not OLD's). What follows the old name is cut at
// "_" (empty pieces dropped); one or two pieces give the new name, "_", the pieces joined by "_" and the
// video's own extension; no piece or three and more keep the name (counted all the same).
// "<old>.gkb" becomes "<new>.gkb". The new name's part of a file name is sanitizeFileName of it;
// the run records take the new name as typed.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/analysis/analysis_files.h"
#include "formats/upgrade_note.h"

namespace gt::video_tools {

enum class VideoMatch { notMatched, renamed, kept };

struct VideoNameOutcome {
    VideoMatch match = VideoMatch::notMatched;
    std::string newName;  // for renamed
};

// The six video extensions exactly; `newNamePart` is the sanitised new name; `otherAthletes` the
// names of the other athletes the folder's files know (as typed; their file-name form is matched too).
VideoNameOutcome athleteVideoName(std::string_view fileName, std::string_view oldName,
                                  std::string_view newNamePart,
                                  const std::vector<std::string>& otherAthletes = {});
// "<old>.gkb" gives "<newNamePart>.gkb"; anything else nothing.
std::optional<std::string> athleteRecordingName(std::string_view fileName, std::string_view oldName,
                                                std::string_view newNamePart);

struct FileMove {
    std::filesystem::path from;  // folder / old name
    std::filesystem::path to;    // folder / new name
};

struct FileRewrite {
    std::filesystem::path file;
    std::string readHash;  // hashOfBytes of the bytes the plan decoded (after an upgrade: as upgraded)
    std::string newBytes;  // those bytes with the rename made
    // The rename made on a record, for a file another writer changed after it was read: its
    // change is kept and the rename made on it. False when it changed nothing.
    std::function<bool(splittakerdata031&)> redo;
};

struct AthleteRenameRequest {
    std::vector<std::filesystem::path> files;  // analysis files; a repeated one counts once
    std::string selectedName;                  // run records whose first name is this
    std::string oldName;                       // videos and recordings named after this
    std::string newName;                       // as typed
    // Every athlete the analysis files name: a video named after a longer one is that athlete's.
    std::vector<std::string> knownAthletes;
};

struct PlanProblem {
    std::vector<std::filesystem::path> files;  // the files the problem is about
    std::string text;
};

struct AthleteRenamePlan {
    std::vector<FileMove> moves;               // videos, then the recording, folder by folder
    std::vector<FileRewrite> rewrites;         // analysis files that change, in list order
    std::vector<std::filesystem::path> files;  // the distinct analysis files, in list order
    UpgradeNotes upgradeNotes;
    std::vector<PlanProblem> problems;  // a plan with problems must not be applied
    std::size_t videosMatched = 0;      // videos of the athlete found (renamed or kept)
    std::size_t videosKept = 0;         // of those, the ones whose name stays
    std::size_t recordsRenamed = 0;
    std::size_t unreadable = 0;  // analysis files skipped
};

struct PlanProgress {
    std::size_t file = 0, files = 0;              // analysis files done, of
    std::size_t videosDone = 0, videosTotal = 0;  // athlete videos handled so far, of those found so far
};

struct PlanOptions {
    ReadAnalysisFilesOptions read;  // how the analysis files are read (tests put their own reader)
    // The longest file name a folder takes; 0: the folder's own limit (pathconf), else 255.
    std::size_t maxNameBytes = 0;
};

// Reads each distinct analysis file once through the versioned reader (an older layout is
// upgraded on the way, and put back when the plan has problems), scans each folder once, and checks the
// moves: a target that exists, two files onto one name, a name longer than the folder takes, or a rewrite
// that cannot be encoded become problems, file by file. `progress` is called after each analysis file on the
// calling thread. Unreadable files are skipped with their error on the console.
AthleteRenamePlan planAthleteRename(const AthleteRenameRequest& request,
                                    const std::function<void(const PlanProgress&)>& progress = {},
                                    const PlanOptions& options = {});

// The problems as the coach reads them, one file (or clash) per line.
std::string describeProblems(const std::vector<PlanProblem>& problems);

// Every file a checked plan changes, one line each, as the coach confirms them: each move
// ("A/OLD_R1.MOV → NEW_R1.MOV"), then each analysis file rewritten. Paths are written below
// `root` where they lie under it.
std::vector<std::string> planLines(const AthleteRenamePlan& plan, const std::filesystem::path& root);

}  // namespace gt::video_tools
