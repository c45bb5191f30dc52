// The run analysis's overlays on a generated clip and a run with synthetic sensor streams:
// the chart's rows and series, the full-screen displays and gauges, the map, paused ticks, and
// the hip-line detection on a tiny ONNX model (the drawing's tests are in tests/analyzer/drawing).
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QTransform>
#include <QValueAxis>
#include <cmath>
#include <numbers>

#include "../screen_fixture.h"
#include "analyzer/gauge2_view.h"
#include "analyzer/overlays/line_detection.h"
#include "analyzer/overlays/line_overlay.h"
#include "analyzer/overlays/sensor_displays.h"
#include "analyzer/overlays/sensor_readout.h"
#include "analyzer/overlays/sensor_views.h"
#include "app/helpers/key_event_views.h"
#include "app/preferences/preferences.h"
#include "hip_clip.h"
#include "platform/charts/chart_render.h"
#include "platform/map/track_map_view.h"
#include "platform/media/media_asset.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "platform/pose/tiny_pose_model.h"
#include "support/clip_encoder.h"
#include "support/log_capture.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

constexpr double clipStart = 1688996434.0;  // the clip's recording start, seconds since 1970

struct Clips {
    QTemporaryDir dir;
    QString dated;
    QString undated;
    QString hips;  // red (left hip) and green (right hip) blocks that move right by 4 a frame
};

Clips& clips() {
    static Clips* c = [] {
        auto* out = new Clips;
        const std::filesystem::path folder(out->dir.path().toStdString());
        VideoSpec spec;
        spec.name = "run.mov";
        spec.seconds = 6.0;
        spec.gop = 20;
        spec.copyright = QString::number(clipStart, 'f', 2);
        out->dated = QString::fromStdString(makeVideo(folder, spec).string());
        VideoSpec undated;
        undated.name = "undated.mov";
        undated.seconds = 2.0;
        out->undated = QString::fromStdString(makeVideo(folder, undated).string());
        out->hips = writeHipClip(
            out->dir.filePath(QStringLiteral("hips.mov")), QSize(128, 128), 5,
            [](int i) {
                return std::pair{QRect(16 + 4 * i, 32, 32, 32), QRect(80, 64, 32, 32)};
            },
            0);
        return out;
    }();
    return *c;
}

CMTime seconds(double s) {
    return CMTime{std::int64_t(std::llround(s * 600)), 600, CMTime::Valid, 0};
}
Url urlOf(const QString& path) {
    return Url{QUrl::fromLocalFile(path).toString().toStdString()};
}

// Boat samples at 10 Hz over the clip: x acceleration and yaw ramps, a fixed roll and pitch; a
// watch at 10 Hz, heart rate, strokes (every other one without impulse) and a GPS track.
analyzerdata sensorRun(const QString& video) {
    analyzerdata r{};
    r.name = "Ana";
    r.phase = "Final";
    r.videoname = {urlOf(video)};
    r.sectioninfo.times = {10.0};
    r.sectioninfo.cmtimes = {{seconds(0)}};
    for (int i = 0; i < 60; ++i) {
        boatmotionrawdata_v5 b{};
        b.timestamp = clipStart + i * 0.1;
        b.acceleration.x = -0.1 * i;
        b.rotationRate.z = -1.0;
        b.attitude.roll = 0.123;
        b.attitude.pitch = -0.123;
        r.bm.push_back(b);
        watchmotiondata_v5 w{};
        w.timestamp = clipStart + i * 0.1;
        w.gravity.x = 0.5;
        w.attitude.pitch = 0.123;
        r.watch.push_back(w);
    }
    const double since2001 = clipStart - analyzer::seconds1970To2001;
    for (int i = 0; i < 6; ++i) r.heart.push_back({since2001 + i, 140.7 + i});
    for (int i = 0; i < 6; ++i) {
        smartBMdata_v4 s{};
        s.timestamp = clipStart + i;
        s.stroke.hand = i % 2 ? 1 : -1;
        s.stroke.impulse = i % 2 ? 48.5 : 0;
        r.sbm.strokesData.push_back(s);
        r.sbm.gps.push_back({since2001 + i, 3, 45.0 + 0.0001 * i, 7.0});
    }
    return r;
}

