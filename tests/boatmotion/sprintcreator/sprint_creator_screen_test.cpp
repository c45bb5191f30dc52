/*
 * Drives the sprint creator screen as a user would, with key presses, mouse clicks and typed text,
 * and checks its fields, charts, saved files and messages. The fixture installs a scripted
 * application state, shows the screen, and hands the tests a dialogs object that supplies panel
 * answers in advance and records the panels and alerts the screen asks for. Recordings are built
 * in memory, written to a temporary folder and imported through the open panel, so an answer has
 * to be scripted before the key that uses it. A typical run goes import, start point, end point,
 * convert, number, save and report. Imports and video opens finish later than their key press, so
 * the helpers wait for them before results are read.
 */
#include <gtest/gtest.h>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <QRegularExpression>
#include <QTimeZone>
#include <set>

#include "active_screen.h"
#include "app/app_state.h"
#include "boatmotion/boatmotion_screens.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "core/atomic_file.h"
#include "formats/sensors/recording_builder.h"
#include "kit/boatmotion/recording_reader.h"
#include "log_capture.h"
#include "platform/media/player.h"
#include "records/coding/coding.h"
#include "scripted_app_state.h"
#include "sprint_samples.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace {

using namespace gt;
using namespace gt::test;
using gt::boatmotion::smartBMCreatorVC;
namespace fs = std::filesystem;

// Sensor samples with acceleration x of `x` (drawn as -x on "x acce").
bmrawdata_v5 recordingOfX(const std::vector<double>& x, double dt = 0.5) {
    RecordingBuilder b;
    for (double v : x) {
        // The builder supplies a complete sample and its date, then the acceleration x is
        // overwritten through the returned index. With the default step of 0.5 s, n values span (n
        // - 1) / 2 seconds: 11 values make 5 s and 21 values make 10 s.
        const std::size_t i = b.sample(0.3, 0.05, 0.1, 0.0, 0.02, dt);
        b.recording().boatmotion[i].acceleration.x = v;
    }
    return b.recording();
}

// Gives every test its own state, dialogs and screen. Nothing carries over from one test to the
// next, so alert and panel counts start from zero in each.
class SprintCreatorScreen : public TempDirTest {
protected:
    void SetUp() override {
        // The state has to be in place before the screen is built, and the registration has to
        // come before the screen is asked for by name. A fatal failure inside the helper returns
        // from the helper alone, so the macro around it is what stops the set-up before a test can
        // use an empty vc.
        dialogs = installScriptedState(state);
        boatmotion::registerSprintCreatorScreens();
        ASSERT_NO_FATAL_FAILURE(showActiveScreen(QStringLiteral("smartBMCreator"), vc));
    }
    void TearDown() override {
        // The screen goes first, while the state it was built on is still installed. Then the
        // global pointer is cleared, and after that the state itself is freed, so neither the
        // screen nor the global outlives what it refers to.
        vc.reset();
        installAppState(nullptr);
        state.reset();
    }
    template <class Record>
    fs::path write(const std::string& name, const Record& record) {
        // Returns the path so that the call can be nested directly in an import. The encoded
        // document is dereferenced unchecked, so the record has to be one that encodes.
        const auto path = file(name);
        writeFile(path, *encodeDocument(record));
        return path;
    }
    void import(const fs::path& path) {
        // The panel answer is queued first because the key press asks for it. The import runs on
        // after the key, so the wait on isImporting() is what makes the samples, fields and alerts
        // readable afterwards. A refused file ends the wait as well: tests of bad files look at
        // the alerts.
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        QTest::keyClick(vc.get(), Qt::Key_I, Qt::ControlModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !vc->isImporting(); }, gt::test::hangMs));
    }
    // Opens the video with the screen's key. The file is read off the screen's thread, which goes
    // on at once; true once the follower has answered.
    bool openVideo(const fs::path& path) {
        // The result says that the opening ended, not that it succeeded: for a broken clip it is
        // true as well, and the caller has to check hasVideo() or the alerts. The expectation on
        // isOpening() runs straight after the key, before the waiting loop processes further
        // events, so it catches an open that was done inside the key handler.
        dialogs->answerOpenPanel({QString::fromStdString(path.string())});
        QTest::keyClick(vc.get(), Qt::Key_I);
        EXPECT_TRUE(vc->bmPlayerV->isOpening()) << "the open held the screen's thread";
        return QTest::qWaitFor([&] { return !vc->bmPlayerV->isOpening(); }, gt::test::hangMs);
    }
    void typeInto(QLineEdit* field, const QString& text) {
        // Selecting the old text makes the first typed character replace it; otherwise the new
        // text would be joined to the old. Return then commits the value, which is when the screen
        // checks it.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    std::vector<QString> fieldTexts() const {
        // The order is turn, stroke, weight, upper limit. The expected lists in the tests rely on
        // it.
        return {vc->turnSensibilityTF->text(), vc->strokeSensibilityTF->text(), vc->weightTF->text(),
                vc->upperLimitTF->text()};
    }
    static bool isRed(const QLineEdit* field) {
        // A field with text the screen cannot take is marked through the base colour of its
        // palette, so that colour is read instead of a style sheet.
        return field->palette().color(QPalette::Base) == QColor(Qt::red);
    }

    // Members are destroyed in reverse order, so the screen would still go before the state if
    // TearDown did not run. The dialogs pointer is not deleted here and must not be used once the
    // state is gone.
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
    std::unique_ptr<smartBMCreatorVC> vc;
};

