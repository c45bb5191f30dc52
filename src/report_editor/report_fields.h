#pragma once
// What the report editor's fields show of the open record: the session header, the items of the
// section pop-up, where the per-split penalty fields go, the texts of the selected run's fields
// and the file of the run's video.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"

namespace gt::report {

// The section whose comment is the whole run's.
inline constexpr std::int64_t runSection = 11;
// The comment list holds ten sections, then the whole run, so the pop-up offers at most ten.
inline constexpr std::int64_t maxCommentSections = 10;
// No course has more splits; a file that says more gets this many fields, not a window of
// thousands.
inline constexpr std::int64_t maxSplitFields = 30;

struct HeaderValues {
    double date = 0;  // seconds since 2001
    QString place, session, event, category, comments;
    QStringList tags;
};
HeaderValues headerOf(const infodata031& info);

// "S1" ... "Sn" (n the record's totalsplits, at most ten), then "Run".
QStringList sectionItems(std::int64_t totalsplits);
// The section an item stands for: 11 for "Run", else its place in the pop-up + 1.
std::int64_t sectionOfItem(int index, const QString& title);

// The frames of split i's caption and penalty field (i from 0), in the view's coordinates:
// 45 below the penalty caption's origin, caption i at 80 × i to the right of it, 30 × 25, its
// field 30 further, 40 × 25.
struct SplitFieldFrame {
    QRect label;
    QRect field;
};
std::vector<SplitFieldFrame> splitFieldFrames(QPoint penCaptionOrigin, std::int64_t totalsplits);

// The texts of the run fields for a run. A penalty or comment the run holds no entry for is
// absent (the field is cleared).
struct RunFieldTexts {
    QString name, phase, realtime, realpen, pos;
    std::vector<std::optional<QString>> pens;  // one per split field
    std::optional<QString> comment;            // of the section `curcommentSec`
};
RunFieldTexts runFieldTexts(const athletedata031& run, std::int64_t splitFields, std::int64_t curcommentSec);

// The run's name as the editor shows it: the first of its names.
std::string runName(const athletedata031& run);
// The comment of a section (1 to 11) of the run, when its list holds one.
std::optional<std::string> sectionComment(const athletedata031& run, std::int64_t section);

// The file name of the run's video: for a session that is exactly "Training", the run's name,
// "_R", its phase and "_S1.MOV"; otherwise its first stored video name. Made safe as a file
// name, so it stays in the report's folder.
std::string runVideoName(const infodata031& info, const athletedata031& run);
std::filesystem::path runVideoPath(const infodata031& info, const athletedata031& run,
                                   const std::filesystem::path& folderpath);

}  // namespace gt::report
