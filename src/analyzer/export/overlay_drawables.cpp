/*
 * Builds the overlay of an exported video as a stack of layers and paints each one for a given
 * time. The builders at the end turn measured values into text runs or chart points and add them
 * to an OverlayTree, which extends its topmost layer when the new item fits there and otherwise
 * starts another. drawables() then finishes the layers, which builds their time indexes, and wraps
 * them in callbacks that share ownership. Items therefore have to be added before drawables() is
 * called. While painting, a layer asks its index which items are alive and its fades how opaque
 * they are.
 */
#include "analyzer/export/overlay_drawables.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>
#include <deque>
#include <mutex>
#include <numbers>

namespace gt::analyzer {

// Flips the vertical axis: the top edge is the picture height less the frame's upper edge. With a
// height of 1080, y = 30 and h = 170, the rectangle starts at 880 and ends at 1050, 30 pixels
// above the bottom.
QRectF videoRect(const Frame& frame, double pictureHeight) {
    return QRectF(frame.x, pictureHeight - frame.y - frame.h, frame.w, frame.h);
}

QImage overlayDrawing(const QString& name, QSize size) {
    const QString path = QStringLiteral(":/analyzer/export/") + name + QStringLiteral(".svg");
    // A null image is a valid outcome here: PictureLayer skips it when painting, so a missing
    // drawing leaves a gap and does not stop the export.
    if (size.isEmpty() || !QFile::exists(path)) return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) return {};
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before the drawing is blended onto
    // it.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

const std::map<QString, QString>& athleteBoatImages() {
    static const std::map<QString, QString> table;
    return table;
}

QString boatPictureName(const QString& athleteName) {
    const auto& table = athleteBoatImages();
    const auto it = table.find(athleteName);
    return it == table.end() ? QStringLiteral("boat") : it->second;
}

QString hundredths(double value) {
    // 0.125 becomes 12.5, rounds to 13 and prints as "0.13"; formatting the exact tie directly
    // could give "0.12". A value of -0.001 rounds to negative zero and prints as "-0.00".
    const double rounded = std::round(value * 100.0) / 100.0;  // std::round: halves away from zero
    // The C library's "%.02f" keeps the sign of a negative zero ("-0.00"); Qt's drops it.
    char text[64];
    std::snprintf(text, sizeof text, "%.02f", rounded);
    return QString::fromLatin1(text);
}

QString degreesText(double radians) {
    return hundredths(std::abs(radians) * 180.0 / std::numbers::pi) + QChar(0x00BA);
}

// ---- layers ---------------------------------------------------------------------------------

class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;
    virtual void paint(QPainter& painter, double t) const = 0;
    // Runs from drawables() after items are added and before painting; layers that search by time
    // prepare their index here.
    virtual void finish() {}
};

namespace {

// Paints a coloured box, a picture or both in one rectangle for the whole video, optionally turned
// by a timeline and scaled by a pulse about the rectangle's centre.
class PictureLayer final : public OverlayLayer {
public:
    PictureLayer(QRectF rect, QImage picture, QColor box)
        : rect_(rect), picture_(std::move(picture)), box_(box) {}

    void paint(QPainter& painter, double t) const override {
        const bool turned = !turn.empty();
        const double scale = pulses ? heartScaleAt(pulseBegin, t) : 1.0;
        const double angle = turned ? turn.angleAt(t) : 0.0;
        painter.save();
        // A layer that neither turns nor pulses at this instant is painted without any transform
        // or smoothing hints.
        if (turned || scale != 1.0) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setRenderHint(QPainter::Antialiasing);
            // Painter transforms apply to coordinates in reverse order of these calls: the
            // rectangle's centre moves to the origin, is scaled and turned there, then moves back.
            // Another order would swing the picture around the painter's origin.
            painter.translate(rect_.center());
            // The layer's rotation turns counter-clockwise with y up; Qt's y points down.
            painter.rotate(-angle * 180.0 / std::numbers::pi);
            painter.scale(scale, scale);
            painter.translate(-rect_.center());
        }
        if (box_.alpha() > 0) painter.fillRect(rect_, box_);
        if (!picture_.isNull()) painter.drawImage(rect_, picture_);
        painter.restore();
    }
    void finish() override { turn.finish(); }

    // Public because addTurningPicture() hands out a reference to it and the caller fills it once
    // the layer is already in the tree. While it is empty the picture stays upright.
    TurnTimeline turn;
    bool pulses = false;
    double pulseBegin = 0;

private:
    QRectF rect_;
    QImage picture_;
    QColor box_;
};

// An item's position in items_ is its identity: the index returns it, and the subclass looks up
// its own content by the same number.
struct TimedItem {
    double begin;
    Fade fade;
};

