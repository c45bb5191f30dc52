/*
 * Turns recordings into session files one after another and words the outcome for the user.
 * exportSessions reads, converts, encodes and writes each recording, collecting written targets,
 * skipped recordings and at most one failure in a SessionExportResult. sessionExportSummary then
 * turns that result into a message and a longer text, without touching the files again.
 */
#include "boatmotion/analyzer/session_export.h"

#include <algorithm>
#include <system_error>

#include "core/log.h"
#include "core/output_file.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensors.h"
#include "kit/boatmotion/recording_reader.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::boatmotion {

namespace fs = std::filesystem;

fs::path sessionExportTarget(const fs::path& recording) {
    fs::path target = recording;
    target.replace_extension(sessionExtension);
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as a taken
    // name. A recording that itself ends in the session extension also finds its name taken, so
    // the export does not overwrite its own source.
    if (fs::exists(fs::symlink_status(target, ec))) return postV5SessionPath(recording);
    return target;
}

SessionExportResult exportSessions(const std::vector<fs::path>& recordings,
                                   const std::function<bool()>& stop) {
    SessionExportResult result;
    for (const fs::path& recording : recordings) {
        // A stop ends the loop without a failure; the files written so far stay in the result.
        if (stop && stop()) break;
        std::string bytes;
        {
            // Only this recording's decode and session live at a time.
            auto read = readRecording(recording);
            if (!read) {
                log(read.error().message);
                result.skipped.emplace_back(recording, read.error().message);
                continue;
            }
            const smartAlldata_v4 session = convertToSmartSession(read->recording);
            // The decoded recording is no longer needed once the session is built; dropping it
            // here keeps it from sharing memory with the encoded bytes.
            read->recording = {};
            auto encoded = encodeDocument(session);
            if (!encoded) {
                log("Failed to create file");
                log(encoded.error().message());
                result.failure = SessionExportFailure{recording, sessionExportTarget(recording),
                                                      encoded.error().message()};
                break;
            }
            bytes = std::move(*encoded);
        }
        const fs::path plain = fs::path(recording).replace_extension(sessionExtension);
        // Chosen just before writing, so files written earlier in this run count too: for a.x and
        // a.y in one folder, the first becomes a.bms and the second a_postv5.bms.
        const fs::path target = sessionExportTarget(recording);
        if (target != plain) log("new file name for extra bms " + fileUrlText(target));
        if (auto written = writeOutputFile(target, bytes); !written) {
            const std::string reason = describeFileError(written.error());
            log("Failed to create file");
            log(reason);
            result.failure = SessionExportFailure{recording, target, reason};
            break;
        }
        log("Autosaved!");
        result.written.push_back(target);
    }
    return result;
}

namespace {
// "In <folder>: a.bms, b.bms", one line per folder in the order the files were written.
std::string filesByFolder(const std::vector<fs::path>& files) {
    std::vector<std::pair<fs::path, std::string>> folders;
    for (const fs::path& f : files) {
        const fs::path folder = f.parent_path();
        // A linear search over a vector keeps the folders in first-seen order. Files /p/a.bms,
        // /q/b.bms, /p/c.bms give "In /p: a.bms, c.bms" and then "In /q: b.bms".
        auto it = std::find_if(folders.begin(), folders.end(),
                               [&](const auto& entry) { return entry.first == folder; });
        if (it == folders.end()) {
            folders.emplace_back(folder, f.filename().string());
            continue;
        }
        it->second += ", " + f.filename().string();
    }
    std::string text;
    for (const auto& [folder, names] : folders) {
        if (!text.empty()) text += "\n";
        text += "In " + folder.string() + ": " + names;
    }
    return text;
}

// Puts a blank line between paragraphs but none before the first, and ignores an empty paragraph,
// so callers need not check.
void addParagraph(std::string& text, const std::string& paragraph) {
    if (paragraph.empty()) return;
    if (!text.empty()) text += "\n\n";
    text += paragraph;
}
}  // namespace

SessionExportSummary sessionExportSummary(const SessionExportResult& result) {
    SessionExportSummary summary;
    std::string skipped;
    for (const auto& [recording, why] : result.skipped) {
        if (!skipped.empty()) skipped += "\n";
        skipped += recording.filename().string() + ": " + why;
    }
    // The heading is added only after the list is built, so with nothing skipped the string stays
    // empty and addParagraph drops it.
    if (!skipped.empty()) skipped = "Not exported, could not be read:\n" + skipped;
    const std::size_t n = result.written.size();
    // A failure decides the message even when files were written before it; those are then listed
    // in the longer text.
    if (result.failure) {
        summary.message = "Failed to create file";
        summary.informativeText = result.failure->target.filename().string() + ": " + result.failure->reason;
        if (n > 0)
            addParagraph(summary.informativeText,
                         "Written before the failure:\n" + filesByFolder(result.written));
    } else if (n == 0) {
        summary.message = "No session was exported.";
    } else {
        summary.message = n == 1 ? "1 session file written." : std::to_string(n) + " session files written.";
        summary.informativeText = filesByFolder(result.written);
    }
    addParagraph(summary.informativeText, skipped);
    return summary;
}

}  // namespace gt::boatmotion