class OverlaysScreenTest : public AnalyzerScreenTest {
protected:
    void SetUp() override {
        AnalyzerScreenTest::SetUp();
        ASSERT_TRUE(ffmpegAvailable());
        ASSERT_FALSE(clips().dated.isEmpty());
        // The defaults the start-up writes.
        Preferences prefs;
        for (const char* key : {pref::fullscreenBMRoll, pref::fullscreenBMPitch, pref::fullscreenHR,
                                pref::gaugeImpulse, pref::gaugeStrokerate})
            prefs.setBool(key, true);
        open();
        auto& st = vc->state();
        st.alldata = {sensorRun(clips().dated), sensorRun(clips().undated)};
        st.currentGKXdata = analyzer::placeholderAnalysis(0);
        st.currentGKXdata->info.session = "Race";
        st.totalsplits = 1;
    }
    // Shows run `row` and waits until its video stands still at `at` seconds.
    void showRunAt(int row, double at) {
        vc->butfunc(row, "idS1");
        media::Player* p = vc->mainPV->player();
        ASSERT_TRUE(p);
        ASSERT_TRUE(QTest::qWaitFor([&] { return p->hasItem() && !p->isBusy(); }, gt::test::hangMs));
        p->pause();
        p->seek(media::MediaTime::fromSeconds(at, 600));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !p->isBusy() && std::abs(p->currentTime().seconds() - at) < 0.03; },
                            gt::test::hangMs));
    }
    void showBoatChart() {
        vc->chartView->show();
        vc->state().ischartvisible = true;
        vc->graphchoicePUB->setCurrentIndex(1);
        vc->graphchoicePUBA();
        vc->bmtimer.stop();  // ticked by hand
    }
    QLabel* row(charts::ChartCanvas* chart, int k) {
        return chart->findChild<QLabel*>(QStringLiteral("sensorRow%1").arg(k));
    }
    QLineSeries* series(charts::ChartCanvas* chart, const QString& name) {
        for (QAbstractSeries* s : chart->chart()->series())
            if (s->name() == name && s->isVisible()) return qobject_cast<QLineSeries*>(s);
        return nullptr;
    }
};

TEST_F(OverlaysScreenTest, TheChartReadsTheSampleAtTheVideoTimeAndPausedTicksRebuildNothing) {
    vc->state().syncCorrection = 0.25;
    showRunAt(0, 1.75);
    vc->state().bmcontrolBsState[0] = 1;  // xacce on the left axis
    showBoatChart();
    const int before = vc->sensors().sensorChartRebuilds;
    vc->timerAction();
    EXPECT_EQ(vc->sensors().sensorChartRebuilds, before + 1);
    vc->timerAction();  // paused: the same instant
    vc->timerAction();
    EXPECT_EQ(vc->sensors().sensorChartRebuilds, before + 1);

    // The sample recorded 1.5 s in shows at 1.75 with the correction: −(−0.15) → 1.5 m/s².
    QLabel* first = row(vc->chartView, 1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text(), QStringLiteral("  X acceleration: 1.5 m/s²"));
    EXPECT_EQ(first->y(), vc->chartView->height() - 22);
    EXPECT_EQ(row(vc->chartView, 2)->y(), vc->chartView->height() - 44);
    EXPECT_EQ(row(vc->chartView, 4)->text(), QStringLiteral("  x rotation: 0.0 º/s"));
    EXPECT_EQ(row(vc->chartView, 10)->text(), QString());  // sbm: empty row, swatch kept
    EXPECT_TRUE(vc->chartView->findChild<QWidget*>(QStringLiteral("sensorSwatch10"))->isVisible());
    EXPECT_EQ(vc->state().index1, 15);

    // Only the four seconds around the cursor (and one sample more each side) are fed.
    QLineSeries* xacce = series(vc->chartView, QStringLiteral("xacce"));
    ASSERT_TRUE(xacce);
    const auto points = xacce->points();
    EXPECT_NEAR(points.front().x(), 0.25, 1e-6);  // the first sample, at 0 s + 0.25
    EXPECT_LE(points.back().x(), 3.85 + 1e-6);
    auto* x = qobject_cast<QValueAxis*>(vc->chartView->chart()->axes(Qt::Horizontal).front());
    EXPECT_NEAR(x->min(), -0.25, 0.03);
    EXPECT_NEAR(x->max(), 3.75, 0.03);
    EXPECT_EQ(vc->chartView->chart()->title(), QStringLiteral("Boat motion analysis"));
    ASSERT_TRUE(series(vc->chartView, QStringLiteral("video")));

    // A seek rebuilds once.
    vc->mainPV->player()->seek(media::MediaTime::fromSeconds(3.0, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->mainPV->player()->isBusy(); }, gt::test::hangMs));
    vc->timerAction();
    vc->timerAction();
    EXPECT_EQ(vc->sensors().sensorChartRebuilds, before + 2);
}

