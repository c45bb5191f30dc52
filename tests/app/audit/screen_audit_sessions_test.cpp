// The screens that take a session, audited with one open as a coach has it: the run analysis
// with a five-split race, then its comparison, time-loss, tag and fixed-camera views and a kept
// line; the split taker with the ten runs of a final.
#include <gtest/gtest.h>
#include <QAbstractAnimation>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "analyzer/mainAnalyzerVC.h"
#include "analyzer/overlays/line_detection.h"
#include "analyzer/sessions/session_loader.h"
#include "analyzer/tables/table_models.h"
#include "app/helpers/segmented_control.h"
#include "filled_screens.h"
#include "formats/analysis/analysis.h"
#include "records/coding/coding.h"
#include "reports/analysis_fixture.h"
#include "screen_audit.h"
#include "splittaker/splittakerVC.h"
#include "support/scripted_app_state.h"
#include "support/temp_dir.h"
#include "support/waits.h"

namespace gt::test {
namespace {

const std::vector<DeclaredOverlay>& analyzerOverlays() {
    static const std::vector<DeclaredOverlay> overlays = {
        {"mainAnalyzer", "fujiV", "the screen's background picture, under every control"},
        {"mainAnalyzer", "importImV", "the sessions' drop target over the runs table it fills"},
        {"mainAnalyzer", "playerBorderV",
         "the border's handle, a thin strip over the edges where the video and the tables meet"},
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->sessions().isLoadingSession(); }, gt::test::hangMs));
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
                      // The race's times, penalties and expected times beside each run's name.
                      SessionView{"comparisonRaceInfo",
                                  [](mainAnalyzerVC& vc) {
                                      vc.toggleComparison();
                                      vc.datatypePUB->setCurrentText(QStringLiteral("Race info"));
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
                                      vc.lines().addDetectedLine(nullptr);
                                  }}),
    [](const ::testing::TestParamInfo<SessionView>& info) { return std::string(info.param.name); });

// Rectangles in the window's own coordinates.
QRect inWindow(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The parts of the screen that open over the others: each must lie whole inside the window and
// leave the players' captions readable.
class RunAnalysisOverlays : public RunAnalysisSessionAudit {
protected:
    void open() {
        screen = new mainAnalyzerVC();
        screen->presentInNewWindow();
        QApplication::processEvents();
        screen->loadAnalyzerSession(QUrl::fromLocalFile(QString::fromStdString(writeRace().string())));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !screen->sessions().isLoadingSession(); }, gt::test::hangMs));
        screen->state().selectedAthlete = 0;
        screen->showSelectedRun(0);
    }
    QRect windowRect() const { return screen->window()->rect(); }
    void chooseType(const QString& type) {
        screen->datatypePUB->setCurrentText(type);
        screen->datatypePUBA();
    }
    void expectNamesCutOnlyForWantOfRoom();
};

TEST_F(RunAnalysisOverlays, ExportPanelAndItsLayoutChoiceLieInsideTheWindow) {
    open();
    // A run without sensor data opens no panel alone: the comparison's form is the one shown.
    screen->toggleComparison();
    // Opened with its key over each table the comparison shows: the splits view's table is
    // higher, and the panel takes its room from under the right column.
    for (const QString& view : {QStringLiteral("Race info"), QStringLiteral("Splits")}) {
        SCOPED_TRACE(qPrintable(view));
        screen->datatypePUB->setCurrentText(view);
        screen->datatypePUBA();
        QApplication::processEvents();
        QTest::keyClick(screen, Qt::Key_E, Qt::ControlModifier);
        QApplication::processEvents();
        auto* panel = screen->findChild<QWidget*>(QStringLiteral("exportV"));
        ASSERT_TRUE(panel && panel->isVisible());
        EXPECT_TRUE(windowRect().contains(inWindow(panel)))
            << "panel at " << qPrintable(describe(inWindow(panel))) << " in "
            << qPrintable(describe(windowRect()));
        for (QWidget* part : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->isVisible()) continue;
            EXPECT_TRUE(windowRect().contains(inWindow(part)))
                << qPrintable(part->objectName()) << " \"" << qPrintable(part->property("text").toString())
                << "\" at " << qPrintable(describe(inWindow(part)));
        }
        auto* layout = panel->findChild<QComboBox*>(QStringLiteral("exportPUB"));
        ASSERT_TRUE(layout);
        layout->showPopup();
        QApplication::processEvents();
        const QWidget* popup = layout->view()->window();
        ASSERT_TRUE(popup->isVisible());
        const QRect shown = popup->frameGeometry();
        const QRect window = screen->window()->frameGeometry();
        EXPECT_TRUE(window.contains(shown))
            << "pop-up at " << qPrintable(describe(shown)) << " in window " << qPrintable(describe(window));
        layout->hidePopup();
        QTest::keyClick(screen, Qt::Key_E, Qt::ControlModifier);  // closes it
        QApplication::processEvents();
        ASSERT_FALSE(panel->isVisible());
    }
}

