/*
 * Works out an athlete's rename from the analysis files and the folders they lie in, gathering
 * moves, rewrites and problems in one plan. planAthleteRename wraps the file reader to keep the
 * original bytes and a hash of what was decoded; the callback for each result then scans the
 * file's folder if it is new and makes the rename on the decoded record. The scan has to come
 * first, because the record's video entries follow the moves it found. checkMoves runs once the
 * moves are complete, and restoreUpgradedFiles comes last, when there are problems.
 */
#include "video_tools/athleterenamer/athlete_rename_plan.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

#include "core/atomic_file.h"
#include "core/file_identity.h"
#include "core/file_names.h"
#include "core/file_urls.h"
#include "core/guarded_rewrite.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "video_tools/folderplayer/video_folder.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {

// "_A__R1" gives "A" and "R1". The pieces are views into `rest`, so its text must outlive them.
std::vector<std::string_view> piecesAfter(std::string_view rest) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop; an empty `rest` takes one pass
    // and adds nothing.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('_', start), rest.size());
        if (end > start) pieces.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Both are views into the name given to splitName.
struct Split {
    std::string_view stem, extension;  // extension without its dot; empty when none
};

// The last dot decides: "A.B.MOV" is "A.B" and "MOV". A name whose one dot is in front, like
// ".gkb", is all stem.
Split splitName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

std::string shown(const fs::path& p) {
    return validUtf8(p.filename().string());
}

std::size_t nameLimit(const fs::path& folder, std::size_t given) {
    // pathconf gives -1 both for an error and for no fixed limit; either way 255 is used.
    if (given) return given;
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return limit > 0 ? std::size_t(limit) : 255;
}

// The athlete's videos and recording in one folder.
struct FolderMoves {
    std::vector<FileMove> videos;
    std::vector<FileMove> recordings;
    // Keyed by the bare file name, the form followMoves compares with the entries of the run
    // records.
    std::map<std::string, std::string> renamedVideos;  // old file name -> new file name
    std::size_t matched = 0, kept = 0;
};

// True when `stem` is `name` whole or `name`, "_" and more.
bool namedAfter(std::string_view stem, std::string_view name) {
    // Once the front equals `name`, the stem is at least that long, so the index after the size
    // test stays inside it. An empty name is refused because it would be the front of any stem.
    return !name.empty() && stem.substr(0, name.size()) == name &&
           (stem.size() == name.size() || stem[name.size()] == '_');
}

FolderMoves scanFolder(const fs::path& folder, std::string_view oldName, std::string_view newPart,
                       const std::vector<std::string>& otherAthletes) {
    FolderMoves out;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    std::vector<std::string> names;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
        names.push_back(it->path().filename().string());
    // An error part way through drops the names listed so far: the folder then gives no moves and
    // no counts.
    if (ec) {
        log(enumerationErrorLine(folder, ec.message()));
        return out;
    }
    // A directory is listed in no fixed order; sorting gives the same plan for the same files.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const VideoNameOutcome video = athleteVideoName(name, oldName, newPart, otherAthletes);
        if (video.match != VideoMatch::notMatched) {
            ++out.matched;
            // A video whose new name equals its present one counts as kept. As a move it would be
            // its own target, which checkMoves reports as existing already; the recording below is
            // tested for the same reason.
            if (video.match == VideoMatch::kept || video.newName == name) {
                ++out.kept;
                continue;
            }
            out.videos.push_back({folder / name, folder / video.newName});
            out.renamedVideos.emplace(name, video.newName);
            continue;
        }
        if (auto recording = athleteRecordingName(name, oldName, newPart); recording && *recording != name)
            out.recordings.push_back({folder / name, folder / *recording});
    }
    if (!out.recordings.empty()) log("DOING BM in " + validUtf8(folder.string()));
    return out;
}

// Whole entries are compared and replaced at most once: with A to B and B to C in the map, an
// entry A becomes B, not C.
bool followMoves(std::vector<std::string>& entries, const std::map<std::string, std::string>& renamed) {
    bool changed = false;
    for (std::string& e : entries) {
        const auto found = renamed.find(e);
        if (found == renamed.end()) continue;
        e = found->second;
        changed = true;
    }
    return changed;
}