TEST_F(OverlaysScreenTest, InAComparisonEachChartIsRebuiltOnlyWhenItsOwnPlayerMoves) {
    showRunAt(0, 1.0);
    vc->state().bmcontrolBsState[0] = 1;
    showBoatChart();
    auto& st = vc->state();
    st.iscomparing = true;
    st.compIndex1 = 0;
    st.compIndex2 = 0;
    vc->loadVideoPair(vc->compPV, 0, 1);
    media::Player* second = vc->compPV->player();
    ASSERT_TRUE(second);
    auto seekSecond = [&](double at) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return second->hasItem() && !second->isBusy(); }, gt::test::hangMs));
        second->pause();
        second->seek(media::MediaTime::fromSeconds(at, 600));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !second->isBusy() && std::abs(second->currentTime().seconds() - at) < 0.03; },
            gt::test::hangMs));
    };
    seekSecond(2.0);
    EXPECT_TRUE(st.startdate2Known);
    const int before = vc->sensors().sensorChartRebuilds;
    vc->timerAction();  // both players stand at new times
    EXPECT_EQ(vc->sensors().sensorChartRebuilds, before + 2);
    EXPECT_EQ(row(vc->chartView, 1)->text(), QStringLiteral("  X acceleration: 1.0 m/s²"));
    EXPECT_EQ(row(vc->compchartView, 1)->text(), QStringLiteral("  X acceleration: 2.0 m/s²"));
    seekSecond(2.5);
    vc->timerAction();  // only the compared video moved
    EXPECT_EQ(vc->sensors().sensorChartRebuilds, before + 3);
    EXPECT_EQ(row(vc->compchartView, 1)->text(), QStringLiteral("  X acceleration: 2.5 m/s²"));
    EXPECT_EQ(row(vc->chartView, 1)->text(), QStringLiteral("  X acceleration: 1.0 m/s²"));
    // The second chart reads on the first one's scales.
    for (Qt::Alignment side : {Qt::AlignLeft, Qt::AlignRight}) {
        QValueAxis* a = nullptr;
        QValueAxis* b = nullptr;
        for (QAbstractAxis* x : vc->chartView->chart()->axes(Qt::Vertical))
            if (x->alignment() == side) a = qobject_cast<QValueAxis*>(x);
        for (QAbstractAxis* x : vc->compchartView->chart()->axes(Qt::Vertical))
            if (x->alignment() == side) b = qobject_cast<QValueAxis*>(x);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->max(), b->max());
    }
}

TEST_F(OverlaysScreenTest, NormalisedValuesHideTheAxesAndAVideoOfUnknownStartReadsNothing) {
    Preferences().setBool(pref::normalizedBMvalues, true);
    showRunAt(0, 1.0);
    vc->state().bmcontrolBsState[3] = 1;
    showBoatChart();
    vc->updateSensorDisplays(0, vc->chartView, vc->mainPV, vc->state().startdate);
    for (QAbstractAxis* a : vc->chartView->chart()->axes(Qt::Vertical)) EXPECT_FALSE(a->isVisible());

    // The undated clip: no sample has a time, so the rows stay empty, the pictures, labels and
    // gauges keep what they showed.
    vc->toggleFullScreenSensorMode();
    vc->fullBMTimerAction();
    const QString roll = vc->fullscreenRollL->text();
    EXPECT_EQ(roll, QStringLiteral("7.05º"));
    vc->gaugeRotationHV->setValue(11);
    vc->state().index1 = 42;
    showRunAt(1, 0.5);
    EXPECT_FALSE(vc->state().startdateKnown);
    vc->updateSensorDisplays(1, vc->chartView, vc->mainPV, vc->state().startdate);
    EXPECT_EQ(row(vc->chartView, 1)->text(), QString());
    vc->fullBMTimerAction();
    EXPECT_EQ(vc->fullscreenRollL->text(), roll);
    EXPECT_EQ(vc->gaugeRotationHV->value(), 11);
    EXPECT_EQ(vc->state().index1, 42);
}

