/*
 * Turns a list of sessions into an ExportPlan: which files to copy, which to write anew with fewer
 * runs, and where each goes. Nothing is placed at the destination here; the planners only collect
 * steps, sources and problems. A session that can't be read or encoded becomes a line in the
 * plan's problems and the loop goes on with the next one. The path helpers work on the text of the
 * paths alone and don't look at the disk.
 */
#include "sessions/session_export.h"

#include <algorithm>

#include "core/atomic_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/current_analysis_file.h"
#include "formats/rewrite_in_place.h"

namespace gt {

namespace fs = std::filesystem;

// The name must match in full and in case. A run named "Ann" and then "Bea" is not found by a
// search for "Bea".
bool athleteTaken(const athletedata031& run, const QStringList& athleteSearch) {
    if (athleteSearch.isEmpty()) return true;
    if (run.names.empty()) return false;
    return athleteSearch.contains(QString::fromStdString(run.names.front()));
}

fs::path mirroredFolder(const fs::path& destination, const fs::path& source) {
    std::vector<fs::path> parts(source.begin(), source.end());
    fs::path out = destination;
    // Component 0 is the root "/", so index 4 is the fifth component. Stopping one short of the
    // end leaves out the file name, and writing it as i + 1 keeps an empty path from wrapping
    // below zero.
    for (std::size_t i = 4; i + 1 < parts.size(); ++i) out /= parts[i];
    return out;
}

fs::path filesOnlyFolder(const fs::path& destination, const fs::path& source, const std::string& rootName) {
    std::vector<std::string> pieces;
    // Taking the parent path keeps the file's own name from being mistaken for the root folder.
    for (const fs::path& p : source.parent_path())
        if (const std::string s = p.string(); !s.empty() && s != "/") pieces.push_back(s);
    // The first match counts when the name occurs twice: with root "A", /data/A/x/A/y/f goes to
    // x/A/y below the destination.
    const auto root = std::find(pieces.begin(), pieces.end(), rootName);
    fs::path out = destination;
    if (root == pieces.end()) return out;
    for (auto it = root + 1; it != pieces.end(); ++it) out /= *it;
    return out;
}

std::optional<std::string> filesOnlyRootName(const std::vector<fs::path>& loadedFolders,
                                             const std::optional<fs::path>& mainFolder) {
    const auto nameOf = [](const fs::path& p) -> std::optional<std::string> {
        fs::path f = p.lexically_normal();
        // A path ending in a slash has an empty file name even after normalising: "/data/Race/"
        // needs this step to give "Race". The bare root still has no name and ends as nullopt.
        if (!f.has_filename()) f = f.parent_path();
        const std::string n = f.filename().string();
        if (n.empty() || n == "/") return std::nullopt;
        return n;
    };
    // The first loaded folder decides alone: if it has no usable name the result is empty, and the
    // main folder is not tried.
    if (!loadedFolders.empty()) return nameOf(loadedFolders.front());
    if (mainFolder && !mainFolder->empty()) return nameOf(*mainFolder);
    return std::nullopt;
}

// Both planners read through here, so a failure is reported the same way in each. An empty result
// means the problem is already noted, and the caller just moves on to the next session.
std::optional<splittakerdata031> readSessionForExport(const fs::path& file, ExportPlan& plan) {
    // Registered before reading, so the file counts among the plan's sources even when reading it
    // fails.
    plan.addSource(file);
    auto record = readCurrentAnalysisFile(file);
    // The error tells two cases apart: `read` is set when the file itself couldn't be read;
    // otherwise its contents didn't decode, and the message comes from `decode`.
    if (!record && record.error().read) {
        const std::string& reason = record.error().read->reason;
        log("Export: " + fileUrlText(file) + ": " + reason);
        plan.problems.push_back(
            displayText(file) +
            QStringLiteral(": could not be read (%1)").arg(QString::fromStdString(reason)));
        return std::nullopt;
    }
    if (!record) {
        log("Export: " + fileUrlText(file) + ": " + record.error().decode.message());
        plan.problems.push_back(
            displayText(file) +
            QStringLiteral(": left out, not in the current analysis-file layout (open it in the "
                           "session list or the run analysis once to update it)"));
        return std::nullopt;
    }
    ++plan.sessionsRead;
    return std::move(*record);
}

namespace {

// The videos of the taken runs, each name once per run, refused names reported.
void addVideosOf(const athletedata031& run, const fs::path& session, const fs::path& targetFolder,
                 ExportPlan& plan) {
    // Repeats are caught within one run; a video that two runs share is handed to the plan once
    // for each of them.
    std::vector<std::string> seen;
    for (const std::string& name : run.videoname) {
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        // Noted before the name is checked, so a refused name that occurs twice in a run is
        // reported once.
        seen.push_back(name);
        // The name is appended below to the session's folder and to the target folder. In
        // std::filesystem an absolute name would replace the folder in front of it, and ".." would
        // lead out of it.
        if (!isPlainFileName(name)) {
            plan.problems.push_back(displayText(session) +
                                    QStringLiteral(": the video name \"%1\" is not a file of the "
                                                   "session's folder; not copied")
                                        .arg(QString::fromStdString(name)));
            continue;
        }
        const fs::path source = session.parent_path() / name;
        plan.addSource(source);
        plan.add({ExportStep::Kind::copy, source, targetFolder / name, {}, {}, {}});
    }
}

// Gives the bytes a write step will carry. On failure the problem is recorded here, and the caller
// adds no write step for that session.
std::optional<std::string> encoded(const splittakerdata031& record, const fs::path& session,
                                   ExportPlan& plan) {
    auto bytes = encodeDocument(record);
    if (!bytes) {
        log("Failed to create file");
        log(bytes.error().message());
        plan.problems.push_back(displayText(session) +
                                QStringLiteral(": could not be written anew (%1)")
                                    .arg(QString::fromStdString(bytes.error().message())));
        return std::nullopt;
    }
    return std::move(*bytes);
}

// Builds a reduced copy and leaves the record as it was; `info` and `crossracedata` go over whole.
// If no run matches, the copy has no runs, and both planners still go on to encode it.
splittakerdata031 withSearchedRuns(const splittakerdata031& record, const QStringList& athleteSearch) {
    splittakerdata031 out{record.info, {}, record.crossracedata};
    for (const athletedata031& run : record.athletes)
        if (athleteTaken(run, athleteSearch)) out.athletes.push_back(run);
    return out;
}

}  // namespace

// Reads each session even without a search, because the names of the videos stand inside the
// record. A file that can't be read is therefore left out together with its videos.
ExportPlan planCopyExport(const std::vector<fs::path>& sessions, const QStringList& athleteSearch,
                          const fs::path& destination) {
    ExportPlan plan;
    for (const fs::path& file : sessions) {
        auto record = readSessionForExport(file, plan);
        if (!record) continue;
        const fs::path folder = mirroredFolder(destination, file);
        if (athleteSearch.isEmpty()) {
            for (const athletedata031& run : record->athletes) addVideosOf(run, file, folder, plan);
            plan.add({ExportStep::Kind::copy, file, folder / file.filename(), {}, {}, {}});
            continue;
        }
        // The videos are taken from the reduced record, so those named only by dropped runs stay
        // behind.
        const splittakerdata031 kept = withSearchedRuns(*record, athleteSearch);
        for (const athletedata031& run : kept.athletes) addVideosOf(run, file, folder, plan);
        if (auto bytes = encoded(kept, file, plan))
            plan.add({ExportStep::Kind::write, file, folder / file.filename(), std::move(*bytes), {}, {}});
    }
    // Copies and writes in the order they were listed; the analysis files were listed after
    // their videos, so a session's file arrives once its videos are there.
    return plan;
}

// Reads a session only when there is a search to apply. Without one no file is opened here, so
// sessionsRead is not raised and an unreadable file is not noticed at this stage.
ExportPlan planFilesOnlyExport(const std::vector<fs::path>& sessions, const QStringList& athleteSearch,
                               const fs::path& destination, const std::string& rootName) {
    ExportPlan plan;
    for (const fs::path& file : sessions) {
        // If rootName isn't among the file's folders this is the destination itself, so such
        // sessions land side by side there.
        const fs::path folder = filesOnlyFolder(destination, file, rootName);
        if (athleteSearch.isEmpty()) {
            // Copied as it is, whatever its layout.
            plan.addSource(file);
            plan.add({ExportStep::Kind::copy, file, folder / file.filename(), {}, {}, {}});
            continue;
        }
        auto record = readSessionForExport(file, plan);
        if (!record) continue;
        if (auto bytes = encoded(withSearchedRuns(*record, athleteSearch), file, plan))
            plan.add({ExportStep::Kind::write, file, folder / file.filename(), std::move(*bytes), {}, {}});
    }
    return plan;
}

}  // namespace gt
