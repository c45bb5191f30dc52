// The boat-motion tools filled as a coach has them: the test-session viewer with a sprint test
// and its video, the smart-boat screen with ten sessions of a training week, the session creator
// with a marked training recording and its session file, the sprint-test creator with a
// converted sprint, the analyzer with ten recordings (one of twenty minutes at the sensor's
// 100 samples a second) and the sprint-test screen with ten computed sprints. The recordings and
// sessions carry the long names of the start lists and the long venues of the race courses.
// Each fill checks that its records, rows and drawn series arrived before it hands its window over.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <cmath>

#include "app/app_state.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "boatmotion/smartboat/smartBoatMotionVC.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprinttest/sprinttestVC.h"
#include "boatmotion/viewer/smartBMVC.h"
#include "filled_screens.h"
#include "platform/media/player.h"
#include "records/coding/coding.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"
#include "records/sensors/sensor_samples.h"
#include "records/sensors/test_session.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace bm = gt::boatmotion;
namespace fs = std::filesystem;

const char* const kVenue = "Pau Pyrénées Stade d'Eaux Vives";
// 2024-05-01 10:00:00 UTC, the start of every recording here.
constexpr double kT0 = 1714557600;

ScriptedDialogs& dialogsOf(FillContext& c) {
    return *dynamic_cast<ScriptedDialogs*>(&c.state.dialogs());
}

QString qpath(const fs::path& p) {
    return QString::fromStdString(p.string());
}

// `seconds` of paddling at 100 samples a second: strokes at `rate` a second, with `intervals` a
// hard minute (the full push, faster) in every three and easy strokes between, else all of it
// hard; a turn of the boat every `turnEvery` seconds.
bmrawdata_v5 paddling(const std::string& athlete, double seconds, double rate = 1.2, double push = 0.5,
                      bool intervals = true, double turnEvery = 40) {
    bmrawdata_v5 r{};
    r.info = {kT0 - secondsFrom1970To2001, kVenue, "Training", "Unknown"};
    r.athleteinfo = {athlete, "Slalom", 1, 1, 78.5, 2.02, 0.72, 0.48, 0.31};
    const auto n = static_cast<std::size_t>(seconds * 100);
    r.boatmotion.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = 0.01 * static_cast<double>(i);
        const bool hard = !intervals || std::fmod(t, 180.0) > 120.0;
        const double phase = std::fmod(t * (hard ? rate * 1.3 : rate), 1.0);
        const double drive = phase < 0.4 ? std::sin(phase / 0.4 * M_PI) : 0.0;
        const double a = (hard ? push : 0.3 * push) * drive - 0.15 * (1 - drive);
        const double inTurn = std::fmod(t, turnEvery);
        const double turn = inTurn < 1.5 ? 2.4 * std::sin(inTurn / 1.5 * M_PI) : 0.0;
        boatmotionrawdata_v5 s{};
        s.timestamp = kT0 + t;
        s.acceleration = {0.03 * std::sin(t * 7), -a, 0.98};
        s.rotationRate = {0.2 * std::sin(t * 3), 0.1 * std::cos(t * 5),
                          0.3 * std::sin(t * rate * M_PI) + turn};
        s.attitude = {0.03 * std::sin(t), 0.15 * std::sin(t * rate * M_PI), 0.2 * std::sin(t * 0.2)};
        s.gravity = {0, 0, -1};
        r.boatmotion.push_back(s);
    }
    for (double t = 0; t < seconds; t += 1) {
        const double date = kT0 + t - secondsFrom1970To2001;
        r.heart.push_back({date + 5, 128 + 40 * std::fabs(std::sin(t / 120))});
        r.gps.push_back({date, 3.4 + 0.6 * std::sin(t / 30), 43.3037 + t * 2.1e-5, -0.3617 + t * 1.3e-5});
    }
    return r;
}

fs::path writeRecording(const fs::path& dir, const std::string& name, const bmrawdata_v5& r) {
    const fs::path path = dir / (name + ".gkb");
    writeFile(path, *encodeDocument(r));
    return path;
}