TEST_F(SprintCreatorScreen, TheSettingsStartTheirFieldsAndSteppers) {
    // Fields show two decimals while the steppers hold plain numbers: the text "1.50" stands
    // beside the value 1.5.
    EXPECT_EQ(fieldTexts(), (std::vector<QString>{"1.50", "0.10", "80.00", "500.00"}));
    EXPECT_EQ(vc->turnSensibilityS->value(), 1.5);
    EXPECT_EQ(vc->turnSensibilityS->minimum(), 0.5);
    EXPECT_EQ(vc->turnSensibilityS->maximum(), 2.5);
    EXPECT_EQ(vc->strokeSensibilityS->step(), 0.05);
    EXPECT_EQ(vc->weightS->minimum(), 30);
    EXPECT_EQ(vc->upperLimitS->step(), 5);
    EXPECT_EQ(vc->fullViewB->text(), "Full View");
    EXPECT_FALSE(vc->chartOptionsV->isBuilt());  // the series buttons come with the first import
    // The widgets are looked up by object name, so renaming one in the screen breaks this list
    // even where the code still compiles.
    for (const char* name : {"bmPlayerV", "chartView", "smartChartView", "chartOptionsV", "controlSlider",
                             "testDateP", "athleteNameTF", "turnSensibilityTF", "turnSensibilityS",
                             "strokeSensibilityTF", "strokeSensibilityS", "startTimeTF", "endTimeTF",
                             "turnsTF", "fullViewB", "weightTF", "weightS", "upperLimitTF", "upperLimitS"})
        EXPECT_NE(vc->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(SprintCreatorScreen, TypedSettingsAreCheckedAgainstTheirSteppers) {
    // An out-of-range number is handled in two ways at once: the field jumps to the nearest limit,
    // while the stepper keeps its last accepted value. So 3 shows as 2.50 with the stepper still
    // at 1.5, and 29 shows as 30.00 with the stepper still at 80.
    typeInto(vc->turnSensibilityTF, "3");
    EXPECT_EQ(vc->turnSensibilityTF->text(), "2.50");
    EXPECT_EQ(vc->turnSensibilityS->value(), 1.5);  // the detection keeps the old value
    typeInto(vc->weightTF, "29");
    EXPECT_EQ(vc->weightTF->text(), "30.00");
    EXPECT_EQ(vc->weightS->value(), 80);
    // A number within the range reaches the stepper unrounded, and the field keeps the text as
    // typed. The two decimals come back when a stepper rewrites the fields.
    typeInto(vc->turnSensibilityTF, "1.234");
    EXPECT_EQ(vc->turnSensibilityS->value(), 1.234);
    EXPECT_EQ(vc->turnSensibilityTF->text(), "1.234");
    // "nan" is in the list because common number parsers accept it, and " 1" because some skip
    // leading blanks. Both have to be refused like plain letters: red field, text left alone,
    // stepper still at 500.
    for (const QString& junk : {QStringLiteral("abc"), QStringLiteral("nan"), QStringLiteral(" 1")}) {
        SCOPED_TRACE(junk.toStdString());
        typeInto(vc->upperLimitTF, junk);
        EXPECT_TRUE(isRed(vc->upperLimitTF));
        EXPECT_EQ(vc->upperLimitS->value(), 500);
        EXPECT_EQ(vc->upperLimitTF->text(), junk);
    }
    typeInto(vc->upperLimitTF, "250");
    EXPECT_FALSE(isRed(vc->upperLimitTF));
    EXPECT_EQ(vc->upperLimitS->value(), 250);

    // A stepper's click writes every field from its stepper and clears the red.
    typeInto(vc->upperLimitTF, "x");
    // 77.777 is accepted and held in full by the weight stepper, so the click below shows it as
    // 77.78. In the same rewrite 1.234 becomes 1.23, and the refused "x" gives way to 250.00, the
    // last accepted limit.
    typeInto(vc->weightTF, "77.777");
    QTest::mouseClick(vc->strokeSensibilityS->upButton(), Qt::LeftButton);
    EXPECT_EQ(fieldTexts(), (std::vector<QString>{"1.23", "0.15", "77.78", "250.00"}));
    EXPECT_FALSE(isRed(vc->upperLimitTF));
    // Compared with a tolerance because 0.1 + 0.05 in doubles is not exactly the double written as
    // 0.15.
    EXPECT_DOUBLE_EQ(vc->strokeSensibilityS->value(), 0.15);
    // At its maximum a click still rewrites the fields.
    typeInto(vc->turnSensibilityTF, "2.5");
    // Both typed texts lack the two decimals, which makes the rewrite visible: "2.5" turns into
    // "2.50" and "99" into "99.00" although the clicked stepper cannot go higher. A handler that
    // ran on changed values alone would leave both as typed.
    typeInto(vc->weightTF, "99");
    QTest::mouseClick(vc->turnSensibilityS->upButton(), Qt::LeftButton);
    EXPECT_EQ(vc->turnSensibilityS->value(), 2.5);
    EXPECT_EQ(vc->turnSensibilityTF->text(), "2.50");
    EXPECT_EQ(vc->weightTF->text(), "99.00");
}

TEST_F(SprintCreatorScreen, KeysWithExactModifiersAndNeverFromAField) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int openPanels, savePanels;
    } cases[] = {
        {Qt::Key_I, Qt::NoModifier, 1, 0},      {Qt::Key_I, Qt::ControlModifier, 1, 0},
        {Qt::Key_E, Qt::ControlModifier, 0, 1}, {Qt::Key_R, Qt::ControlModifier, 0, 0},  // nothing to report
        {Qt::Key_I, Qt::ShiftModifier, 0, 0},   {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, 0, 0},
        {Qt::Key_I, Qt::AltModifier, 0, 0},     {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, 0, 0},
        {Qt::Key_E, Qt::NoModifier, 0, 0},      {Qt::Key_R, Qt::ControlModifier | Qt::AltModifier, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        // The lists grow with each panel asked for, so they are emptied per row to let the counts
        // stand for that one key press.
        dialogs->openPanels.clear();
        dialogs->savePanels.clear();
        QTest::keyClick(vc.get(), c.key, c.modifiers);
        EXPECT_EQ(static_cast<int>(dialogs->openPanels.size()), c.openPanels);
        EXPECT_EQ(static_cast<int>(dialogs->savePanels.size()), c.savePanels);
    }
    // Ctrl+T before anything is loaded numbers nothing.
    LogCapture log;
    // The capture has to exist before the key press, since the message is logged while the key is
    // handled.
    QTest::keyClick(vc.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(log.contains("I calculated 0 segments"));

    // "Ian" typed into the athlete field opens nothing; Ctrl+E from the field still saves.
    dialogs->openPanels.clear();
    dialogs->savePanels.clear();
    vc->athleteNameTF->setFocus();
    QTest::keyClicks(vc->athleteNameTF, "Ian");
    EXPECT_EQ(vc->athleteNameTF->text(), "Ian");
    EXPECT_TRUE(dialogs->openPanels.empty());
    QTest::keyClick(vc->athleteNameTF, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels[0].suggestedName, "Ian_Sprint.bms");
    EXPECT_EQ(dialogs->savePanels[0].extensions, QStringList{"bms"});
}

TEST_F(SprintCreatorScreen, EveryRecordingLayoutLoadsAndJunkKeepsTheOneShown) {
    RecordingBuilder builder;
    for (int i = 0; i < 40; ++i) builder.sample(0.3);
    // One position and one heart value, each 1 s after the recording's date, replace what the
    // builder holds. That makes the expected track size after an import exactly 1 where the layout
    // carries a track.
    builder.recording().gps = {{builder.recording().info.date + 1, 3.5, 46, 14}};
    builder.recording().heart = {{builder.recording().info.date + 1, 150}};
    const bmrawdata_v5 v5 = builder.recording();
    const auto dated = boatmotion::datedSamples(v5);
    // The same samples in the form the "fixes" layout needs, with the last member of each left
    // empty. That file has no separate track, hence the expected track size of 0.
    std::vector<boatmotiondata> withFixes;
    for (const auto& s : dated)
        withFixes.push_back({s.date, s.acceleration, s.rotationRate, s.attitude, s.gravity, {}});
    struct Case {
        const char* name;
        fs::path path;
        std::size_t gps;
        const char* athlete = nullptr;  // the name the recording gives, none: the file's
    };
    // The same 40 samples are written in four layouts. Layouts 5 and 4 carry the athlete's name,
    // so "Ana" is expected; the other two do not, so the field must show the file's stem, such as
    // "three" for three.gkb. The first name mixes an accented letter, a hash, spaces and brackets
    // to exercise the path handling.
    const std::vector<Case> cases{
        {"layout 5, an odd name", write("T\u00edm #2 (kopija).gkb", v5), 1, "Ana"},
        {"layout 4",
         write(
             "four.gkb",
             bmrawdata_v4{
                 {dated[0].date, "Tacen", "Ana", "Race", 61, 2, 0.7, 0.5, 0.3}, dated, {}, v5.gps, v5.heart}),
         1, "Ana"},
        {"fixes", write("fixes.gkb", bmdata{{dated[0].date}, withFixes, {}, v5.heart}), 0},
        {"layout 3",
         write("three.gkb",
               bmrawdata_v3{{dated[0].date, "Tacen", 61, 2, 0.7, 0.5, 0.3}, dated, {}, v5.gps, v5.heart}),
         1},
    };
    // The imports share one screen, so each must replace the data of the one before it and not add
    // to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->alerts.clear();
        import(c.path);
        EXPECT_TRUE(dialogs->alerts.empty());
        // A fatal check, because front() on an empty list two lines down would be undefined.
        ASSERT_EQ(vc->curBMdata.size(), 40u);
        EXPECT_NEAR(vc->curBMdata.front().date, dated.front().date, 1e-6);
        EXPECT_EQ(vc->curGPSdata.size(), c.gps);
        // The athlete the recording names, else the file's name: a value, not a grey hint.
        EXPECT_EQ(vc->athleteNameTF->text(),
                  c.athlete ? QString::fromUtf8(c.athlete) : QString::fromStdString(c.path.stem().string()));
        // 40 samples have 39 gaps between them, so the slider ends at 39 steps and not at 40.
        EXPECT_NEAR(vc->sliderMaximum(), 39 * kDt, 1e-6);
        EXPECT_EQ(vc->sliderSeconds(), 0);
        EXPECT_NEAR(vc->testDate, dated.front().date, 1e-6);
        EXPECT_EQ(vc->chartOptionsV->buttons().size(), 12u);
    }
    // Built once: the bar holds twelve buttons after four imports.
    EXPECT_EQ(vc->chartOptionsV->findChildren<QPushButton*>().size(), 12);
    EXPECT_EQ(vc->chartOptionsV->button(9)->text(), "HR");
    // The column is the tag halved and rounded down, each column 51 pixels wide from an offset of
    // 20: tag 11 lands in column 5, at x 275, and tag 2 in column 1, at x 71. Rows are 22 high
    // with one pixel between them, which gives the offsets 22 and 45 from the bottom.
    EXPECT_EQ(vc->chartOptionsV->button(11)->geometry(),
              QRect(20 + 51 * 5, vc->chartOptionsV->height() - 22, 50, 22));  // odd tags in the lower row
    EXPECT_EQ(vc->chartOptionsV->button(2)->geometry(),
              QRect(20 + 51, vc->chartOptionsV->height() - 45, 50, 22));

    const auto junk = file("junk.gkb");
    // Readable as text, but with a number where the samples belong. The next file has no content
    // at all, and gone.gkb is never written, so three different kinds of failure have to end in
    // the same message.
    writeFile(junk, "{\"boatmotion\": 12}");
    const auto empty = file("empty.gkb");
    writeFile(empty, "");
    for (const fs::path& bad : {junk, empty, file("gone.gkb")}) {
        SCOPED_TRACE(bad.filename().string());
        dialogs->alerts.clear();
        // A marker the screen would not set here by itself after a refused file: if it survives
        // the import, the failure path left the athlete field alone.
        vc->athleteNameTF->setPlaceholderText("three");
        import(bad);
        ASSERT_EQ(dialogs->alerts.size(), 1u);
        EXPECT_EQ(dialogs->alerts[0].message, "The recording could not be imported.");
        EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith(
            QString::fromStdString(bad.filename().string()) + ": "));
        // The text begins with the file name and ": ", which is two characters more than the name.
        // Anything longer means that a reason follows.
        EXPECT_GT(dialogs->alerts[0].informativeText.size(),
                  static_cast<qsizetype>(bad.filename().string().size()) + 2);
        // 40 samples and one position are what the last good import left, so a failed import must
        // not clear the old recording before the new one has been read.
        EXPECT_EQ(vc->curBMdata.size(), 40u);
        EXPECT_EQ(vc->curGPSdata.size(), 1u);
        EXPECT_EQ(vc->athleteNameTF->placeholderText(), "three");
    }
}

