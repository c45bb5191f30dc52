/*
 * Turns an export request into a tree of timed overlay layers and a composition that carries them,
 * then runs the export. Each sensor stream is first placed on the clip's timeline, which gives
 * parallel lists of samples, begin times and display lengths; the chosen options then read these
 * lists and add their layers. The composition settles its render size before the overlays are
 * built, because their frames are computed from that size. Both public exports go through one
 * runner and differ only in the layout they hand it.
 */
#include "analyzer/export/sensor_overlay_export.h"

#include <cmath>
#include <numbers>

#include "core/colors.h"
#include "core/log.h"
#include "platform/media/exporter.h"

namespace gt::analyzer {
namespace {

// The rotation panel takes its speeds in degrees; the angles given to the turn animations stay in
// radians.
constexpr double radToDeg = 180.0 / std::numbers::pi;

bool finite(double v) {
    return std::isfinite(v);
}

// A stream's samples with their video times, the unplaceable and non-finite ones left out.
template <class Sample>
struct Placed {
    // These point into the vector given to place, which must outlive this struct and not be
    // resized meanwhile. One index reads the same sample in all three lists.
    std::vector<const Sample*> samples;
    std::vector<double> times;
    std::vector<double> lengths;
};

// The input's order is kept and nothing is sorted here, while displayLengths takes its times in
// order, so the samples must come by rising date. Lengths are computed after the filtering: of
// samples at 1, 2 and 4 s with the middle one dropped, the first shows for 3 s, up to the next one
// kept.
template <class Sample, class DateOf, class Valid>
Placed<Sample> place(const std::vector<Sample>& all, const SensorClock& clock, double clipEnd, DateOf dateOf,
                     Valid valid) {
    Placed<Sample> p;
    for (const Sample& s : all) {
        const double date = dateOf(s);
        if (!finite(date) || !valid(s)) continue;
        // Only a missing or non-finite time drops a sample here; nothing compares it with the
        // clip's start or end.
        const auto t = clock.videoTimeOf(date);
        if (!t || !finite(*t)) continue;
        p.samples.push_back(&s);
        p.times.push_back(*t);
    }
    p.lengths = displayLengths(p.times, clipEnd);
    return p;
}

// Heart dates count from 2001. The shift brings them to the count from 1970, in which the boat and
// stroke timestamps go to the same clock unchanged.
double heartDate(const heartmotiondata& h) {
    return h.date + secondsFrom1970To2001;
}

// The geometry that differs between the two layouts, for a picture W x H.
struct Geometry {
    Frame heart;
    Frame rollPicture, rollBar, rollLine;
    Frame pitchPicture, pitchBar, pitchLine;
    Frame logo;
};

// The values fill Geometry by position: heart, three for roll, three for pitch, logo. Each line
// straddles the lower edge of its bar: a bar at 100 and 30 high ends at 130, and the line covers
// 129 to 131. Frames that depend on W keep their distance from the right edge, so the vertical
// pitch picture on a width of 1080 starts at 664 and ends 50 short of the edge.
Geometry geometryOf(OverlayLayout layout, double W, double H) {
    if (layout == OverlayLayout::Vertical)
        return {{W - 190, H - 80, 50, 50},   {50, 150, 273, 138},           {50, 100, 273, 30},
                {50, 129, 273, 2},           {W - 366 - 50, 100, 366, 270}, {W - 366 - 50, 100, 366, 30},
                {W - 366 - 50, 129, 366, 2}, {W - 60, 10, 50, 50}};
    return {{W - 190, H - 80, 50, 50}, {50, 100, 182, 94},     {35, 50, 182, 30},     {35, 79, 182, 2},
            {W - 386, 50, 366, 270},   {W - 386, 50, 366, 30}, {W - 386, 79, 366, 2}, {20, H - 70, 50, 50}};
}

QSize sizeOf(const Frame& f) {
    return QSize(int(std::lround(f.w)), int(std::lround(f.h)));
}

// One attitude column: the picture, its bar and line, the turn chain and the labels.
template <class AngleOf, class Label>
void addAttitude(OverlayTree& tree, const Placed<boatmotionrawdata_v5>& bm, const Frame& picture,
                 const QImage& image, const Frame& bar, const Frame& line, AngleOf angleOf, Label label) {
    // The reference is used again after the two boxes are added, so the tree must not move its
    // turning pictures when it grows.
    TurnTimeline& turn = tree.addTurningPicture(picture, image);
    tree.addBox(bar, goldColor());
    tree.addBox(line, darkGoldColor());
    for (std::size_t i = 0; i < bm.samples.size(); ++i) {
        // The picture turns by the negated angle while the label shows the angle as measured. Each
        // turn starts where the one before ended, the first from rest: angles of 0.1 and 0.3 give
        // the turns 0 to -0.1 and -0.1 to -0.3.
        const double to = -angleOf(*bm.samples[i]);
        const double from = i == 0 ? 0.0 : -angleOf(*bm.samples[i - 1]);
        // Timed from the video's start, like its label.
        turn.add(bm.times[i], bm.lengths[i], from, to);
        label(degreesText(angleOf(*bm.samples[i])), bm.times[i], bm.lengths[i]);
    }
}

}  // namespace

OverlayTree buildOverlay(const OverlayExportRequest& request, OverlayLayout layout, QSize size) {
    const double W = size.width(), H = size.height();
    const double clipEnd = request.clipLength.seconds();
    const Geometry g = geometryOf(layout, W, H);
    // Options match by exact text, case included; an unknown one adds nothing.
    const auto chosen = [&](const char* option) { return request.options.contains(QLatin1String(option)); };
    OverlayTree tree(size);

    // Roll, Pitch and Acceleration share this list, so a sample with one bad value among the four
    // is missing from all three, and the sample before it stays on until the next one kept.
    const auto bm = place(
        request.boatMotion, request.clock, clipEnd, [](const auto& s) { return s.timestamp; },
        [](const boatmotionrawdata_v5& s) {
            return finite(s.attitude.roll) && finite(s.attitude.pitch) && finite(s.acceleration.x) &&
                   finite(s.acceleration.y);
        });

    if (chosen("HR") && !request.session.heart.empty()) {
        const auto heart = place(request.session.heart, request.clock, clipEnd, heartDate,
                                 [](const heartmotiondata& h) { return finite(h.hr); });
        // Every heart sample may have been filtered out; front() below needs at least one, and
        // without one no heart is drawn.
        if (!heart.samples.empty()) {
            tree.addPulsingPicture(g.heart, overlayDrawing(QStringLiteral("heart"), sizeOf(g.heart)),
                                   heart.times.front());
            for (std::size_t i = 0; i < heart.samples.size(); ++i) {
                // The fraction is cut off, not rounded: 71.9 shows as 71.
                const QString text =
                    QString::number(static_cast<long long>(std::trunc(heart.samples[i]->hr)));
                addHeartRateTextLayer(text, tree, W, H, heart.times[i], heart.lengths[i]);
            }
        }
    }
    // Rotations and Strokes share this list, so a stroke needs finite rotation values to show its
    // impulse, and a finite impulse to show its rotation.
    const auto strokes = place(
        request.session.strokesData, request.clock, clipEnd,
        [](const smartBMdata_v4& s) { return s.timestamp; },
        [](const smartBMdata_v4& s) {
            return finite(s.rotation.rotationTime) && finite(s.rotation.aveRotSpeed) &&
                   finite(s.rotation.rotSpeedPeak) && finite(s.stroke.impulse);
        });
    if (chosen("Rotations")) {
        for (std::size_t i = 0; i < strokes.samples.size(); ++i) {
            const smartRotation& rot = strokes.samples[i]->rotation;
            if (!(rot.rotationTime > 0)) continue;
            const double t = strokes.times[i], r = rot.rotationTime;
            // The last rotation is held until the clip ends, within the same rule.
            const double next = i + 1 < strokes.samples.size() ? strokes.times[i + 1] : clipEnd;
            // A stroke's time is the end of its rotation, so the panel begins at t - r. With t =
            // 10 and r = 2 it begins at 8 and is held 2 s more if the next stroke comes at 14 or
            // later, 1 s if at 13 or later, and otherwise ends at 10 with the rotation.
            const double hold = next >= t + r + 2 ? 2 : next >= t + r + 1 ? 1 : 0;
            addRotationPanelLayer(
                {std::abs(rot.aveRotSpeed) * radToDeg, std::abs(rot.rotSpeedPeak) * radToDeg, r}, tree, W,
                t - r, r + hold);
        }
    }
    if (chosen("Strokes")) {
        for (std::size_t i = 0; i < strokes.samples.size(); ++i) {
            const double impulse = strokes.samples[i]->stroke.impulse;
            // A stroke skipped here still ends the panel of the one before it, because the lengths
            // were fixed when the strokes were placed.
            if (!(impulse > 0)) continue;
            addImpulsePanelLayer({impulse}, tree, W, strokes.times[i], strokes.lengths[i]);
        }
    }
    const bool vertical = layout == OverlayLayout::Vertical;
    if (chosen("Roll")) {
        addAttitude(
            tree, bm, g.rollPicture, overlayDrawing(QStringLiteral("rear_view"), sizeOf(g.rollPicture)),
            g.rollBar, g.rollLine, [](const boatmotionrawdata_v5& s) { return s.attitude.roll; },
            [&](const QString& text, double begin, double length) {
                if (vertical)
                    addLeftValueLayer(text, tree, 273, begin, length);
                else
                    addRollLabel(text, tree, begin, length);
            });
    }
    if (chosen("Pitch")) {
        // The side view is chosen by the athlete's name; when that gives no image, the general
        // boat picture takes its place.
        const QImage boat = overlayDrawing(boatPictureName(request.name), sizeOf(g.pitchPicture));
        addAttitude(
            tree, bm, g.pitchPicture,
            boat.isNull() ? overlayDrawing(QStringLiteral("boat"), sizeOf(g.pitchPicture)) : boat, g.pitchBar,
            g.pitchLine, [](const boatmotionrawdata_v5& s) { return s.attitude.pitch; },
            [&](const QString& text, double begin, double length) {
                if (vertical)
                    addRightValueLayer(text, tree, 366, begin, length);
                else
                    addPitchLabel(text, tree, begin, length);
            });
    }
    if (chosen("Acceleration")) {
        for (std::size_t i = 0; i < bm.samples.size(); ++i) {
            if (vertical)
                addAccelerationTargetLayer(*bm.samples[i], tree, bm.times[i], bm.lengths[i]);
            else
                addAccelerationPlot(*bm.samples[i], tree, bm.times[i], bm.lengths[i]);
        }
    }
    tree.addPicture(g.logo, overlayDrawing(QStringLiteral("logo2025_base"), sizeOf(g.logo)));
    return tree;
}

media::Composition overlayComposition(const OverlayExportRequest& request, OverlayLayout layout,
                                      const media::MediaAssetInfo& source) {
    const QSize upright = source.displaySize();
    media::Composition c;
    media::CompositionTrack track;
    // The stretch is laid at the composition's zero, the same zero the overlay times count from; a
    // shift here would pull the samples away from the picture.
    track.segments = {{request.source, request.sourceStart, request.clipLength, media::MediaTime::zero()}};
    if (layout == OverlayLayout::Vertical) {
        // The source fills the portrait's height, centred across; the sides are cut away.
        c.renderSize = QSize(1080, 1920);
        // An upright 1920 x 1080 source gets a scale of 1.78 and becomes about 3413 wide, so its
        // left edge goes to 540 - 1707 = -1167 and its middle falls on the middle of the 1080. A
        // height of zero leaves the scale at 1 instead of dividing by it.
        const double s = upright.height() > 0 ? 1920.0 / upright.height() : 1.0;
        track.scale = s;
        track.offset = QPointF(540 - s * upright.width() / 2, 0);
    } else {
        c.renderSize = upright;
    }
    c.tracks = {std::move(track)};
    c.drawables = buildOverlay(request, layout, c.renderSize).drawables();
    return c;
}

namespace {

media::MediaResult<void> runOverlayExport(const OverlayExportRequest& request, OverlayLayout layout,
                                          const std::atomic<bool>* cancel,
                                          const media::ProgressFn& progress) {
    log(QString(layout == OverlayLayout::Vertical ? "DOING Verti BM " : "DOING BM ") +
        request.options.join(QStringLiteral(", ")));
    auto asset = media::MediaAsset::open(request.source);
    if (!asset) return gt::Unexpected(asset.error());
    // Tested after the source is opened, so a file that cannot be opened reports its own error and
    // not a missing length.
    if (!(media::MediaTime::zero() < request.clipLength))
        return media::mediaError(media::MediaError::Kind::OutOfRange, request.source.toStdString(),
                                 "the video's length could not be read, so there is nothing to export");
    const media::Composition c = overlayComposition(request, layout, asset->info());
    media::ExportSettings settings;
    settings.destination = request.destination;
    settings.metadata = media::exportableMetadata(asset->metadata());
    settings.replaceExisting = request.replaceExisting;
    return media::Exporter::run(c, settings, cancel, progress);
}

}  // namespace

media::MediaResult<void> exportOverlayVideo(const OverlayExportRequest& request,
                                            const std::atomic<bool>* cancel,
                                            const media::ProgressFn& progress) {
    return runOverlayExport(request, OverlayLayout::Vertical, cancel, progress);
}

media::MediaResult<void> exportAnalyzerOverlayVideo(const OverlayExportRequest& request,
                                                    const std::atomic<bool>* cancel,
                                                    const media::ProgressFn& progress) {
    return runOverlayExport(request, OverlayLayout::Horizontal, cancel, progress);
}

}  // namespace gt::analyzer
