/*
 * Loads a figure-eight test archive into shared rows, one per run, each joined with its video path
 * and boat-motion series. readEightTestArchive checks the layout, fetches whole columns, then
 * builds the rows by run index, calling readBoatMotionArchive for each video. A fault in the test
 * archive rejects the whole load, while a fault in a motion archive only leaves that run's series
 * empty. The turn peaks are not filled during loading; computeTurnPeaks derives them from the
 * loaded zrotation and so has to run afterwards.
 */
#include "physical_tests/eight/eight_archive.h"

#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "formats/legacy/keyed_archive.h"
#include "formats/legacy/legacy_archives.h"
#include "formats/legacy/legacy_split_archive.h"
#include "physical_tests/eight/eight_values.h"
#include "physical_tests/eight/turn_peaks.h"

namespace gt::eight {

namespace {

using legacy::ArchiveError;
using legacy::LegacySplitArchive;

template <class T>
using Result = Expected<T, ArchiveError>;

// Takes the value of a result into `out`, or keeps its error in `fault`.
template <class T>
bool take(Result<T> r, T& out, std::string& fault) {
    if (!r) {
        fault = r.error().reason;
        return false;
    }
    out = std::move(*r);
    return true;
}

// The run's video in the archive's folder. An archive made on another computer may name the
// video with that computer's folders ("/Users/coach/Movies/anna.mov"): when no file has the
// whole name made safe, the file beside the archive with the name's last part is the video.
std::filesystem::path videoBeside(const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path whole = folder / sanitizeFileName(name);
    std::error_code ec;
    if (std::filesystem::exists(whole, ec)) return whole;
    const std::size_t cut = name.find_last_of("/\\");
    // A name with no separator, or with nothing after the last one, has no shorter form to try.
    if (cut == std::string::npos || cut + 1 >= name.size()) return whole;
    const std::filesystem::path last = folder / sanitizeFileName(name.substr(cut + 1));
    // When neither file exists the whole-name path is returned, so the result may name a missing
    // file and is not proof that a video is there.
    return std::filesystem::exists(last, ec) ? last : whole;
}

}  // namespace

BoatMotionLists readBoatMotionArchive(const std::filesystem::path& file) {
    const auto bytes = readWholeFile(file, legacy::archiveFileKind);
    if (!bytes) {
        log(file.string() + ": " + bytes.error().reason);
        return {};
    }
    log("Works");
    log(std::to_string(bytes->size()) + " bytes");
    const auto root = legacy::readKeyedArchive(*bytes);
    if (!root) {
        log(file.string() + ": " + root.error().reason);
        return {};
    }
    // A root that is not a list gives empty lists without a log entry. The next line dereferences
    // the result of fromRoot untested and relies on this check.
    if (!root->list()) return {};
    auto recording = legacy::readGkbArchive(*LegacySplitArchive::fromRoot(*root));
    if (!recording) {
        log(file.string() + ": " + recording.error().reason);
        return {};
    }
    BoatMotionLists lists;
    lists[0] = std::move(recording->dates);
    // Dates take slot 0, so series k lands in slot k + 1. readEightTestArchive unpacks the slots
    // by number, and a change of order here must be made there too.
    for (std::size_t k = 0; k < recording->series.size(); ++k) lists[k + 1] = std::move(recording->series[k]);
    return lists;
}

std::filesystem::path boatMotionArchiveOf(const std::filesystem::path& video) {
    std::filesystem::path p = video;
    // Only the last extension is swapped: "anna.mov" becomes "anna.gkb", "anna.2.mov" becomes
    // "anna.2.gkb".
    p.replace_extension("gkb");
    return p;
}

Expected<std::vector<Datafor8Ref>, std::string> readEightTestArchive(const std::filesystem::path& file) {
    auto archive = LegacySplitArchive::readFile(file);
    if (!archive) return Unexpected(archive.error().reason);
    // Every position up to 39 has its kind, read or not.
    if (auto ok = legacy::checkLayout(*archive, legacy::gkwLayout(), 40); !ok)
        return Unexpected(ok.error().reason);

    const legacy::GkwArchive race = legacy::readGkwArchive(*archive);
    std::string fault;
    std::vector<std::string> names;
    if (!take(race.runLabels.all(), names, fault)) return Unexpected(fault);
    // The run labels set the number of runs. Every per-run column below is requested with this
    // count, since the row loop indexes them all with the same i.
    const std::size_t runs = names.size();

    std::vector<std::string> phases, videos;
    std::array<std::vector<double>, 5> splits;
    std::vector<double> totals;
    std::array<std::vector<CMTime>, 10> marks;
    if (!take(race.phases.perRun(runs), phases, fault)) return Unexpected(fault);
    // The test's five laps are the first five splits.
    for (std::size_t k = 0; k < splits.size(); ++k)
        if (!take(race.splitTimes[k].perRun(runs), splits[k], fault)) return Unexpected(fault);
    if (!take(race.totalTimes.perRun(runs), totals, fault)) return Unexpected(fault);
    if (!take(race.videoNames.perRun(runs), videos, fault)) return Unexpected(fault);
    // All ten mark columns are fetched though the rows use the first five, so a fault in one of
    // the later five still rejects the archive.
    for (std::size_t k = 0; k < marks.size(); ++k)
        if (!take(race.videoTimes[k].perRun(runs), marks[k], fault)) return Unexpected(fault);
    // The info block carries its own error and must be tested before its category is reached
    // through it.
    if (!race.info) return Unexpected(race.info.error().reason);
    std::string category;
    if (!take(race.info->category, category, fault)) return Unexpected(fault);

    const std::filesystem::path folder = file.parent_path();
    std::vector<Datafor8Ref> rows;
    rows.reserve(runs);
    for (std::size_t i = 0; i < runs; ++i) {
        auto row = std::make_shared<datafor8>();
        row->athlete = names[i];
        row->phase = phases[i];
        row->cat = category;
        row->sp1 = splits[0][i];
        row->sp2 = splits[1][i];
        row->sp3 = splits[2][i];
        row->sp4 = splits[3][i];
        row->sp5 = splits[4][i];
        row->totalsplit = totals[i];
        // The spread is worked out from the five splits, while the total comes from the archive as
        // stored. If there is no spread to compute, it becomes 0.
        row->sdv = sampleSpread({row->sp1, row->sp2, row->sp3, row->sp4, row->sp5}).value_or(0);
        row->videoname = videos[i];
        row->videourl = videoBeside(folder, videos[i]);
        row->videotimes1 = marks[0][i];
        row->videotimes2 = marks[1][i];
        row->videotimes3 = marks[2][i];
        row->videotimes4 = marks[3][i];
        row->videotimes5 = marks[4][i];
        // The motion archive is looked up from the resolved video path, so videourl must be set
        // first. A video found by its last name part thus leads to the recording beside it.
        BoatMotionLists motion = readBoatMotionArchive(boatMotionArchiveOf(row->videourl));
        // The slot numbers follow readBoatMotionArchive: 0 holds the dates, 1 to 12 the series.
        // Moving avoids copying long lists, and motion is not used again.
        row->date = std::move(motion[0]);
        row->xacceleration = std::move(motion[1]);
        row->yacceleration = std::move(motion[2]);
        row->zacceleration = std::move(motion[3]);
        row->xrotation = std::move(motion[4]);
        row->yrotation = std::move(motion[5]);
        row->zrotation = std::move(motion[6]);
        row->pitch = std::move(motion[7]);
        row->roll = std::move(motion[8]);
        row->yaw = std::move(motion[9]);
        row->xgravity = std::move(motion[10]);
        row->ygravity = std::move(motion[11]);
        row->zgravity = std::move(motion[12]);
        rows.push_back(std::move(row));
    }
    return rows;
}

void computeTurnPeaks(const std::vector<Datafor8Ref>& rows) {
    // The rows are shared pointers, so the peaks written here show up for every holder of a row,
    // even though the list itself is const. A repeated call replaces the earlier peaks instead of
    // adding to them.
    for (const auto& row : rows) {
        row->zrotsubmaxR = rightTurnPeaks(row->zrotation);
        row->zrotsubmaxL = leftTurnPeaks(row->zrotation);
    }
}

}  // namespace gt::eight
