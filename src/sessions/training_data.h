#pragma once
// The training analysis's data: the training sessions of the dropped analysis files, one row
// per event, and every athlete's penalty details gathered over their runs. Files are read
// together on a worker (the shared reader of many analysis files, older layouts upgraded) and
// merged in the order they were dropped on the main thread; a file is counted once however
// often it is dropped.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/upgrade_note.h"
#include "records/analysis/sectiondata023.h"
#include "records/analysis/splittakerdata031.h"

namespace gt {

struct trainingStruct {
    std::string location;  // the session's place
    std::string event;
    bool check = true;  // the row's box: unticked, its sessions' touches leave the counts
    std::string title;  // the row's identity and its text (trainingRowTitle)
};

struct trainingperformanceStruct {
    std::string athlete;                    // the first name of the athlete's first run met
    std::vector<pendata023> pendetail;      // every list of a record of the same length
    std::vector<std::size_t> pendetailRow;  // per record, the row of `trainings` it came from
    std::int64_t gates = 0;                 // the first session's gate count, grown by the merge; unread
};

// What the analysis reads of one file.
struct TrainingFile {
    std::filesystem::path file;
    std::string session, place, event;
    double date = 0;  // seconds since 2001
    std::int64_t gates = 0;
    struct Run {
        std::string name;
        std::vector<pendata023> pendetails;
    };
    std::vector<Run> runs;  // runs without a name are left out
};

// The record of a penalty-detail list without `eye`, every list cut to the shortest of the eight.
pendata023 trainingDetails(const pendata030& details);
TrainingFile trainingFileOf(const std::filesystem::path& file, const splittakerdata031& record);
// What names a training's row: its event; a training without one (the split taker leaves it
// empty) by its place and local day, "Tacen, 4 Jan 2027", else by its file's name.
std::string trainingRowTitle(const TrainingFile& file);

struct TrainingData {
    std::vector<trainingStruct> trainings;
    std::vector<trainingperformanceStruct> savathletes;
    std::set<std::filesystem::path> filesCounted;  // canonical paths
};

struct MergeOutcome {
    bool counted = false;  // a training file not counted before
    bool newRow = false;
    std::vector<std::string> newAthletes;  // in the order met
};

// Merges one file: nothing unless its session is "Training" and the file was not counted
// before; files of one row title share the row. A known athlete's penalties go onto their last record when it
// is of the same row, else onto a new record of that row.
MergeOutcome mergeTrainingFile(TrainingData& data, const TrainingFile& file);

struct TrainingRead {
    std::vector<TrainingFile> files;             // in the order given, the readable ones
    std::vector<std::filesystem::path> skipped;  // unreadable even after the upgrade
    UpgradeNotes upgraded;
};

// Reads the files through the shared reader (meant for a worker).
TrainingRead readTrainingFiles(const std::vector<std::filesystem::path>& files);

}  // namespace gt
