#pragma once
// Comparison videos of two runs.
//
// Range comparison (exportRangeComparisonVideo): two clips, each between its own marks, both
// starting at the movie's start: the compared clip above the main one (layout 0), on its left
// (1), or at half opacity over it (2); the logo in a corner; the main video's metadata.
//
// Full comparison (exportComparisonVideo): every section of both runs from its own video, the
// two starting together; the next section starts for both when the longer has ended. The
// athlete lines and the logo stay all along; as each section ends its label and the time
// difference appear and stay. Every section needs both runs' videos and marks: a missing one
// fails the export naming it, before anything is written.
//
// Both open their sources here, so they run on the export task's worker.
#include <QString>
#include <atomic>
#include <string>
#include <vector>

#include "platform/media/clip_cutter.h"
#include "platform/media/composition.h"
#include "platform/media/media_asset.h"
#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// A stretch of a video file, in the file's own time. An end that is not after the start runs to
// `limit` (a tag stretch's end) or, without one, to the end of the file.
struct ClipPiece {
    QString path;
    media::MediaTime start = media::MediaTime::zero();
    media::MediaTime end;
    media::MediaTime limit;
};

// Each side is played from its pieces one after the other (a run's sections in their own
// videos); the compared side's first video gives the picture size, the main side's first
// video the metadata.
struct RangeComparisonRequest {
    std::vector<ClipPiece> main, compared;
    int viewchoice = 0;  // 0 compared above, 1 compared left, 2 compared over the main clip
    QString destination;
    bool replaceExisting = false;
};

media::MediaResult<media::Composition> rangeComparisonComposition(const RangeComparisonRequest& request);
media::MediaResult<void> exportRangeComparisonVideo(const RangeComparisonRequest& request,
                                                    const std::atomic<bool>* cancel = nullptr,
                                                    const media::ProgressFn& progress = {});

struct FullComparisonRequest {
    analyzerdata runA, runB;  // the main run and the compared run
    int totalsplits = 0;
    int viewchoice = 0;  // 0 one above the other, 1 and 2 side by side
    std::vector<std::string> splitTitles;
    QString destination;
    bool replaceExisting = false;
};

// Where the label and the difference of section k (of n) lie in a W x H picture, bottom-left
// frames, and the factor their fonts are shrunk by (1 when 170 x 40 fits).
struct PairPlacement {
    double x = 0, labelY = 0, differenceY = 0, width = 170, height = 40, scale = 1;
};
PairPlacement pairPlacement(int viewchoice, int k, int n, double W, double H);

// The difference of a section as shown: "+0.25" (orange, outlined) when A was slower, else
// "-0.25" or "0.00" (green).
struct DifferenceText {
    QString text;
    bool positive = false;
};
DifferenceText differenceText(double delta);

// The athlete line of a run: name, phase, total time and penalty.
QString athleteLine(const analyzerdata& run);

media::MediaResult<media::Composition> fullComparisonComposition(const FullComparisonRequest& request);
media::MediaResult<void> exportComparisonVideo(const FullComparisonRequest& request,
                                               const std::atomic<bool>* cancel = nullptr,
                                               const media::ProgressFn& progress = {});

}  // namespace gt::analyzer