TEST_F(SprintCreatorScreen, TheBoatMotionChartWithoutAVideo) {
    // x acce draws minus x: -2 then -2.1 widen the left axis to -2.2, the other order to -2.31.
    import(write("a.gkb", recordingOfX({0.5, 2, 2.1, 0.1, 0.2, 0.3, 0.1, 0.2, 0.1, 0.1, 0.1})));  // 5 s
    EXPECT_EQ(vc->chartView->leftRange(), (boatmotion::AxisBounds{-1, 1}));
    EXPECT_EQ(vc->chartView->description(), "Boat motion analysis");
    QPushButton* xAcce = vc->chartOptionsV->button(0);
    EXPECT_EQ(xAcce->text(), "x acce");
    // A series button steps through three states: 0 hidden, 1 on the left axis, 2 on the right
    // axis, then 0 again.
    QTest::mouseClick(xAcce, Qt::LeftButton);
    EXPECT_EQ(vc->chartOptionsV->state(0), 1);
    // The axis starts at -1 to 1, and a drawn value beyond a bound moves that bound to 1.1 times
    // the value. Here -0.5 fits, -2 moves it to -2.2, and -2.1 then fits inside. The result
    // therefore depends on the order of the samples and not just on the smallest one.
    EXPECT_NEAR(vc->chartView->leftRange().min, -2.2, 1e-12);
    EXPECT_EQ(vc->chartView->rightRange(), (boatmotion::AxisBounds{-1, 1}));
    QTest::mouseClick(xAcce, Qt::LeftButton);
    EXPECT_EQ(vc->chartOptionsV->state(0), 2);
    EXPECT_NEAR(vc->chartView->rightRange().min, -2.2, 1e-12);
    // Leaving the left axis gives it back its starting range; the widening went with the series.
    EXPECT_EQ(vc->chartView->leftRange(), (boatmotion::AxisBounds{-1, 1}));
    EXPECT_TRUE(vc->chartView->dataSets()[1].rightAxis);
    QTest::mouseClick(xAcce, Qt::LeftButton);
    EXPECT_EQ(vc->chartOptionsV->state(0), 0);
    // A hidden series keeps its place with no points, so set number = button number + 1 holds in
    // every state. Set 0 is the video, followed by the nine series.
    EXPECT_TRUE(vc->chartView->dataSets()[1].y->empty());  // hidden: an empty set
    ASSERT_EQ(vc->chartView->dataSets().size(), 10u);
    EXPECT_EQ(vc->chartView->dataSets()[0].label, "video");
    EXPECT_EQ(vc->chartView->dataSets()[0].width, 4);

    import(write("b.gkb", recordingOfX({0.5, 2.1, 2, 0.1, 0.2, 0.3, 0.1, 0.2, 0.1, 0.1, 0.1})));
    QTest::mouseClick(xAcce, Qt::LeftButton);
    // The first drawn value past the bound is now -2.1, which gives -2.31, and the later -2
    // changes nothing.
    EXPECT_NEAR(vc->chartView->leftRange().min, -2.31, 1e-12);

    // "HR", "Speed" and "More" change colour and draw nothing.
    QPushButton* hr = vc->chartOptionsV->button(9);
    const QString before = hr->styleSheet();
    QTest::mouseClick(hr, Qt::LeftButton);
    EXPECT_NE(hr->styleSheet(), before);
    EXPECT_EQ(vc->chartView->dataSets().size(), 10u);

    // The four-second window follows the slider inside the recording.
    struct Case {
        double slider, from, to;
    };
    // The window starts 2 s before the slider, but not before 0 and not after 1, since the
    // recording lasts 5 s and the window 4 s. Slider 2.5 gives 0.5 to 4.5; slider 4 would give 2
    // to 6 and is held at 1 to 5.
    for (const Case& c : {Case{1, 0, 4}, Case{2.5, 0.5, 4.5}, Case{3, 1, 5}, Case{4, 1, 5}}) {
        SCOPED_TRACE(c.slider);
        // The slider counts hundredths of a second, so 2.5 s is position 250.
        vc->controlSlider->setValue(static_cast<int>(c.slider * 100));
        EXPECT_EQ(vc->sliderSeconds(), c.slider);
        EXPECT_DOUBLE_EQ(vc->chartView->xMin(), c.from);
        EXPECT_DOUBLE_EQ(vc->chartView->xMax(), c.to);
    }
    // The first sample is at chart time 0 without a video.
    QTest::mouseClick(xAcce, Qt::LeftButton);
    // The click has moved the series to its right axis, so the set has points; in the hidden state
    // front() would read an empty list.
    EXPECT_EQ(vc->chartView->dataSets()[1].x->front(), 0);
}

