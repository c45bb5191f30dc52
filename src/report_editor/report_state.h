#pragma once
// What the report editor holds: the open analysis record, the file it came from, and the
// session values and per-run columns of a legacy split archive. One open fills one fresh state;
// the editor takes it only when the whole read succeeded.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "formats/analysis/analysis_save_guard.h"
#include "formats/legacy/keyed_archive.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::report {

inline constexpr std::size_t legacySplits = 10;

// The per-run columns of a legacy report: entry r of every list belongs to run r.
struct ReportColumns {
    std::vector<std::string> splitTitles;  // one per split, not per run
    std::vector<std::string> splits;       // run labels; their number is the number of runs
    std::vector<std::string> sphase;
    std::vector<std::int64_t> run;
    std::array<std::vector<double>, legacySplits> split;      // split1 ... split10, seconds
    std::array<std::vector<std::int64_t>, legacySplits> pen;  // pen1 ... pen10, seconds
    std::vector<double> splittot;
    std::vector<std::int64_t> pentot;
    std::vector<double> sprint;
    std::vector<double> realtime;
    std::vector<std::int64_t> realpen;
    std::vector<std::int64_t> realpos;
    std::vector<std::string> videoname;
    std::vector<std::filesystem::path> videourl;               // folderpath / videoname
    std::array<std::vector<CMTime>, legacySplits> videotimes;  // videotimes1 ... videotimes10
    std::vector<std::vector<std::string>> commentperSection;   // S1 to S10, then the whole run
};

struct ReportState {
    // The open analysis record; absent after a legacy archive.
    std::optional<splittakerdata031> toexport;
    // The analysis file as read or last exported: Export writes only over that file.
    std::optional<AnalysisSnapshot> snapshot;

    // The opened file.
    std::filesystem::path choosenFile;
    std::filesystem::path folderpath;
    std::string filename;
    std::string isfrom;  // "gkw", "gkp", "gke" after a legacy archive

    // Session values of a legacy archive.
    double datedata = 0;  // seconds since 2001; the moment the editor was made until an archive says
    std::optional<legacy::ArchivedLocation> locationdata;
    std::string locationplace;
    std::string comments;
    std::vector<std::string> tags;  // also the editor's tag list of an analysis record
    std::string event;
    std::string cat;
    std::optional<std::int64_t> gates1;
    std::vector<std::int64_t> gates, touches, fifties;
    std::string water;
    std::string version, folder, techtype;
    std::int64_t totalsplits = 0;

    ReportColumns columns;

    // Editing state.
    std::int64_t selectedrow = -1;
    std::int64_t selectedtag = -1;
    std::int64_t curcommentSec = 1;  // 1 to 10, 11 for the whole run
};

}  // namespace gt::report