// A session of a training week: a stroke a second for `seconds`, a turn every 60 strokes, in
// segments of five minutes, GPS and heart rate once a second.
smartAlldata_v4 trainingSession(const std::string& athlete, double seconds, int k) {
    smartAlldata_v4 s{};
    s.info = {kT0 - secondsFrom1970To2001, kVenue, athlete, "Training", 78.5, 2.02, 0.72, 0.48, 0.31};
    for (int i = 0; i < static_cast<int>(seconds); ++i) {
        smartBMdata_v4 r{};
        r.timestamp = kT0 + i;
        r.segment = i / 300 + 1;
        if (i % 60 == 59) {
            r.rotation = {2.7 + 0.1 * k, 1.9, 1.2, 0.8, 0.4, 0.17, 0.03};
        } else {
            const double rate = 68 + 12 * std::sin(i / 50.0) + k;
            r.rotation = {0, 0, 0, 0, 0, 0.12, 0.02};
            r.stroke = {rate,
                        0.42,
                        1.37 + 0.1 * std::sin(i / 7.0),
                        212.6 + 30 * std::sin(i / 40.0),
                        61.3,
                        271.4 + 25 * std::sin(i / 30.0),
                        -0.31,
                        0.47,
                        0.39,
                        0.11,
                        i % 2 ? 1 : -1};
        }
        s.strokesData.push_back(r);
    }
    for (int i = 0; i < static_cast<int>(seconds); ++i) {
        const double date = kT0 + i - secondsFrom1970To2001;
        const double step = 2.4e-5 * (1 + 0.03 * k);
        s.gps.push_back({date, 3.6 + 0.5 * std::sin(i / 25.0), 43.3037 + i * step * std::cos(i / 90.0),
                         -0.3617 + i * step * std::sin(i / 90.0)});
        s.heart.push_back({date, 131 + 35 * std::fabs(std::sin(i / 150.0))});
    }
    return s;
}

// The boat-motion viewer with a sprint test of Jiří's: strokes, turns and heart rate of two
// minutes, the sprint's acceleration at 100 samples a second, and the test's video.
QWidget* viewerWithSprintTest(FillContext& c) {
    std::vector<smartBMdata> records;
    const double d0 = kT0 - secondsFrom1970To2001;
    for (int i = 0; i < 150; ++i) {
        const double date = d0 + i * 0.8;
        if (i % 25 == 24)
            records.push_back({date, "Turn", {2.84, 1.9, 1.1}, 171});
        else
            records.push_back({date, "Stroke", {71.5 + 9 * std::sin(i / 9.0), 1.4, 212.7}, 150 + i / 5});
    }
    std::vector<smartSprintdata> sprint;
    for (int i = 0; i < 3000; ++i)
        sprint.push_back({d0 + i * 0.01, -0.4 * std::sin(i * 0.01 * 1.3 * M_PI), 160});
    const vorlanTestAlldata test{{d0, longNames()[0], "Sprint"}, {{1, records, sprint}}};
    const fs::path session = c.dir / (longNames()[0] + "_sprint.bms");
    writeFile(session, *encodeDocument(test));
    VideoSpec spec;
    spec.name = "sprint.mov";
    spec.seconds = 3;
    spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
    const fs::path video = makeVideo(c.dir, spec);

    auto* screen = present<bm::smartBMVC>("smartBM");
    ScriptedDialogs& dialogs = dialogsOf(c);
    dialogs.answerOpenPanel({qpath(session)});
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    dialogs.answerOpenPanel({qpath(video)});
    QTest::keyClick(screen, Qt::Key_I);
    // The video is read off the screen's thread.
    if (!QTest::qWaitFor([&] { return !screen->bmPlayerV->isOpening(); }, gt::test::hangMs)) return nullptr;
    for (int i = 0; i < 4; ++i) screen->chartOptionsV->cycle(i);  // every series drawn
    EXPECT_EQ(screen->curBMdata.size(), records.size()) << "the sprint test's records did not arrive";
    EXPECT_EQ(screen->cursprintdata.size(), sprint.size()) << "the sprint's samples did not arrive";
    expectMotionSeries(screen->window(), 3);  // stroke rate, rotation and heart rate; Position is the cursor
    return screen->window();
}