// The athlete and the place come from the recording, as values; each series button wears the
// colour of its line.
TEST_F(SprintCreatorScreen, TheRecordingNamesItsAthleteAndEachButtonItsLine) {
    auto recording = recordingOfX(std::vector<double>(21, 0.1));
    recording.athleteinfo.name = "Ana";
    recording.info.location = "Tacen";
    import(write("ana_sprint.gkb", recording));
    EXPECT_EQ(vc->athleteNameTF->text(), "Ana");
    // A cancelled panel is still recorded with its suggested name, so the name can be checked
    // without writing a file.
    dialogs->cancelSavePanel();
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_TRUE(dialogs->savePanels[0].suggestedName.startsWith("Ana"))
        << dialogs->savePanels[0].suggestedName.toStdString();

    // A recording that names nobody is known by its file's name, shown as the field's text.
    auto nameless = recording;
    // Just the name is cleared; the rest is the same recording, so the changed field text can come
    // from nothing but the file's stem.
    nameless.athleteinfo.name.clear();
    import(write("bo_sprint.gkb", nameless));
    EXPECT_EQ(vc->athleteNameTF->text(), "bo_sprint");

    // Buttons 0 to 8 have a line in the chart. The later ones draw nothing and have no set to
    // compare with.
    for (int i = 0; i < 9; ++i) {
        QPushButton* b = vc->chartOptionsV->button(i);
        ASSERT_NE(b, nullptr);
        for (int state : {1, 2}) {
            while (vc->chartOptionsV->state(i) != state) QTest::mouseClick(b, Qt::LeftButton);
            // The offset of one skips the video set at index 0.
            const QColor line = vc->chartView->dataSets()[std::size_t(i) + 1].color;
            const QColor shown = vc->chartOptionsV->colorOf(i, state);
            EXPECT_TRUE(b->styleSheet().contains(shown.name())) << i;
            // Hue is a whole number, so a shade made from the line's colour can come out one
            // degree off. The colour on the left axis may be such a shade, while on the right axis
            // the button must match the line exactly.
            EXPECT_NEAR(shown.hue(), line.hue(), 1) << b->text().toStdString() << " state " << state;
            if (state == 2) {
                EXPECT_EQ(shown, line) << b->text().toStdString();
            }
        }
        while (vc->chartOptionsV->state(i) != 0) QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(vc->chartOptionsV->button(1)->text(), "y acce");
    EXPECT_EQ(vc->chartOptionsV->colorOf(1, 2), QColor(Qt::red));
}

TEST_F(SprintCreatorScreen, PointsCutTheRecordingAndNothingWorksWithoutSamples) {
    // Without a recording Convert, Start and End point do nothing.
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->endPointB, Qt::LeftButton);
    EXPECT_TRUE(vc->turnsTF->text().isEmpty());
    EXPECT_TRUE(vc->startTimeTF->text().isEmpty());

    std::vector<double> x(21, 0.1);  // 0 to 10 s, 0.5 s apart
    auto recording = recordingOfX(x);
    // Eleven positions, one per second from 0 to 10 s, so that both cuts have some to remove.
    for (int i = 0; i < 11; ++i) recording.gps.push_back({recording.info.date + i, 3, 0, 0});
    import(write("cut.gkb", recording));
    // Kept before any cut, because the start point removes samples from the front and the expected
    // dates count from the original start.
    const double first = vc->curBMdata.front().date;
    // 200 is 2.00 s. The samples at 0, 0.5, 1 and 1.5 s go, which leaves 17 of 21. The slider
    // returns to 0 and now measures from the new start, with 8 s left to cover.
    vc->controlSlider->setValue(200);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    EXPECT_EQ(vc->startDate, first + 2);
    EXPECT_EQ(vc->curBMdata.size(), 17u);
    EXPECT_EQ(vc->startTimeTF->text(), "2.00") << "the point's time from the recording's start";
    EXPECT_EQ(vc->sliderSeconds(), 0);
    EXPECT_EQ(vc->sliderMaximum(), 8);
    // Between two samples: the nearest, not the recording's first.
    vc->controlSlider->setValue(526);
    QTest::mouseClick(vc->endPointB, Qt::LeftButton);
    EXPECT_EQ(vc->endDate, first + 7.5);
    EXPECT_EQ(vc->curBMdata.size(), 12u);
    EXPECT_EQ(vc->endTimeTF->text(), "7.50");
    EXPECT_EQ(vc->sliderMaximum(), 8);  // the end point leaves the slider's range
    // The position track is cut along with the samples, with both ends included.
    for (const gpsrawdata& g : vc->curGPSdata) {
        EXPECT_GE(g.date, vc->startDate);
        EXPECT_LE(g.date, vc->endDate);
    }
}

