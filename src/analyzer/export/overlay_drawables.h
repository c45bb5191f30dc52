#pragma once
// The overlay of an exported video: one tree of layers in the exported picture's pixels, frames
// given bottom-left (y up) as the builders are written and converted in one place
// (videoRect). Fixed layers are pictures and coloured boxes, some turned or pulsing; timed
// layers show one item per sensor sample or stroke for a stretch of the timeline.
//
// Nothing is made per sample but its numbers: the consecutive items one builder adds form one
// layer, which at each frame finds the items showing by binary search (SpanIndex) and paints
// just those. drawables() hands the layers, in the order added (the last on top), to the
// exporter as media::Drawables; they are painted on the exporter's thread, never on a screen.
#include <QImage>
#include <QSize>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "analyzer/export/overlay_text.h"
#include "analyzer/export/overlay_timeline.h"
#include "analyzer/screen/pane_layout.h"
#include "platform/media/composition.h"
#include "records/sensors/sensor_samples.h"

namespace gt::analyzer {

// A bottom-left frame of a picture `pictureHeight` high in the painter's coordinates (y down).
QRectF videoRect(const Frame& frame, double pictureHeight);

// One of the program's drawings ("heart", "rear_view", "boat", "logo2025_base", an athlete's
// boat) at a size; a null image for a name it has no drawing of.
QImage overlayDrawing(const QString& name, QSize size);

// Athletes' own boat pictures by athlete name (compared exactly); shipped empty. Everyone else
// gets "boat".
const std::map<QString, QString>& athleteBoatImages();
QString boatPictureName(const QString& athleteName);

// "%.02f" of a value rounded to hundredths, halves away from zero ("-0.00" keeps its sign).
QString hundredths(double value);
// An angle shown to the coach: |radians| in degrees with "º" ("11.46º").
QString degreesText(double radians);

class OverlayLayer;

class OverlayTree {
public:
    explicit OverlayTree(QSize size);
    ~OverlayTree();
    OverlayTree(OverlayTree&&) noexcept;
    OverlayTree& operator=(OverlayTree&&) noexcept;

    QSize size() const { return size_; }
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }

    // Fixed layers, shown for the whole video.
    void addPicture(const Frame& frame, const QImage& picture);
    void addBox(const Frame& frame, const QColor& colour);
    // A picture turned about its centre by the chain of animations the caller adds.
    TurnTimeline& addTurningPicture(const Frame& frame, const QImage& picture);
    // A picture pulsing about its centre from `begin` (heartScaleAt).
    void addPulsingPicture(const Frame& frame, const QImage& picture, double begin);

    // A timed text: `scale` multiplies its font sizes. Consecutive texts of one frame and box
    // form one layer.
    void addTimedText(const Frame& frame, const TextBox& box, std::vector<TextRun> runs, double begin,
                      const Fade& fade, double scale = 1.0);
    // A timed acceleration target with its point at chart coordinates (x, y) (x from -5.5 to
    // 5.5, y from -2.5 to 2.5, y up). Consecutive targets of one frame form one layer.
    void addTimedTarget(const Frame& frame, double x, double y, double begin, const Fade& fade);

    int layerCount() const { return int(layers_.size()); }
    // The layers as drawables, bottom first. The tree may be dropped afterwards.
    std::vector<media::Drawable> drawables() const;

private:
    QSize size_;
    std::vector<std::shared_ptr<OverlayLayer>> layers_;
};

// The builders of the overlay layers. Each adds one item to the tree (its frame and fade as
// noted); begins and durations are seconds on the exported video's timeline.

// (x - 125, y - 80, 120, 50), left aligned, red with an outline; short fades.
void addHeartRateTextLayer(const QString& text, OverlayTree& parent, double x, double y, double begin,
                           double duration);
// (width - 285, 30, 280, 170), centred: "Rotation", average and peak speed (º/s) and time (s).
void addRotationPanelLayer(const std::array<double, 3>& values, OverlayTree& parent, double width,
                           double begin, double duration);
// (width / 2 - 100, 30, 200, 100), centred: "Impulse" and the first value with "Ns".
void addImpulsePanelLayer(const std::vector<double>& values, OverlayTree& parent, double width, double begin,
                          double duration);
// (50, 80, width, 50), centred, black; left-label fades.
void addLeftValueLayer(const QString& text, OverlayTree& parent, double width, double begin, double duration);
// (W - width - 50, 80, width, 50), centred, black; right-label fades.
void addRightValueLayer(const QString& text, OverlayTree& parent, double width, double begin,
                        double duration);
// (W - 300, 200, 300, 300): the two rings and the sample's point (-x, -y) as the screen shows it.
void addAccelerationTargetLayer(const boatmotionrawdata_v5& sample, OverlayTree& parent, double begin,
                                double duration);
// The horizontal layout's labels and plot: (35, 30, 197, 50), (W - 386, 30, 366, 50) and the
// target at (W - 300, 200, 300, 300).
void addRollLabel(const QString& text, OverlayTree& parent, double start, double duration);
void addPitchLabel(const QString& text, OverlayTree& parent, double start, double duration);
void addAccelerationPlot(const boatmotionrawdata_v5& sample, OverlayTree& parent, double start,
                         double duration);

}  // namespace gt::analyzer
