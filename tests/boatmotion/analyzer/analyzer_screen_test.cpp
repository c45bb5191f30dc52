/*
 * Drives the analyzer screen through key presses, clicks, drops and wheel turns, then reads back
 * its list, chart, slider, alerts, log and written files. Recordings are built in code, encoded
 * into .gkb files in a temporary folder and loaded through the scripted open panel or by a drop.
 * Loads and exports report their end through signals, so a test waits for the signal before it
 * reads the result. The answer to an open panel has to be set before the key press that asks for
 * it, and alerts pile up in one shared list that some tests clear between steps.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "../four_segment_recording.h"
#include "app/app_state.h"
#include "app/view_controller.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/boatmotion_screens.h"
#include "drag_and_drop.h"
#include "log_capture.h"
#include "recording_builder.h"
#include "scripted_app_state.h"
#include "support/waits.h"
#include "temp_dir.h"

namespace {

using namespace gt;
using namespace gt::test;
using gt::boatmotion::bmAnalyzerVC;
namespace fs = std::filesystem;

// Gives each test a fresh, visible analyzer on a scripted application state. The helpers build
// recording files, load them and press their buttons, so that the tests deal in row numbers and
// file names.
class AnalyzerScreen : public TempDirTest {
protected:
    // The order matters: the state is installed and the screen registered before make() asks for
    // the screen by its identifier.
    void SetUp() override {
        dialogs = installScriptedState(state);
        boatmotion::registerAnalyzerScreens();
        vc.reset(make());
        vc->show();
    }
    // Takes things down in the reverse order. A second analyzer opened by Ctrl+N is not held by
    // vc's pointer, so it is deleted first, while vc can still name it. The state is uninstalled
    // before it is destroyed, so that the application is not left with a dead one.
    void TearDown() override {
        if (vc && vc->openedAnalyzer()) delete vc->openedAnalyzer();
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    // Hands the caller ownership of the new screen. The cast is unchecked, so the identifier must
    // stay registered to a bmAnalyzerVC; an unregistered one gives null here, and SetUp would then
    // call show() on it.
    static bmAnalyzerVC* make() {
        auto made = instantiateController(QStringLiteral("bmAnalyzer"));
        return static_cast<bmAnalyzerVC*>(made.release());
    }
    // A recording of `cycles` stroke cycles (12 samples each, 0.125 s apart).
    fs::path recording(const std::string& name, int cycles = 2) {
        RecordingBuilder b;
        for (int i = 0; i < cycles; ++i) b.cycle();
        const fs::path path = file(name);
        writeFile(path, *encodeDocument(b.recording()));
        return path;
    }
    static QString path(const fs::path& p) { return QString::fromStdString(p.string()); }
    // Asks isLoading() first because a spy counts only signals emitted after it was made: were the
    // loads already over, the wait would run to its time limit and return false.
    static bool waitForLoads(bmAnalyzerVC* screen) {
        if (!screen->isLoading()) return true;
        QSignalSpy done(screen, &bmAnalyzerVC::loadsFinished);
        return done.wait(gt::test::hangMs);
    }
    // Loads one file by way of Ctrl+I. A failed ASSERT here leaves only this helper, not the test
    // that called it, so the test goes on to its own checks.
    void import(const fs::path& p) {
        dialogs->answerOpenPanel({path(p)});
        QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(waitForLoads(vc.get()));
    }
    // Presses the button of row i, which switches that recording's drawing on or off. Rows stand
    // in the order in which the recordings were loaded.
    void toggle(std::size_t i) { QTest::mouseClick(vc->athleteBs.at(i), Qt::LeftButton); }

    // Declared before vc, so that members destroyed in reverse order would still let the screen go
    // first.
    std::unique_ptr<AppState> state;
    // Set by SetUp and never deleted here. The tests use it to set answers and to read the panels
    // and alerts that were asked for.
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<bmAnalyzerVC> vc;
};

TEST_F(AnalyzerScreen, StartsEmptyWithYAcceOnTheLeftAndTheSliderOff) {
    EXPECT_EQ(vc->dataTV->rowCount(), 0);
    EXPECT_EQ(vc->dataTV->horizontalHeaderItem(0)->text(), "Name");
    ASSERT_EQ(vc->buttonsView->buttons().size(), 9u);
    EXPECT_EQ(vc->buttonsView->button(1)->text(), "Y acce");
    // One entry for each of the nine series buttons: 0 is off, 1 the left axis, 2 the right axis.
    EXPECT_EQ(vc->seriesStates(), (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vc->selectedGraphButton, 1);
    EXPECT_EQ(vc->xAxisMinS->field()->text(), "0.0");
    EXPECT_EQ(vc->xAxisMaxS->field()->text(), "10.0");
    // The field can also be found by its object name, and must be the very one the stepper holds.
    EXPECT_EQ(vc->findChild<QLineEdit*>("xAxisMaxTF"), vc->xAxisMaxS->field());
    EXPECT_FALSE(vc->graphSlider->isEnabled());
    EXPECT_TRUE(vc->chartView->dataSets().empty());
    EXPECT_EQ(vc->chartView->leftRange(), (boatmotion::AxisBounds{-1, 1}));
    // The chart shows three seconds either side of the slider, so a slider at 0 gives -3 to 3.
    EXPECT_EQ(vc->chartView->xMin(), -3);
    EXPECT_EQ(vc->chartView->xMax(), 3);
    EXPECT_EQ(vc->chartView->description(), "Boat motion analysis");

    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(log.lines().empty());
    // Ctrl+V with nothing loaded changes nothing.
    QTest::keyClick(vc.get(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(vc->showsVelocity());
}

TEST_F(AnalyzerScreen, RecordingButtonsDrawTheirRecordingAndSetTheSlider) {
    const auto longer = recording("long.gkb", 4);
    const auto shorter = recording("short.gkb", 2);
    LogCapture log;
    EXPECT_EQ(vc->importBMIV->text(), "Drop recordings\nor folders here");
    import(longer);
    // The list shows through to the drop area: its hint goes once the list holds a row.
    EXPECT_TRUE(vc->importBMIV->text().isEmpty());
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_EQ(dialogs->openPanels[0].extensions, QStringList{"gkb"});
    import(shorter);
    import(shorter);  // the same file twice: one row, and the second is said to be open
    // Three imports, two rows: the third is turned away as a duplicate, with one alert.
    ASSERT_EQ(vc->dataTV->rowCount(), 2);
    EXPECT_EQ(vc->athleteBs[1]->text(), "short");
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText, "short.gkb: already open");
    EXPECT_EQ(vc->dataTV->cellWidget(1, 0), vc->athleteBs[1]);
    // Four cycles of 12 samples make 48.
    EXPECT_TRUE(log.contains("BM data count for long 48"));
    EXPECT_TRUE(vc->chartView->dataSets().empty());  // loaded, not drawn

    toggle(0);
    EXPECT_TRUE(vc->graphSlider->isEnabled());
    // 48 samples have 47 gaps between them, so the slider ends at 47 x 0.125 = 5.875 s.
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 47 * kDt);
    ASSERT_EQ(vc->chartView->dataSets().size(), 1u);
    EXPECT_EQ(vc->chartView->dataSets()[0].label, "Y acce long");
    toggle(1);  // shorter, while the longer is drawn: its own duration
    // The slider's end follows the recording switched on last, not the longest one drawn: it drops
    // to 23 x 0.125 = 2.875 s.
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 23 * kDt);
    EXPECT_EQ(vc->chartView->dataSets().size(), 2u);
    toggle(1);
    EXPECT_DOUBLE_EQ(vc->sliderMaximum(), 23 * kDt);  // off leaves it
    EXPECT_TRUE(vc->graphSlider->isEnabled());
    // With the last recording switched off nothing is drawn, and the slider is disabled again.
    toggle(0);
    EXPECT_FALSE(vc->graphSlider->isEnabled());
    EXPECT_TRUE(vc->chartView->dataSets().empty());
    EXPECT_EQ(vc->athleteBs[0]->property("tag").toInt(), 0);

    // The same modifiers exactly: Ctrl+Shift+I does nothing.
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
    // The three panels are those of the three imports above; the key press with Shift added none.
    EXPECT_EQ(dialogs->openPanels.size(), 3u);
}

// The Y acceleration reaching 0.6 gives the axis -0.6 to 0.6 in five steps: its gridlines read
// as they lie, 0.36 and 0.12, never rounded to 0.4 and 0.1.
TEST_F(AnalyzerScreen, AxisLabelsNameTheirGridlines) {
    RecordingBuilder b;
    for (double a : {0.2, 0.6, -0.3, 0.1}) b.sample(a, 0.05, 0.2);
    const fs::path p = file("steps.gkb");
    writeFile(p, *encodeDocument(b.recording()));
    import(p);
    toggle(0);
    // The labels below hold only for this range: 1.2 in five steps is 0.24 a step, which gives
    // -0.6, -0.36, -0.12, 0.12, 0.36 and 0.6.
    ASSERT_EQ(vc->chartView->leftRange(), (boatmotion::AxisBounds{-0.6, 0.6}));
    vc->chartView->resize(800, 400);
    QApplication::processEvents();
    QStringList shown;
    // Reads the labels from the scene itself, so the check is on the text drawn. Hidden text items
    // are passed over.
    for (const QGraphicsItem* item : vc->chartView->scene()->items())
        if (const auto* text = dynamic_cast<const QGraphicsTextItem*>(item); text && text->isVisible())
            shown << text->toPlainText();
    for (const char* gridline : {"-0.36", "-0.12", "0.12", "0.36", "0.60"})
        EXPECT_TRUE(shown.contains(QLatin1String(gridline)))
            << gridline << " in " << shown.join(' ').toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("0.4")));
}

TEST_F(AnalyzerScreen, ARecordingWithoutSamplesIsListedButNeverDrawn) {
    const auto empty = file("empty.gkb");
    writeFile(empty, *encodeDocument(bmrawdata_v5{}));
    LogCapture log;
    import(empty);
    ASSERT_EQ(vc->dataTV->rowCount(), 1);
    EXPECT_TRUE(log.contains("BM data count for empty 0"));
    // The press is refused: the button's tag, the recording's flag and the slider all stay as they
    // were before it.
    toggle(0);
    EXPECT_TRUE(log.contains("I have nothing bro"));
    EXPECT_EQ(vc->athleteBs[0]->property("tag").toInt(), 0);
    EXPECT_FALSE(vc->bmdata[0].shows);
    EXPECT_FALSE(vc->graphSlider->isEnabled());
}

TEST_F(AnalyzerScreen, SeriesButtonsSliderAndWheelMoveTheSixSecondWindow) {
    import(recording("run3.gkb", 10));
    toggle(0);
    QPushButton* roll = vc->buttonsView->button(7);
    // Kept to compare with the look after three presses, when the state has gone 0, 1, 2 and back
    // to 0.
    const QString before = roll->styleSheet();
    QTest::mouseClick(roll, Qt::LeftButton);
    QTest::mouseClick(roll, Qt::LeftButton);
    EXPECT_EQ(vc->seriesStates()[7], 2);
    ASSERT_EQ(vc->chartView->dataSets().size(), 2u);
    EXPECT_EQ(vc->chartView->dataSets()[1].label, "Roll");
    EXPECT_TRUE(vc->chartView->dataSets()[1].rightAxis);
    // The samples hold roll in radians; the chart shows degrees, so 0.2 becomes about 11.46.
    EXPECT_DOUBLE_EQ(vc->chartView->rightRange().max, 0.2 * 180 / M_PI);  // the drive's roll, in degrees
    EXPECT_DOUBLE_EQ(vc->chartView->leftRange().max, 0.5);
    QTest::mouseClick(roll, Qt::LeftButton);  // three presses: back where it began
    EXPECT_EQ(vc->seriesStates()[7], 0);
    EXPECT_EQ(roll->styleSheet(), before);

    // The slider counts in milliseconds: 5000 is 5 s, and the window runs from 2 to 8. Ten cycles
    // last 119 x 0.125 = 14.875 s, so the positions used here lie inside the slider's range.
    vc->graphSlider->setValue(5000);
    EXPECT_EQ(vc->chartView->xMin(), 2);
    EXPECT_EQ(vc->chartView->xMax(), 8);
    // Sends the turn straight to the screen, with the position in the screen's own coordinates, so
    // it is the screen that must tell whether the pointer is over the chart. The pixel delta is
    // left empty and only the angle delta is given.
    auto wheel = [&](QPoint at, QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent e(at, vc->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
        QApplication::sendEvent(vc.get(), &e);
    };
    wheel(vc->chartView->geometry().center(), QPoint(240, 0));
    // An angle of 120 moves the slider by one second, so 240 takes it from 5 to 7 and the window's
    // end to 10.
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 7);
    EXPECT_EQ(vc->chartView->xMax(), 10);
    wheel(vc->chartView->geometry().center(), QPoint(0, -120),
          Qt::ShiftModifier);  // Shift: the wheel goes sideways
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 6);
    wheel(vc->chartView->geometry().center(), QPoint(0, -120));  // a plain turn scrolls nothing here
    wheel(vc->dataTV->geometry().center(), QPoint(240, 0));      // outside the chart
    EXPECT_DOUBLE_EQ(vc->sliderSeconds(), 6);

    // The x-axis fields mirror their steppers and never bound the chart.
    QTest::mouseClick(vc->xAxisMaxS->upButton(), Qt::LeftButton);
    EXPECT_EQ(vc->xAxisMaxS->field()->text(), "10.5");
    vc->xAxisMinS->field()->setText("2.5");
    // setText() does not emit editingFinished, so the test emits it by hand to have the typed
    // value taken.
    emit vc->xAxisMinS->field()->editingFinished();
    EXPECT_EQ(vc->xAxisMinS->value(), 2.5);
    // Text that is not a number leaves the stepper at its last good value.
    vc->xAxisMinS->field()->setText("two");
    emit vc->xAxisMinS->field()->editingFinished();
    EXPECT_EQ(vc->xAxisMinS->value(), 2.5);
    // Still the slider's 6 s less 3, although the minimum field says otherwise.
    EXPECT_EQ(vc->chartView->xMin(), 3);
}

TEST_F(AnalyzerScreen, VelocityOfEveryRecordingFromXZeroUntilTheNextRedraw) {
    import(recording("run3.gkb", 4));
    import(recording("run4.gkb", 2));
    ASSERT_TRUE(vc->drawVelocityChart());
    // Ctrl+V from the axis field pastes into the field, as fields do.
    vc->redrawAnalyzerChart();
    vc->xAxisMinS->field()->setFocus();
    QTest::keyClick(vc->xAxisMinS->field(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(vc->showsVelocity());
    vc->setFocus();
    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(vc->showsVelocity());
    const auto& sets = vc->chartView->dataSets();
    // Four curves for each of the two recordings, in the order total, x, y, z, so the second
    // recording starts at index 4. Neither recording was switched on: the velocity chart takes all
    // that are loaded.
    ASSERT_EQ(sets.size(), 8u);
    EXPECT_EQ(sets[0].label, "v_tot (m/s) run3");
    EXPECT_EQ(sets[1].label, "v_x (m/s) run3");
    EXPECT_EQ(sets[3].label, "v_z (m/s) run3");
    EXPECT_EQ(sets[4].label, "v_tot (m/s) run4");
    EXPECT_EQ((*sets[0].x)[0], 0);
    EXPECT_EQ((*sets[4].x)[0], 0);
    EXPECT_EQ(sets[0].color, QColor(Qt::black));
    EXPECT_EQ(vc->chartView->xMin(), -2);
    // The longer recording sets the end. Its 48 samples are read out at 0, 10, 20, 30 and 40, and
    // the last read-out stands at sample 35, that is 4.375 s.
    EXPECT_DOUBLE_EQ(vc->chartView->xMax(), (*sets[0].x).back());
    // The y axes fit the curves.
    double top = 0;
    for (const auto& s : sets)
        for (double y : *s.y) top = std::max(top, std::abs(y));
    EXPECT_DOUBLE_EQ(vc->chartView->leftRange().max, top);
    EXPECT_DOUBLE_EQ(vc->chartView->leftRange().min, -top);

    // Any redraw of the ordinary chart ends the velocity view; here just the Y acceleration of
    // run3 is left.
    toggle(0);
    EXPECT_FALSE(vc->showsVelocity());
    EXPECT_EQ(vc->chartView->dataSets().size(), 1u);
}

TEST_F(AnalyzerScreen, DropsTakeRecordingsInAnyCaseAndFoldersDeeplyInByteOrder) {
    recording("folder/b.gkb");
    recording("folder/sub/deeper/a.gkb");
    recording("folder/.hidden.gkb");
    recording("folder/Z.GKB");
    // The byte E9 alone is not valid UTF-8, so the button shows the replacement character in its
    // place.
    recording("folder/caf\xe9.gkb");  // a Latin-1 name: read by its bytes, shown as text
    writeFile(file("folder/notes.txt"), "no");
    writeFile(file("folder/broken.gkb"), "{\"info\": 1}");
    LogCapture log;
    const DropOutcome folder = dragAndDrop(vc->dataTV->viewport(), std::vector<fs::path>{file("folder")});
    EXPECT_TRUE(folder.entered);
    EXPECT_TRUE(folder.taken);
    ASSERT_TRUE(waitForLoads(vc.get()));
    QStringList names;
    for (QPushButton* b : vc->athleteBs) names << b->text();
    // The whole path is compared, not the file name: after "folder/" come the bytes of ".", "Z",
    // "b", "c" and then "s" of "sub", which is why "a" stands last.
    EXPECT_EQ(names,
              (QStringList{".hidden", "Z", "b", QStringLiteral("caf\uFFFD"), "a"}));  // by the paths' bytes
    // The stored path keeps the raw byte; a path rebuilt from the shown text would name another
    // file.
    EXPECT_EQ(vc->bmdata[3].url, file("folder/caf\xe9.gkb"));
    EXPECT_TRUE(log.contains("is directory"));
    // The file none reads is named in one alert after the drop.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The recording could not be loaded.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("broken.gkb: "))
        << dialogs->alerts[0].informativeText.toStdString();

    // A recording whose extension is in capitals is taken as a recording.
    const auto upper = recording("run.GKB");
    const DropOutcome one = dragAndDrop(vc->dataTV->viewport(), std::vector<fs::path>{upper});
    EXPECT_TRUE(one.entered);
    EXPECT_TRUE(one.taken);
    ASSERT_TRUE(waitForLoads(vc.get()));
    EXPECT_EQ(vc->athleteBs.back()->text(), "run");
    EXPECT_TRUE(log.contains("Not a folder"));

    // Anything else is refused, saying what the list takes.
    const DropOutcome other =
        dragAndDrop(vc->dataTV->viewport(), std::vector<fs::path>{file("folder/notes.txt")});
    EXPECT_FALSE(other.taken);
    // Five from the folder and the one in capitals; the text file added no row.
    EXPECT_EQ(vc->athleteBs.size(), 6u);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].informativeText,
              "This box takes boat-motion recordings (.gkb) or folders of them.");
}

// A recording listed already is not listed again, dropped alone or with its folder, and the
// export then writes one session for it.
TEST_F(AnalyzerScreen, ARecordingDroppedAgainIsAlreadyOpenAndExportedOnce) {
    const fs::path run = recording("day/run.gkb");
    const struct {
        const char* what;
        fs::path dropped;
    } drops[] = {
        {"the file", run}, {"its folder", file("day")}, {"the file again", file("day/../day/run.gkb")}};
    // The third path spells the same file with a detour through "..", so a duplicate has to be
    // known by the file it leads to, not by the spelling of its path.
    for (const auto& d : drops) {
        SCOPED_TRACE(d.what);
        // Cleared each time round, so that the count below belongs to this drop alone.
        dialogs->alerts.clear();
        EXPECT_TRUE(dragAndDrop(vc->dataTV->viewport(), std::vector<fs::path>{d.dropped}).taken);
        ASSERT_TRUE(waitForLoads(vc.get()));
        EXPECT_EQ(vc->athleteBs.size(), 1u);
        // Paths compare by their spelling, so this holds for the first drop only, the one that
        // really loads. The detour spelling differs from run and goes on to the alert checks.
        if (d.dropped == run) {
            EXPECT_TRUE(dialogs->alerts.empty());
            continue;
        }
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "No recording loaded; 1 left out: already open");
        EXPECT_EQ(dialogs->alerts[0].informativeText, "run.gkb: already open");
    }
    dialogs->alerts.clear();
    QSignalSpy done(vc.get(), &bmAnalyzerVC::exportFinished);
    QTest::mouseClick(vc->exporttestB, Qt::LeftButton);
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("1 session file written to \u2026/day/run.bms"));
    // An export uses the "_postv5" name when the plain one is taken, so a second session for this
    // recording would have shown up here.
    EXPECT_FALSE(fs::exists(file("day/run_postv5.bms")));
}

TEST_F(AnalyzerScreen, CtrlNOpensAnEmptyAnalyzerAndEachWindowTakesItsOwnDrops) {
    import(recording("first.gkb"));
    QTest::keyClick(vc.get(), Qt::Key_N, Qt::ControlModifier);
    bmAnalyzerVC* second = vc->openedAnalyzer();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, vc.get());
    EXPECT_TRUE(second->isWindow());
    EXPECT_TRUE(second->bmdata.empty());

    // Both windows are open during each drop, so a recording that landed in the wrong one would
    // show in the sizes below.
    dragAndDrop(vc->dataTV->viewport(), std::vector<fs::path>{recording("to first.gkb")});
    ASSERT_TRUE(waitForLoads(vc.get()));
    dragAndDrop(second->dataTV->viewport(), std::vector<fs::path>{recording("to second.gkb")});
    ASSERT_TRUE(waitForLoads(second));
    ASSERT_EQ(vc->bmdata.size(), 2u);
    EXPECT_EQ(vc->bmdata[1].name, "to first");
    ASSERT_EQ(second->bmdata.size(), 1u);
    EXPECT_EQ(second->bmdata[0].name, "to second");
}

TEST_F(AnalyzerScreen, ExportWritesSessionsAndTellsTheFirstWriteFailureOnce) {
    import(recording("run1.gkb"));
    // One spy serves both exports: each wait() returns on the next emission after it is called.
    QSignalSpy done(vc.get(), &bmAnalyzerVC::exportFinished);
    QTest::mouseClick(vc->exporttestB, Qt::LeftButton);
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    EXPECT_TRUE(fs::exists(file("run1.bms")));
    // No panel chose the file: the message names it and its folder, with the way to it.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, QStringLiteral("1 session file written to \u2026/%1/run1.bms")
                                              .arg(QString::fromStdString(dir().filename().string())));
    EXPECT_EQ(dialogs->alerts[0].informativeText, QString::fromStdString(file("run1.bms").string()));
    EXPECT_EQ(dialogs->alerts[0].buttons, (QStringList{"OK", "Show file"}));
    dialogs->alerts.clear();

    // A name at the length limit leaves no room for the write's temporary file.
    import(recording(std::string(250, 'x') + ".gkb"));
    import(recording("last.gkb"));
    QTest::mouseClick(vc->exporttestB, Qt::LeftButton);
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    // The first export left run1.bms in place, so the second writes beside it and does not replace
    // it.
    EXPECT_TRUE(fs::exists(file("run1_postv5.bms")));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Failed to create file");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains("Written before the failure:\nIn "));
    EXPECT_TRUE(dialogs->alerts[0].informativeText.contains(": run1_postv5.bms"));
    // The export goes in list order and stops at the first failure: run1 is written, the long name
    // fails, and last is not reached.
    EXPECT_FALSE(fs::exists(file("last.bms")));
}

// The twenty-minute recording with the recorder's marks at 300, 600 and 900 s, exported as
// the coach does: the first stroke after each mark spans no pause in the session file.
TEST_F(AnalyzerScreen, ExportedSessionsHaveNoStrokeSpanningARecordersMark) {
    const FourSegmentRecording recording = fourSegmentRecording();
    writeFile(file("long.gkb"), *encodeDocument(recording.recording));
    import(file("long.gkb"));
    QSignalSpy done(vc.get(), &bmAnalyzerVC::exportFinished);
    QTest::mouseClick(vc->exporttestB, Qt::LeftButton);
    ASSERT_TRUE(done.wait(gt::test::hangMs));
    const auto session = decodeDocument<smartAlldata_v4>(readFile(file("long.bms")));
    ASSERT_TRUE(session);
    // Guards the next check, which a session with few or no strokes could pass without proving
    // anything.
    ASSERT_GT(session->strokesData.size(), 1000u);
    EXPECT_EQ(offStrokes(*session), std::vector<std::string>{});
    // The marks still part the segments: 1 to 4, in order.
    std::vector<std::int64_t> segments;
    // Notes a segment only where it differs from the one before. A stroke that fell back to an
    // earlier segment would add an entry, such as 1, 2, 1, and fail the comparison.
    for (const smartBMdata_v4& r : session->strokesData)
        if (segments.empty() || segments.back() != r.segment) segments.push_back(r.segment);
    EXPECT_EQ(segments, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(AnalyzerScreen, ALoadThatFailsLeavesTheListAsItWas) {
    import(recording("good.gkb"));
    const auto junk = file("junk.gkb");
    writeFile(junk, "not a recording");
    LogCapture log;
    import(junk);
    EXPECT_EQ(vc->bmdata.size(), 1u);
    EXPECT_EQ(vc->athleteBs.size(), 1u);
    EXPECT_TRUE(log.contains("Error converting!"));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("junk.gkb: "));
    // A cancelled panel must leave the list alone too.
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(vc->bmdata.size(), 1u);
}

}  // namespace
