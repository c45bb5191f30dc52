// The legacy archives taken into the report's state: the "gkw" and "gke" sessions' columns and
// information, refused whole at the first missing value with its position.
#include "core/file_names.h"
#include "core/log.h"
#include "report_editor/report_open.h"

namespace gt::report {

using legacy::ArchiveError;

// Takes the value of a checked read or returns its fault from the enclosing reader.
#define GT_TAKE(out, expr)                              \
    do {                                                \
        auto taken_ = (expr);                           \
        if (!taken_) return Unexpected(taken_.error()); \
        out = std::move(*taken_);                       \
    } while (false)

namespace {

constexpr std::size_t gkwInfoSize = 9;
// The least a "gke" list may hold; takeGke asks for later entries by count.
constexpr std::size_t gkeInfoSize = 7;
constexpr std::size_t gkeGateLists = 4;

// The per-run split times and penalties, for `runs` runs.
template <class Archive>
Expected<void, ArchiveError> takeSplits(const Archive& a, std::size_t runs, ReportColumns& c) {
    // Columns are stored split first, then run: c.split[k][run].
    for (std::size_t k = 0; k < legacySplits; ++k) {
        GT_TAKE(c.split[k], a.splitTimes[k].perRun(runs));
        GT_TAKE(c.pen[k], a.splitPenalties[k].perRun(runs));
    }
    return {};
}

Expected<void, ArchiveError> needSize(std::size_t have, std::size_t size) {
    if (have >= size) return {};
    // Names the last required position, not the first absent one: 10 values where 12 are needed
    // reports position 11.
    return Unexpected(ArchiveError{"position " + std::to_string(size - 1) + ": missing (the file holds " +
                                   std::to_string(have) + " values)"});
}

// The session list must hold `size` entries; the message names the first missing one.
Expected<void, ArchiveError> needEntries(const std::string& place, std::size_t have, std::size_t size) {
    if (have >= size) return {};
    // Entries count from 0, so a list holding 7 of 9 reports entry 7 as the first one missing.
    return Unexpected(ArchiveError{place + " entry " + std::to_string(have) + ": missing (the list holds " +
                                   std::to_string(have) + " of " + std::to_string(size) + " entries)"});
}

}  // namespace

// Counts the leading splits that have a nonzero time in the first run; later runs are not looked
// at. First-run times of 31.2, 64.0 and 0 give 2, even if a later split is filled.
std::int64_t gkwTotalsplits(const ReportColumns& c) {
    if (c.splits.empty()) return 0;
    for (std::size_t k = 0; k < legacySplits; ++k)
        if (c.split[k].empty() || c.split[k][0] == 0.0) return std::int64_t(k);
    return std::int64_t(legacySplits);
}

// Takes the run columns first, then the optional blocks, then derives the split count. Values go
// into `s` one by one, so after an error it holds whatever was taken up to that point.
Expected<void, ArchiveError> takeGkw(const legacy::GkwArchive& a, ReportState& s) {
    if (auto ok = needSize(a.rootSize, legacy::gkwRunPositions); !ok) return ok;
    ReportColumns& c = s.columns;
    GT_TAKE(c.splitTitles, a.splitTitles.all());
    GT_TAKE(c.splits, a.runLabels.all());
    // The labels fix the number of runs, and each perRun call below is given this count, so they
    // have to be read first.
    const std::size_t runs = c.splits.size();
    GT_TAKE(c.sphase, a.phases.perRun(runs));
    if (auto ok = takeSplits(a, runs, c); !ok) return ok;
    GT_TAKE(c.splittot, a.totalTimes.perRun(runs));
    GT_TAKE(c.pentot, a.totalPenalties.perRun(runs));
    GT_TAKE(c.realtime, a.realTimes.perRun(runs));
    GT_TAKE(c.realpen, a.realPenalties.perRun(runs));
    GT_TAKE(c.sprint, a.sprintTimes.perRun(runs));
    GT_TAKE(c.videoname, a.videoNames.perRun(runs));
    // Emptied first because the loop appends; afterwards videourl runs parallel to videoname.
    c.videourl.clear();
    for (const std::string& name : c.videoname) c.videourl.push_back(s.folderpath / sanitizeFileName(name));
    for (std::size_t k = 0; k < legacySplits; ++k) GT_TAKE(c.videotimes[k], a.videoTimes[k].perRun(runs));
    // Run numbers are not read from this kind of archive, so each run gets 0.
    c.run.assign(runs, 0);

    // Without this block the session fields of `s` keep the values they came in with.
    if (a.hasInfo()) {
        legacy::GkwSessionInfo info;
        GT_TAKE(info, a.info);
        // The count is checked before the fields are taken, so a short list is reported by its
        // first missing entry.
        if (auto ok = needEntries(info.place, info.entries, gkwInfoSize); !ok) return ok;
        log("Session information: " + std::to_string(info.entries) + " entries");
        GT_TAKE(s.datedata, info.date);
        // The one information field whose absence is no error; `s` then keeps its location.
        if (info.location) s.locationdata = *info.location;
        GT_TAKE(s.locationplace, info.venue);
        GT_TAKE(s.comments, info.comment);
        GT_TAKE(s.tags, info.tags);
        GT_TAKE(s.event, info.event);
        GT_TAKE(s.gates1, info.gates);
        GT_TAKE(s.cat, info.category);
    }
    if (a.hasPositions()) {
        GT_TAKE(c.realpos, a.positions.perRun(runs));
    } else if (a.hasInfo()) {
        // Zeros stand in only when the session information exists; with neither block, realpos is
        // left untouched.
        c.realpos.assign(runs, 0);
    }
    if (a.hasSectionComments()) {
        GT_TAKE(c.commentperSection, a.sectionComments.perRun(runs));
    } else {
        // Gives each run the same number of empty comment slots, so later code can index them.
        c.commentperSection.assign(runs, std::vector<std::string>(commentSlots));
    }
    // Has to follow takeSplits, because the count is worked out from the split times.
    s.totalsplits = gkwTotalsplits(c);
    log("Totalsplits = " + std::to_string(s.totalsplits));
    return {};
}

// Unlike takeGkw, the session information is required here, and run numbers and the split count
// come from the archive.
Expected<void, ArchiveError> takeGke(const legacy::GkeArchive& a, ReportState& s) {
    if (auto ok = needSize(a.rootSize, legacy::gkePositions); !ok) return ok;
    ReportColumns& c = s.columns;
    GT_TAKE(c.splitTitles, a.splitTitles.all());
    GT_TAKE(c.splits, a.runNames.all());
    const std::size_t runs = c.splits.size();
    GT_TAKE(c.run, a.runNumbers.perRun(runs));
    if (auto ok = takeSplits(a, runs, c); !ok) return ok;
    GT_TAKE(c.splittot, a.totalTimes.perRun(runs));
    GT_TAKE(c.pentot, a.totalPenalties.perRun(runs));

    legacy::GkeSessionInfo info;
    GT_TAKE(info, a.info);
    if (auto ok = needEntries(info.place, info.entries, gkeInfoSize); !ok) return ok;
    GT_TAKE(s.datedata, info.date);
    GT_TAKE(s.locationplace, info.venue);
    GT_TAKE(s.event, info.event);
    legacy::GkeGateLists gateLists;
    GT_TAKE(gateLists, info.gateLists);
    // The gate lists are a nested list with a length of their own, so they need a second check.
    if (auto ok = needEntries(gateLists.place, gateLists.entries, gkeGateLists); !ok) return ok;
    GT_TAKE(s.gates, gateLists.gates.all());
    GT_TAKE(s.touches, gateLists.touches.all());
    GT_TAKE(s.fifties, gateLists.fifties.all());
    GT_TAKE(s.tags, info.tags);
    GT_TAKE(s.comments, info.comment);
    GT_TAKE(s.totalsplits, info.splitCount);
    // Entries past the seventh are optional, each tested by its index: a list of 8 supplies water,
    // while version, folder and techtype stay as they were. Water is the one given a default when
    // absent.
    if (info.entries > 7) {
        GT_TAKE(s.water, info.water);
    } else {
        s.water = "WW";
    }
    if (info.entries > 8) GT_TAKE(s.version, info.version);
    if (info.entries > 9) GT_TAKE(s.folder, info.folder);
    if (info.entries > 10) GT_TAKE(s.techtype, info.technique);
    // No category is taken from this archive, so a dash fills the field.
    s.cat = "-";
    return {};
}

#undef GT_TAKE

}  // namespace gt::report
