#pragma once
// The mixed export: the runs of every shown session in one new analysis file,
// "mixedDataFile.gkx", with their whole videos, or one run per tagged moment with the whole
// source video or a clip cut at the tag. The tag search takes the moments the browser shows
// (tagsSelected); the athlete rule of the copy export applies to every mode.
#include <QStringList>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "records/analysis/splittakerdata031.h"
#include "records/sessions/tagstruct.h"
#include "sessions/export_job.h"

namespace gt {

enum class MixedMode {
    wholeRuns,            // every taken run with its whole videos
    tagsWithWholeVideos,  // one run per selected moment, its whole source video copied
    tagClips,             // one run per selected moment, a clip of it
    allTagClips,          // one run per moment of every taken run, a clip of it (no tag search)
};

// By the export panel's length segment (0, 1 or 3; 2 is the files-only export) and whether
// the tag search has entries.
MixedMode mixedModeFor(int lengthSegment, bool hasTagSearch);

inline const std::string mixedFileName = "mixedDataFile.gkx";

// The made-up description of a mixed session, dated `date` and saved at `savedDate`.
infodata031 mixedInfo(double date, double savedDate);

// The clip's file name: "_n" before the last extension, which stays when it is mov or mp4 (in
// any case) and becomes "mov" otherwise: R1.mov -> R1_4.mov, R1.final.mov -> R1.final_4.mov,
// R1 -> R1_4.mov, R1.mts -> R1_4.mov.
std::string clipFileName(const std::string& sourceName, int n);

// Names given in one flat destination folder: the same source keeps its name, another file of
// a name already given gets "<stem>_<k><ext>" (k from 2), so no copy lands on another.
class FlatNames {
public:
    explicit FlatNames(std::set<std::string> reserved = {}) : used_(std::move(reserved)) {}
    std::string nameFor(const std::filesystem::path& source, const std::string& name);
    // A name of its own for a new file (clips).
    std::string reserve(const std::string& name);

private:
    std::set<std::string> used_;
    std::map<std::string, std::filesystem::path> byName_;
};

struct MixedExportRequest {
    std::vector<std::filesystem::path> sessions;  // the shown rows' files, in order
    QStringList athleteSearch;
    std::vector<tagStruct> tagSearch;
    MixedMode mode = MixedMode::wholeRuns;
    std::filesystem::path destination;
    double date = 0, savedDate = 0;  // seconds since 2001
};

struct MixedExport {
    splittakerdata031 record;
    ExportPlan plan;  // the copies, the mixed file and the clips
};

MixedExport planMixedExport(const MixedExportRequest& request);

}  // namespace gt
