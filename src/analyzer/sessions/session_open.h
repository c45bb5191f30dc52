#pragma once
// Opening one analysis file as a session of the run analysis: finding the file in a folder,
// reading it, and building one analysed run per athlete by the session kind's rules. Pure
// work, safe to run off the main thread; the screen applies the result.
#include <QLocale>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/sessions/fix_clip_extraction.h"
#include "analyzer/sessions/video_facts.h"
#include "core/folder_walk.h"
#include "formats/upgrade_note.h"
#include "kit/session_kinds.h"
#include "records/analysis/analyzerdata.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::analyzer {

// The walk that looks for the files with the extension `ext` (lower case, no dot, any case in
// the names) below a folder the coach chose or a session lies in: the drops' bounds.
FolderWalkRule filesBelowRule(const std::string& ext);

// The files a walk by filesBelowRule found (every level, hidden entries included, links to
// folders not followed), in name order, depth first: a folder's own entries and subfolders
// sorted together by name. None when the walk stopped before its end.
std::vector<std::filesystem::path> filesInNameOrder(FolderWalk walk);
// filesInNameOrder of a walk of `folder` by filesBelowRule(ext).
std::vector<std::filesystem::path> filesBelow(const std::filesystem::path& folder, const std::string& ext);

// The folder's fixed-camera files still to read: every "gkf" below it whose name holds no "_old";
// none, said on the console, when the folder is too large to walk.
std::vector<std::filesystem::path> unreadFixCameraFiles(const std::filesystem::path& folder);

// A file URL naming `name` inside `folder`. The name comes from a stored file: it is sanitised,
// so the URL never leaves the folder.
Url fileUrlIn(const std::filesystem::path& folder, const std::string& name);
Url fileUrl(const std::filesystem::path& file);
// fileUrlIn for many names of one folder: the folder's part is encoded once.
class FolderUrls {
public:
    explicit FolderUrls(const std::filesystem::path& folder);
    Url in(const std::string& name) const;
    // fileUrl of a file in the folder, made from the folder's part when its name is a safe one.
    Url ofFile(const std::filesystem::path& file) const;

private:
    std::string prefix_;
};
// The path of a file URL; empty for an empty or non-file URL.
std::filesystem::path pathOf(const Url& url);

// Takes out the runs that came from `file`, by whatever path they name it; returns how many. A
// file opened again replaces its runs rather than listing them twice.
std::size_t removeRunsOfFile(std::vector<analyzerdata>& runs, const std::filesystem::path& file);

// The titles of the split tables: the record's own, else "Split 1" ... "Split 10".
std::vector<QString> sectionTitlesFor(const infodata031& info);

// The date label: weekday, day/month/calendar year, hours and minutes in `locale`.
QString dateInfoText(double seconds2001, const QLocale& locale = QLocale());

// The runs of one file, one per athlete in its order, each pointing back at the file and the
// athlete's index; videos and fixed cameras resolved in `folder`.
std::vector<analyzerdata> sessionRuns(const splittakerdata031& record, const std::filesystem::path& file);

// A whole file opened for the screen: read, its runs built with their sensor samples, the
// folder's fixed-camera files imported and the file saved with what they brought. `error` set:
// nothing else is.
struct OpenedSession {
    std::filesystem::path file;
    std::optional<splittakerdata031> record;
    std::vector<analyzerdata> runs;
    std::vector<std::filesystem::path> fixCameraFiles;  // read and set aside with the save
    std::vector<FixClipPlan> clipPlans;                 // clip-mode files, to be cut
    bool hasSensorData = false;    // a run offers the sync correction and the chart choice
    bool hasSmartSession = false;  // a run's boat-motion session has strokes
    std::string saveError;         // why the file could not take the samples and cameras
    std::size_t videosOpened = 0;
    UpgradeNote upgradeNote;  // an older layout read from memory when it could not be rewritten
    std::string error;
};
OpenedSession openSessionFile(const std::filesystem::path& file, VideoFactsCache::Reader videoReader = {});

// Whether the loader hands the file to the builders of several files instead.
bool isTaggedSessionFile(const infodata031& info);
bool isExtractedTagsFile(const infodata031& info);

}  // namespace gt::analyzer
