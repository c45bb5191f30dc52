// The screens that take a session, audited with one open as a coach has it: the run analysis
// with a five-split race, then its comparison, time-loss, tag and fixed-camera views and a kept line.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <functional>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/segmented_control.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_audit.h"
#include "support/scripted_app_state.h"
#include "support/temp_dir.h"

namespace gt::test {
namespace {

const std::vector<DeclaredOverlay>& analyzerOverlays() {
    static const std::vector<DeclaredOverlay> overlays = {
        {"mainAnalyzer", "fujiV", "the screen's background picture, under every control"},
        {"mainAnalyzer", "importImV", "the sessions' drop target over the runs table it fills"},
        {"mainAnalyzer", "pathView", "the detected lines drawn over the main player's video"},
    };
    return overlays;
}

struct SessionView {
    const char* name;
    std::function<void(mainAnalyzerVC&)> enter;
};

void PrintTo(const SessionView& view, std::ostream* os) {
    *os << view.name;
}

class RunAnalysisSessionAudit : public TempDirTest, public ::testing::WithParamInterface<SessionView> {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        if (screen) {
            screen->close();
            delete screen.data();
        }
        installAppState(nullptr);
        state.reset();
    }
    // A four-section race of four runs: the longest names and phases a start list has.
    std::filesystem::path writeRace() {
        std::vector<athletedata031> runs = {
            makeRun("Maialen Chourraut Yurramendiño", "Semifinal", "WK1",
                    tenSlots({18.31, 21.07, 19.55, 22.9}), 2),
            makeRun("Luka Božič-Kauzer Štefančičová", "Final", "WK1", tenSlots({18.02, 20.88, 19.61, 23.4})),
            makeRun("Ève Chloé Pérez-Lefèvre Dubois", "Final", "WK1", tenSlots({19.2, 21.5, 20.1, 22.0}), 50),
            makeRun("Jiří Prskavec-Hořejšová Kühnle", "Semifinal", "WK1", tenSlots({18.9, 21.3, 19.8, 22.6}),
                    4),
        };
        auto record = makeAnalysis("Race", 4, runs);
        const auto path = dir() / "race.gkx";
        writeFile(path, *encodeDocument(record));
        return path;
    }
    std::unique_ptr<AppState> state;
    QPointer<mainAnalyzerVC> screen;
};

TEST_P(RunAnalysisSessionAudit, ShowsItsTextsWhole) {
    screen = new mainAnalyzerVC();
    screen->presentInNewWindow();
    QApplication::processEvents();
    screen->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(writeRace().string())));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->isLoadingSession(); }, 20000));
    ASSERT_EQ(screen->state().alldata.size(), 4u);
    screen->state().selectedAthlete = 0;
    screen->showSelectedRun(0);
    GetParam().enter(*screen);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (const QString grabs = qEnvironmentVariable("GT_AUDIT_GRAB"); !grabs.isEmpty())
        screen->window()->grab().save(grabs + QStringLiteral("/mainAnalyzer-") + GetParam().name +
                                      QStringLiteral(".png"));

    const QStringList unexpected =
        unexpectedFindings(screen, QStringLiteral("mainAnalyzer/") + GetParam().name, analyzerOverlays());
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(QLatin1Char('\n')));
}

INSTANTIATE_TEST_SUITE_P(
    Views, RunAnalysisSessionAudit,
    ::testing::Values(SessionView{"runs", [](mainAnalyzerVC&) {}},
                      SessionView{"comparison", [](mainAnalyzerVC& vc) { vc.toggleComparison(); }},
                      // The splits of every section with their total, alone and in a comparison.
                      SessionView{"splits",
                                  [](mainAnalyzerVC& vc) {
                                      vc.datatypePUB->setCurrentText(QStringLiteral("Splits"));
                                      vc.datatypePUBA();
                                  }},
                      SessionView{"comparisonSplits",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleComparison();
                                      vc.datatypePUB->setCurrentText(QStringLiteral("Splits"));
                                      vc.datatypePUBA();
                                  }},
                      SessionView{"timeloss", [](mainAnalyzerVC& vc) { vc.toggleTimeLossView(); }},
                      // The pane's time-loss page, where a time loss is made and marked.
                      SessionView{"timelosses",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleTimeLossView();
                                      vc.comAndTagSC->setSelectedSegment(1);
                                      vc.comAndTagSCA();
                                  }},
                      SessionView{"tags",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleTimeLossView();
                                      vc.comAndTagSC->setSelectedSegment(0);
                                      vc.comAndTagSCA();
                                  }},
                      // Two players and the comparison table under the comments pane.
                      SessionView{"comparisonComments",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleComparison();
                                      vc.toggleTimeLossView();
                                      vc.comAndTagSC->setSelectedSegment(2);
                                      vc.comAndTagSCA();
                                  }},
                      SessionView{"comparisonTimelosses",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleComparison();
                                      vc.toggleTimeLossView();
                                      vc.comAndTagSC->setSelectedSegment(1);
                                      vc.comAndTagSCA();
                                  }},
                      SessionView{"comparisonExport",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleComparison();
                                      vc.updateExportPanel();
                                  }},
                      // The sensor chart's row of channel buttons in the bottom bar.
                      SessionView{"sensorChannels",
                                  [](mainAnalyzerVC& vc) {
                                      vc.graphchoicePUB->setCurrentIndex(1);
                                      vc.graphchoicePUBA();
                                  }},
                      SessionView{"fixcameras", [](mainAnalyzerVC& vc) { vc.selectFixCamerasSection(); }},
                      // A line kept for the second run: its row names the athlete and the run.
                      SessionView{"lines",
                                  [](mainAnalyzerVC& vc) {
                                      vc.selectFixCamerasSection();
                                      vc.state().selectedAthlete = 1;
                                      vc.addDetectedLine(nullptr);
                                  }}),
    [](const ::testing::TestParamInfo<SessionView>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gt::test
