#pragma once
// Clips cut out of the long recordings of a clip-mode fixed-camera file: one per recording and
// per fixed-camera mark of every run, between the mark's two dates counted from the recording's
// start. The plan is made from a copy of the record; the screen cuts the clips one after another
// and adds each clip's name to its run once the clip is written.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "analyzer/analysis_file_writer.h"
#include "analyzer/sessions/video_facts.h"
#include "records/analysis/splittakerdata031.h"
#include "records/sensors/fixed_camera_file.h"

namespace gt::analyzer {

// A phase read as a whole decimal number ("3", "+3", "-2"); anything else is 0.
std::int64_t phaseNumber(const std::string& phase);

// "<athlete>_Fix_<number>.MOV"; with two or more recordings "_<recording, from 1>" follows the
// number, so the recordings' clips never share a name.
std::string fixClipName(const std::string& athlete, std::int64_t number, std::size_t recording,
                        std::size_t recordings);

struct FixClipJob {
    AthleteKey athlete;  // the run in the analysis file
    std::filesystem::path recording;
    double startSeconds = 0;  // from the recording's start
    double endSeconds = 0;
    std::int32_t timescale = 600;
    std::filesystem::path saveTo;
    std::string name;
    double clipStart1970 = 0;  // the recording's start plus the clip's whole seconds
    QString description;       // the clip's start, as the videos' readers read it
    QString copyrights;
};

struct FixClipPlan {
    std::vector<FixClipJob> jobs;  // run by run; within a run recording by recording, mark by mark
    std::vector<QString> skipped;  // one line per mark that gives no clip, and why
};

FixClipPlan buildFixClipJobs(const splittakerdata031& record, const fixcamerafile_v4& fix,
                             const std::filesystem::path& folder, VideoFactsCache& videos);

}  // namespace gt::analyzer