// Start point and End point pressed at one slider position (or the end before a second has
// passed) are refused with a message: the recording stays whole and Convert has it all.
// Without a video the coach types the points' times; a text that is no time, or no recording,
// is said, and a report waits for a numbered interval instead of printing an empty one.
TEST_F(SprintCreatorScreen, TypedPointsWithoutAVideoAndAReportThatNeedsAnInterval) {
    // Showing a message takes the focus from the field, and a line edit also reports the end of
    // editing when it loses focus. Without a guard the same text would be handled twice, which is
    // why exactly one alert is expected.
    typeInto(vc->startTimeTF, QStringLiteral("3"));
    ASSERT_EQ(dialogs->alerts.size(), 1u) << "once, though the field lost its focus to the message";
    EXPECT_EQ(dialogs->alerts[0].message, "The start point was not set.");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "Load a recording first.");
    dialogs->alerts.clear();

    std::vector<double> x(21, 0.1);  // 0 to 10 s, 0.5 s apart
    import(write("typed.gkb", recordingOfX(x)));
    EXPECT_FALSE(isRed(vc->startTimeTF)) << "a new recording starts the points afresh";
    const double first = vc->curBMdata.front().date;
    typeInto(vc->startTimeTF, QStringLiteral("2"));
    EXPECT_EQ(vc->startDate, first + 2);
    EXPECT_EQ(vc->curBMdata.size(), 17u);
    EXPECT_EQ(vc->startTimeTF->text(), "2.00");
    // Typed times count from the recording's original start, also after the start point has cut
    // it: 7.5 means first + 7.5, not 7.5 s after the point at 2.
    typeInto(vc->endTimeTF, QStringLiteral("7.5"));
    EXPECT_EQ(vc->endDate, first + 7.5);
    EXPECT_EQ(vc->curBMdata.size(), 12u);
    EXPECT_EQ(vc->endTimeTF->text(), "7.50");
    EXPECT_TRUE(dialogs->alerts.empty());

    typeInto(vc->endTimeTF, QStringLiteral("soon"));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The end point was not set.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("Type the time in seconds"));
    EXPECT_EQ(vc->endTimeTF->text(), "soon") << "the coach's text stays";
    EXPECT_TRUE(isRed(vc->endTimeTF));
    EXPECT_EQ(vc->endDate, first + 7.5);
    // Unlike "soon", 2.2 is a proper time, but it lies 0.2 s after the start point. The field
    // therefore goes back to the point still in force, 7.50, and loses its red instead of keeping
    // the coach's text.
    typeInto(vc->endTimeTF, QStringLiteral("2.2"));  // before a second has passed
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "The start and end points are too close.");
    EXPECT_EQ(vc->endTimeTF->text(), "7.50");
    EXPECT_FALSE(isRed(vc->endTimeTF));
    dialogs->alerts.clear();

    RecordingBuilder builder;
    builder.recovery(4);
    for (int i = 0; i < 10; ++i) builder.cycle({1, 6});
    builder.recovery(1);
    import(write("strokes.gkb", builder.recording()));
    EXPECT_TRUE(vc->startTimeTF->text().isEmpty());
    typeInto(vc->startTimeTF, QStringLiteral("0"));
    // Rounded to two decimals, the typed end may not be the last sample's exact time. That is
    // enough, since a point snaps to the nearest sample.
    typeInto(vc->endTimeTF, QString::number(vc->sliderMaximum(), 'f', 2));
    EXPECT_TRUE(dialogs->alerts.empty());
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // Strokes have to exist here, otherwise the report would stop earlier with "Nothing to
    // report." and the check for a numbered interval would go untested.
    ASSERT_FALSE(strokesOf(vc->curStrokesData).empty());
    // Ten equal cycles give strokes but no numbered interval. The whole-run test gets its two by
    // putting slow cycles around the fast ones.
    QTest::keyClick(vc.get(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(vc.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No sprint interval to report.");
    EXPECT_TRUE(dialogs->savePanels.empty()) << "no report of an empty interval";
}

TEST_F(SprintCreatorScreen, EqualPointsAreRefusedAndCutNothing) {
    std::vector<double> x(21, 0.1);  // 0 to 10 s, 0.5 s apart
    import(write("same.gkb", recordingOfX(x)));
    // 4.00 s in: the eight samples before it go and 13 remain, from 4 to 10 s.
    vc->controlSlider->setValue(400);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    ASSERT_EQ(vc->curBMdata.size(), 13u);
    // Counts below are relative to this number, so the test does not depend on whether earlier
    // steps raised alerts.
    const std::size_t asked = dialogs->alerts.size();
    QTest::mouseClick(vc->endPointB, Qt::LeftButton);  // the slider is back at the new start
    ASSERT_EQ(dialogs->alerts.size(), asked + 1);
    EXPECT_EQ(dialogs->alerts.back().message, "The start and end points are too close.");
    EXPECT_EQ(vc->curBMdata.size(), 13u) << "nothing cut";
    EXPECT_TRUE(vc->endTimeTF->text().isEmpty());
    // 0.50 s after the new start, a different sample this time but still less than a second away,
    // so it is refused as well.
    vc->controlSlider->setValue(50);
    QTest::mouseClick(vc->endPointB, Qt::LeftButton);
    EXPECT_EQ(dialogs->alerts.size(), asked + 2);
    EXPECT_EQ(vc->curBMdata.size(), 13u);
    // 6.00 s after the new start at 4 s is the recording's last sample, at 10 s. Starting there
    // would leave a single sample, so a start point can be refused too, and the 13 samples stay.
    vc->controlSlider->setValue(600);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);  // the last sample: no span after it
    EXPECT_EQ(dialogs->alerts.size(), asked + 3);
    EXPECT_EQ(vc->curBMdata.size(), 13u);
}

TEST_F(SprintCreatorScreen, ConvertingAgainReplacesTheStrokesAndTheTurnChartFollows) {
    RecordingBuilder builder;
    builder.recovery(4);
    for (int i = 0; i < 6; ++i) builder.cycle({1, 6});
    // The rotation of 2 is above the turn setting of 1.5 the screen starts with, and the sample of
    // -0.5 that follows reverses the sign and ends the turn. Six cycles before and four after make
    // the ten strokes expected below.
    for (int i = 0; i < 6; ++i) builder.sample(-0.3, 2);  // a turn, rotating at 2 rad/s, out of the water
    builder.sample(-0.3, -0.5);
    for (int i = 0; i < 4; ++i) builder.cycle({1, 6});
    builder.recovery(1);
    import(write("strokes.gkb", builder.recording()));
    // Cuts nothing at position 0, but the start point still has to be set: without it the
    // conversion finds no sample in its window.
    vc->controlSlider->setValue(0);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    const std::size_t once = vc->curStrokesData.size();
    ASSERT_EQ(strokesOf(vc->curStrokesData).size(), 10u);
    EXPECT_EQ(vc->turnsTF->text(), "1");
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // The size covers all the records, not just those strokesOf() picks, so doubled records of
    // another kind would show too.
    EXPECT_EQ(vc->curStrokesData.size(), once);  // not twice the strokes

    // The turn's rotation of 2 ends the right axis at 2.2; the stroke rate stays on 0.
    ASSERT_EQ(vc->smartChartView->dataSets().size(), 3u);
    // The same widening as on the motion chart: 2 times 1.1. On the other side, the left axis
    // keeps its starting range.
    EXPECT_NEAR(vc->smartChartView->rightRange().max, 2.2, 1e-12);
    EXPECT_EQ(vc->smartChartView->leftRange(), (boatmotion::AxisBounds{-1, 1}));
    EXPECT_EQ(vc->smartChartView->dataSets()[0].label, "strokerate");
    EXPECT_EQ(vc->smartChartView->dataSets()[0].width, 4);
    EXPECT_TRUE(vc->smartChartView->dataSets()[1].rightAxis);
    const auto cursor = vc->smartChartView->dataSets()[2];
    // The largest of 4, the left maximum 1 and the right maximum 2.2.
    EXPECT_EQ(cursor.y->back(), 4);  // up to the largest of 4 and both maxima
    // The full view spans the recording; the focus view follows the slider.
    EXPECT_EQ(vc->smartChartView->xMin(), 0);
    EXPECT_NEAR(vc->smartChartView->xMax(), vc->curBMdata.back().date - vc->curBMdata.front().date, 1e-9);
    // The button's text changes with the view. With the slider at 0 the focus view covers the
    // first four seconds.
    QTest::mouseClick(vc->fullViewB, Qt::LeftButton);
    EXPECT_EQ(vc->fullViewB->text(), "Focus View");
    EXPECT_EQ(vc->smartChartView->xMax(), 4);
    QTest::mouseClick(vc->fullViewB, Qt::LeftButton);
    EXPECT_EQ(vc->fullViewB->text(), "Full View");

    // A turn the other way starts the axis at -3.3.
    RecordingBuilder back;
    // A rotation of -3 is a turn by its size, not its sign, and samples of the opposite sign close
    // it.
    for (int i = 0; i < 6; ++i) back.sample(0.3, -3);
    back.sample(0.3, 0.5);
    back.sample(0.3, 0.5);
    // The strokes converted are asked about before another recording replaces them.
    dialogs->answerAlert(1);  // Don't Save
    import(write("back.gkb", back.recording()));
    // The answer had to be queued before the import, because the question comes up while the
    // import is running.
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, "Save the changes to the sprint test?");
    vc->controlSlider->setValue(0);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // -3 times 1.1, the mirror of the widening upwards.
    EXPECT_NEAR(vc->smartChartView->rightRange().min, -3.3, 1e-12);

    // A run without a turn leaves the chart as it was.
    const auto shown = vc->smartChartView->rightRange();
    RecordingBuilder calm;
    for (int i = 0; i < 20; ++i) calm.sample(0.3);
    dialogs->answerAlert(1);
    import(write("calm.gkb", calm.recording()));
    // No slider move is needed first, as an import puts the slider back to 0.
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    EXPECT_EQ(vc->turnsTF->text(), "0");
    EXPECT_TRUE(vc->curSmartBMdata.empty());
    // The axis still shows the range from the previous recording's turn: with no turns found, the
    // chart is not redrawn.
    EXPECT_EQ(vc->smartChartView->rightRange(), shown);
}

