/*
 * Reads a chosen file into a new OpenedReport and returns it only when the steps for its kind
 * succeeded, so a failed open leaves the caller's present state alone. The extension picks the
 * route: legacy archives are unpacked by readArchive and mapped by takeGkw or takeGke, while an
 * analysis file yields the record, its snapshot, the tags and the first section together. The
 * editing code depends on toexport, which is filled here on the analysis route.
 */
#include "report_editor/report_open.h"

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"

namespace gt::report {

using legacy::LegacySplitArchive;

ReportKind reportKindOf(const std::filesystem::path& file) {
    // extension() keeps the dot and the comparison minds case: "a.gkw" gives Gkw, but "a.GKW"
    // gives Analysis.
    const std::string ext = file.extension().string();
    if (ext == ".gkw") return ReportKind::Gkw;
    if (ext == ".gkp") return ReportKind::Gkp;
    if (ext == ".gke") return ReportKind::Gke;
    return ReportKind::Analysis;
}

namespace {

Expected<LegacySplitArchive, OpenError> readArchive(const std::filesystem::path& file) {
    auto bytes = readWholeFile(file, legacy::archiveFileKind);
    if (!bytes) return Unexpected(OpenError{bytes.error().reason});
    log("Works");
    log(std::to_string(bytes->size()) + " bytes");
    auto archive = LegacySplitArchive::read(*bytes);
    if (!archive) return Unexpected(OpenError{archive.error().reason});
    return std::move(*archive);
}

}  // namespace

Expected<OpenedReport, OpenError> openReportFile(const std::filesystem::path& file, double createdAt) {
    OpenedReport opened;
    ReportState& s = opened.state;
    s.datedata = createdAt;
    s.choosenFile = file;
    s.filename = file.filename().string();
    // Has to be set before the switch, because takeGkw and takeGke expect a state that already
    // knows its folder.
    s.folderpath = file.parent_path();

    const ReportKind kind = reportKindOf(file);
    // The steps below fail with different error types; this reduces them to their reason and logs
    // it together with the file.
    const auto refuse = [&](std::string reason) {
        log("Could not open " + file.string() + ": " + reason);
        return Unexpected(OpenError{std::move(reason)});
    };
    switch (kind) {
        case ReportKind::Gkw:
        case ReportKind::Gke: {
            s.isfrom = kind == ReportKind::Gkw ? "gkw" : "gke";
            auto archive = readArchive(file);
            if (!archive) return refuse(archive.error().reason);
            auto read = kind == ReportKind::Gkw ? takeGkw(legacy::readGkwArchive(*archive), s)
                                                : takeGke(legacy::readGkeArchive(*archive), s);
            if (!read) return refuse(read.error().reason);
            break;
        }
        case ReportKind::Gkp:
            // What such an archive holds is not shown by the editor: the kind is recorded, no more.
            s.isfrom = "gkp";
            break;
        case ReportKind::Analysis: {
            // Taken before the read, or after the rewrite when the read upgraded the file.
            auto identity = identityOf(file);
            auto record = readAnalysisFile(file, &opened.note);
            if (!record) return refuse(record.error().message);
            // An upgrade that was written back changed the file, so the identity taken before the
            // read no longer describes it. When notRewritten holds something, the first identity
            // stands.
            if (opened.note.upgraded && opened.note.notRewritten.empty()) identity = identityOf(file);
            // Must come before the next line, which moves the record out of *record.
            s.snapshot = snapshotOfRead(file, identity, *record, *record);
            s.toexport = std::move(*record);
            s.tags = s.toexport->info.tags;
            std::string line = "Tags:";
            for (const std::string& tag : s.tags) line += " [" + tag + "]";
            log(line);
            // The section shown first is the first item of the section pop-up.
            s.curcommentSec = s.toexport->info.totalsplits >= 1 ? 1 : std::int64_t(commentSlots);
            break;
        }
    }
    return opened;
}

}  // namespace gt::report