TEST_F(OverlaysScreenTest, FullScreenPicturesLabelsTargetAndGaugesFollowTheVideo) {
    Preferences().setBool(pref::fullscreenBMScatter, true);
    showRunAt(0, 1.0);
    vc->toggleFullScreenSensorMode();
    vc->fullBMTimerAction();
    EXPECT_EQ(vc->fullscreenRollL->text(), QStringLiteral("7.05º"));
    EXPECT_EQ(vc->fullscreenBoatPitchL->text(), QStringLiteral("-7.05º"));
    EXPECT_EQ(vc->hrInfoL->text(), QStringLiteral("141"));
    EXPECT_EQ(vc->gaugeImpulseHV->value(), 48.5);  // the stroke at 1 s
    EXPECT_NEAR(vc->gaugeRotationHV->value(), 57.3, 0.05);
    // The picture turns about its centre, clockwise for a positive roll.
    auto* turn = vc->boatforRollIV->findChild<analyzer::TurnedPicture*>();
    ASSERT_TRUE(turn);
    EXPECT_NEAR(turn->targetAngle(), 0.123 * 180 / std::numbers::pi, 1e-9);
    QTRY_COMPARE(turn->shownAngle(), turn->targetAngle());
    // The target's point: the boat's horizontal acceleration with the chart's signs.
    const auto sets = vc->fullscreenbmchartView1->chart()->series();
    ASSERT_EQ(sets.size(), 3);
    EXPECT_EQ(sets[2]->name(), QStringLiteral("Point"));
    EXPECT_NEAR(static_cast<QScatterSeries*>(sets[2])->points().front().x(), 1.0, 1e-9);
    // The watch's hand angle is the sensor timer's in the full-screen mode.
    vc->timerAction();
    EXPECT_EQ(vc->fullscreenHandL->text(), QStringLiteral("7.05º"));
}

TEST_F(OverlaysScreenTest, TheMapHoldsTheTrackAndOnePositionAtTheVideoTime) {
    showRunAt(0, 2.0);
    vc->drawGPSTrack();
    ASSERT_EQ(vc->mapView->overlays().size(), 1u);
    EXPECT_EQ(vc->mapView->overlays()[0].coordinates.size(), 6u);
    EXPECT_EQ(vc->mapView->region().center, (map::GeoCoordinate{45.0, 7.0}));
    vc->updateMapPosition();
    ASSERT_EQ(vc->mapView->overlays().size(), 2u);
    vc->updateMapPosition();
    ASSERT_EQ(vc->mapView->overlays().size(), 2u);
    const auto& circle = vc->mapView->overlays()[1];
    EXPECT_EQ(circle.kind, map::MapOverlay::Kind::circle);
    EXPECT_NEAR(circle.coordinates.front().latitude, 45.0002, 1e-9);
    EXPECT_EQ(vc->mapView->rendererFor(circle).strokeColor, QColor(20, 20, 220));
}

// ---- the hip lines ---------------------------------------------------------------------------------

class LinesScreenTest : public OverlaysScreenTest {
protected:
    void SetUp() override {
        OverlaysScreenTest::SetUp();
        ASSERT_FALSE(clips().hips.isEmpty());
        QString error;
        model = makeTinyPoseModel(qdir(), 64, 64, 17, &error);
        ASSERT_FALSE(model.isEmpty()) << error.toStdString();
        vc->state().alldata.push_back(sensorRun(clips().hips));
    }
    void detect() {
        vc->lines().startLineDetection();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->lines().isDetectingLines(); }, gt::test::hangMs));
    }
    QString model;
};

TEST_F(LinesScreenTest, WithoutAModelOrAVideoTheCoachIsToldWhatToDo) {
    vc->lines().startLineDetection();
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("Line detection"));
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              QStringLiteral("Choose a body-pose model (ONNX file) in the settings first."));
    Preferences().setText(pref::poseModelFile, model);
    vc->lines().startLineDetection();  // nothing in the player
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_FALSE(vc->lines().isDetectingLines());
    // A model file that is not one: the reason, and nothing detected.
    const QString junk = qdir() + QStringLiteral("/junk.onnx");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a model");
    f.close();
    Preferences().setText(pref::poseModelFile, junk);
    Preferences().setText(pref::poseModelInputSize, QStringLiteral("64x64"));
    showRunAt(2, 0);
    detect();
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_TRUE(dialogs->alerts[2].informativeText.contains(QStringLiteral("not an ONNX model")));
    EXPECT_TRUE(vc->state().pointsPerImage.empty());
    EXPECT_TRUE(vc->analyzeLinesB->isEnabled());
}