// Items of one frame; the subclass paints one item.
class SequenceLayer : public OverlayLayer {
public:
    explicit SequenceLayer(Frame frame, QRectF rect) : frame_(frame), rect_(rect) {}
    const Frame& frame() const { return frame_; }

    void finish() override {
        std::vector<double> begins, ends;
        begins.reserve(items_.size());
        ends.reserve(items_.size());
        for (const TimedItem& item : items_) {
            begins.push_back(item.begin);
            ends.push_back(item.fade.hiddenFrom(item.begin));
        }
        // Rebuilt from all items each time, so calling finish() again after more additions is
        // enough to include them.
        index_ = SpanIndex(begins, ends);
    }

    void paint(QPainter& painter, double t) const override {
        // Indices come back in ascending order, so where items overlap, the one added later is
        // painted on top.
        for (int i : index_.aliveAt(t)) {
            const TimedItem& item = items_[std::size_t(i)];
            const double opacity = item.fade.opacityAt(item.begin, t);
            // An item can be alive yet invisible, as at the first instant of a fade-in. Skipping
            // it here also avoids drawing a text picture nobody would see.
            if (opacity <= 0) continue;
            painter.save();
            // Multiplies rather than replaces, so an opacity already set on the painter still
            // counts.
            painter.setOpacity(painter.opacity() * opacity);
            paintItem(painter, i);
            painter.restore();
        }
    }

protected:
    virtual void paintItem(QPainter& painter, int index) const = 0;
    // Each call must be paired with one push to the subclass's own vector, or the indices passed
    // to paintItem() would point at the wrong content.
    void addItem(double begin, const Fade& fade) { items_.push_back({begin, fade}); }

    Frame frame_;
    QRectF rect_;
    std::vector<TimedItem> items_;
    SpanIndex index_;
};

class TextSequence final : public SequenceLayer {
public:
    TextSequence(Frame frame, QRectF rect, TextBox box, double scale)
        : SequenceLayer(frame, rect), box_(box), scale_(scale) {}

    // One layer has a single frame, box and scale for all its items, so these must match before a
    // text may join. Fonts and colours travel with the runs and may differ from item to item.
    bool takes(const Frame& frame, const TextBox& box, double scale) const {
        return frame == frame_ && scale == scale_ && box.alignment == box_.alignment &&
               box.background == box_.background && box.border == box_.border &&
               box.borderWidth == box_.borderWidth;
    }
    void add(std::vector<TextRun> runs, double begin, const Fade& fade) {
        addItem(begin, fade);
        runs_.push_back(std::move(runs));
    }

protected:
    // An item shows for many frames: its picture is drawn once and kept while it shows.
    void paintItem(QPainter& painter, int index) const override {
        // A local copy of the image, which shares its pixels, lets the drawing happen after the
        // lock is released, even if the cache drops that entry meanwhile.
        QImage picture;
        {
            std::lock_guard lock(cacheMutex_);
            for (const auto& [i, image] : cache_)
                if (i == index) picture = image;
            if (picture.isNull()) {
                picture = textPicture(rect_.size(), runs_[std::size_t(index)], box_, scale_, margin);
                cache_.emplace_back(index, picture);
                // The picture cached first leaves first, however recently it was used. If more
                // than four texts of a layer show at once, pictures are drawn again on later
                // frames.
                if (cache_.size() > 4) cache_.pop_front();
            }
        }
        painter.drawImage(rect_.topLeft() - QPointF(margin, margin), picture);
    }

private:
    // Extra pixels on every side for outlines and text that overhang the frame; whatever reaches
    // beyond them is cut off by the picture's edge.
    static constexpr int margin = 24;
    TextBox box_;
    double scale_;
    std::vector<std::vector<TextRun>> runs_;
    mutable std::mutex cacheMutex_;
    mutable std::deque<std::pair<int, QImage>> cache_;
};

class TargetSequence final : public SequenceLayer {
public:
    TargetSequence(Frame frame, QRectF rect) : SequenceLayer(frame, rect) {}