// Convert before the start point is set: the window holds no sample, and the screen says so
// instead of showing 0 turns as the sprint's; with the start point the sprint's strokes and its
// turn are found.
TEST_F(SprintCreatorScreen, ConvertBeforeTheStartPointSaysWhyNothingIsFound) {
    RecordingBuilder builder;
    builder.recovery(4);
    for (int i = 0; i < 6; ++i) builder.cycle({1, 6});
    for (int i = 0; i < 6; ++i) builder.sample(-0.3, 2);
    builder.sample(-0.3, -0.5);
    for (int i = 0; i < 4; ++i) builder.cycle({1, 6});
    builder.recovery(1);
    import(write("sprint.gkb", builder.recording()));
    LogCapture log;
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // Fatal, because the next line indexes the first alert.
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].informativeText,
              "No sample of the recording lies between the start and end points. Set the start point of the "
              "sprint first.");
    EXPECT_TRUE(vc->turnsTF->text().isEmpty());
    EXPECT_TRUE(vc->curStrokesData.empty());

    vc->controlSlider->setValue(0);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // Still the one alert from the first attempt, so the second conversion raised none.
    EXPECT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(strokesOf(vc->curStrokesData).size(), 10u);
    EXPECT_EQ(vc->turnsTF->text(), "1");
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