TEST_F(LinesScreenTest, EveryFrameGivesItsHipsInTheViewAndRowsTickByTheOption) {
    Preferences().setText(pref::poseModelFile, model);
    Preferences().setText(pref::poseModelInputSize, QStringLiteral("64x64"));
    showRunAt(2, 0);
    detect();
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_FALSE(vc->analyzeLinesPI->isVisible());
    const auto& points = vc->state().pointsPerImage;
    ASSERT_EQ(points.size(), 5u);  // one person in each of the five frames
    const QSizeF view = vc->mainPV->size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(points[i].size(), 3u);
        // Left hip (red block, moving right) and right hip (green), y up in the view.
        const QPointF left = points[i][2], right = points[i][1];
        EXPECT_GE(left.x(), (16.0 + 4 * i) / 128 * view.width() - 1);
        EXPECT_LE(left.x(), (48.0 + 4 * i) / 128 * view.width() + 1);
        EXPECT_GE(left.y(), (1 - 64.0 / 128) * view.height() - 1);
        EXPECT_LE(left.y(), (1 - 32.0 / 128) * view.height() + 1);
        EXPECT_GE(right.x(), 80.0 / 128 * view.width() - 1);
        EXPECT_LE(right.y(), (1 - 64.0 / 128) * view.height() + 1);
    }
    ASSERT_TRUE(vc->lineOverlay());
    EXPECT_EQ(vc->lineOverlay()->dots().size(), 5u);  // "1 point": the first point of each list

    // Two rows in "3 points": only the latest is ticked, three dots a frame.
    vc->lineOptionPUB->setCurrentIndex(1);
    vc->applyLineOption();
    EXPECT_TRUE(vc->lineLeftHipB->isHidden());
    vc->lines().addDetectedLine(vc->lineAddB);
    vc->lines().addDetectedLine(vc->lineAddB);
    const auto& rows = vc->state().linedetectiondata;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].athlete, QStringLiteral("Ana, Final"));
    EXPECT_EQ(rows[0].cam, QStringLiteral("Main"));
    EXPECT_FALSE(rows[0].checked);
    EXPECT_TRUE(rows[1].checked);
    EXPECT_EQ(vc->lineOverlay()->dots().size(), 15u);
    EXPECT_FALSE(vc->lineAddB->isEnabled());
    // Arrows: the direction line of each frame and the add button back.
    vc->lineOptionPUB->setCurrentIndex(2);
    vc->applyLineOption();
    EXPECT_EQ(vc->lineOverlay()->lines().size(), 5u);
    EXPECT_TRUE(vc->lineAddB->isEnabled());
    // A colour shows at the next drawing; unticking the last row in "3 points" leaves nothing.
    vc->linecolor(1, QColor(0, 0, 255));
    EXPECT_EQ(vc->lineOverlay()->lines()[0].colour, QColor(255, 0, 0));
    vc->checkLine(0);  // both rows ticked: the first row's lines, then the second's in its new colour
    ASSERT_EQ(vc->lineOverlay()->lines().size(), 10u);
    EXPECT_EQ(vc->lineOverlay()->lines()[0].colour, QColor(255, 0, 0));
    EXPECT_EQ(vc->lineOverlay()->lines()[5].colour, QColor(0, 0, 255));
    vc->lineOptionPUB->setCurrentIndex(1);
    vc->applyLineOption();
    vc->checkLine(0);
    EXPECT_FALSE(rows[0].checked);
    EXPECT_FALSE(rows[1].checked);
    EXPECT_TRUE(vc->lineOverlay()->dots().empty());
    // Leaving the fixed-camera view forgets the overlay.
    vc->clearDetectionOverlay();
    EXPECT_FALSE(vc->lineOverlay());
}

