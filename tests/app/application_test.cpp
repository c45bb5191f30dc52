// Starts the whole program offscreen, lets it reach its main loop, closes its window and
// checks that it says goodbye and ends cleanly.
#include "app/application.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "app/app_state.h"
#include "log_capture.h"
#include "settings_fixture.h"

namespace {

TEST(Application, ClosingTheLastWindowSaysGoodbyeAndExitsCleanly) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    gt::test::ScopedSettings settings;
    gt::test::LogCapture capture;
    char arg0[] = "gatetracer";
    char arg1[] = "/tmp/some.gkx";
    char* argv[] = {arg0, arg1, nullptr};
    int argc = 2;
    bool reachedLoop = false;
    QString opened;

    const int status = gt::runApplication(argc, argv, {[&] {
        reachedLoop = true;
        opened = gt::appState().openedFilesText;
        const auto windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (w->isVisible()) w->close();
        // A safety net so a regression fails instead of hanging.
        QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
    }});

    EXPECT_TRUE(reachedLoop);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(capture.contains("Goodbye!"));
    EXPECT_EQ(opened, "[/tmp/some.gkx]");  // accepted, nothing opened
}

}  // namespace
