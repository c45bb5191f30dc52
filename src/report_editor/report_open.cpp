#include "report_editor/report_open.h"

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/analysis/analysis.h"

namespace gt::report {

using legacy::ArchiveError;
using legacy::ArchivePlace;
using legacy::LegacySplitArchive;

// Takes the value of a checked read or returns its fault from the enclosing reader.
#define GT_TAKE(out, expr)                                  \
    do {                                                    \
        auto taken_ = (expr);                               \
        if (!taken_) return Unexpected(taken_.error());     \
        out = std::move(*taken_);                           \
    } while (false)

namespace {

constexpr std::size_t gkwRootSize = 39;
constexpr std::size_t gkwInfoPosition = 39;
constexpr std::size_t gkwInfoSize = 9;
constexpr std::size_t gkeRootSize = 26;
constexpr std::size_t gkeInfoPosition = 25;
constexpr std::size_t gkeInfoSize = 7;
constexpr std::size_t gkeGateLists = 4;

// The per-run split times and penalties at positions 3 to 22, for `runs` runs.
Expected<void, ArchiveError> readSplits(const LegacySplitArchive& a, std::size_t runs, ReportColumns& c) {
    for (std::size_t k = 0; k < legacySplits; ++k) {
        ArchivePlace times("", ""), pens("", "");
        GT_TAKE(times, a.perRun(3 + 2 * k, runs));
        GT_TAKE(c.split[k], times.reals());
        GT_TAKE(pens, a.perRun(4 + 2 * k, runs));
        GT_TAKE(c.pen[k], pens.integers());
    }
    return {};
}

Expected<void, ArchiveError> needSize(const LegacySplitArchive& a, std::size_t size) {
    if (a.size() >= size) return {};
    return Unexpected(ArchiveError{"position " + std::to_string(size - 1) + ": missing (the file holds " +
                                   std::to_string(a.size()) + " values)"});
}

// The session list must hold `size` entries; the message names the first missing one.
Expected<void, ArchiveError> needEntries(const ArchivePlace& info, std::size_t size) {
    std::size_t have = 0;
    GT_TAKE(have, info.size());
    if (have >= size) return {};
    return Unexpected(ArchiveError{info.place() + " entry " + std::to_string(have) + ": missing (the list holds " +
                                   std::to_string(have) + " of " + std::to_string(size) + " entries)"});
}

}  // namespace

ReportKind reportKindOf(const std::filesystem::path& file) {
    const std::string ext = file.extension().string();
    if (ext == ".gkw") return ReportKind::Gkw;
    if (ext == ".gkp") return ReportKind::Gkp;
    if (ext == ".gke") return ReportKind::Gke;
    return ReportKind::Analysis;
}

std::int64_t gkwTotalsplits(const ReportColumns& c) {
    if (c.splits.empty()) return 0;
    for (std::size_t k = 0; k < legacySplits; ++k)
        if (c.split[k].empty() || c.split[k][0] == 0.0) return std::int64_t(k);
    return std::int64_t(legacySplits);
}

Expected<void, ArchiveError> readGkw(const LegacySplitArchive& a, ReportState& s) {
    if (auto ok = needSize(a, gkwRootSize); !ok) return ok;
    ReportColumns& c = s.columns;
    GT_TAKE(c.splitTitles, a.texts(0));
    GT_TAKE(c.splits, a.texts(1));
    const std::size_t runs = c.splits.size();
    ArchivePlace p("", "");
    GT_TAKE(p, a.perRun(2, runs));
    GT_TAKE(c.sphase, p.texts());
    if (auto ok = readSplits(a, runs, c); !ok) return ok;
    GT_TAKE(p, a.perRun(23, runs));
    GT_TAKE(c.splittot, p.reals());
    GT_TAKE(p, a.perRun(24, runs));
    GT_TAKE(c.pentot, p.integers());
    GT_TAKE(p, a.perRun(25, runs));
    GT_TAKE(c.realtime, p.reals());
    GT_TAKE(p, a.perRun(26, runs));
    GT_TAKE(c.realpen, p.integers());
    GT_TAKE(p, a.perRun(27, runs));
    GT_TAKE(c.sprint, p.reals());
    GT_TAKE(p, a.perRun(28, runs));
    GT_TAKE(c.videoname, p.texts());
    c.videourl.clear();
    for (const std::string& name : c.videoname) c.videourl.push_back(s.folderpath / sanitizeFileName(name));
    for (std::size_t k = 0; k < legacySplits; ++k) {
        GT_TAKE(p, a.perRun(29 + k, runs));
        GT_TAKE(c.videotimes[k], p.mediaTimes());
    }
    c.run.assign(runs, 0);

    if (a.size() > gkwInfoPosition) {
        ArchivePlace info("", "");
        GT_TAKE(info, a.list(gkwInfoPosition));
        if (auto ok = needEntries(info, gkwInfoSize); !ok) return ok;
        log("Session information: " + std::to_string(*info.size()) + " entries");
        ArchivePlace e("", "");
        GT_TAKE(e, info.entry(0));
        GT_TAKE(s.datedata, e.date());
        GT_TAKE(e, info.entry(1));
        // Anything but a location leaves the place unknown.
        if (const legacy::ArchivedLocation* where = e.value().location()) s.locationdata = *where;
        GT_TAKE(e, info.entry(2));
        GT_TAKE(s.locationplace, e.text());
        GT_TAKE(e, info.entry(4));
        GT_TAKE(s.comments, e.text());
        GT_TAKE(e, info.entry(5));
        GT_TAKE(s.tags, e.texts());
        GT_TAKE(e, info.entry(6));
        GT_TAKE(s.event, e.text());
        std::int64_t gates = 0;
        GT_TAKE(e, info.entry(7));
        GT_TAKE(gates, e.integer());
        s.gates1 = gates;
        GT_TAKE(e, info.entry(8));
        GT_TAKE(s.cat, e.text());
    }
    if (a.size() > 40) {
        GT_TAKE(p, a.perRun(40, runs));
        GT_TAKE(c.realpos, p.integers());
    } else if (a.size() == 40) {
        c.realpos.assign(runs, 0);
    }
    if (a.size() > 41) {
        GT_TAKE(p, a.perRun(41, runs));
        c.commentperSection.clear();
        for (std::size_t r = 0; r < runs; ++r) {
            ArchivePlace comments("", "");
            GT_TAKE(comments, p.entry(r));
            std::vector<std::string> texts;
            GT_TAKE(texts, comments.texts());
            c.commentperSection.push_back(std::move(texts));
        }
    } else {
        c.commentperSection.assign(runs, std::vector<std::string>(commentSlots));
    }
    s.totalsplits = gkwTotalsplits(c);
    log("Totalsplits = " + std::to_string(s.totalsplits));
    return {};
}

Expected<void, ArchiveError> readGke(const LegacySplitArchive& a, ReportState& s) {
    if (auto ok = needSize(a, gkeRootSize); !ok) return ok;
    ReportColumns& c = s.columns;
    GT_TAKE(c.splitTitles, a.texts(0));
    GT_TAKE(c.splits, a.texts(1));
    const std::size_t runs = c.splits.size();
    ArchivePlace p("", "");
    GT_TAKE(p, a.perRun(2, runs));
    GT_TAKE(c.run, p.integers());
    if (auto ok = readSplits(a, runs, c); !ok) return ok;
    GT_TAKE(p, a.perRun(23, runs));
    GT_TAKE(c.splittot, p.reals());
    GT_TAKE(p, a.perRun(24, runs));
    GT_TAKE(c.pentot, p.integers());

    ArchivePlace info("", "");
    GT_TAKE(info, a.list(gkeInfoPosition));
    if (auto ok = needEntries(info, gkeInfoSize); !ok) return ok;
    std::size_t entries = 0;
    GT_TAKE(entries, info.size());
    ArchivePlace e("", "");
    GT_TAKE(e, info.entry(0));
    GT_TAKE(s.datedata, e.date());
    GT_TAKE(e, info.entry(1));
    GT_TAKE(s.locationplace, e.text());
    GT_TAKE(e, info.entry(2));
    GT_TAKE(s.event, e.text());
    ArchivePlace gateLists("", "");
    GT_TAKE(gateLists, info.entry(3));
    if (auto ok = needEntries(gateLists, gkeGateLists); !ok) return ok;
    GT_TAKE(e, gateLists.entry(1));
    GT_TAKE(s.gates, e.integers());
    GT_TAKE(e, gateLists.entry(2));
    GT_TAKE(s.touches, e.integers());
    GT_TAKE(e, gateLists.entry(3));
    GT_TAKE(s.fifties, e.integers());
    GT_TAKE(e, info.entry(4));
    GT_TAKE(s.tags, e.texts());
    GT_TAKE(e, info.entry(5));
    GT_TAKE(s.comments, e.text());
    GT_TAKE(e, info.entry(6));
    GT_TAKE(s.totalsplits, e.integer());
    if (entries > 7) {
        GT_TAKE(e, info.entry(7));
        GT_TAKE(s.water, e.text());
    } else {
        s.water = "WW";
    }
    if (entries > 8) {
        GT_TAKE(e, info.entry(8));
        GT_TAKE(s.version, e.text());
    }
    if (entries > 9) {
        GT_TAKE(e, info.entry(9));
        GT_TAKE(s.folder, e.text());
    }
    if (entries > 10) {
        GT_TAKE(e, info.entry(10));
        GT_TAKE(s.techtype, e.text());
    }
    s.cat = "-";
    return {};
}

#undef GT_TAKE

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
    s.folderpath = file.parent_path();

    const ReportKind kind = reportKindOf(file);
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
        auto read = kind == ReportKind::Gkw ? readGkw(*archive, s) : readGke(*archive, s);
        if (!read) return refuse(read.error().reason);
        break;
    }
    case ReportKind::Gkp:
        // What such an archive holds is not shown by the editor: the kind is recorded, no more.
        s.isfrom = "gkp";
        break;
    case ReportKind::Analysis: {
        auto record = readAnalysisFile(file, &opened.note);
        if (!record) return refuse(record.error().message);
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
