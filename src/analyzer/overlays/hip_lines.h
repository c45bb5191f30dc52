#pragma once
// The hip line of a detection: the points of each person found in a frame, the stored rows of
// the line table, and what the overlay draws of them, in the overlay's own coordinates (the
// player view's size, origin at the lower-left corner, y upwards).
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

#include <atomic>
#include <functional>
#include <memory>

#include "analyzer/analyzer_state.h"
#include "platform/media/clip_cutter.h"
#include "platform/media/media_error.h"
#include "platform/pose/pose_detector.h"

namespace gt::analyzer {

// Display options of the lines panel, by pop-up index.
enum class LineOption { onePoint = 0, threePoints = 1, arrows = 2 };
LineOption lineOptionOf(int index);

// One list per person whose torso could be read: root, right hip, left hip, each taken only
// with a confidence above 0 (no gaps: a missing joint moves the later ones up), the normalised
// place scaled to `view` and cut to whole points.
std::vector<std::vector<QPointF>> collectHipPoints(const std::vector<pose::BodyPoseObservation>& observations,
                                                   QSizeF view);

// The hip points of every frame of the video's first video track, each frame turned upright as
// the player shows it and dropped after its detection, scaled to `view`; appended to `out` in
// the frames' order. The model is opened here (it may take a while), once per worker.
// Progress runs from 0 to 1.
media::MediaResult<void> detectHipLinesInVideo(const QString& video, const QString& model, QSize inputSize,
                                               QSizeF view, std::vector<std::vector<QPointF>>& out,
                                               const std::atomic<bool>& cancel,
                                               const media::ProgressFn& progress);

// The same with detectors from `makeDetector`, called once on each of `workers` threads at the
// same time (so it must be safe to call so); the workers detect on several frames at once, each
// detector getting the frames at `inputSize`.
using DetectorFactory = std::function<Expected<std::unique_ptr<pose::PoseDetector>, pose::PoseError>()>;
media::MediaResult<void> detectHipLinesInVideo(const QString& video, const DetectorFactory& makeDetector,
                                               QSize inputSize, QSizeF view,
                                               std::vector<std::vector<QPointF>>& out,
                                               const std::atomic<bool>& cancel,
                                               const media::ProgressFn& progress, int workers);
// The detection's threads on this machine: a few, leaving most cores to the decoder.
int detectionWorkers();

// Where the direction line from the root ends: twice the root's distance from the hips'
// lower corner, turned by the hips. None when its angle is 0 / 0 (the root level with the
// higher hip and at the larger hip x).
std::optional<QPointF> directionLineEnd(QPointF root, QPointF rightHip, QPointF leftHip);

// What the overlay draws. A dot or line is shown only while the joint button of its gate is
// on (0 middle, 1 right hip, 2 left hip).
struct LineDot {
    QRectF rect;  // the circle's bounding square
    QColor fill;
    int gate = 0;
};
struct DirectionLine {
    QPointF from, to;
    QColor colour;
    int gate = 0;
};
struct LinesPicture {
    std::vector<LineDot> dots;
    std::vector<DirectionLine> lines;
    bool enablesAddButton = false;  // an "Arrows" drawing of a ticked row's point list
};
// The fresh points of the last detection: "3 points" three coloured dots per list, the other
// options one red dot at its first point; 4 points across.
LinesPicture freshPointsPicture(const std::vector<std::vector<QPointF>>& pointsPerImage, LineOption option);
// The ticked rows: "1 point" a dot of the row's colour, width / 200 across, centred that far
// right of and above the first point; "3 points" the three dots; "Arrows" the direction line
// (for lists of three points) and then the three dots.
LinesPicture storedLinesPicture(const std::vector<lineDecStruct>& rows, LineOption option, double viewWidth);

// The joint buttons for an option: hidden, enabled, all on for "3 points"; shown, disabled,
// only the middle one on for the others.
struct JointButtons {
    bool hidden = false;
    bool enabled = true;
    bool left = false, middle = true, right = false;
};
JointButtons jointButtonsFor(LineOption option);
// The one-row rule of "3 points": every row but the one clicked is unticked.
void applyOneRowRule(std::vector<lineDecStruct>& rows, int clicked, LineOption option);

// "Main", or "Cam " and the camera's number from 1.
QString cameraLabel(int selectedFix);
QString athleteLabel(const analyzerdata& run);

// The summary of the ticked rows beside the full view, in its own bottom-left coordinates.
struct SummaryLayout {
    double height = 25;
    QRectF title;
    std::vector<QRectF> bars;  // per ticked row, in order
    std::vector<QRectF> texts;
    std::vector<int> rows;  // the ticked rows' indices
};
SummaryLayout summaryLayout(const std::vector<lineDecStruct>& rows);
// The summary's frame in its parent of `parent` size: 20 points from the right and the top.
QRectF summaryFrame(QSizeF parent, double height);

}  // namespace gt::analyzer
