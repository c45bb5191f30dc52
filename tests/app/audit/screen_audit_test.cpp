// Every screen of the registry, opened as the menu opens it on a 1280 x 800 screen: it lies on the
// screen, shows its texts whole, overlaps nothing but its declared overlays and shows no "nan"
// or "inf". Findings not yet mended are listed in screen_audit_allowed.txt, one a line; a new
// finding fails the screen's test and prints the line to add or, better, the thing to mend.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTextStream>
#include <map>
#include <set>

#include "app/view_controller.h"
#include "screen_audit.h"
#include "support/scripted_app_state.h"

namespace gt::test {
namespace {

const std::vector<DeclaredOverlay>& declaredOverlays() {
    static const char* const background = "the screen's background picture, under every control";
    static const char* const card = "the quick-help card, laid over the screen while it is open";
    static const std::vector<DeclaredOverlay> overlays = {
        {"athleterenamer", "backgroundIV", background},
        {"bmAnalyzer", "backgroundIV", background},
        {"bmAnalyzer", "importBMIV", "the recordings' drop target over the data table it fills"},
        {"boatMotion", "backgroundIV", background},
        {"crossTaker", "fullScreenToggleB",
         "the player's full-screen button, a badge over the video's drop target"},
        {"folderplayer", "helpV", card},
        {"mainAnalyzer", "fujiV", background},
        {"mainAnalyzer", "helpView", card},
        {"mainAnalyzer", "importImV", "the sessions' drop target over the runs table it fills"},
        {"mainAnalyzer", "playerBorderV",
         "the border's handle, a thin strip over the edges where the video and the tables meet"},
        {"planning", "backgroundIV", background},
        {"renamer", "backgroundIV", background},
        {"sbmCreator", "backgroundIV", background},
        {"sbmCreator", "helpView", card},
        {"sbmCreator", "importDragIV", "the recording's drop target over the chart it fills"},
        {"sbmCreator", "importSMBDragIV", "the session's drop target over the chart it fills"},
        {"smartBM", "backgroundIV", background},
        {"splitTaker", "dragsptkIV", "the videos' drop target over the hint that asks for them"},
        {"splitTaker", "helpView", card},
        {"tableanalyzer", "importDraggingIV", "the files' drop target over the table they fill"},
    };
    return overlays;
}

std::vector<std::string> registeredScreens() {
    std::vector<std::string> ids;
    for (const QString& id : registeredControllerIdentifiers()) ids.push_back(id.toStdString());
    return ids;
}

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void closeAll() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle();
}

class ScreenAudit : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        closeAll();
        installAppState(nullptr);
        state.reset();
    }
    std::unique_ptr<AppState> state;
};

TEST_P(ScreenAudit, OpensWholeOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    const QString id = QString::fromStdString(GetParam());
    auto made = instantiateController(id);
    ASSERT_NE(made, nullptr);
    QPointer<ViewControllerBase> screen = made.release();
    screen->presentInNewWindow();
    settle();
    ASSERT_FALSE(screen.isNull());

    // GT_AUDIT_GRAB=folder keeps a picture of every audited window, to look at.
    if (const QString grabs = qEnvironmentVariable("GT_AUDIT_GRAB"); !grabs.isEmpty())
        screen->window()->grab().save(grabs + QLatin1Char('/') + id + QStringLiteral(".png"));

    const QStringList unexpected = unexpectedFindings(screen, id, declaredOverlays());
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(QLatin1Char('\n')));
}

// The screens with a help button, audited again with their quick help open ("screen/help").
TEST_P(ScreenAudit, ShowsItsQuickHelpWhole) {
    const QString id = QString::fromStdString(GetParam());
    auto made = instantiateController(id);
    ASSERT_NE(made, nullptr);
    QPointer<ViewControllerBase> screen = made.release();
    screen->presentInNewWindow();
    settle();
    auto* help = screen->findChild<QAbstractButton*>(QStringLiteral("helpB"));
    if (!help || !help->isVisible()) GTEST_SKIP() << "no help button";
    help->click();
    settle();
    if (const QString grabs = qEnvironmentVariable("GT_AUDIT_GRAB"); !grabs.isEmpty())
        screen->window()->grab().save(grabs + QLatin1Char('/') + id + QStringLiteral("-help.png"));
    const QStringList unexpected =
        unexpectedFindings(screen, id + QStringLiteral("/help"), declaredOverlays());
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Registry, ScreenAudit, ::testing::ValuesIn(registeredScreens()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace gt::test
