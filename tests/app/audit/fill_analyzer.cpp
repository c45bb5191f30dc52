// The run analysis filled as a coach has it after a final: the ten runs of a seven-split race
// under the long names of the start list, as opened and with the border between the video and
// the tables dragged either way, and the four-section race of four runs compared run against run.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QUrl>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/sessions/session_loader.h"
#include "app/preferences/preferences.h"
#include "filled_screens.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "support/player_border_drag.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::test {
namespace {

mainAnalyzerVC* analyzerWith(FillContext& c, const splittakerdata031& race, std::size_t runs) {
    const auto path = c.dir / "race.gkx";
    writeFile(path, *encodeDocument(race));
    auto* screen = present<mainAnalyzerVC>("mainAnalyzer");
    screen->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen->sessions().isLoadingSession(); }, gt::test::hangMs))
        << "the race did not load";
    EXPECT_EQ(screen->state().alldata.size(), runs);
    screen->state().selectedAthlete = 0;
    screen->showSelectedRun(0);
    QApplication::processEvents();
    return screen;
}

mainAnalyzerVC* tenRunsOfSevenSplitsOpened(FillContext& c) {
    std::vector<athletedata031> runs;
    for (int r = 0; r < 10; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + r * 0.43 + (s * r % 5) * 0.17);
        runs.push_back(makeRun(longNames()[std::size_t(r)], r < 5 ? "Semifinal" : "Final", "WK1",
                               tenSlots(times), r % 3 == 0 ? 52 : r % 2 * 2));
        runs.back().pos = r + 1;
        runs.back().sectioninfo.realtime = runs.back().sectioninfo.totaltime + 0.87;
        runs.back().sectioninfo.sprinttime = 0.87;
    }
    auto* screen = analyzerWith(c, makeAnalysis("Race", 7, runs), 10);
    // The seven splits, the sprint and the total time of every run.
    screen->datatypePUB->setCurrentText(QStringLiteral("Splits"));
    screen->datatypePUBA();
    QApplication::processEvents();
    EXPECT_EQ(screen->datatypePUB->currentText(), QStringLiteral("Splits"));
    expectRows(screen->window(), "splitsTV", 10);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen;
}

QWidget* tenRunsOfSevenSplits(FillContext& c) {
    return tenRunsOfSevenSplitsOpened(c)->window();
}

// The same race with the border dragged by the mouse towards `x` (and as far as it goes).
QWidget* tenRunsOfSevenSplitsBorderDragged(FillContext& c, double x) {
    mainAnalyzerVC* screen = tenRunsOfSevenSplitsOpened(c);
    const double from = mainAnalyzerVC::frameOf(screen->splitsSV).x;
    dragPlayerBorder(*screen, x);
    const double border = mainAnalyzerVC::frameOf(screen->splitsSV).x;
    EXPECT_NE(border, from) << "the border did not move";
    EXPECT_EQ(screen->mainPV->width(), int(border)) << "the player did not follow the border";
    // The next cases open at the drawn border.
    Preferences().remove(pref::analyzerPlayerWidth);
    expectShown(screen->window(), {longNames()[0], longNames()[9]});
    return screen->window();
}

QWidget* fourSectionsCompared(FillContext& c) {
    const std::vector<athletedata031> runs = {
        makeRun(longNames()[1], "Semifinal", "WK1", tenSlots({18.31, 21.07, 19.55, 22.9}), 2),
        makeRun(longNames()[5], "Final", "WK1", tenSlots({18.02, 20.88, 19.61, 23.4})),
        makeRun(longNames()[6], "Final", "WK1", tenSlots({19.2, 21.5, 20.1, 22.0}), 50),
        makeRun(longNames()[0], "Semifinal", "WK1", tenSlots({18.9, 21.3, 19.8, 22.6}), 4),
    };
    auto* screen = analyzerWith(c, makeAnalysis("Race", 4, runs), 4);
    // The splits of every section in both tables, run against run.
    screen->toggleComparison();
    screen->datatypePUB->setCurrentText(QStringLiteral("Splits"));
    screen->datatypePUBA();
    QApplication::processEvents();
    expectRows(screen->window(), "splitsTV", 4);
    expectShown(screen->window(), {longNames()[1], longNames()[0]});
    return screen->window();
}

}  // namespace

std::vector<FilledScreen> analyzerScreens() {
    return {
        {"mainAnalyzer/tenRunsSevenSplits", tenRunsOfSevenSplits},
        {"mainAnalyzer/tenRunsSevenSplitsWideTables",
         [](FillContext& c) { return tenRunsOfSevenSplitsBorderDragged(c, 480); }},
        {"mainAnalyzer/tenRunsSevenSplitsWideVideo",
         [](FillContext& c) { return tenRunsOfSevenSplitsBorderDragged(c, 1280); }},
        {"mainAnalyzer/fourSectionsCompared", fourSectionsCompared},
    };
}

}  // namespace gt::test
