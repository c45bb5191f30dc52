#pragma once
// Run lists built from many files: the runs of several analysis files side by side, the
// search that picks them, and the per-column maxima that scale the tables' colours.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "formats/upgrade_note.h"
#include "records/analysis/analyzerdata.h"
#include "records/analysis/splittakerdata031.h"
#include "records/sessions/tagstruct.h"

namespace gt::analyzer {

// Taken when both searches are empty, or when the run's first name is one of `athletes`
// (exactly) or its position one of `positions`.
bool takesRun(const athletedata031& athlete, const std::vector<std::string>& athletes,
              const std::vector<std::int64_t>& positions);

// The taken runs of one file in a mixed session: a "Race" or "Mixed session" file appends its
// total as a last section; sensor data and micro lists stay empty. `sessionDate` dates the
// runs' empty boat-motion sessions.
std::vector<analyzerdata> mixedSessionRuns(const splittakerdata031& record, const std::filesystem::path& file,
                                           const std::vector<std::string>& athletes,
                                           const std::vector<std::int64_t>& positions, double sessionDate);

// The largest percentages of the list, as the tables' colours read them: maxredper holds 13
// entries (sections 0 to 11, with 10 also the total, 11 the sprint and 12 the official time);
// maxredmicroper one entry per micro-split position, the largest micro-split percentage. A
// mixed session has no sprint or official percentages. Nothing below 0 is a maximum.
struct Maxima {
    std::vector<double> maxredper;
    std::vector<double> maxredmicroper;
    void raise(const Maxima& part);  // the maxima of both lists together
};
Maxima largestPercentages(std::span<const analyzerdata> runs, bool mixedSession);

// The mixed build's reading of its files, in the order given. A file that cannot be read is
// skipped with the line "Import error <why>".
struct MixedBuild {
    std::vector<analyzerdata> runs;
    bool mixedSession = false;  // a taken run came from a saved mixed session
    std::filesystem::path lastFolder;
    UpgradeNotes upgraded;  // older layouts, in file order
    // Set when the runs were built as a whole list: their derived fields are computed, and
    // these are the list's maxima.
    std::optional<Maxima> maxima;
};
// Below a handful of files, waking the pool's threads costs more than reading side by side saves.
inline constexpr std::size_t minFilesSideBySide = 8;
// With `wholeListSections`, the runs are to be a list of their own (the screen shows none yet):
// their accumulated times and percentages, for that many sections shown, and the list's maxima
// are computed too, each file's on the thread that read it, as computeDerivedFields and
// largestPercentages give them for the list.
MixedBuild readMixedSession(const std::vector<std::filesystem::path>& files,
                            const std::vector<std::string>& athletes,
                            const std::vector<std::int64_t>& positions, double sessionDate,
                            bool sideBySide = true, std::optional<std::size_t> wholeListSections = {});

// ---- tagged moments ------------------------------------------------------------------------

// One row per tagged moment that the search takes: the shared tag rule (tagsSelected), then,
// with an athlete search, the athlete's first name among `athletes`. The row plays the moment's
// own video (a fixed camera when it was marked on one). A moment naming a video or camera the
// run does not have gives no row, only a line in `lines`.
std::vector<analyzerdata> taggedRows(const splittakerdata031& record, const std::filesystem::path& file,
                                     const std::vector<std::string>& athletes,
                                     const std::vector<tagStruct>& tags, double sessionDate,
                                     std::vector<QString>& lines);

struct TaggedBuild {
    std::vector<analyzerdata> rows;
    bool anyFileRead = false;    // the screen goes into tag mode
    bool hasSensorData = false;  // a row's run has boat-motion or watch samples
    std::filesystem::path lastFolder;
    UpgradeNotes upgraded;  // older layouts, in file order
};
TaggedBuild readTaggedSession(const std::vector<std::filesystem::path>& files,
                              const std::vector<std::string>& athletes, const std::vector<tagStruct>& tags,
                              double sessionDate);

// ---- plain videos ------------------------------------------------------------------------

// A video as a row of its own: no times, "-" for what a video does not know. `fileURL` empty
// names no file.
analyzerdata videoRow(std::vector<Url> videos, std::string name, std::string namesEntry, Url fileURL,
                      double sessionDate);
// The folder's own videos ("MOV", "mov", "mp4", "MP4", "MTS", "MPG"), hidden ones included, in
// name order. `error` tells why the folder could not be listed.
std::vector<std::filesystem::path> videosInFolder(const std::filesystem::path& folder,
                                                  std::string* error = nullptr);
// The runs on show as video rows (their whole video lists); a run without a video gives no row,
// only a line in `lines`.
std::vector<analyzerdata> videoRowsOfRuns(const std::vector<analyzerdata>& runs, double sessionDate,
                                          std::vector<QString>& lines);

// The run to select after the list changed: `wanted` clamped into the list, -1 when it is empty.
int selectableRun(int wanted, std::size_t runCount);

}  // namespace gt::analyzer