// A run table cuts its names only for want of room: with the comparison's two tables and the
// export panel open, a table whose names are cut has no width left over beside its columns.
TEST_F(RunAnalysisOverlays, RunTablesCutTheirNamesOnlyForWantOfRoom) {
    // The data type chosen before the comparison starts, or in it.
    for (const bool typeFirst : {true, false}) {
        SCOPED_TRACE(typeFirst ? "type, then comparison" : "comparison, then type");
        if (screen) {
            screen->close();
            delete screen.data();
        }
        open();
        if (typeFirst) chooseType(QStringLiteral("Race info"));
        screen->toggleComparison();
        if (!typeFirst) chooseType(QStringLiteral("Race info"));
        screen->updateExportPanel();
        QApplication::processEvents();
        expectNamesCutOnlyForWantOfRoom();
    }
}

void RunAnalysisOverlays::expectNamesCutOnlyForWantOfRoom() {
    for (const char* name : {"splitsTV", "comparisonTV"}) {
        auto* table = screen->findChild<QTableView*>(QLatin1String(name));
        ASSERT_TRUE(table);
        if (!table->isVisible()) continue;
        QHeaderView* header = table->horizontalHeader();
        QAbstractItemModel* model = table->model();
        int nameColumn = -1, end = 0;
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            end = std::max(end, header->sectionPosition(c) + header->sectionSize(c));
            if (model->headerData(c, Qt::Horizontal).toString() == QLatin1String("Name")) nameColumn = c;
        }
        ASSERT_GE(nameColumn, 0) << name;
        int widest = 0;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, nameColumn);
            const QVariant font = index.data(Qt::FontRole);
            widest =
                std::max(widest, QFontMetrics(font.canConvert<QFont>() ? font.value<QFont>() : table->font())
                                     .horizontalAdvance(index.data(Qt::DisplayRole).toString()));
        }
        const int spare = table->viewport()->width() - end;
        if (header->sectionSize(nameColumn) < widest + 6) {
            EXPECT_LE(spare, 1) << name << ": names cut to " << header->sectionSize(nameColumn) << " of "
                                << widest + 6 << " with " << spare << " left beside the columns";
        }
    }
}

TEST_F(RunAnalysisOverlays, DrawingBarLeavesTheCaptionsReadable) {
    open();
    screen->toggleComparison();
    QApplication::processEvents();
    screen->toggleDrawingView();
    auto* bar = screen->findChild<QWidget*>(QStringLiteral("drawingopcionV"));
    ASSERT_TRUE(bar);
    auto* slide = bar->findChild<QAbstractAnimation*>(QStringLiteral("slideDrawingOptions"));
    ASSERT_TRUE(slide);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return slide->state() == QAbstractAnimation::Stopped; }, gt::test::hangMs));
    ASSERT_TRUE(windowRect().intersects(inWindow(bar))) << "the bar is not in view";
    for (const char* name : {"name1L", "name2L"}) {
        auto* caption = screen->findChild<QLabel*>(QLatin1String(name));
        ASSERT_TRUE(caption);
        if (!caption->isVisible()) continue;
        EXPECT_FALSE(inWindow(bar).intersects(inWindow(caption)))
            << name << " \"" << qPrintable(caption->text()) << "\" at "
            << qPrintable(describe(inWindow(caption))) << " under the bar at "
            << qPrintable(describe(inWindow(bar)));
    }
}

// A final's ten runs of a seven-split course, opened in the split taker: at the window's opening
// size every run is seen in the runs table, from its name to its total, without scrolling.
class SplitTakerSessionAudit : public TempDirTest {
protected:
    void SetUp() override { installScriptedState(state); }
    void TearDown() override {
        if (screen) {
            screen->window()->close();
            delete screen.data();
        }
        installAppState(nullptr);
        state.reset();
    }
    void openFinal();
    std::unique_ptr<AppState> state;
    QPointer<splittakerVC> screen;
};

void SplitTakerSessionAudit::openFinal() {
    std::vector<athletedata031> runs;
    for (std::size_t r = 0; r < 10; ++r) {
        std::vector<double> times;
        for (int s = 0; s < 7; ++s) times.push_back(11.37 + s * 1.91 + double(r) * 0.43);
        runs.push_back(makeRun(longNames()[r], r < 5 ? "Semifinal" : "Final", "WK1", tenSlots(times)));
    }
    const auto path = dir() / "final.gkx";
    writeFile(path, *encodeDocument(makeAnalysis("Race", 7, runs)));
    screen = present<splittakerVC>("splitTaker");
    ASSERT_TRUE(screen);
    screen->openSplitsFileFromBrowser(QString::fromStdString(path.string()));
    for (int i = 0; i < 8; ++i) QApplication::processEvents();
}

