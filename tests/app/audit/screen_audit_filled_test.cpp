// Every screen that shows data, filled as a coach has it (filled_screens.h) on a 1280 x 800
// screen: the window lies on the screen and has a title naming its tool, no control is cut by
// its panel's edge, no text is cut or elided unasked, the tables show their Name, Pos and Total
// columns without scrolling, steppers get their size and no number reads as a raw double.
#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

#include "app/app_state.h"
#include "filled_screens.h"
#include "screen_audit.h"
#include "support/laptop_screen.h"
#include "support/scripted_app_state.h"
#include "support/temp_dir.h"

namespace gt::test {

void PrintTo(const FilledScreen& screen, std::ostream* os) {
    *os << screen.name;
}

namespace {

const std::vector<DeclaredOverlay>& filledOverlays() {
    static const char* const background = "the screen's background picture, under every control";
    static const std::vector<DeclaredOverlay> overlays = {
        {"splitTaker", "dragsptkIV", "the videos' drop target over the hint that asks for them"},
        {"planning", "backgroundIV", background},
        {"microcreatorID", "timeBoxV", "a session's box on the timeline, over its day's column"},
        {"crossTaker", "fullScreenToggleB",
         "the player's full-screen button, a badge over the video's drop target"},
        {"tableanalyzer", "importDraggingIV", "the files' drop target over the table they fill"},
        {"smartBM", "backgroundIV", background},
        {"settings", "backgroundIV", background},
        {"boatMotion", "backgroundIV", background},
        {"bmAnalyzer", "backgroundIV", background},
        {"bmAnalyzer", "importBMIV", "the recordings' drop target over the list it fills"},
        {"sbmCreator", "backgroundIV", background},
        {"sbmCreator", "importDragIV", "the recording's drop target over the chart it fills"},
        {"sbmCreator", "importSMBDragIV", "the session's drop target over the area that names it"},
        {"mainAnalyzer", "fujiV", "the screen's background picture, under every control"},
        {"mainAnalyzer", "importImV", "the sessions' drop target over the runs table it fills"},
        {"mainAnalyzer", "playerBorderV",
         "the border's handle, a thin strip over the edges where the video and the tables meet"},
        {"mainAnalyzer", "pathView", "the detected lines drawn over the main player's video"},
        {"performanceanalysis", "gateLabelMarkerV",
         "the chosen gate kind's marker, sliding under the gate counts to the chosen one"},
    };
    return overlays;
}

std::vector<FilledScreen> allFilledScreens() {
    std::vector<FilledScreen> all;
    for (auto part :
         {trainingScreens, seasonScreens, toolScreens, boatMotionScreens, downloaderScreens, analyzerScreens})
        for (FilledScreen& s : part()) all.push_back(std::move(s));
    return all;
}

void settle() {
    for (int i = 0; i < 8; ++i) QApplication::processEvents();
}

class FilledScreenAudit : public TempDirTest, public ::testing::WithParamInterface<FilledScreen> {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        discardOpenWindows();
        installAppState(nullptr);
        state.reset();
    }
    std::unique_ptr<AppState> state;
};

TEST_P(FilledScreenAudit, FitsWithItsData) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 800));
    FillContext context{dir(), *state};
    QPointer<QWidget> window = GetParam().open(context);
    ASSERT_FALSE(window.isNull());
    settle();
    ASSERT_TRUE(window->isVisible());
    const QString name = QString::fromLatin1(GetParam().name);
    // GT_AUDIT_GRAB=folder keeps a picture of every audited window, to look at.
    if (const QString grabs = qEnvironmentVariable("GT_AUDIT_GRAB"); !grabs.isEmpty())
        window->grab().save(grabs + QStringLiteral("/filled-") +
                            QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) +
                            QStringLiteral(".png"));
    // The fill checked that its data arrived: an empty screen is not audited.
    ASSERT_FALSE(HasFailure()) << "the fill's data did not arrive";
    const QStringList unexpected = unexpectedFindings(window, name, filledOverlays());
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(Filled, FilledScreenAudit, ::testing::ValuesIn(allFilledScreens()),
                         [](const ::testing::TestParamInfo<FilledScreen>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
}  // namespace gt::test