    void add(double x, double y, double begin, const Fade& fade) {
        addItem(begin, fade);
        points_.push_back({x, y});
    }

protected:
    void paintItem(QPainter& painter, int index) const override {
        // The chart's data fill the frame: x from -5.5 to 5.5, y from -2.5 to 2.5 (y up).
        const QPointF centre = rect_.center();
        const auto [x, y] = points_[std::size_t(index)];
        // In a 300 by 300 frame, x = 1.1 gives 1.1 / 5.5 * 150 = 30 pixels right of the centre,
        // and y = 0.5 gives 30 pixels above it; y is subtracted because the painter's axis points
        // down.
        const QPointF at(centre.x() + x / 5.5 * rect_.width() / 2, centre.y() - y / 2.5 * rect_.height() / 2);
        // Points beyond the chart's range are computed all the same and cut at the frame;
        // intersecting keeps a clip already set on the painter.
        painter.setClipRect(rect_, Qt::IntersectClip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const auto disc = [&](QPointF c, double diameter, QColor colour) {
            painter.setBrush(colour);
            painter.drawEllipse(c, diameter / 2, diameter / 2);
        };
        disc(centre, 200, QColor::fromRgbF(1, 1, 1, 0.4f));
        disc(centre, 80, QColor::fromRgbF(0.2f, 0.2f, 1.0f, 0.5f));
        // Drawn last so that the sample's point lies over both rings.
        disc(at, 10, QColor(255, 59, 48));
    }

private:
    std::vector<std::pair<double, double>> points_;
};

}  // namespace

// ---- the tree -------------------------------------------------------------------------------

OverlayTree::OverlayTree(QSize size) : size_(size) {}
OverlayTree::~OverlayTree() = default;
OverlayTree::OverlayTree(OverlayTree&&) noexcept = default;
OverlayTree& OverlayTree::operator=(OverlayTree&&) noexcept = default;

void OverlayTree::addPicture(const Frame& frame, const QImage& picture) {
    layers_.push_back(std::make_shared<PictureLayer>(videoRect(frame, height()), picture, Qt::transparent));
}

void OverlayTree::addBox(const Frame& frame, const QColor& colour) {
    // The null picture makes PictureLayer paint the box alone.
    layers_.push_back(std::make_shared<PictureLayer>(videoRect(frame, height()), QImage(), colour));
}

TurnTimeline& OverlayTree::addTurningPicture(const Frame& frame, const QImage& picture) {
    auto layer = std::make_shared<PictureLayer>(videoRect(frame, height()), picture, Qt::transparent);
    // The reference points into the heap-allocated layer, so it stays valid when layers_ grows,
    // for as long as the tree or one of its drawables keeps that layer alive.
    TurnTimeline& turn = layer->turn;
    layers_.push_back(std::move(layer));
    return turn;
}

void OverlayTree::addPulsingPicture(const Frame& frame, const QImage& picture, double begin) {
    auto layer = std::make_shared<PictureLayer>(videoRect(frame, height()), picture, Qt::transparent);
    layer->pulses = true;
    layer->pulseBegin = begin;
    layers_.push_back(std::move(layer));
}

void OverlayTree::addTimedText(const Frame& frame, const TextBox& box, std::vector<TextRun> runs,
                               double begin, const Fade& fade, double scale) {
    // Only the topmost layer is considered, which keeps the painting order equal to the order of
    // the calls. Adding left and right labels alternately therefore makes a new layer each time,
    // while adding all of one side first makes one.
    auto* last = layers_.empty() ? nullptr : dynamic_cast<TextSequence*>(layers_.back().get());
    if (!last || !last->takes(frame, box, scale)) {
        layers_.push_back(std::make_shared<TextSequence>(frame, videoRect(frame, height()), box, scale));
        last = static_cast<TextSequence*>(layers_.back().get());
    }
    last->add(std::move(runs), begin, fade);
}

void OverlayTree::addTimedTarget(const Frame& frame, double x, double y, double begin, const Fade& fade) {
    auto* last = layers_.empty() ? nullptr : dynamic_cast<TargetSequence*>(layers_.back().get());
    // Targets have no box or scale, so an equal frame is enough to share a layer.
    if (!last || !(last->frame() == frame)) {
        layers_.push_back(std::make_shared<TargetSequence>(frame, videoRect(frame, height())));
        last = static_cast<TargetSequence*>(layers_.back().get());
    }
    last->add(x, y, begin, fade);
}

std::vector<media::Drawable> OverlayTree::drawables() const {
    std::vector<media::Drawable> out;
    out.reserve(layers_.size());
    for (const auto& layer : layers_) {
        // The callbacks search the index built here. A timed text or target added later stays out
        // of it until drawables() runs again, which must not overlap with painting, since the
        // layers are shared with drawables handed out earlier.
        layer->finish();
        media::Drawable d;
        // Capturing the shared pointer by value keeps the layer alive without the tree. The size
        // argument is ignored because the rectangles were fixed from the tree's own size.
        d.paint = [layer](QPainter& painter, QSize, media::MediaTime t) {
            layer->paint(painter, t.seconds());
        };
        out.push_back(std::move(d));
    }
    return out;
}

// ---- builders -------------------------------------------------------------------------------

