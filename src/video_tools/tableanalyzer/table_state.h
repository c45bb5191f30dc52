#pragma once
// The table analyzer's state: the runs of every loaded analysis file in load order, the column
// layout of the first file, the ends of the colour scales, the selected run and section and the
// comparison of two runs. Plain values; the table's logic functions change them and the screen
// shows them.
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/analyzerdata.h"
#include "records/analysis/splittakerdata031.h"

namespace gt::video_tools {

// One column of the split and comparison tables.
struct SplitColumn {
    QString id;  // "idName", "idHand", "idPhase", "idS1" ..., "idTotal", "idSprint", "idRealTime", "idFake"
    QString title;
    int width = 0;  // points
    bool hidden = false;
    bool operator==(const SplitColumn&) const = default;
};

// The columns of both tables and the width the tables and the window take.
struct SplitLayout {
    std::vector<SplitColumn> columns;
    int width = 0;     // W
    int sections = 0;  // section columns "idS1" ... "idS<sections>"
};

// The largest percentage behind the best of each column over the loaded runs: the red end of
// the column's colour scale. No column has a fixed place: one entry per entry of the longest
// run's times.
struct ColourScaleEnds {
    std::vector<double> sections;  // per entry of the runs' times (a race's total included)
    double total = 0;
    double sprint = 0;
    double real = 0;
};

// The compared runs' values (the first run, then the second), rebuilt from the runs whenever
// either run changes, so a run of another length never shifts the other's values.
struct ComparisonLists {
    std::vector<std::string> compnames, chand, crun, compEvents, compLocation;
    std::vector<double> compSprint, compRealTime, compTotal;
    // Per entry of the section times: each compared run's time, none where that run has no such
    // entry.
    std::vector<std::vector<std::optional<double>>> compsplits;
    std::size_t runs() const { return compnames.size(); }
};

struct TableAnalyzerState {
    std::vector<analyzerdata> alldata;                // the split table's rows, in load order
    std::vector<std::filesystem::path> shownFiles;    // every file loaded, as absolute paths
    std::optional<std::filesystem::path> folderpath;  // folder of the file loaded last
    int totalsplits = 7;                              // sections of the file loaded last
    bool isFromApp = false;                           // a "Training" or "Test" file was loaded
    bool hasimported = false;                         // the columns were laid out
    std::vector<std::string> sectiontitles;           // of the first file
    Bytes pdfdato;                                    // the last official-results document
    ColourScaleEnds maxredper;
    std::optional<splittakerdata031> currentGKXdata;  // the record of the file loaded last
    SplitLayout layout;                               // laid out by the first file

    int selectedAthlete = -1;  // row of alldata, -1: none
    int selectedSection = 1;   // from 1
    bool iscomparing = false;
    int compIndex1 = -1;
    int compIndex2 = -1;
    ComparisonLists comparison;

    bool validRun(int row) const { return row >= 0 && std::size_t(row) < alldata.size(); }
};

}  // namespace gt::video_tools
