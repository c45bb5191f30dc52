/*
 * Drives the smart-boat screen as a coach would, with keys, clicks and scripted file dialogs, then
 * reads its widgets and public fields. The fixture installs a scripted app state before creating
 * the screen and takes both down in reverse. A typical test writes a session to the temporary
 * folder, opens it through the import shortcut and selects its table row, which fills the charts
 * and the panels. Loading drops a file's first record, so second 0 on the time axis is one second
 * after the session's stored start. Expected times, counts and limits below depend on that shift.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "../four_segment_recording.h"
#include "active_screen.h"
#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "app/view_controller.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sessioncreator/segment_conversion.h"
#include "boatmotion/smartboat/smartBoatMotionVC.h"
#include "boatmotion/smartboat/time_series.h"
#include "formats/sensors/sensors.h"
#include "log_capture.h"
#include "scripted_app_state.h"
#include "scripted_dialogs.h"
#include "smart_session_builder.h"
#include "temp_dir.h"

namespace {

using namespace gt;
using namespace gt::test;
using gt::boatmotion::smartBoatMotionVC;
namespace fs = std::filesystem;

// Fixes the day and reads the time in the machine's zone, so clock texts such as "11:26:11" hold
// in any zone.
double localTime(int h, int mi, int s) {
    return static_cast<double>(QDateTime(QDate(2024, 5, 1), QTime(h, mi, s)).toSecsSinceEpoch());
}

// Owns the app state and the screen. The dialogs pointer comes from installing the state, and the
// fixture never deletes it.
class SmartBoatScreen : public TempDirTest {
protected:
    void SetUp() override {
        // The scripted state goes in before the screen is created, so the screen starts with these
        // dialogs in place.
        dialogs = installScriptedState(state);
        boatmotion::registerSmartBoatScreens();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a null vc.
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("boatMotion"), vc));
    }
    void TearDown() override {
        // The screen goes first, while the app state is still installed. The global is cleared
        // before the state is freed, so it never points at a dead object.
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // Three turns between strokes; one minute of strokes from 11:26:00 local time.
    fs::path sessionFile(const std::string& name, double t0 = localTime(11, 26, 0)) {
        const double g0 = t0 - secondsFrom1970To2001;
        std::vector<smartBMdata_v4> strokes{strokeRecord(t0, 30)};
        for (int i = 1; i <= 60; ++i) {
            // Records at 20, 40 and 60 s are turns, so the file ends in a turn. Stroke rates run
            // from 30 to 44, the peak that the chart's axis test counts on, and strokes belong to
            // segment 0 before 30 s and to segment 1 from then on.
            if (i % 20 == 0)
                strokes.push_back(turnRecord(t0 + i));
            else
                strokes.push_back(strokeRecord(t0 + i, 30 + i % 15, 123.456, 50, 200, i < 30 ? 0 : 1));
        }
        std::vector<gpsrawdata> gps;
        // One fix a second, each about 10 m further north, gives a track of roughly 600 m.
        for (int i = 0; i <= 60; ++i) gps.push_back({g0 + i, 4, 46.05 + i * 0.00009, 14.5});
        const auto path = file(name);
        writeFile(path, *encodeDocument(smartSession(strokes, gps, {{g0 + 1, 140}, {g0 + 30, 150}})));
        return path;
    }
    void open(const QStringList& paths) {
        // The answer must be queued before the key press, because the shortcut opens the panel
        // while keyClick is still running.
        dialogs->answerOpenPanel(paths);
        QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    }
    static QString path(const fs::path& p) { return QString::fromStdString(p.string()); }
    void select(std::initializer_list<int> rows) {
        // Clearing first makes the selection exactly the given rows; the loop then adds to it row
        // by row.
        vc->athTV->clearSelection();
        for (int r : rows)
            vc->athTV->selectionModel()->select(vc->athTV->model()->index(r, 0),
                                                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<smartBoatMotionVC> vc;
};

// On a laptop's screen every series button lies in its bar with its title whole.
TEST_F(SmartBoatScreen, EverySeriesButtonFitsItsBarOnALaptop) {
    for (const QSize size : {QSize(1270, 770), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        vc->resize(size);
        // Lets pending layout work run, so the geometry read below belongs to the new size.
        QApplication::processEvents();
        const auto& buttons = vc->buttonsView->buttons();
        ASSERT_EQ(buttons.size(), std::size_t(boatmotion::smartBoatSeriesTitles().size()));
        for (QPushButton* b : buttons) {
            EXPECT_TRUE(vc->buttonsView->rect().contains(b->geometry())) << b->text().toStdString();
            // Leaves at least 4 pixels of the button's width beyond the title's text.
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 4)
                << b->text().toStdString();
        }
    }
}

// The two number fields hold values from the start (20, -33:37): each has a label that says
// what the number is, whole, inside the window and clear of the other controls.
TEST_F(SmartBoatScreen, TheNumberFieldsSayWhatTheyHold) {
    for (const QSize size : {QSize(1270, 770), QSize(1600, 1000)}) {
        SCOPED_TRACE(size.width());
        vc->resize(size);
        QApplication::processEvents();
        for (QLineEdit* field : {vc->segmentXaxisgapTF, vc->clockOffsetTF}) {
            SCOPED_TRACE(field->objectName().toStdString());
            QLabel* label = nullptr;
            // The label is found through its buddy link, not by name, so a field whose label lacks
            // that link fails here.
            for (QLabel* l : vc->findChildren<QLabel*>())
                if (l->buddy() == field) label = l;
            ASSERT_NE(label, nullptr);
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(label->text().isEmpty());
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << label->text().toStdString();
            EXPECT_TRUE(vc->rect().contains(label->geometry()));
            for (QWidget* other : vc->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // The background picture lies behind the controls, so overlapping it does not
                // count. The field itself is not excused: its label must not cover it.
                if (other == label || !other->isVisible() || other == vc->backgroundIV) continue;
                EXPECT_FALSE(other->geometry().intersects(label->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
}

TEST_F(SmartBoatScreen, OpenedSessionsListTheirTurnsAndTheLastTrack) {
    const auto a = sessionFile("Lake_3.bms");
    const auto b = sessionFile("Lake 4.bms");
    open({path(a), path(b)});
    ASSERT_TRUE(dialogs->alerts.empty());
    ASSERT_EQ(vc->athTV->rowCount(), 2);
    EXPECT_TRUE(vc->athTV->item(0, 0)->text().startsWith("Lake_3 "));
    EXPECT_TRUE(vc->athTV->item(0, 0)->text().endsWith("m"));
    // Each file has three turns, and the list runs on across sessions: two files give six.
    ASSERT_EQ(vc->rotationofAthlete.size(), 6u);
    EXPECT_EQ(vc->rotationofAthlete[5].but->text(), "Rot 6");
    // The tag is the zero-based index into the whole list, while the title counts from 1.
    EXPECT_EQ(vc->rotationofAthlete[5].but->property("tag").toInt(), 5);
    open({path(a)});
    // Opening the same file again adds another session instead of replacing the first, so its
    // three turns are appended as well.
    ASSERT_EQ(vc->rotationofAthlete.size(), 9u);
    EXPECT_EQ(vc->rotationofAthlete[6].but->text(), "Rot 7");
    EXPECT_EQ(vc->rotTV->rowCount(), 9);
    ASSERT_EQ(vc->mapView->overlays().size(), 1u);  // the last session's track
    EXPECT_EQ(vc->mapView->overlays()[0].kind, map::MapOverlay::Kind::polyline);
    EXPECT_EQ(vc->buttonsView->buttons().size(), 11u);
    EXPECT_EQ(vc->buttonsView->state(0), 1);  // "Strokerate" starts on

    // Junk, a session of one record and a missing file: named in one alert, the rest kept.
    const auto junk = file("junk.bms");
    writeFile(junk, "not a session");
    const auto single = file("single.bms");
    writeFile(single, *encodeDocument(smartSession({strokeRecord(1, 30)})));
    open({path(junk), path(single), path(file("gone.bms"))});
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("junk.bms"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("single.bms: it holds 1 stroke record"));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("gone.bms"));
    // The two openings of Lake_3 and the one of Lake 4; none of the three bad files left an entry
    // behind.
    EXPECT_EQ(vc->thedatas.size(), 3u);
}

TEST_F(SmartBoatScreen, TimeChartsWithTheCursorMarkerAndReadouts) {
    open({path(sessionFile("Lake_3.bms")), path(sessionFile("Lake_4.bms"))});
    select({0});
    EXPECT_EQ(vc->selectedAthlete, 0);
    EXPECT_EQ(vc->legendTexts(), QStringList{"Strokerate (strokes/min)"});
    EXPECT_EQ(vc->chartView->xMax(), 59);  // from the first kept stroke at 1 s to 60 s
    // The highest rate in the file is 44, and the axis leaves a tenth above it.
    EXPECT_DOUBLE_EQ(vc->chartView->leftRange().max, 44 * 1.1);

    // The second segment switches the cursor on, which brings up the slider and the marker.
    vc->xAxisSC->clickSegment(1);
    EXPECT_TRUE(vc->controlSlider->isVisible());
    EXPECT_EQ(vc->sliderMaximum(), 59);
    vc->setSliderSeconds(10);
    ASSERT_EQ(vc->chartView->verticalLines().size(), 1u);
    EXPECT_EQ(vc->chartView->verticalLines()[0].x, 10);
    // Second 0 is the first kept stroke at 11:26:01, so the cursor at 10 s reads 11:26:11.
    EXPECT_EQ(vc->legendTexts().at(0), "11:26:11");  // the stroke at the cursor, on the clock
    EXPECT_TRUE(vc->legendTexts().at(1).startsWith("Strokerate: "));
    // The cursor adds a circle after the track's polyline, so the position is overlay 1.
    ASSERT_EQ(vc->mapView->overlays().size(), 2u);  // the track and the position
    EXPECT_EQ(vc->mapView->overlays()[1].kind, map::MapOverlay::Kind::circle);
    EXPECT_EQ(vc->chartView->xMin(), 0);  // 10 is below the gap of 20
    EXPECT_EQ(vc->chartView->xMax(), 40);

    // Arrows move the cursor, never while the gap field is edited.
    QTest::keyClick(vc.get(), Qt::Key_Right);
    // One press of the arrow moves the cursor by 0.4 s.
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 10.4);
    vc->segmentXaxisgapTF->setFocus();
    QTest::keyClick(vc->segmentXaxisgapTF, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 10.4);
    vc->segmentXaxisgapTF->selectAll();
    QTest::keyClicks(vc->segmentXaxisgapTF, "5");
    // The gap follows the text as it is typed, without Enter or a change of focus.
    EXPECT_EQ(vc->xAxisGap, 5);
    QTest::keyClicks(vc->segmentXaxisgapTF, "x");  // "5x" is no number: the gap stays
    EXPECT_EQ(vc->xAxisGap, 5);

    // Two sessions with Force on the left: each label ends with its file's name.
    QTest::mouseClick(vc->buttonsView->button(1), Qt::LeftButton);
    // Back to the view without the cursor, where legends show units instead of values.
    vc->xAxisSC->clickSegment(0);
    select({0, 1});
    EXPECT_TRUE(vc->legendTexts().contains("Force (N) Lake_3"));
    EXPECT_TRUE(vc->legendTexts().contains("Force (N) Lake_4"));
    // Strokerate is still on beside Force: two series times two sessions.
    EXPECT_EQ(vc->chartView->dataSets().size(), 4u);

    vc->xAxisSC->clickSegment(1);
    EXPECT_TRUE(vc->legendTexts().contains("Force: 123.46 N Lake_3"));
}

TEST_F(SmartBoatScreen, TheGridComparesTheSelectedSessions) {
    open({path(sessionFile("A.bms")), path(sessionFile("B.bms")), path(sessionFile("C.bms"))});
    select({1, 2});
    QTest::mouseClick(vc->analyzeB, Qt::LeftButton);
    // Cells are found by object name, which the grid's labels share; the segment panel's labels in
    // the same view are named "segmentL".
    const auto cells = vc->summaryV->findChildren<QLabel*>("gridL");
    QStringList texts;
    for (QLabel* l : cells) texts << l->text();
    EXPECT_EQ(cells.size(), 2 + 4 * 5);  // two headers, four rows of five
    EXPECT_TRUE(texts.contains("B"));
    EXPECT_TRUE(texts.contains("C"));
    EXPECT_FALSE(texts.contains("A"));
    EXPECT_EQ(texts.count("MAX"), 2);
    // The strokes all have a force of 123.456, so the maximum shows as 123.46 whichever sessions
    // are chosen.
    EXPECT_TRUE(texts.contains("123.46"));
    // Every cell shows its text whole, inside the panel, and the panel leaves the buttons free.
    for (QLabel* l : cells) {
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
            << l->text().toStdString();
        EXPECT_TRUE(vc->summaryV->rect().contains(l->geometry())) << l->text().toStdString();
    }
    for (QWidget* button : std::initializer_list<QWidget*>{vc->analyzeB, vc->importCSVB, vc->clockOffsetTF})
        EXPECT_FALSE(vc->summaryV->geometry().intersects(button->geometry()))
            << button->objectName().toStdString();

    // The segment panel at the cursor, with the drops of the selected session's segment.
    select({1});
    vc->xAxisSC->clickSegment(1);
    // Cursor 40 is 41 s into the file, past the change of segment at 30 s.
    vc->setSliderSeconds(40);
    QStringList panel;
    for (QLabel* l : vc->summaryV->findChildren<QLabel*>("segmentL")) panel << l->text();
    ASSERT_EQ(panel.size(), 4);
    // Segments are stored from 0 but shown from 1, so stored segment 1 reads as 2.
    EXPECT_EQ(panel[0], "Current segment: 2");
    EXPECT_TRUE(panel[1].startsWith("Strokerate drop: "));
    EXPECT_TRUE(panel[1].endsWith("%"));
}

// The twenty-minute recording with the recorder's marks, converted whole (as "Export sessions"
// does) and in the four segments a coach marks by hand: no turn is listed, for it has none, and
// the grid's MAX is the steady strokes' force, the same for both.
TEST_F(SmartBoatScreen, ARecordingWithMarksListsNoTurnsAndItsSteadyForceAsMax) {
    const FourSegmentRecording recording = fourSegmentRecording();
    const smartAlldata_v4 whole = convertToSmartSession(recording.recording);
    // Five marks bound the four stretches, each mark between two of them closing one and opening
    // the next.
    const std::array<double, 5> marks = FourSegmentRecording::handMarks();
    const smartAlldata_v4 marked =
        boatmotion::convertMarkedRecording(recording.recording, {marks.begin(), marks.end()}, std::nullopt)
            .session;
    const double steady = steadyForce(marked);
    // The tolerance below is 1% of this force, so a zero would leave nothing meaningful to
    // compare.
    ASSERT_GT(steady, 0);
    writeFile(file("whole.bms"), *encodeDocument(whole));
    writeFile(file("marked.bms"), *encodeDocument(marked));
    open({path(file("whole.bms")), path(file("marked.bms"))});
    ASSERT_TRUE(dialogs->alerts.empty());
    ASSERT_EQ(vc->thedatas.size(), 2u);
    EXPECT_EQ(vc->rotationofAthlete.size(), 0u);
    EXPECT_EQ(vc->rotTV->rowCount(), 0);
    // The hand-marked session's rate runs from stretch to stretch without a drop to 0.
    select({1});
    ASSERT_EQ(vc->chartView->dataSets().size(), 1u);
    const auto& rates = vc->chartView->dataSets()[0].y;
    ASSERT_TRUE(rates && !rates->empty());
    // A turn, or an unmarked gap written as rate 0, would pull this minimum far below 59.
    EXPECT_GE(*std::min_element(rates->begin(), rates->end()), 59.0);

    select({0, 1});
    QTest::mouseClick(vc->analyzeB, Qt::LeftButton);
    const auto cells = vc->summaryV->findChildren<QLabel*>("gridL");
    ASSERT_EQ(cells.size(), 2 + 4 * 5);
    // Two heads, the MAX / AVE row, then "Force (N)", MAX and AVE of each session.
    EXPECT_EQ(cells[7]->text(), "Force (N)");
    const double wholeMax = cells[8]->text().toDouble(), markedMax = cells[10]->text().toDouble();
    EXPECT_NEAR(wholeMax, steady, 0.01 * steady) << cells[8]->text().toStdString();
    EXPECT_NEAR(markedMax, steady, 0.01 * steady) << cells[10]->text().toStdString();
}

TEST_F(SmartBoatScreen, PowerMeterSamplesFromACrlfFileAndBadFilesSayWhy) {
    open({path(sessionFile("Lake_3.bms"))});
    const auto csv = file("power meter.csv");
    // The heart rate is the last column, so the carriage return sits right behind it and must not
    // spoil the number. With the default offset of -33:37 the rows read 11:26:23, 11:26:33 and
    // 22:26:23; the last is outside the session and dropped.
    writeFile(csv, "time,a,power,b,hr\r\n12:00:00,,250,,151\r\n12:00:10,,260,,152\r\n23:00:00,,1,,1\r\n");
    dialogs->answerOpenPanel({path(csv)});
    QTest::keyClick(vc.get(), Qt::Key_O);
    EXPECT_FALSE(dialogs->alerts.empty());  // no session selected yet: nothing imported
    EXPECT_TRUE(vc->rokpower.samples().empty());
    // Cleared so that the single alert expected further down can come only from the unreadable
    // file.
    dialogs->alerts.clear();

    select({0});
    ASSERT_TRUE(vc->importPowerMeterCSV(path(csv)));
    ASSERT_EQ(vc->rokpower.samples().size(), 2u);
    EXPECT_EQ(vc->rokpower.samples()[0].hr, 151);
    EXPECT_EQ(vc->rokpower.samples()[0].dateDouble, localTime(11, 26, 23));
    // Samples are kept per file path, so a second import swaps them for the same two.
    ASSERT_TRUE(vc->importPowerMeterCSV(path(csv)));  // again: replaced, not doubled
    EXPECT_EQ(vc->rokpower.samples().size(), 2u);
    QTest::mouseClick(vc->buttonsView->button(10), Qt::LeftButton);  // "Power 2"
    // Strokerate is on from the start and takes the first place, so the meter's power is the
    // second data set.
    ASSERT_EQ(vc->chartView->dataSets().size(), 2u);
    EXPECT_EQ(vc->chartView->dataSets()[1].label, "Power 2");

    const auto locked = file("locked.csv");
    writeFile(locked, "x");
    fs::permissions(locked, fs::perms::none);
    EXPECT_FALSE(vc->importPowerMeterCSV(path(locked)));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    // The alert gives the bare file name, without its folder, followed by the reason.
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("locked.csv: "));
    // A failed import leaves the samples already held untouched.
    EXPECT_EQ(vc->rokpower.samples().size(), 2u);
    fs::permissions(locked, fs::perms::owner_all);

    // The clock offset is the coach's, kept as a preference.
    vc->clockOffsetTF->setText("-30:00");
    // setText does not emit editingFinished, so the test emits it to stand for the coach leaving
    // the field.
    emit vc->clockOffsetTF->editingFinished();
    // The preference holds seconds: -(30 * 60) = -1800.
    EXPECT_EQ(Preferences().intValue(boatmotion::powerMeterClockOffsetKey), -1800);
    vc->clockOffsetTF->setText("soon");
    emit vc->clockOffsetTF->editingFinished();
    // Text that is no offset is thrown away and the field goes back to the last valid one.
    EXPECT_EQ(vc->clockOffsetTF->text(), "-30:00");
}

TEST_F(SmartBoatScreen, DistanceChartsTakeThePaletteInOrder) {
    open({path(sessionFile("Lake_3.bms"))});
    select({0});
    QTest::mouseClick(vc->buttonsView->button(6), Qt::LeftButton);  // "STRI"
    QTest::mouseClick(vc->buttonsView->button(7), Qt::LeftButton);  // "Water"
    // Chooses distance for the x axis. The cursor belongs to the time axis, so its switch is
    // disabled here.
    vc->xAxisChooseSC->clickSegment(1);
    EXPECT_FALSE(vc->xAxisSC->isEnabled());
    const auto& sets = vc->chartView->dataSets();
    // Strokerate, on from the start, comes before the two series just clicked. Colours go by place
    // in this list: blue, red, green.
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0].color, QColor(0, 0, 255));
    EXPECT_EQ(sets[1].label, "STRI");
    EXPECT_EQ(sets[1].color, QColor(255, 0, 0));
    EXPECT_EQ(sets[2].color, QColor(0, 255, 0));
    EXPECT_TRUE(vc->legendTexts().contains("Distance per stroke (m/stroke)"));
    EXPECT_NEAR(vc->chartView->xMax(), vc->thedataMeters.back().distance, 1e-9);
    // Changing the stored value and drawing again shows that the axis ends at the last stroke's
    // distance in thedataMeters, and that drawing does not recompute those distances.
    vc->thedataMeters.back().distance = 2000;
    vc->drawDistanceCharts();
    EXPECT_EQ(vc->chartView->xMax(), 2000);
    // The arrows do nothing on the distance axis.
    const double before = vc->sliderSeconds();
    QTest::keyClick(vc.get(), Qt::Key_Right);
    EXPECT_EQ(vc->sliderSeconds(), before);
}

TEST_F(SmartBoatScreen, TheWheelOverTheChartMovesTheCursorOnTheTimeAxisOnly) {
    open({path(sessionFile("Lake_3.bms"))});
    select({0});
    vc->xAxisSC->clickSegment(1);
    vc->setSliderSeconds(10);
    // The chart hands the wheel on (the window system then gives it to the screen).
    {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vc->chartView->viewport(), &e);
        // An ignored event is what lets the wheel pass from the chart to the screen, which moves
        // the cursor.
        EXPECT_FALSE(e.isAccepted());
    }
    // Sends the wheel straight to the screen, with the position in the screen's own coordinates;
    // dx is in Qt's units of 120 to a notch.
    auto wheel = [&](QPoint at, int dx) {
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), QPoint(dx, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(vc.get(), &e);
    };
    wheel(vc->chartView->geometry().center(), 240);  // two notches to the right
    // 240 is two notches at one second each, so the cursor goes from 10 to 12.
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 12);
    wheel(vc->mapView->geometry().center(), 240);  // outside the chart
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 12);
    // On the distance axis the same wheel over the chart must leave the cursor at 12.
    vc->xAxisChooseSC->clickSegment(1);
    wheel(vc->chartView->geometry().center(), 240);
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 12);
}

TEST_F(SmartBoatScreen, CtrlNOpensTheAnalyzerWhenItIsThere) {
    // The capture has to exist before the key press, or the message would be missed.
    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_N, Qt::ControlModifier);
    // The fixture registers just the smart-boat screens, so the analyzer may be absent from the
    // test program. Either way the two must agree: the message is logged exactly when no analyzer
    // is registered.
    EXPECT_EQ(isControllerRegistered("bmAnalyzer"),
              !log.contains("The boat-motion analyzer is not available"));
}

}  // namespace
