/*
 * Decides where each run's video goes, makes the folders, and keeps one analysis file per category
 * and phase in step with the rows. prepareSession drives it: rows get their paths and are grouped
 * by folder, then folders are made, then each group's file is created or extended. Problems are
 * collected in the returned SessionPreparation rather than stopping the rest. recordGateClips
 * later adds clips to those files, finding entries by first name and phase label, so labels must
 * be built the same way in both places.
 */
#include "downloader/session_folders.h"

#include <QDateTime>
#include <algorithm>
#include <cctype>
#include <system_error>

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/guarded_rewrite.h"
#include "downloader/run_codes.h"
#include "formats/analysis/analysis.h"
#include "formats/analysis/analysis_conversions.h"
#include "formats/analysis/analysis_write.h"

namespace gt::downloader {
namespace fs = std::filesystem;
namespace {
std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

// Printing comes first because the move hands the text over to the console list.
void writeLine(std::vector<std::string>& console, std::string line) {
    std::puts(line.c_str());
    console.push_back(std::move(line));
}
}  // namespace

// Qt counts milliseconds from 1970; the 11323 days from then to 1 January 2001 make 978307200
// seconds.
double nowSince2001() {
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

std::string eventFolderName(const SessionPlace& place) {
    return sanitizeFileName(place.event + (place.u23 ? " U23" : "") + " " + place.location);
}

// Emptiness is checked on the raw label and code, before cleaning. Phase nht2 with category mk1u23
// gives H2 and MK1U23 under the event folder.
std::optional<RowFolder> rowFolder(const downloaderStruct& row, const SessionPlace& place) {
    const std::string label = phaseLabel(row.phase);
    if (label.empty() || row.cat.empty()) return std::nullopt;
    RowFolder f;
    f.phaseFolder = sanitizeFileName(label);
    f.categoryFolder = sanitizeFileName(upper(row.cat));
    f.relative = fs::path(eventFolderName(place)) / f.phaseFolder / f.categoryFolder;
    return f;
}

std::string videoFileName(const downloaderStruct& row) {
    return sanitizeFileName(row.nametodownload + ".mp4");
}

std::string categoryFileName(const RowFolder& folder) {
    return sanitizeFileName("splits_" + folder.categoryFolder + "_" + folder.phaseFolder + ".gkx");
}

// Purely textual, so links on disk are not followed. With root /d, the path /d/a/../../x becomes
// /x, whose relative form starts with ".." and fails. The root itself gives "." and fails too, and
// an empty result means the two have no relative path.
bool isUnder(const fs::path& path, const fs::path& root) {
    const fs::path rel = path.lexically_normal().lexically_relative(root.lexically_normal());
    return !rel.empty() && *rel.begin() != ".." && *rel.begin() != ".";
}

namespace {
// newAthleteEntry makes the older entry layout, and upgradeRecord works on whole records, so the
// entry travels inside a one-athlete record and is taken out again.
athletedata031 currentEntry(const downloaderStruct& row, const RowFolder& folder, double now) {
    splittakerdata029 one{};
    one.athletes.push_back(newAthleteEntry(row, folder));
    return std::move(upgradeRecord(one, now).athletes.front());
}

// Creates the file from the rows, or adds the missing ones to what is there. Each outcome lands in
// one list of `prep`: written, unreadable or notWritten.
void writeCategoryFile(const fs::path& file, const RowFolder& folder,
                       const std::vector<const downloaderStruct*>& rows, const SessionPlace& place,
                       const std::string& siwicode, const infodata027& base, SessionPreparation& prep) {
    const double now = nowSince2001();
    bool told = false, unreadable = true;  // until a read is tried: a path that cannot be looked at
    // Filled by the deciding step and read by the writing step, so it has to outlive both lambdas.
    std::string bytes;
    // The rows go into the file as it is when written: a split-taker save of it meanwhile stays.
    const auto done = rewriteGuarded(
        file, {[&](const RewritePass& pass) -> Expected<RewriteDecision, std::string> {
                   // Cleared at the start of a pass and set again just when reading fails, so an
                   // encoding or writing failure is reported as notWritten.
                   unreadable = false;
                   Expected<std::string, EncodeError> encoded = std::string();
                   if (pass.before) {
                       // `told` keeps the message to one line even if this step runs more than
                       // once.
                       if (!told) writeLine(prep.console, "it exists!!!");
                       told = true;
                       auto read = readAnalysisFile(file);
                       if (!read) {
                           // Returning an error here leaves the existing file as it is; it is not
                           // replaced with a new record.
                           unreadable = true;
                           return Unexpected(read.error().message);
                       }
                       splittakerdata031& rec = *read;
                       for (const downloaderStruct* row : rows) {
                           // An athlete counts as present by first name alone, and the existing
                           // entry is left unchanged, so starting a session again does not double
                           // it. Entries added in this loop count too: two rows with one name add
                           // a single entry.
                           const bool present = std::any_of(
                               rec.athletes.begin(), rec.athletes.end(), [&](const athletedata031& a) {
                                   return !a.names.empty() && a.names.front() == row->name;
                               });
                           if (!present) rec.athletes.push_back(currentEntry(*row, folder, now));
                       }
                       encoded = encodeDocument(rec);
                   } else {
                       encoded = encodeDocument(newCategoryRecord(base, place, folder, siwicode, rows, now));
                   }
                   if (!encoded) return Unexpected(encoded.error().path + ": " + encoded.error().reason);
                   bytes = std::move(*encoded);
                   return RewriteDecision::write;
               },
               [&](const GuardedTarget& to) { return to.write(bytes); }});
    if (!done) {
        writeLine(prep.console, unreadable ? done.error() : "Failed to create file\n" + done.error());
        (unreadable ? prep.unreadable : prep.notWritten)
            .push_back(unreadable ? file.string() : file.string() + ": " + done.error());
        return;
    }
    // Reached also when no athlete was missing, since the pass asks for a write either way.
    prep.written.push_back(file);
}
}  // namespace

SessionPreparation prepareSession(std::vector<downloaderStruct>& rows, const fs::path& downloadFolder,
                                  const SessionPlace& place, const std::string& siwicode,
                                  const infodata027& base, bool writeCategoryFiles) {
    SessionPreparation prep;
    // Groups point into `rows`, so `rows` must not grow or be reordered before the category files
    // are written.
    struct Group {
        RowFolder folder;
        std::vector<const downloaderStruct*> rows;
    };
    std::vector<Group> groups;
    for (downloaderStruct& row : rows) {
        auto folder = rowFolder(row, place);
        if (!folder) {
            writeLine(prep.console, "No folder for " + row.name + ": its phase or category is empty");
            // A refused row loses any earlier path, so it cannot keep pointing at a place from a
            // previous session.
            row.downloadURL.clear();
            continue;
        }
        const fs::path dir = downloadFolder / folder->relative;
        const fs::path video = dir / videoFileName(row);
        // The whole video path is tested, after all parts are joined.
        if (!isUnder(video, downloadFolder)) {
            writeLine(prep.console, "No folder for " + row.name + ": outside the download folder");
            row.downloadURL.clear();
            continue;
        }
        row.downloadURL = video.string();
        // A linear search keeps groups in the order their first row appears.
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return g.folder.relative == folder->relative; });
        if (it == groups.end()) {
            groups.push_back({*folder, {}});
            it = std::prev(groups.end());
        }
        it->rows.push_back(&row);
    }
    for (const Group& g : groups) {
        const fs::path dir = downloadFolder / g.folder.relative;
        std::error_code ec;
        // A folder that already exists is no error. A real failure is noted and the remaining
        // groups still get their folders.
        fs::create_directories(dir, ec);
        if (ec) {
            writeLine(prep.console, ec.message());
            prep.notMade.push_back(dir.string() + ": " + ec.message());
            continue;
        }
        prep.folders.push_back(dir);
    }
    if (!writeCategoryFiles) return prep;
    for (const Group& g : groups) {
        const fs::path dir = downloadFolder / g.folder.relative;
        std::error_code ec;
        // Passes over groups whose folder could not be made, already listed in notMade; the error
        // code form keeps the check from throwing.
        if (!fs::is_directory(dir, ec)) continue;
        writeCategoryFile(dir / categoryFileName(g.folder), g.folder, g.rows, place, siwicode, base, prep);
    }
    return prep;
}

bool recordGateClips(const fs::path& categoryFile, const downloaderStruct& row,
                     const std::vector<std::string>& clips, std::string* console) {
    // Built just as rowFolder builds phaseFolder, so that it can equal the phase in the entries.
    const std::string label = sanitizeFileName(phaseLabel(row.phase));
    const auto done =
        rewriteAnalysisFile(categoryFile, [&](splittakerdata031& rec) -> std::optional<std::string> {
            for (athletedata031& a : rec.athletes) {
                if (a.names.empty() || a.names.front() != row.name || a.phase != label) continue;
                // Clips are appended to each matching entry without looking for repeats, so a
                // second call with the same clips lists them twice. With no match the rewrite
                // still succeeds, so true does not mean that an entry was found.
                a.fixcameras.insert(a.fixcameras.end(), clips.begin(), clips.end());
            }
            return std::nullopt;
        });
    if (!done) {
        // Replaces the text in `console` rather than adding to it; a null pointer means no message
        // is wanted.
        if (console)
            *console = (done.error().unreadable ? "Failed to read file " + categoryFile.string()
                                                : std::string("Failed to create file")) +
                       "\n" + done.error().reason;
        return false;
    }
    return true;
}

}  // namespace gt::downloader