namespace {

TextStyle copperplate(double size, QColor colour, bool outlined) {
    return {QStringLiteral("Copperplate"), size, colour, outlined};
}
const QColor systemRed(255, 59, 48);
const QColor systemOrange(255, 149, 0);
const QColor systemBlue(0, 122, 255);

// Transparent colours and a zero border width mean that paintTextRuns() draws neither background
// nor border.
TextBox centred() {
    return {Qt::AlignHCenter, Qt::transparent, Qt::transparent, 0};
}

void addLabel(const QString& text, OverlayTree& parent, const Frame& frame, double begin, const Fade& fade) {
    parent.addTimedText(frame, centred(), {{text, copperplate(30, Qt::black, false)}}, begin, fade);
}

}  // namespace

void addHeartRateTextLayer(const QString& text, OverlayTree& parent, double x, double y, double begin,
                           double duration) {
    const TextStyle style{QStringLiteral("ArialRoundedMTBold"), 40, systemRed, true};
    // The frame hangs off the given point: x = 200 and y = 300 give a box at (75, 220), 120 wide
    // and 50 high.
    parent.addTimedText({x - 125, y - 80, 120, 50}, TextBox{}, {{text, style}}, begin, shortFade(duration));
}

// Expects the average, the peak and the time in that order.
void addRotationPanelLayer(const std::array<double, 3>& values, OverlayTree& parent, double width,
                           double begin, double duration) {
    std::vector<TextRun> runs{
        {QStringLiteral("Rotation\n"), copperplate(40, systemOrange, true)},
        {QStringLiteral("\n"), copperplate(10, Qt::black, true)},
        {QStringLiteral("Average: ") + hundredths(values[0]) + QStringLiteral("º/s\n"),
         copperplate(30, Qt::black, true)},
        {QStringLiteral("Peak: ") + hundredths(values[1]) + QStringLiteral("º/s\n"),
         copperplate(30, Qt::black, true)},
        {QStringLiteral("Time: ") + hundredths(values[2]) + QStringLiteral("s"),
         copperplate(30, Qt::black, true)},
    };
    parent.addTimedText({width - 285, 30, 280, 170}, centred(), std::move(runs), begin, shortFade(duration));
}

void addImpulsePanelLayer(const std::vector<double>& values, OverlayTree& parent, double width, double begin,
                          double duration) {
    // Without values there is nothing to show, and values[0] below would be out of range.
    if (values.empty()) return;
    std::vector<TextRun> runs{
        {QStringLiteral("Impulse\n"), copperplate(40, systemBlue, true)},
        {QStringLiteral("\n"), copperplate(10, Qt::black, true)},
        {hundredths(values[0]) + QStringLiteral("Ns"), copperplate(30, Qt::black, true)},
    };
    parent.addTimedText({width / 2 - 100, 30, 200, 100}, centred(), std::move(runs), begin,
                        shortFade(duration));
}

void addLeftValueLayer(const QString& text, OverlayTree& parent, double width, double begin,
                       double duration) {
    addLabel(text, parent, {50, 80, width, 50}, begin, leftLabelFade(duration));
}

void addRightValueLayer(const QString& text, OverlayTree& parent, double width, double begin,
                        double duration) {
    // Keeps the label's right edge 50 pixels inside the picture: in a picture 1920 wide, a width
    // of 300 starts at 1570 and ends at 1870.
    addLabel(text, parent, {parent.width() - width - 50, 80, width, 50}, begin, rightLabelFade(duration));
}

void addAccelerationTargetLayer(const boatmotionrawdata_v5& sample, OverlayTree& parent, double begin,
                                double duration) {
    // Both axes are negated, so an acceleration.x of 1.1 puts the point 30 pixels left of the
    // centre.
    parent.addTimedTarget({parent.width() - 300, 200, 300, 300}, -sample.acceleration.x,
                          -sample.acceleration.y, begin, targetFade(duration));
}

void addRollLabel(const QString& text, OverlayTree& parent, double start, double duration) {
    addLabel(text, parent, {35, 30, 197, 50}, start, leftLabelFade(duration));
}

void addPitchLabel(const QString& text, OverlayTree& parent, double start, double duration) {
    // The frame ends 20 pixels from the right edge, since 386 - 366 = 20, whatever the picture's
    // width.
    addLabel(text, parent, {parent.width() - 386, 30, 366, 50}, start, rightLabelFade(duration));
}

void addAccelerationPlot(const boatmotionrawdata_v5& sample, OverlayTree& parent, double start,
                         double duration) {
    // Uses the same frame as the other target builder, so consecutive items from either one share
    // a layer.
    addAccelerationTargetLayer(sample, parent, start, duration);
}

}  // namespace gt::analyzer