// A sprint of about 90 s with four turns, converted from its start: every stroke and turn is
// counted and nothing shown or printed reads nan.
TEST_F(SprintCreatorScreen, ANinetySecondSprintCountsItsStrokesAndTurns) {
    RecordingBuilder builder;
    builder.recovery(4);
    for (int turn = 0; turn < 4; ++turn) {
        for (int i = 0; i < 24; ++i) builder.cycle({1, 6});
        for (int i = 0; i < 6; ++i) builder.sample(-0.3, 2);
        builder.sample(-0.3, -0.5);
    }
    for (int i = 0; i < 4; ++i) builder.cycle({1, 6});
    builder.recovery(1);
    // Guards the test itself: if the builder's timing changed, the counts could still match on a
    // much shorter run. Taking a cycle as seven samples of 0.125 s, the 100 cycles last 87.5 s and
    // the turns add 3.5 s.
    ASSERT_GT(builder.now() - kStart, 85);
    import(write("sprint90.gkb", builder.recording()));
    LogCapture log;
    vc->controlSlider->setValue(0);
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    EXPECT_TRUE(dialogs->alerts.empty());
    // Four blocks of 24 cycles and the last 4 make 100, so no stroke next to a turn may be lost or
    // counted twice.
    EXPECT_EQ(strokesOf(vc->curStrokesData).size(), 100u);
    EXPECT_EQ(vc->turnsTF->text(), "4");
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
    // Searches the whole widget tree, so a line edit added to the screen later is covered without
    // a change here.
    for (const QLineEdit* field : vc->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(field->text().contains(QStringLiteral("nan"))) << field->objectName().toStdString();
        EXPECT_FALSE(field->text().contains(QStringLiteral("inf"))) << field->objectName().toStdString();
    }
}

TEST_F(SprintCreatorScreen, AVideoThatDoesNotOpenIsToldAndStartsNoTimer) {
    const auto junk = file("broken.mov");
    writeFile(junk, "not a video");
    // True here means the attempt has ended. The alert and hasVideo() tell that it failed, and
    // isFollowing() that no timer was left running without a video.
    ASSERT_TRUE(openVideo(junk));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The video could not be opened.");
    EXPECT_TRUE(dialogs->alerts[0].informativeText.startsWith("broken.mov: "));
    EXPECT_FALSE(vc->bmPlayerV->hasVideo());
    EXPECT_FALSE(vc->bmPlayerV->isFollowing());
}

TEST_F(SprintCreatorScreen, AFailedSaveSaysWhy) {
    // The folder "missing" is never created, so the write has to fail although the panel returned
    // a path.
    dialogs->answerSavePanel(QString::fromStdString((dir() / "missing" / "x_Sprint.bms").string()));
    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "Failed to create file");
    EXPECT_FALSE(dialogs->alerts[0].informativeText.isEmpty());
    EXPECT_TRUE(log.contains("Failed to create file"));
    EXPECT_FALSE(log.contains("Autosaved! (added)"));

    // Nothing converted: the report says so before any panel (its failed write is in the
    // whole-run test below).
    QTest::keyClick(vc.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    EXPECT_EQ(dialogs->alerts[1].message, "Nothing to report.");
    // The one panel is from Ctrl+E. The report stopped at its message before asking for a path.
    EXPECT_EQ(dialogs->savePanels.size(), 1u);
}

