#pragma once
// The copy and files-only exports of the sessions the browser shows: where each file goes, which
// runs are kept, and the list of files to place. The sessions are read in the current layout
// only (an older file is left out and named; the export never upgrades a file).
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "sessions/export_job.h"

namespace gt {

// The athlete rule: with no athlete search every run; otherwise the runs whose first name is
// one of the searched names (a run without names matches no search).
bool athleteTaken(const athletedata031& run, const QStringList& athleteSearch);

// The destination followed by the source's folders from the fifth path component on (the root
// "/" and the next three dropped): /home/coach/Documents/Sessions/2024/Race/splits.gkx goes to
// destination/Sessions/2024/Race. A source of five components or fewer lands in the destination.
std::filesystem::path mirroredFolder(const std::filesystem::path& destination,
                                     const std::filesystem::path& source);

// The destination followed by the source's folders after the first one named `rootName`
// (none: the destination itself).
std::filesystem::path filesOnlyFolder(const std::filesystem::path& destination,
                                      const std::filesystem::path& source, const std::string& rootName);

// Reads one session in the current layout; a failure is a line for the summary (and the console).
std::optional<splittakerdata031> readSessionForExport(const std::filesystem::path& file, ExportPlan& plan);

// The copy export: each session's file and the videos beside it, into its mirrored folder; with
// an athlete search the file is written anew with the searched runs and only their videos go.
// Names that are not plain names of the session's folder are refused and named.
ExportPlan planCopyExport(const std::vector<std::filesystem::path>& sessions,
                          const QStringList& athleteSearch, const std::filesystem::path& destination);

// The files-only export: the analysis files alone, below the destination by their folders
// after the root folder's name; with an athlete search each is written with the searched runs.
ExportPlan planFilesOnlyExport(const std::vector<std::filesystem::path>& sessions,
                               const QStringList& athleteSearch, const std::filesystem::path& destination,
                               const std::string& rootName);

// The root name of the files-only export: the first loaded folder's name, else the main
// folder's; none when neither is known.
std::optional<std::string> filesOnlyRootName(const std::vector<std::filesystem::path>& loadedFolders,
                                             const std::optional<std::filesystem::path>& mainFolder);

}  // namespace gt
