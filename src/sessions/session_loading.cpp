/*
 * Turns the analysis files below the chosen folders into session rows sorted by date. The folders
 * are walked first, copies for sharing are dropped, and the import then reads the files through a
 * hook that rewrites each record's comment and notes upgrades and failures. A walk that stops
 * early ends the load before any file is read, and the message functions put that outcome into
 * words.
 */
#include "sessions/session_loading.h"

#include <algorithm>
#include <mutex>
#include <numeric>
#include <set>

#include "app/helpers/folder_walk_job.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "core/share_folder.h"
#include "formats/rewrite_in_place.h"
#include "sessions/watched_marks.h"

namespace gt {

namespace fs = std::filesystem;

QString sessionCommentsWithTags(const splittakerdata031& record) {
    QString out = QStringLiteral("Session comments:\n");
    out += record.info.comments.empty() ? QStringLiteral("-") : QString::fromStdString(record.info.comments);
    out += QStringLiteral("\n\nComments in tags:\n");
    const bool anyMark = std::any_of(record.athletes.begin(), record.athletes.end(),
                                     [](const athletedata031& run) { return !run.customData.empty(); });
    // The dash stands only for runs without a single mark; a mark whose comment is empty adds an
    // empty line instead.
    if (!anyMark) return out + QStringLiteral("-");
    for (const athletedata031& run : record.athletes)
        for (const customData020& mark : run.customData)
            out += QString::fromStdString(mark.comments) + QLatin1Char('\n');
    return out;
}

SessionFiles sessionFilesOf(const std::vector<fs::path>& folders, const FolderWalkLimits& limits) {
    SessionFiles out;
    // The set outlives the loop over the folders, so a file reached through two overlapping
    // folders is kept at its first place only.
    std::set<fs::path> seen;
    for (const fs::path& folder : folders) {
        FolderWalk walk = walkFolderInTurn(folder, {{"gkx"}, limits});
        if (walk.stop == FolderWalkStop::unreadable) {
            std::error_code ec;
            // A folder that is missing, or whose existence cannot be determined, is passed over
            // without a log line. The error code keeps exists from throwing.
            if (fs::exists(folder, ec)) log("Skipping " + fileUrlText(folder) + ": " + walk.error);
            continue;
        }
        if (!walk.whole()) {
            // Files gathered from earlier folders go too, so the caller gets either every folder's
            // files or none.
            out.files.clear();
            out.stoppedIn = folder;
            out.whyStopped = folderWalkStopReason(walk, limits);
            return out;
        }
        // Paths are compared in absolute, normalized form, so "a/../b/x.gkx" and "b/x.gkx" count
        // as one file. The normalizing is purely textual and follows no symbolic links. The list
        // keeps the path as the walk gave it, and the extension test is case-sensitive.
        for (fs::path& file : walk.files)
            if (file.extension() == ".gkx" && seen.insert(fs::absolute(file).lexically_normal()).second)
                out.files.push_back(std::move(file));
    }
    return out;
}

SessionFolderLoad loadSessionFolders(const std::vector<fs::path>& folders,
                                     const std::vector<double>& watchedDates,
                                     const SessionLoadProgress& progress) {
    SessionFolderLoad out;
    SessionFiles found = sessionFilesOf(folders);
    if (!found.stoppedIn.empty()) {
        out.stoppedIn = std::move(found.stoppedIn);
        out.whyStopped = std::move(found.whyStopped);
        return out;
    }
    std::vector<fs::path> files = std::move(found.files);
    // Copies made for sharing are no sessions, whichever folder they were found in.
    std::erase_if(files, [](const fs::path& file) { return isInShareFolder(file); });
    // Counted after the shared copies are gone, so the number reported is the number of files
    // handed to the import.
    out.filesFound = files.size();
    if (progress.listed) progress.listed(files.size());

    // Guards the upgraded and skipped lists, which the read hook fills from several threads.
    // Reading and rewriting a record happen outside the lock, so files do not wait for each other
    // there.
    std::mutex listsLock;
    SessionImportOptions options;
    // The browser's rows carry the comments of the tag marks too; the start-up index keeps the
    // session comment alone. Rewriting the comment before the row is built keeps the import
    // itself unchanged.
    options.read = [&](const fs::path& file) {
        UpgradeNote note;
        auto record = readAnalysisFile(file, &note);
        // Noted before the record is tested, so a file can appear in both the upgraded and the
        // skipped list.
        if (note.upgraded) {
            const std::lock_guard lock(listsLock);
            out.upgraded.emplace_back(file, note);
        }
        if (record) {
            record->info.comments = sessionCommentsWithTags(*record).toStdString();
        } else {
            const std::lock_guard lock(listsLock);
            out.skippedFiles.push_back(file);
        }
        return record;
    };
    if (progress.files) options.progress = progress.files;
    // The hook holds references to locals of this function, and its lists are used without the
    // lock from here on, which relies on all reads being over when the import returns.
    SessionImport import = indexAnalysisFiles(files, {}, options);
    // Threads add files in the order they finish; sorting by path gives the same order at each
    // load.
    std::sort(out.skippedFiles.begin(), out.skippedFiles.end());
    std::sort(out.upgraded.begin(), out.upgraded.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    // Oldest first, each row's key beside it.
    std::vector<std::size_t> order(import.rows.size());
    // Sorting indices instead of rows lets the same order be applied to rows and keys. Dates 30,
    // 10, 20 give the order 1, 2, 0.
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return import.rows[a]->date < import.rows[b]->date;
    });
    // Keys are passed on only when there is one for each row; otherwise the key list stays empty
    // rather than pairing keys with the wrong rows.
    const bool keyed = import.rowKeys.size() == import.rows.size();
    for (const std::size_t i : order) {
        out.rows.push_back(std::move(import.rows[i]));
        if (keyed) out.rowKeys.push_back(std::move(import.rowKeys[i]));
    }
    applyWatchedMarks(out.rows, watchedDates);
    out.athleteNames = std::move(import.athleteNames);
    out.tagNames = std::move(import.tagNames);
    return out;
}

QString folderNotLoadedMessage(const SessionFolderLoad& load) {
    // A path ending in a separator, or a root, has an empty last part; the whole path is shown
    // then.
    const fs::path name = load.stoppedIn.filename().empty() ? load.stoppedIn : load.stoppedIn.filename();
    return QStringLiteral("Nothing was loaded from \u201C%1\u201D").arg(displayText(name));
}

QString folderNotLoadedDetail(const SessionFolderLoad& load) {
    QString why = QString::fromStdString(load.whyStopped);
    // The reason is worded to follow other text, so its first letter is raised to open a sentence.
    // The test keeps an empty reason from being indexed.
    if (!why.isEmpty()) why[0] = why[0].toUpper();
    return why + QStringLiteral(". Choose or drop a folder that holds only the sessions to load.");
}

QString skippedFilesMessage(const std::vector<fs::path>& skipped) {
    if (skipped.empty()) return {};
    QStringList names;
    for (const fs::path& f : skipped) names << QString::fromStdString(f.string());
    // The names go in last, so a "%1" inside a file name is not taken for a placeholder.
    return QStringLiteral("%1 of the sessions could not be read and were left out: %2")
        .arg(skipped.size())
        .arg(names.join(QStringLiteral(", ")));
}

}  // namespace gt
