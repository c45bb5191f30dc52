#pragma once
// The captions over the players and the title of the comments pane. The blanks are part of
// the texts: nine before "Run:" and, in a single display, before "Totaltime:" and "Section:";
// ten before "Section time:", "Pos:" and, in a comparison, before "Totaltime:" and "Section:".
#include <QString>
#include <optional>

#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// A time rounded to hundredths (halves away from zero): 12.125 gives "12.13".
QString captionTime(double seconds);

// The time and penalty seconds a run's race line shows: the official ones when the run has an
// official time, else those the split taker timed (the sum of the sections and of their
// penalties); none when neither was taken.
struct RaceTime {
    double time = 0;
    std::int64_t pen = 0;
};
std::optional<RaceTime> raceTime(const sectionmaindata& info);

// The race line's "Totaltime:  23.10  (+4)", after `blanks`; empty when the run has no time.
QString totalTimeText(const sectionmaindata& info, const QString& blanks);

// The caption of the run's player: by the session kind ("Race", "Training", any other), for
// the section `section` (from 1). `comparing`: the texts of a comparison.
QString runCaption(const analyzerdata& run, const QString& sessionKind, int section, bool comparing);

// "Athlete: " + name + "    Fix camera " + number (from 1).
QString fixCameraCaption(const analyzerdata& run, int cameraNumber);

// The comments pane's title: "Athlete: <name> \t\t Run: <phase> \t\t Section: <section>".
QString commentsTitle(const analyzerdata& run, int section);

}  // namespace gt::analyzer