// A sprint recording 2 s after the clip's creation date, played, cut, detected, numbered,
// saved and printed.
TEST_F(SprintCreatorScreen, FromVideoAndRecordingToSessionFileAndReport) {
    // Without ffmpeg the test fails instead of being skipped, since the clip is made on the spot.
    ASSERT_TRUE(ffmpegAvailable());
    VideoSpec spec;
    spec.name = "sprint.mov";
    spec.seconds = 34;  // the whole recording (30.75 s from 2 s in), so the end point can be set at its end
    spec.width = 160;
    spec.height = 120;
    // kStart counts seconds from 1970, as Qt does here, while the recording's dates count from
    // 2001. That is why secondsFrom1970To2001 is subtracted wherever the two are compared below.
    spec.creationTime = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(kStart) - 2, QTimeZone::utc())
                            .toString(Qt::ISODate);
    const auto clip = makeVideo(dir(), spec);
    ASSERT_FALSE(clip.empty());

    RecordingBuilder builder;
    builder.recovery(12);  // 1.5 s before the sprint
    // Two fast runs, each between slow cycles, are what the numbering later counts as 2 segments.
    // In all there are 4 slow and 24 fast cycles, which gives the 28 strokes.
    const Cycle slow{10, 6}, fast{1, 6};
    builder.cycle(slow);
    for (int i = 0; i < 12; ++i) builder.cycle(fast);
    builder.cycle(slow);
    builder.cycle(slow);
    for (int i = 0; i < 12; ++i) builder.cycle(fast);
    builder.cycle(slow);
    builder.recovery(2);
    bmrawdata_v5& rec = builder.recording();
    // One position and one heart value per second for 60 s, longer than the recording. Both start
    // with it, so one position falls exactly on the later start point.
    for (int i = 0; i < 60; ++i) {
        rec.gps.push_back({kStart - secondsFrom1970To2001 + i, 4.0 + 0.01 * i, 46, 14});
        rec.heart.push_back({kStart - secondsFrom1970To2001 + i, 150.0 + i});
    }
    import(write("Ian sprint.gkb", rec));
    ASSERT_TRUE(openVideo(clip));
    ASSERT_TRUE(vc->bmPlayerV->hasVideo());
    EXPECT_TRUE(vc->bmPlayerV->isFollowing());
    // startdate is where the video begins; startDate, with a capital D, is the start point set
    // further down. The two names differ in that one letter.
    EXPECT_DOUBLE_EQ(vc->startdate, kStart - 2 - secondsFrom1970To2001);

    // At the video's start the chart shows -2 to 2, the first sample at 2.
    QTest::mouseClick(vc->chartOptionsV->button(1), Qt::LeftButton);
    // With a video the window stays centred on the slider and may begin before 0, unlike the chart
    // without one. Chart time 0 is now the video's start, so the recording's first sample sits at
    // 2.
    EXPECT_DOUBLE_EQ(vc->chartView->xMin(), -2);
    EXPECT_DOUBLE_EQ(vc->chartView->xMax(), 2);
    EXPECT_DOUBLE_EQ(vc->chartView->dataSets()[2].x->front(), 2);

    // Playing, the timer moves the slider with the video.
    vc->bmPlayerV->player()->setRate(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vc->sliderSeconds() > 0.3; }, gt::test::hangMs));
    vc->bmPlayerV->player()->setRate(0);
    vc->bmPlayerV->player()->seek(media::MediaTime::fromSeconds(3, 600));
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::abs(vc->sliderSeconds() - 3) < 0.01; }, gt::test::hangMs));
    EXPECT_DOUBLE_EQ(vc->chartView->xMin(), 1);

    // The start point at video time 3: the sample recorded 1 s after the recording began.
    QTest::mouseClick(vc->startPointB, Qt::LeftButton);
    // Video time 3 minus the recording's delay of 2 s is 1 s into the recording. The strokes begin
    // at 1.5 s, so this cut takes none of them.
    EXPECT_NEAR(vc->startDate, kStart + 1 - secondsFrom1970To2001, 1e-6);
    EXPECT_EQ(vc->startTimeTF->text(), "3.00") << "on the video's clock";

    // Without an end point the report says so, and no panel opens.
    QTest::keyClick(vc.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "The end point is missing.");
    EXPECT_TRUE(dialogs->savePanels.empty());
    dialogs->alerts.clear();

    // Past the recording's last sample, which comes before 33 s on the video's clock, so the
    // nearest sample is the last and nothing is cut from the end.
    vc->bmPlayerV->player()->seek(media::MediaTime::fromSeconds(33.9, 600));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::abs(vc->sliderSeconds() - 33.9) < 0.01; }, gt::test::hangMs));
    QTest::mouseClick(vc->endPointB, Qt::LeftButton);
    EXPECT_TRUE(dialogs->alerts.empty());
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    // Converted twice on purpose: the 28 strokes here and the unique dates in the saved file both
    // depend on the second run replacing the first.
    QTest::mouseClick(vc->convertB, Qt::LeftButton);
    const auto strokes = strokesOf(vc->curStrokesData);
    ASSERT_EQ(strokes.size(), 28u);
    LogCapture log;
    QTest::keyClick(vc.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(log.contains("I calculated 2 segments"));

    const fs::path session = file("Ian sprint_Sprint.bms");
    // The suggestion comes from the athlete, but the file goes where the panel's answer says, so
    // the two names differ here.
    dialogs->answerSavePanel(QString::fromStdString(session.string()));
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs->savePanels.size(), 1u);
    EXPECT_EQ(dialogs->savePanels.back().suggestedName, "Ana_Sprint.bms");  // the athlete the recording names
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_TRUE(log.contains("Autosaved! (added)"));
    // Decoding the file again checks what reached the disk and not just what the screen holds in
    // memory.
    const auto saved = decodeDocument<smartAlldata_v3>(*readWholeFile(session));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->info.name, "Ana");
    EXPECT_EQ(saved->info.sessionKind, "test");
    EXPECT_EQ(saved->info.weight, 80);
    // The saved date is the recording's start, not the start point 1 s later.
    EXPECT_NEAR(saved->info.date, kStart - secondsFrom1970To2001, 1e-6);
    EXPECT_EQ(saved->strokesData.size(), vc->curStrokesData.size());
    std::set<double> dates;
    // A set refuses a date it already holds, so a repeated stroke fails on its own insert.
    for (const auto& r : saved->strokesData) EXPECT_TRUE(dates.insert(r.date).second) << "a stroke twice";
    // The heart values are saved in full, all 60, while the position track begins at the start
    // point.
    EXPECT_EQ(saved->heart.size(), 60u);
    EXPECT_EQ(saved->gps.front().date, vc->startDate);  // the track as the start point cut it
    // The highest segment number in the file has to agree with the 2 segments logged by the
    // numbering.
    std::int64_t most = 0;
    for (const auto& r : saved->strokesData) most = std::max(most, r.segment);
    EXPECT_EQ(most, 2);

    const fs::path report = file("Ian sprint_report.pdf");
    dialogs->answerSavePanel(QString::fromStdString(report.string()));
    QTest::keyClick(vc.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_TRUE(fs::exists(report));
    QProcess info;
    // pdfinfo has to be installed on the machine. It reads the finished file independently of the
    // code that wrote it; the word boundary in the pattern keeps 4 from matching a count such as
    // 40.
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(report.string())});
    ASSERT_TRUE(info.waitForFinished(gt::test::hangMs));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(A4)"))) << text.toStdString();
    dialogs->answerSavePanel(QString::fromStdString((dir() / "missing" / "x_report.pdf").string()));
    QTest::keyClick(vc.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    // The message shortens the path to the last folder and the file name. Both report runs end in
    // an alert, the first for success and the second for the failed write.
    EXPECT_EQ(dialogs->alerts[0].message,
              QString::fromStdString("Sprint test report written to \u2026/" + dir().filename().string() +
                                     "/Ian sprint_report.pdf"));
    EXPECT_EQ(dialogs->alerts[1].message, "Failed to create file");

    // Shift+Ctrl+E does nothing.
    QTest::keyClick(vc.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    // Three panels so far: the session, the report and the report that failed. A fourth would mean
    // that Shift was ignored.
    EXPECT_EQ(dialogs->savePanels.size(), 3u);
    vc->close();
    // Closing has to stop the timer that follows the video, even though the screen object itself
    // still exists.
    EXPECT_FALSE(vc->bmPlayerV->isFollowing());
}

// Uses no fixture, because no screen is shown: it checks that the general registration of the boat
// motion screens includes this one, which the fixture registers by a narrower call.
TEST(SprintCreatorRegistration, TheScreenIsRegisteredByTheBoatMotionScreens) {
    registerBoatMotionScreens();
    EXPECT_TRUE(isControllerRegistered(QStringLiteral("smartBMCreator")));
}

}  // namespace