TEST_F(SplitTakerSessionAudit, TenRunsAreSeenWholeAtTheOpeningSize) {
    openFinal();
    auto* table = screen->findChild<QTableWidget*>(QStringLiteral("splitsTV"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->rowCount(), 10);
    const QRect room = table->viewport()->rect();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column : {0, table->columnCount() - 1}) {
            const QRect cell = table->visualRect(table->model()->index(row, column));
            EXPECT_TRUE(room.contains(cell))
                << "row " << row << " column " << column << " at " << qPrintable(describe(cell)) << " in "
                << qPrintable(describe(room)) << ", window "
                << qPrintable(describe(screen->window()->geometry()));
        }
}

// Each detail pane and each timing mode, chosen as the coach chooses them, on the opened final:
// a mode that needs a chosen run or upstream gates has them first.
struct SplitTakerPane {
    const char* popUp;
    const char* item;
    std::function<void(splittakerVC&)> prepare;
};

void PrintTo(const SplitTakerPane& pane, std::ostream* os) {
    *os << pane.item;
}

class SplitTakerPaneAudit : public SplitTakerSessionAudit,
                            public ::testing::WithParamInterface<SplitTakerPane> {};

TEST_P(SplitTakerPaneAudit, ShowsItsTextsWhole) {
    openFinal();
    const SplitTakerPane& pane = GetParam();
    if (pane.prepare) pane.prepare(*screen);
    auto* combo = screen->findChild<QComboBox*>(QLatin1String(pane.popUp));
    ASSERT_TRUE(combo);
    combo->setCurrentText(QString::fromUtf8(pane.item));
    ASSERT_EQ(combo->currentText(), QString::fromUtf8(pane.item));
    emit combo->activated(combo->currentIndex());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_EQ(combo->currentText(), QString::fromUtf8(pane.item)) << "the screen went back to another pane";
    const QString name =
        QStringLiteral("splitTaker/") + QString::fromUtf8(pane.item).remove(QLatin1Char(' '));
    if (const QString grabs = qEnvironmentVariable("GT_AUDIT_GRAB"); !grabs.isEmpty())
        screen->window()->grab().save(grabs + QLatin1Char('/') +
                                      QString(name).replace(QLatin1Char('/'), QLatin1Char('-')) +
                                      QStringLiteral(".png"));
    static const std::vector<DeclaredOverlay> overlays = {
        {"splitTaker", "dragsptkIV", "the videos' drop target over the hint that asks for them"}};
    const QStringList unexpected = unexpectedFindings(screen->window(), name, overlays);
    EXPECT_TRUE(unexpected.isEmpty()) << qPrintable(unexpected.join(QLatin1Char('\n')));
    // The details pop-up's caption goes with it: no caption beside the room it leaves.
    auto* details = screen->findChild<QComboBox*>(QStringLiteral("detailsPUB"));
    auto* caption = screen->findChild<QLabel*>(QStringLiteral("detailsCaptionL"));
    ASSERT_TRUE(details && caption);
    EXPECT_EQ(caption->isVisible(), details->isVisible());
    // A timing mode's pane stands under the pop-ups, with no empty band above it.
    auto* mode = screen->findChild<QComboBox*>(QStringLiteral("modePUB"));
    for (const char* group : {"microsplitsGroupV", "upstreamGroupV", "tagGroupV"}) {
        auto* shown = screen->findChild<QWidget*>(QLatin1String(group));
        if (!shown || !shown->isVisible()) continue;
        const int gap =
            shown->mapTo(screen, QPoint(0, 0)).y() - mode->mapTo(screen, QPoint(0, mode->height())).y();
        EXPECT_LE(gap, 12) << group << " starts " << gap << " below the mode pop-up";
    }
}

void chooseFirstRun(splittakerVC& taker) {
    auto* name = taker.findChild<QPushButton*>(QStringLiteral("runNameB0"));
    ASSERT_TRUE(name);
    name->click();
}

INSTANTIATE_TEST_SUITE_P(Panes, SplitTakerPaneAudit,
                         ::testing::Values(SplitTakerPane{"detailsPUB", "Penalty details", {}},
                                           SplitTakerPane{"detailsPUB", "Strategy", {}},
                                           SplitTakerPane{"detailsPUB", "Comments", {}},
                                           SplitTakerPane{"detailsPUB", "Fix cameras", {}},
                                           SplitTakerPane{"detailsPUB", "Team radio", {}},
                                           SplitTakerPane{"modePUB", "Micro Splits", {}},
                                           SplitTakerPane{"modePUB", "Upstreams",
                                                          [](splittakerVC& taker) {
                                                              taker.session().upGates = {4, 9, 15};
                                                              chooseFirstRun(taker);
                                                          }},
                                           SplitTakerPane{"modePUB", "Custom tags", chooseFirstRun}),
                         [](const auto& info) {
                             return QString::fromUtf8(info.param.item).remove(QLatin1Char(' ')).toStdString();
                         });

}  // namespace
}  // namespace gt::test