// The smart-boat screen with ten sessions of a training week, twenty minutes each, under the
// athletes' names; two of them compared in the grid.
QWidget* smartBoatWithTenSessions(FillContext& c) {
    QStringList paths;
    for (int k = 0; k < 10; ++k) {
        const std::string& name = longNames()[std::size_t(k)];
        const fs::path path = c.dir / (name + ".bms");
        writeFile(path, *encodeDocument(trainingSession(name, 1200, k)));
        paths << qpath(path);
    }
    auto* screen = present<bm::smartBoatMotionVC>("boatMotion");
    dialogsOf(c).answerOpenPanel(paths);
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    screen->athTV->selectionModel()->select(screen->athTV->model()->index(0, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    screen->athTV->selectionModel()->select(screen->athTV->model()->index(3, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(screen->analyzeB, Qt::LeftButton);
    QTest::qWait(400);  // the map's move to the track
    expectRows(screen->window(), "athTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    expectMotionSeries(screen->window(), 2);  // the two sessions compared
    return screen->window();
}

// Two of the sessions compared over time at the cursor: stroke rate, force and power of each,
// the values at the cursor in the legend.
QWidget* smartBoatComparingAtTheCursor(FillContext& c) {
    auto* window = smartBoatWithTenSessions(c);
    auto* screen = window->findChild<bm::smartBoatMotionVC*>();
    if (!screen) screen = qobject_cast<bm::smartBoatMotionVC*>(window);
    for (const char* title : {"Force", "Power"})
        for (QPushButton* b : screen->buttonsView->buttons())
            if (b->text() == QLatin1String(title)) QTest::mouseClick(b, Qt::LeftButton);
    screen->xAxisSC->clickSegment(1);
    screen->setSliderSeconds(437.5);
    expectMotionSeries(window, 6);  // stroke rate, force and power of each
    return window;
}

// The chosen one of the two sessions over the distance rowed.
QWidget* smartBoatComparingOverDistance(FillContext& c) {
    auto* window = smartBoatComparingAtTheCursor(c);
    if (auto* screen = qobject_cast<bm::smartBoatMotionVC*>(window)) screen->xAxisChooseSC->clickSegment(1);
    expectMotionSeries(window, 3);  // the chosen session's three series over its distance
    return window;
}

// The session creator with a twenty-minute training recording, its hard intervals marked by
// Auto detect, and the session file of the week dropped beside it; the report options shown.
QWidget* sessionCreatorWithMarkedRecording(FillContext& c) {
    const fs::path recording =
        writeRecording(c.dir, longNames()[1] + " training", paddling(longNames()[1], 1200));
    const fs::path session = c.dir / (longNames()[1] + " training.bms");
    writeFile(session, *encodeDocument(trainingSession(longNames()[1], 1200, 1)));
    auto* screen = present<bm::sbmCreatorVC>("sbmCreator");
    dialogsOf(c).answerOpenPanel({qpath(recording)});
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return !screen->isLoadingRecording(); }, gt::test::hangMs)) return nullptr;
    QTest::mouseClick(screen->autodetectB, Qt::LeftButton);
    screen->loadSessionFile(session);
    screen->setSliderValue(130);
    QTest::keyClick(screen, Qt::Key_E, Qt::ControlModifier);
    screen->prebuiltIntervalsPUB->setCurrentIndex(0);
    emit screen->prebuiltIntervalsPUB->activated(0);
    // Auto detect marks the six hard minutes of the twenty, a start and an end each.
    expectRows(screen->window(), "segmentsTV", 12);
    expectShown(screen->window(), {longNames()[1]});
    expectMotionSeries(screen->window(), 1);
    return screen->window();
}

// The sprint-test creator with a 30-second sprint of four turns, its video, the start and end
// points set and the strokes converted.
QWidget* sprintCreatorWithConvertedSprint(FillContext& c) {
    bmrawdata_v5 sprint = paddling(longNames()[2], 34, 1.3, 0.9, false, 7);
    const fs::path recording = writeRecording(c.dir, longNames()[2] + " sprint", sprint);
    VideoSpec spec;
    spec.name = "sprint.mov";
    spec.seconds = 34;
    spec.width = 160;
    spec.height = 120;
    spec.creationTime =
        QDateTime::fromSecsSinceEpoch(static_cast<qint64>(kT0) - 2, QTimeZone::utc()).toString(Qt::ISODate);
    const fs::path video = makeVideo(c.dir, spec);
    auto* screen = present<bm::smartBMCreatorVC>("smartBMCreator");
    ScriptedDialogs& dialogs = dialogsOf(c);
    dialogs.answerOpenPanel({qpath(recording)});
    QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
    if (!QTest::qWaitFor([&] { return !screen->isImporting(); }, gt::test::hangMs)) return nullptr;
    dialogs.answerOpenPanel({qpath(video)});
    QTest::keyClick(screen, Qt::Key_I);
    if (!QTest::qWaitFor([&] { return !screen->bmPlayerV->isOpening(); }, gt::test::hangMs)) return nullptr;
    for (int i : {1, 7}) QTest::mouseClick(screen->chartOptionsV->button(i), Qt::LeftButton);
    // The video played to the sprint's start and end, as the coach finds them.
    const auto seek = [screen](double seconds) {
        screen->bmPlayerV->player()->seek(media::MediaTime::fromSeconds(seconds, 600));
        return QTest::qWaitFor([&] { return std::abs(screen->sliderSeconds() - seconds) < 0.01; },
                               gt::test::hangMs);
    };
    if (!seek(4.5)) return nullptr;
    QTest::mouseClick(screen->startPointB, Qt::LeftButton);
    if (!seek(32.5)) return nullptr;
    QTest::mouseClick(screen->endPointB, Qt::LeftButton);
    QTest::mouseClick(screen->convertB, Qt::LeftButton);
    QTest::keyClick(screen, Qt::Key_T, Qt::ControlModifier);
    if (!seek(14.3)) return nullptr;
    EXPECT_FALSE(screen->curStrokesData.empty()) << "no stroke was converted";
    EXPECT_EQ(screen->turnsTF->text(), QStringLiteral("4")) << "the sprint's four turns were not found";
    expectShown(screen->window(), {longNames()[2]});
    expectMotionSeries(screen->window(), 4);  // two boat-motion series, stroke rate and rotation
    return screen->window();
}

// The analyzer with ten recordings of the training group under the athletes' names: the first
// twenty minutes at 100 samples a second, the others two minutes; two drawn, three series.
QWidget* analyzerWithTenRecordings(FillContext& c) {
    std::vector<fs::path> files;
    for (int k = 0; k < 10; ++k) {
        const std::string& name = longNames()[std::size_t(k)];
        files.push_back(writeRecording(c.dir, name, paddling(name, k == 0 ? 1200 : 120, 1.1 + 0.05 * k)));
    }
    auto* screen = present<bm::bmAnalyzerVC>("bmAnalyzer");
    ScriptedDialogs& dialogs = dialogsOf(c);
    for (const fs::path& file : files) {
        dialogs.answerOpenPanel({qpath(file)});
        QTest::keyClick(screen, Qt::Key_I, Qt::ControlModifier);
        if (screen->isLoading() &&
            !QSignalSpy(screen, &bm::bmAnalyzerVC::loadsFinished).wait(gt::test::hangMs))
            return nullptr;
    }
    QTest::mouseClick(screen->athleteBs.at(0), Qt::LeftButton);
    QTest::mouseClick(screen->athleteBs.at(3), Qt::LeftButton);
    for (int i : {5, 7, 7}) QTest::mouseClick(screen->buttonsView->button(i), Qt::LeftButton);
    screen->setSliderSeconds(61.37);
    screen->redrawAnalyzerChart();
    EXPECT_EQ(screen->athleteBs.size(), files.size()) << "the recordings did not all arrive";
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    expectMotionSeries(screen->window(), 6);  // three series of each of the two drawn
    return screen->window();
}

// The analyzer's velocity estimate of the ten recordings: four curves each.
QWidget* analyzerVelocityOfTenRecordings(FillContext& c) {
    QWidget* window = analyzerWithTenRecordings(c);
    if (!window) return nullptr;
    QTest::keyClick(window, Qt::Key_V, Qt::ControlModifier);
    expectMotionSeries(window, 8);
    return window;
}

// The session creator given the week's session file before any recording: the area names the
// session and says what it is kept for.
QWidget* sessionCreatorWithSessionOnly(FillContext& c) {
    const fs::path session = c.dir / (longNames()[4] + " training.bms");
    writeFile(session, *encodeDocument(trainingSession(longNames()[4], 1200, 4)));
    auto* screen = present<bm::sbmCreatorVC>("sbmCreator");
    screen->loadSessionFile(session);
    expectShown(screen->window(), {longNames()[4]});
    return screen->window();
}

// The sprint-test screen with a sprint's video and recording and the sprints of the ten
// athletes computed under their names.
QWidget* sprintTestWithTenSprints(FillContext& c) {
    const double d0 = kT0 - secondsFrom1970To2001;
    std::vector<boatmotiondata> samples;
    for (const boatmotionrawdata_v5& s : paddling(longNames()[3], 30, 1.3, 0.6).boatmotion)
        samples.push_back({s.timestamp - secondsFrom1970To2001,
                           s.acceleration,
                           s.rotationRate,
                           s.attitude,
                           s.gravity,
                           {43.3, -0.36, 180, 5, 5, 3.5, 90, s.timestamp - secondsFrom1970To2001}});
    const fs::path recording = c.dir / "sprint.gkb";
    writeFile(recording, *encodeDocument(bmdata{{d0}, samples, {}, {}}));
    VideoSpec spec;
    spec.name = "sprint.mov";
    spec.seconds = 4;
    spec.creationTime = QStringLiteral("2024-05-01T10:00:00Z");
    const fs::path video = makeVideo(c.dir, spec);
    auto* screen = present<bm::sprinttestVC>("sprinttest");
    ScriptedDialogs& dialogs = dialogsOf(c);
    dialogs.answerOpenPanel({qpath(video)});
    dialogs.answerOpenPanel({qpath(recording)});
    QSignalSpy loaded(screen, &bm::sprinttestVC::recordingLoaded);
    QTest::keyClick(screen, Qt::Key_I);
    if (!loaded.wait(gt::test::hangMs)) return nullptr;
    for (int k = 0; k < 10; ++k) {
        screen->athletenameCB->setEditText(QString::fromStdString(longNames()[std::size_t(k)]));
        screen->computeSprint(300 + 20 * std::size_t(k), 2400 + 30 * std::size_t(k));
    }
    expectRows(screen->window(), "splitsTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    expectMotionSeries(screen->window(), 1);
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> boatMotionScreens() {
    return {
        {"smartBM/sprintTest", viewerWithSprintTest},
        {"boatMotion/tenSessions", smartBoatWithTenSessions},
        {"boatMotion/comparingAtTheCursor", smartBoatComparingAtTheCursor},
        {"boatMotion/comparingOverDistance", smartBoatComparingOverDistance},
        {"sbmCreator/markedRecording", sessionCreatorWithMarkedRecording},
        {"smartBMCreator/convertedSprint", sprintCreatorWithConvertedSprint},
        {"sbmCreator/sessionOnly", sessionCreatorWithSessionOnly},
        {"bmAnalyzer/tenRecordings", analyzerWithTenRecordings},
        {"bmAnalyzer/velocity", analyzerVelocityOfTenRecordings},
        {"sprinttest/tenSprints", sprintTestWithTenSprints},
    };
}

}  // namespace gt::test