// Goes through the whole list and gathers problems instead of stopping at the first, so they can
// be shown together.
void checkMoves(AthleteRenamePlan& plan, const PlanOptions& options) {
    std::map<fs::path, std::vector<fs::path>> onto;
    for (const FileMove& m : plan.moves) onto[m.to].push_back(m.from);
    std::set<fs::path> reported;
    for (const FileMove& m : plan.moves) {
        std::error_code ec;
        const std::string newName = m.to.filename().string();
        const std::size_t limit = nameLimit(m.to.parent_path(), options.maxNameBytes);
        // Counted in bytes, not letters: an "ü" in UTF-8 takes two.
        if (newName.size() > limit) {
            plan.problems.push_back({{m.from},
                                     shown(m.from) + ": the new name " + validUtf8(newName) + " has " +
                                         std::to_string(newName.size()) + " bytes, more than the " +
                                         std::to_string(limit) + " this folder takes"});
        } else if (fs::exists(fs::symlink_status(m.to, ec))) {
            // symlink_status looks at the entry itself, so a link whose target is missing still
            // blocks the name. The disk is judged as it is now: a name that another move would
            // free counts as taken.
            plan.problems.push_back({{m.from}, shown(m.from) + ": " + shown(m.to) + " exists already"});
        }
        const auto& sources = onto[m.to];
        // "OLD_A_R1.MOV" and "OLD_A__R1.MOV" both become "NEW_A_R1.MOV". The clash comes up again
        // at its second source, and the failed insert into `reported` keeps it to one problem.
        if (sources.size() > 1 && reported.insert(m.to).second) {
            std::string names;
            for (const fs::path& s : sources) names += (names.empty() ? "" : ", ") + shown(s);
            plan.problems.push_back({sources, names + ": all would become " + shown(m.to)});
        }
    }
}

// Puts back the bytes of the files the read upgraded, each only over the upgrade's own bytes (a
// file another writer changed since keeps that change); their notes go with them.
void restoreUpgradedFiles(AthleteRenamePlan& plan, const std::map<fs::path, std::string>& originals,
                          const std::map<fs::path, std::string>& upgradedHashes) {
    for (const auto& [file, bytes] : originals) {
        const auto upgraded = upgradedHashes.find(file);
        // Without the hash of the upgraded bytes there is no telling whether the file still holds
        // them, so it stays as it is.
        if (upgraded == upgradedHashes.end()) continue;
        if (auto written =
                replaceIfUnchanged(file, upgraded->second, bytes, shown(file) + " changed after it was read");
            !written) {
            log(shown(file) + ": the older layout could not be put back: " + written.error());
            // The note stays, since the file keeps the newer layout.
            continue;
        }
        std::erase_if(plan.upgradeNotes, [&](const auto& entry) { return entry.first == file; });
    }
}

}  // namespace

// Ownership is settled before the pieces are looked at, so a video of another athlete is
// notMatched and not counted as kept. "OLD_A__R1.MOV" from OLD to NEW leaves "_A__R1", pieces "A"
// and "R1", and gives "NEW_A_R1.MOV".
VideoNameOutcome athleteVideoName(std::string_view fileName, std::string_view oldName,
                                  std::string_view newNamePart,
                                  const std::vector<std::string>& otherAthletes) {
    if (oldName.empty() || !hasFolderVideoExtension(fs::path(std::string(fileName)))) return {};
    const Split s = splitName(fileName);
    if (s.stem.substr(0, oldName.size()) != oldName) return {};
    const std::string_view rest = s.stem.substr(oldName.size());
    if (!rest.empty() && rest.front() != '_') return {};  // "OLDER_R1" is another athlete
    // Renaming OLD to OLD_B: OLD_B_R1 is already the new athlete's video, not OLD's with a "B".
    const auto longer = [&](std::string_view name) {
        // Only a name that truly extends the old one can claim the video; the old name itself
        // would otherwise claim all of them.
        return name.size() > oldName.size() && name.substr(0, oldName.size()) == oldName &&
               namedAfter(s.stem, name);
    };
    if (longer(newNamePart)) return {};
    // Another athlete whose name extends the old one: OLD_B_R1 is OLD_B's video.
    for (const std::string& other : otherAthletes)
        if (longer(other) || longer(sanitizeFileName(other))) return {};
    const auto pieces = piecesAfter(rest);
    // "OLD.MOV" and "OLD_.MOV" have no piece, "OLD_A_B_C.MOV" has three: these keep their names.
    if (pieces.empty() || pieces.size() > 2) return {VideoMatch::kept, {}};
    std::string name(newNamePart);
    for (std::string_view p : pieces) {
        name += '_';
        name += p;
    }
    name += '.';
    // The extension is copied as written, so its upper or lower case stays.
    name += s.extension;
    return {VideoMatch::renamed, std::move(name)};
}

