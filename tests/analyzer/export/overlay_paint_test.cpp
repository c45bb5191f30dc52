// The sensor overlay painted frame by frame without a video: what shows where and when.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/colors.h"
#include "overlay_fixture.h"

namespace gt::analyzer {
namespace {

using test::maxAlpha;
using test::paintAt;
using test::rectOf;

constexpr double start = 1700000000.0;  // the video's recording start, seconds since 1970
const QSize portrait(1080, 1920);

heartmotiondata heartAt(double videoTime, double hr) {
    return {start + videoTime - secondsFrom1970To2001, hr};
}

boatmotionrawdata_v5 boatAt(double videoTime, double roll, double pitch = 0, double ax = 0, double ay = 0) {
    boatmotionrawdata_v5 s{};
    s.timestamp = start + videoTime;
    s.attitude.roll = roll;
    s.attitude.pitch = pitch;
    s.acceleration.x = ax;
    s.acceleration.y = ay;
    return s;
}

smartBMdata_v4 strokeAt(double videoTime, double rotationTime, double impulse = 0) {
    smartBMdata_v4 s{};
    s.timestamp = start + videoTime;
    s.rotation.rotationTime = rotationTime;
    s.rotation.aveRotSpeed = -0.5;
    s.rotation.rotSpeedPeak = 1.0;
    s.stroke.impulse = impulse;
    return s;
}

OverlayExportRequest request(QStringList options) {
    OverlayExportRequest r;
    r.name = QStringLiteral("Ana");
    r.clipLength = media::MediaTime{10, 1};
    r.clock = SensorClock{start, true, 0, 0};
    r.options = std::move(options);
    return r;
}

QImage paint(const OverlayExportRequest& r, double t, OverlayLayout layout = OverlayLayout::Vertical,
             QSize size = portrait) {
    return paintAt(buildOverlay(r, layout, size).drawables(), size, t);
}

// How much a region differs between two pictures (sum of channel differences).
double difference(const QImage& a, const QImage& b, const QRect& r) {
    double sum = 0;
    const QRect area = r.intersected(a.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    return sum;
}

TEST(SensorOverlay, WithoutAKnownOptionOnlyTheLogoIsDrawn) {
    for (const QStringList& options : {QStringList{}, QStringList{"hr", "ROLL", "Speed"}}) {
        auto r = request(options);
        r.session.heart = {heartAt(1, 150)};
        r.boatMotion = {boatAt(1, 0.2), boatAt(2, 0.1)};
        for (const auto& [layout, size, logo] :
             {std::tuple{OverlayLayout::Vertical, portrait, Frame{1020, 10, 50, 50}},
              std::tuple{OverlayLayout::Horizontal, QSize(1280, 720), Frame{20, 650, 50, 50}}}) {
            const OverlayTree tree = buildOverlay(r, layout, size);
            EXPECT_EQ(tree.layerCount(), 1);
            const QImage picture = paintAt(tree.drawables(), size, 1.5);
            const QRect l = rectOf(logo, size.height());
            EXPECT_EQ(maxAlpha(picture, l), 255);
            QImage outside = picture;
            QPainter p(&outside);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(l, Qt::transparent);
            p.end();
            EXPECT_EQ(maxAlpha(outside, outside.rect()), 0);
        }
    }
}

TEST(SensorOverlay, HeartRateShowsItsWholeBeatsForItsInterval) {
    auto r = request({"HR"});
    r.session.heart = {heartAt(1, 152.7), heartAt(2, 160.2), heartAt(3, 171)};
    const QRect text = rectOf({955, 1840, 120, 50}, 1920);
    EXPECT_EQ(maxAlpha(paint(r, 0.5), text), 0);
    // The whole beats, cut toward zero: 152, not 153.
    const auto alone = [&](const char* hr, double t) {
        OverlayTree tree(portrait);
        addHeartRateTextLayer(QString::fromLatin1(hr), tree, 1080, 1920, 1, 1);
        return paintAt(tree.drawables(), portrait, t);
    };
    const QImage shown = paint(r, 1.5);
    EXPECT_GT(test::redPixels(shown, text), 50);
    EXPECT_EQ(difference(shown, alone("152", 1.5), text), 0);
    EXPECT_GT(difference(shown, alone("153", 1.5), text), 0);
    // The heart itself pulses from the first sample on: still before, scaled after.
    const QRect heart = rectOf({890, 1840, 50, 50}, 1920).adjusted(-10, -10, 10, 10);
    EXPECT_EQ(difference(paint(r, 0.2), paint(r, 0.9), heart), 0);
    EXPECT_GT(difference(paint(r, 1.0), paint(r, 1.5), heart), 0);
}

TEST(SensorOverlay, LoneAndNonFiniteSamples) {
    const QRect text = rectOf({955, 1840, 120, 50}, 1920);
    auto lone = request({"HR"});
    lone.session.heart = {heartAt(1, 150)};
    EXPECT_GT(maxAlpha(paint(lone, 9.5), text), 0);  // a lone sample lasts to the clip's end

    auto holes = request({"HR", "Roll"});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    holes.session.heart = {heartAt(1, 150), heartAt(2, nan), heartAt(3, 160)};
    auto clean = request({"HR", "Roll"});
    clean.session.heart = {heartAt(1, 150), heartAt(3, 160)};
    holes.boatMotion = {boatAt(1, 0.1), boatAt(2, nan), boatAt(3, 0.2)};
    clean.boatMotion = {boatAt(1, 0.1), boatAt(3, 0.2)};
    for (double t : {1.5, 2.5, 3.5}) EXPECT_EQ(paint(holes, t), paint(clean, t)) << t;
}

TEST(SensorOverlay, TheClockOfTheScreenPlacesTheSamples) {
    const QRect text = rectOf({955, 1840, 120, 50}, 1920);
    auto r = request({"HR"});
    r.session.heart = {heartAt(1, 150), heartAt(2, 150)};
    r.clock.syncCorrection = 0.5;
    EXPECT_EQ(maxAlpha(paint(r, 1.3), text), 0);
    EXPECT_EQ(maxAlpha(paint(r, 1.7), text), 255);
    // A tag's stretch that starts 3 s into the recording: its time 0 is the recording's 3 s.
    r.clock.syncCorrection = 0;
    r.clock.videoTagTimeDiff = -3;
    r.session.heart = {heartAt(4, 150), heartAt(5, 150)};
    EXPECT_EQ(maxAlpha(paint(r, 0.9), text), 0);
    EXPECT_EQ(maxAlpha(paint(r, 1.5), text), 255);
    // Without a known start nothing can be placed.
    r.clock.startKnown = false;
    EXPECT_EQ(maxAlpha(paint(r, 1.5), text), 0);
}

TEST(SensorOverlay, RollTurnsAndItsLabelsFollowTheSamplesFromTheVideoStart) {
    auto r = request({"Roll"});
    // The first sample comes 1 s after the video starts.
    r.boatMotion = {boatAt(1, 0.2), boatAt(2, -0.2), boatAt(3, 0.1)};
    const QRect picture = rectOf({50, 150, 273, 138}, 1920).adjusted(-40, -40, 40, 40);
    const QRect label = rectOf({50, 80, 273, 50}, 1920);
    const QImage rest = paint(r, 0.0);
    // Picture and label both wait for the first sample.
    EXPECT_EQ(difference(rest, paint(r, 0.99), picture), 0);
    EXPECT_EQ(difference(rest, paint(r, 0.99), label), 0);
    const QImage one = paint(r, 1.99), two = paint(r, 2.99);
    EXPECT_GT(difference(rest, one, picture), 0);
    EXPECT_GT(difference(one, two, picture), 0);  // +0.2 and -0.2 tilt the other way
    // After the last animation the picture is at rest again; the last label is gone.
    EXPECT_EQ(difference(rest, paint(r, 4.1), picture), 0);
    EXPECT_EQ(difference(rest, paint(r, 4.1), label), 0);

    // Both angles read "11.46º": the label as a lone label over the same bar shows it.
    OverlayTree reference(portrait);
    reference.addBox({50, 100, 273, 30}, goldColor());
    reference.addBox({50, 129, 273, 2}, darkGoldColor());
    addLeftValueLayer(QString::fromUtf8("11.46\u00ba"), reference, 273, 1, 1);
    addLeftValueLayer(QString::fromUtf8("11.46\u00ba"), reference, 273, 2, 1);
    for (double t : {1.5, 2.5})
        EXPECT_EQ(difference(paintAt(reference.drawables(), portrait, t), paint(r, t), label), 0) << t;

    // The label fades in over a quarter of its interval.
    const double full = difference(rest, paint(r, 1.5), label);
    const double half = difference(rest, paint(r, 1.125), label);
    EXPECT_GT(half, 0.3 * full);
    EXPECT_LT(half, 0.7 * full);
}

TEST(SensorOverlay, TheAccelerationPointLiesWhereTheScreenShowsIt) {
    struct Case {
        double ax, ay;
        QPoint at;  // in the vertical picture (the target's centre is at 930, 1570)
    };
    for (const Case c : {Case{2, 0, QPoint(876, 1570)}, Case{-2, 0, QPoint(984, 1570)},
                         Case{0, 1, QPoint(930, 1630)}, Case{0, -1, QPoint(930, 1510)}}) {
        auto r = request({"Acceleration"});
        r.boatMotion = {boatAt(1, 0, 0, c.ax, c.ay), boatAt(2, 0, 0, 0, 0)};
        const QImage shown = paint(r, 1.5);
        EXPECT_GT(test::redPixels(shown, QRect(c.at - QPoint(3, 3), QSize(7, 7))), 20) << c.ax << " " << c.ay;
        EXPECT_EQ(test::redPixels(paint(r, 1.8), QRect(c.at - QPoint(3, 3), QSize(7, 7))),
                  0);  // gone at 0.75
    }
}

TEST(SensorOverlay, RotationPanelsAreHeldByTheGapToTheNextRecord) {
    auto r = request({"Rotations", "Strokes"});
    r.session.strokesData = {strokeAt(2, 1), strokeAt(5.5, 1), strokeAt(6, 0, 40), strokeAt(7, 0.5)};
    const QRect panel = rectOf({795, 70, 220, 130}, 1920);  // clear of the logo
    struct Case {
        double t;
        bool shown;
    };
    // 2 s: held 2 s (next at 5.5) -> 1.0 to 4.0; 5.5: held 0 (next at 6) -> 4.5 to 5.5; the last
    // (7 s, 0.5 s) is held 2 s by the clip's end at 10 -> 6.5 to 9.0; each fades out over 0.1 s.
    for (const Case c :
         {Case{0.95, false}, Case{1.2, true}, Case{3.95, true}, Case{4.2, false}, Case{4.7, true},
          Case{5.65, false}, Case{6.7, true}, Case{8.95, true}, Case{9.15, false}})
        EXPECT_EQ(maxAlpha(paint(r, c.t), panel) > 0, c.shown) << c.t;
    // Only the record with an impulse gets an impulse panel, for its interval.
    const QRect impulse = rectOf({440, 30, 200, 100}, 1920);
    EXPECT_EQ(maxAlpha(paint(r, 5.9), impulse), 0);
    EXPECT_GT(maxAlpha(paint(r, 6.5), impulse), 0);
    EXPECT_EQ(maxAlpha(paint(r, 7.2), impulse), 0);
}

TEST(SensorOverlay, HorizontalLayoutPlacesItsLayersByThePicturesSize) {
    const QSize size(1280, 720);
    auto r = request({"HR", "Roll", "Pitch"});
    r.session.heart = {heartAt(1, 150), heartAt(2, 150)};
    r.boatMotion = {boatAt(1, 0.2, 0.1), boatAt(2, 0.1, 0.2)};
    const QImage shown = paint(r, 1.5, OverlayLayout::Horizontal, size);
    for (const Frame& f : {Frame{1155, 640, 120, 50}, Frame{1090, 640, 50, 50}, Frame{35, 50, 182, 30},
                           Frame{894, 50, 366, 270}, Frame{20, 650, 50, 50}})
        EXPECT_GT(maxAlpha(shown, rectOf(f, 720)), 0) << f.x << "," << f.y;
    // The roll label sits at (35, 30, 197, 50), under its bar.
    const QImage rest = paint(r, 0.5, OverlayLayout::Horizontal, size);
    EXPECT_GT(difference(rest, shown, rectOf({35, 30, 197, 50}, 720)), 0);
}

}  // namespace
}  // namespace gt::analyzer