TEST_F(LinesScreenTest, EachFrameIsTurnedUprightAsThePlayerShowsIt) {
    // A clip stored 128 × 64 and shown turned by its rotation: red block at (8, 8, 24, 24) as stored.
    const QString flat = qdir() + QStringLiteral("/flat.mov"),
                  turned = qdir() + QStringLiteral("/turned.mov");
    ASSERT_TRUE(gt::test::runClipEncoder(
        {"-f", "lavfi", "-i", "color=black:s=128x64:r=10:d=0.3", "-vf",
         "drawbox=x=8:y=8:w=24:h=24:color=red@1:t=fill,drawbox=x=80:y=32:w=24:h=24:color=0x00FF00@1:t=fill",
         "-c:v", "libx264", "-crf", "0", "-pix_fmt", "yuv444p", flat}));
    ASSERT_TRUE(gt::test::runClipEncoder({"-i", flat, "-c", "copy", "-metadata:s:v:0", "rotate=90", turned}));
    const auto asset = media::MediaAsset::open(turned);
    ASSERT_TRUE(asset);
    ASSERT_NE(asset->rotation(), 0);
    vc->state().alldata[2] = sensorRun(turned);
    // A square model and a portrait one (the picture reaches it turned, as the player shows it).
    for (const auto& [height, width] : {std::pair{64, 64}, std::pair{64, 32}}) {
        QString error;
        const QString input = QStringLiteral("%1x%2").arg(width).arg(height);
        const QString sized = makeTinyPoseModel(qdir(), height, width, 17, &error);
        ASSERT_FALSE(sized.isEmpty()) << error.toStdString();
        Preferences().setText(pref::poseModelFile, sized);
        Preferences().setText(pref::poseModelInputSize, input);
        showRunAt(2, 0);
        detect();
        EXPECT_TRUE(dialogs->alerts.empty()) << input.toStdString();
        ASSERT_FALSE(vc->state().pointsPerImage.empty()) << input.toStdString();
        // Where the red block's centre lies in the picture the player shows, normalised, y up.
        QTransform t;
        t.rotate(asset->rotation());
        const QRectF shown = t.mapRect(QRectF(0, 0, 128, 64));
        const QPointF centre = t.map(QPointF(20, 20)) - shown.topLeft();
        const QSizeF view = vc->mainPV->size();
        const QPointF expected(centre.x() / shown.width() * view.width(),
                               (1 - centre.y() / shown.height()) * view.height());
        const QPointF left = vc->state().pointsPerImage[0].back();
        EXPECT_NEAR(left.x(), expected.x(), 0.1 * view.width()) << input.toStdString();
        EXPECT_NEAR(left.y(), expected.y(), 0.1 * view.height()) << input.toStdString();
    }
}

TEST_F(LinesScreenTest, ASecondStartWhileOneRunsIsRefused) {
    Preferences().setText(pref::poseModelFile, model);
    Preferences().setText(pref::poseModelInputSize, QStringLiteral("64x64"));
    showRunAt(2, 0);
    vc->lines().startLineDetection();
    ASSERT_TRUE(vc->lines().isDetectingLines());
    EXPECT_FALSE(vc->analyzeLinesB->isEnabled());
    vc->lines().startLineDetection();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->lines().isDetectingLines(); }, gt::test::hangMs));
    EXPECT_EQ(vc->state().pointsPerImage.size(), 5u);
}

TEST_F(LinesScreenTest, TheSummaryInTheFullViewListsTheTickedRows) {
    gt::test::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        analyzer::lineDecStruct r;
        r.athlete = QStringLiteral("Run %1").arg(i);
        r.checked = i != 1;
        r.color = QColor(0, 0, 255);
        vc->state().linedetectiondata.push_back(r);
    }
    vc->linesV->show();
    vc->lines().showSmallLineView();  // not in the full view: no summary to swap to
    EXPECT_FALSE(vc->smallLineView);
    EXPECT_TRUE(log.contains("GO2"));
    vc->state().isfullview = true;
    vc->lines().showSmallLineView();
    ASSERT_TRUE(vc->smallLineView);
    EXPECT_EQ(vc->smallLineView->height(), 75);
    EXPECT_TRUE(vc->linesV->isHidden());
    QTRY_VERIFY(!vc->findChild<QWidget*>(QStringLiteral("lineViewsCover")));
    EXPECT_TRUE(vc->smallLineView->isVisible());
    vc->lines().toggleLineViews();  // back to the panel
    QTRY_VERIFY(!vc->smallLineView);
    EXPECT_TRUE(vc->linesV->isVisible());
}

}  // namespace
}  // namespace gt::test