// The stem must be the old name whole, so "OLD_1.gkb" gives nothing, and the extension must be in
// lower case.
std::optional<std::string> athleteRecordingName(std::string_view fileName, std::string_view oldName,
                                                std::string_view newNamePart) {
    const Split s = splitName(fileName);
    if (oldName.empty() || s.extension != "gkb" || s.stem != oldName) return std::nullopt;
    return std::string(newNamePart) + ".gkb";
}

AthleteRenamePlan planAthleteRename(const AthleteRenameRequest& request,
                                    const std::function<void(const PlanProgress&)>& progress,
                                    const PlanOptions& options) {
    AthleteRenamePlan plan;
    {
        std::set<fs::path> seen;
        // Paths count as the same when their normalised text is, so "a/./x" repeats "a/x"; links
        // are not followed. The first spelling is the one kept.
        for (const fs::path& f : request.files)
            if (seen.insert(f.lexically_normal()).second) plan.files.push_back(f);
    }
    const std::string newPart = sanitizeFileName(request.newName);
    std::vector<std::string> others;
    // The chosen name and the old file-name part may differ, and neither may count as another
    // athlete, or its own videos could be held back.
    for (const std::string& n : request.knownAthletes)
        if (n != request.selectedName && n != request.oldName) others.push_back(n);
    // By normalised folder: a second analysis file in a folder reuses the scan and its renamed
    // videos.
    std::map<fs::path, FolderMoves> folders;
    PlanProgress shownProgress;
    shownProgress.files = plan.files.size();

    // Reading upgrades an older file in place. A refused plan must leave every file as it was,
    // so the bytes of each file the read rewrites are kept until the plan is judged.
    // The hash of the bytes each record was decoded from is what its rewrite checks the file
    // against: a file written by someone else after this read is never taken for the one read.
    std::mutex originalsMutex;
    std::map<fs::path, std::string> originals;
    std::map<fs::path, std::string> readHashes;
    ReadAnalysisFilesOptions read = options.read;
    const AnalysisFileReader inner = read.read;
    read.read = [&](const fs::path& f, UpgradeNote& note) -> Expected<splittakerdata031, AnalysisReadError> {
        // Read before the reader runs, because an upgrade replaces these bytes on disk.
        auto bytes = analysis_detail::readBytes(f);
        std::optional<std::string> before;
        // A copy, since the default reader below takes `bytes` by move.
        if (bytes) before = *bytes;
        auto record =
            inner ? inner(f, note) : readAnalysisFileAs<splittakerdata031>(f, std::move(bytes), &note);
        // A text in notRewritten means the upgrade did not reach the disk. The file then still
        // holds the old bytes, so their hash is the right one and there is nothing to put back.
        const bool rewritten = note.upgraded && note.notRewritten.empty();
        std::optional<std::string> hash;
        if (record && rewritten) {
            // The upgrade wrote the record's own encoding in place.
            if (auto upgraded = encodeDocument(*record)) hash = hashOfBytes(*upgraded);
        } else if (record && before) {
            hash = hashOfBytes(*before);
        }
        // Taken after the reading and hashing, so the lock covers just the two map updates.
        const std::lock_guard lock(originalsMutex);
        if (rewritten && before) originals[f] = std::move(*before);
        if (hash) readHashes[f] = std::move(*hash);
        return record;
    };
    readAnalysisFiles(plan.files, read, [&](AnalysisFileResult& r) {
        const fs::path& file = *r.file;
        if (r.note.upgraded) plan.upgradeNotes.emplace_back(file, r.note);
        if (!r.record) {
            log(r.record.error().message);
            // An unreadable file does not get its folder scanned; the folder's videos are found
            // only through another file there that can be read.
            ++plan.unreadable;
        } else {
            const fs::path folder = file.parent_path().lexically_normal();
            // `fresh` is true for the first readable file of a folder, so the folder's moves and
            // counts enter the plan once.
            auto [at, fresh] = folders.try_emplace(folder);
            if (fresh) {
                at->second =
                    scanFolder(folder.empty() ? fs::path(".") : folder, request.oldName, newPart, others);
                if (folder.empty()) {
                    // A bare file name lies in the working folder; keep its moves relative.
                    for (auto* list : {&at->second.videos, &at->second.recordings})
                        for (FileMove& m : *list) m = {m.from.filename(), m.to.filename()};
                }
                for (const FileMove& m : at->second.videos) plan.moves.push_back(m);
                for (const FileMove& m : at->second.recordings) plan.moves.push_back(m);
                plan.videosMatched += at->second.matched;
                plan.videosKept += at->second.kept;
                shownProgress.videosTotal += at->second.matched;
                shownProgress.videosDone += at->second.matched;
            }
            splittakerdata031& record = *r.record;
            // Captures by value, because the copy stored as the rewrite's `redo` runs when the
            // request and the folder map may be gone.
            const auto rename = [selected = request.selectedName, newName = request.newName,
                                 renamed = at->second.renamedVideos](splittakerdata031& rec,
                                                                     std::size_t* records) {
                bool changed = false;
                for (athletedata031& a : rec.athletes) {
                    // Just the first name is compared. An unchanged name is passed over, so it
                    // neither counts as renamed nor causes a rewrite.
                    if (!a.names.empty() && a.names.front() == selected && selected != newName) {
                        a.names.front() = newName;
                        // Null when called through `redo`, which must not count the record a
                        // second time.
                        if (records) ++*records;
                        changed = true;
                    }
                    // Done for every athlete of the record, not just the chosen one, so that no
                    // entry keeps the old name of a moved video. With |= the call runs even when
                    // `changed` is already true.
                    changed |= followMoves(a.videoname, renamed);
                    changed |= followMoves(a.fixcameras, renamed);
                }
                return changed;
            };
            // A record the rename leaves alone adds no rewrite, so its file is not written by the
            // apply.
            if (rename(record, &plan.recordsRenamed)) {
                std::optional<std::string> hash;
                {
                    const std::lock_guard lock(originalsMutex);
                    // No hash means the rewrite could not be checked against the file later, so it
                    // becomes a problem instead.
                    if (auto it = readHashes.find(file); it != readHashes.end()) hash = it->second;
                }
                auto encoded = encodeDocument(record);
                if (!hash)
                    plan.problems.push_back({{file}, shown(file) + ": its bytes could not be read"});
                else if (!encoded)
                    plan.problems.push_back({{file}, shown(file) + ": " + encoded.error().message()});
                else
                    plan.rewrites.push_back(
                        {file, std::move(*hash), std::move(*encoded),
                         [rename](splittakerdata031& rec) { return rename(rec, nullptr); }});
            }
        }
        // Unreadable files count as well, so the progress reaches the full number.
        ++shownProgress.file;
        if (progress) progress(shownProgress);
    });
    // Needs the moves of all folders, and comes before the problems are tested because it can add
    // some.
    checkMoves(plan, options);
    if (!plan.problems.empty()) restoreUpgradedFiles(plan, originals, readHashes);
    return plan;
}

// A clash of several files is one problem and so one line; no problems give an empty text.
std::string describeProblems(const std::vector<PlanProblem>& problems) {
    std::string text;
    for (const PlanProblem& p : problems) text += (text.empty() ? "" : "\n") + p.text;
    return text;
}

std::vector<std::string> planLines(const AthleteRenamePlan& plan, const fs::path& root) {
    // With root "/v", "/v/A/OLD_R1.MOV" becomes "A/OLD_R1.MOV". A path outside would start with
    // "..", and one that cannot be made relative comes out empty; both are shown in full.
    const auto below = [&](const fs::path& p) {
        const fs::path relative = root.empty() ? p : p.lexically_relative(root);
        const bool inside = !relative.empty() && *relative.begin() != "..";
        return validUtf8((inside ? relative : p).string());
    };
    std::vector<std::string> lines;
    // The target is given by name alone, since a move stays in its folder.
    for (const FileMove& m : plan.moves) lines.push_back(below(m.from) + " \u2192 " + shown(m.to));
    for (const FileRewrite& w : plan.rewrites) lines.push_back(below(w.file) + ": its runs rewritten");
    return lines;
}

}  // namespace gt::video_tools
