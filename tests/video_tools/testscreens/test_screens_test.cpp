/*
 * Drives two test windows through simulated key presses and mouse clicks, with scripted dialogs in
 * place of real ones. The fixture installs an application state and registers the screens before
 * each test, then removes the state afterwards. One test writes session files, picks their folder
 * through a scripted panel, waits for the background signal and inspects the averages and the
 * chart. The other opens a window and checks that its controls are disabled and its background
 * suits the current appearance.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QSignalSpy>
#include <QTest>

#include "../../records/analysis/older_layouts_fixture.h"
#include "app/app_state.h"
#include "app/helpers/view_helpers.h"
#include "core/colors.h"
#include "support/log_capture.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/waits.h"
#include "video_tools/testscreens/singlerecordingVC.h"
#include "video_tools/testscreens/testclassVC.h"

namespace gt::video_tools {
namespace {
using namespace gt::test;

athletedata031 run(std::int64_t pos, std::vector<double> times) {
    athletedata031 a{};
    a.names = {"Runner"};
    a.pos = pos;
    a.sectioninfo.times = std::move(times);
    // One zero penalty per time keeps both lists the same length, so the sums depend on the times
    // alone.
    a.sectioninfo.pens = std::vector<std::int64_t>(a.sectioninfo.times.size(), 0);
    return a;
}

std::string sessionFile(std::vector<athletedata031> athletes, std::int64_t splits) {
    splittakerdata031 s{};
    s.info.totalsplits = splits;
    s.athletes = std::move(athletes);
    return encoded(s);
}

class TestScreens : public TempDirTest {
protected:
    void SetUp() override {
        dialogs = installScriptedState(state);
        registerTestScreens();
    }
    void TearDown() override {
        // The state is uninstalled before it is destroyed, so the application is never left
        // pointing at a deleted object. Windows made in a test body are locals and are already
        // gone by this point.
        installAppState(nullptr);
        state.reset();
    }
    // The cast is unchecked, so the id must name a controller that really is a VC. Ownership
    // passes from the factory's pointer to the returned one, and the window is destroyed when the
    // test ends.
    template <class VC>
    std::unique_ptr<VC> make(const char* id) {
        auto made = instantiateController(QString::fromLatin1(id));
        EXPECT_NE(made, nullptr);
        return std::unique_ptr<VC>(static_cast<VC*>(made.release()));
    }
    std::unique_ptr<AppState> state;
    ScriptedDialogs* dialogs = nullptr;
};

TEST_F(TestScreens, KeyAChartsTheWinnersAgainstTheIdealRun) {
    writeFile(dir() / "one.gkx", sessionFile({run(1, {10.2, 20}), run(2, {10, 21})}, 2));
    writeFile(dir() / "two.gkx", sessionFile({run(1, {10.4, 21}), run(3, {11, 22}), run(2, {10, 20})}, 2));
    auto vc = make<testclassVC>("testclass");
    vc->show();
    // Connected before any key press, so no finish signal can slip by unrecorded.
    QSignalSpy finished(vc.get(), &testclassVC::placingTestFinished);

    // First a cancelled panel: the key must open one folder chooser and start nothing.
    dialogs->cancelOpenPanel();
    QTest::keyClick(vc.get(), Qt::Key_A);
    EXPECT_FALSE(vc->isRunning());
    ASSERT_EQ(dialogs->openPanels.size(), 1u);
    EXPECT_TRUE(dialogs->openPanels[0].chooseDirectories);
    EXPECT_FALSE(dialogs->openPanels[0].chooseFiles);

    // Started after the cancelled attempt, so the click message found below must come from the
    // second key press.
    LogCapture log;
    dialogs->answerOpenPanel({QString::fromStdString(dir().string())});
    QTest::keyClick(vc.get(), Qt::Key_A);
    // wait runs the event loop and succeeds only for a signal that arrives while it is waiting, so
    // the run has to finish after keyClick has returned.
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    EXPECT_TRUE(log.contains("First button clicked"));
    ASSERT_EQ(vc->fpersFirst.size(), 2u);
    // The winners are 2 and 4 percent behind a best first split of 10, averaging 3.
    EXPECT_NEAR(vc->fpersFirst[0], 3.0, 1e-9);
    ASSERT_EQ(vc->fpersThird.size(), 2u);
    // Only two.gkx has a third runner, at 11 / 10 and 33 / 30. Dividing by both files would give 5
    // instead of 10.
    EXPECT_NEAR(vc->fpersThird[0], 10.0, 1e-9);
    EXPECT_TRUE(log.contains("Checking 2 2"));

    // The first-place curve from (0, 0), red, over an orange fill.
    QLineSeries* curve = nullptr;
    // The chart hands out base-class pointers, so the cast and the name together pick out the
    // curve from the other series.
    for (QAbstractSeries* s : vc->chartView->chart()->series())
        if (auto* line = qobject_cast<QLineSeries*>(s); line && line->name() == "Test") curve = line;
    ASSERT_NE(curve, nullptr);
    const QList<QPointF> points = curve->points();
    // Two splits give two points, plus the starting point at the origin.
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(points[0], QPointF(0, 0));
    EXPECT_EQ(points[1].x(), 1);
    EXPECT_NEAR(points[1].y(), 3.0, 1e-9);
    EXPECT_EQ(curve->pen().color(), QColor(Qt::red));
    EXPECT_EQ(vc->chartView->chart()->series().size(), 2);  // the fill and the line
}

TEST_F(TestScreens, TheSingleRecordingWindowOpensWithEveryControlOff) {
    auto vc = make<singlerecordingVC>("singlerecording");
    vc->show();
    // Lets events queued by show() run first, so the checks see the window as it has settled.
    QApplication::processEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{vc->devicePUB, vc->catCB, vc->bibCB, vc->nameCB,
                                                      vc->folderB, vc->recordB, vc->videonameTF})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_FALSE(vc->folderURL);
    // The expected colour follows the appearance in use, so the test holds on both dark and light
    // desktops.
    const QColor expected = isDarkAppearance(vc.get()) ? darkGrayColor() : QColor(Qt::white);
    EXPECT_EQ(vc->palette().color(QPalette::Window), expected);
    // Clicking a control does nothing.
    QTest::mouseClick(vc->recordB, Qt::LeftButton);
    // No panel may have opened, which shows that the click on the disabled button had no effect
    // there.
    EXPECT_TRUE(dialogs->openPanels.empty());
}

}  // namespace
}  // namespace gt::video_tools
