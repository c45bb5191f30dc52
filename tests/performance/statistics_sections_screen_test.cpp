// The penalty statistics, upstream and time-loss sections on the screen, offscreen, on races
// loaded through the screen's own loading: the controls, slice clicks as the pies report them,
// and what each chart then holds.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QThreadPool>
#include <QVariantAnimation>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "log_capture.h"
#include "performance/performanceanalysisVC.h"
#include "platform/charts/chart_selection.h"
#include "platform/charts/pie_chart.h"
#include "race_fixture.h"
#include "scripted_dialogs.h"
#include "support/waits.h"

namespace gt::test {
namespace {

// Turns rows into the parallel lists of pendata030: index i in all lists describes one penalty, so
// each pass must append to every list. Gate and eye are constant because the tests do not vary
// them.
pendata030 penalties(std::vector<std::array<std::int64_t, 7>> list) {
    pendata030 d;
    for (const auto& p : list) {
        d.gate.push_back(1);
        d.gatekind.push_back(p[0]);
        d.penkind.push_back(p[1]);
        d.polekind.push_back(p[2]);
        d.penway.push_back(p[3]);
        d.moment.push_back(p[4]);
        d.direction.push_back(p[5]);
        d.style.push_back(p[6]);
        d.eye.push_back(0);
    }
    return d;
}

// The two parts are half the time each, so a loss on the whole passage splits evenly and the
// expected bars for the parts are half of the total bar.
upstreamdata025 passage(std::int64_t direction, std::int64_t style, double time) {
    return {4, direction, style, {}, time, time / 2, time / 2};
}

timeloss031 mark(std::int64_t combination, std::int64_t detail, double per) {
    // Value-initialised, so the fields not set below are zero rather than indeterminate.
    timeloss031 m = {};
    m.versus = "self";
    m.gateCombination = combination;
    m.gateDetails = detail;
    m.timelossper = per;
    return m;
}

class StatisticsSectionsTest : public TempDirTest {
protected:
    // Writes two race files that the tests load later. Animations are switched off and the app
    // state is installed before any screen exists, because the screen is built against both.
    void SetUp() override {
        charts::PieChartView::setAnimationsEnabled(false);
        auto scripted = std::make_unique<ScriptedDialogs>();
        state.setDialogs(std::move(scripted));
        installAppState(&state);

        auto ana = raceRun("Ana", "H1", {20, 30, 25}, 100, 4, "MK1", 5);
        // (gatekind, penkind, polekind, penway, moment, direction, style)
        ana.sectioninfo.pendetails = {penalties({{2, 1, 1, 1, 1, 0, 1}, {2, 1, 2, 4, 2, 2, 5}}),
                                      penalties({{1, 2, 0, 1, 2, 1, 0}}), penalties({{1, 1, 1, 3, 3, 2, 4}})};
        // Ana's three passages are measured against Gold and Silver. Silver has only two, so the
        // third passage has a single reference.
        ana.upstreams = {passage(1, 1, 2.0), passage(2, 2, 3.0), passage(2, 1, 2.5)};
        ana.timeslosses = {mark(0, 1, 12.5), mark(1, 1, 13.75), mark(2, 0, 30)};
        auto first = raceRun("Gold", "H1", {19, 29, 24}, 95, 0, "MK1", 1);
        first.upstreams = {passage(1, 1, 1.5), passage(2, 2, 2.0), passage(1, 1, 2.0)};
        auto second = raceRun("Silver", "H1", {19, 29, 24}, 96, 0, "MK1", 2);
        second.upstreams = {passage(1, 1, 1.7), passage(2, 2, 2.0)};
        // A decoy: its penalty is a fifty on an upstream gate, so counting the TEAMS run would
        // raise the total to 6 and the fifties to 2.
        auto final = raceRun("Ana", "TEAMS", {20, 30, 25}, 100, 2, "MK1", 1);
        final.sectioninfo.pendetails = {penalties({{2, 2, 0, 2, 0, 0, 0}})};
        writeRace(file("races/cup.gkx"), raceFile("Cup", 2025, {ana, first, second, final}));
        // The only final and the only 2024 race, with one penalty and one time-loss mark.
        // Switching off the FL phase or choosing 2024 therefore changes the figures by known
        // amounts.
        auto older = raceRun("Ana", "FL", {20, 30, 25}, 100, 2, "MK1", 3);
        older.sectioninfo.pendetails = {penalties({{1, 1, 2, 2, 1, 0, 2}})};
        older.timeslosses = {mark(1, 0, 5)};
        older.upstreams = {};
        writeRace(file("races/open.gkx"), raceFile("Open", 2024, {older}));
    }
    // The order matters: the screen goes first, then background work is drained, and only then is
    // the app state withdrawn, so a job still running does not lose it midway.
    void TearDown() override {
        vc.reset();
        QThreadPool::globalInstance()->waitForDone();
        installAppState(nullptr);
    }

    void openAndLoad() {
        vc = std::make_unique<performanceanalysisVC>();
        vc->resize(1300, 900);
        vc->show();
        // The spy is attached before loading starts, so the signal cannot be missed.
        QSignalSpy loaded(vc.get(), &performanceanalysisVC::racesLoaded);
        vc->loadRaceFiles({dir() / "races/cup.gkx", dir() / "races/open.gkx"});
        ASSERT_TRUE(loaded.wait(gt::test::hangMs));
        // Ana is looked up by name because the files also hold other athletes. The index in the
        // list serves as the table row, and selecting it is what puts Ana on the screen.
        for (std::size_t i = 0; i < vc->athletes.size(); ++i)
            if (vc->athletes[i].athlete == "Ana") vc->athletesTV->selectRow(static_cast<int>(i));
        ASSERT_EQ(vc->athleteNameL->text(), "Ana");
    }
    void show(const QString& section) {
        vc->previewPUB->setCurrentIndex(vc->previewPUB->findText(section));
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal
        // is sent by hand.
        emit vc->previewPUB->activated(vc->previewPUB->currentIndex());
    }
    static std::vector<std::pair<QString, double>> slices(const charts::PieChartView* pie) {
        std::vector<std::pair<QString, double>> out;
        // Rounded to one decimal so that thirds can be written as 33.3 and compared with ==.
        for (const auto& s : pie->spec().slices) out.emplace_back(s.label, std::round(s.value * 10) / 10);
        return out;
    }
    // A click on the slice of that label, as the pie reports it.
    static void click(charts::PieChartView* pie, const QString& label) {
        const auto& s = pie->spec().slices;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i].label == label) return void(emit pie->sliceSelected(static_cast<int>(i)));
        ADD_FAILURE() << "no slice " << label.toStdString();
    }
    static std::vector<std::pair<double, double>> bars(const charts::SelectableChartView* chart) {
        std::vector<std::pair<double, double>> out;
        // A chart without a bar spec or data set reads as no bars, so a comparison fails cleanly
        // instead of dereferencing nothing.
        if (!chart->barSpec() || chart->barSpec()->dataSets.empty()) return out;
        for (const QPointF& b : chart->barSpec()->dataSets[0].bars)
            out.emplace_back(b.x(), std::round(b.y() * 100) / 100);
        return out;
    }

    using Slices = std::vector<std::pair<QString, double>>;
    using Bars = std::vector<std::pair<double, double>>;
    AppState state;
    std::unique_ptr<performanceanalysisVC> vc;
};

TEST_F(StatisticsSectionsTest, PenaltyStatisticsControlsAndSliceClicks) {
    LogCapture log;
    openAndLoad();
    show("Penalty statistics");
    // Five counted penalties of two races; the TEAMS run never counts.
    EXPECT_EQ(vc->totalPenL->text(), "5");
    EXPECT_EQ(vc->totalGatesL->text(), "44");
    EXPECT_EQ(vc->totalUpGatesL->text(), "8");
    EXPECT_EQ(vc->totalPenaltiesUpL->text(), "2");
    EXPECT_EQ(vc->totalPenaltiesDownL->text(), "3");
    EXPECT_EQ(vc->totalFiftiesL->text(), "1");
    EXPECT_EQ(slices(vc->gateKindPieChartView), (Slices{{"Ups", 40}, {"Downs", 60}}));
    EXPECT_TRUE(vc->penaltyKindPieChartView->isHidden());
    EXPECT_TRUE(vc->poleKindPieChartView->isHidden());
    EXPECT_TRUE(vc->poleKindL->isHidden());
    EXPECT_EQ(vc->gateKindPieChartView->spec().centreText->text, "Performance analysis\nby Gate Tracer");
    EXPECT_EQ(slices(vc->directionPieChartView), (Slices{{"Undetermined", 40}, {"Right", 20}, {"Left", 40}}));
    const auto lines = log.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "This one:"), 2);  // the undetermined directions
    EXPECT_TRUE(log.contains("Pau H1"));
    EXPECT_EQ(slices(vc->stylePieChartView),
              (Slices{{"Undetermined", 20}, {"Draw", 20}, {"Sweep", 20}, {"Punt", 20}, {"Crossbow", 20}}));
    ASSERT_TRUE(vc->penaltyDistributionChartView->lineSpec());
    const auto& probability = vc->penaltyDistributionChartView->lineSpec()->dataSets[0].points;
    ASSERT_EQ(probability.size(), 3u);
    // Three of the five penalties lie in the first section, two from Cup and one from Open: 60
    // percent.
    EXPECT_DOUBLE_EQ(probability[0].y(), 60);

    // Touches: the pole pie shows, the penalty-kind pie names the parts.
    vc->selectectedPenModeSC->clickSegment(1);
    // The mode is neither the segment index nor the stored penalty kind: segment 1 gives mode 2,
    // which selects touches stored as kind 1, and segment 2 gives mode 50 for those stored as kind
    // 2.
    EXPECT_EQ(vc->selectedPenMode, 2);
    EXPECT_FALSE(vc->poleKindPieChartView->isHidden());
    EXPECT_EQ(vc->poleKindPieChartView->spec().centreText->text, "Season summary\nby Gate Tracer");
    EXPECT_EQ(slices(vc->poleKindPieChartView), (Slices{{"Inner pole", 50}, {"Outer pole", 50}}));
    EXPECT_EQ(slices(vc->penaltyKindPieChartView),
              (Slices{{"Front boat", 25}, {"Middle boat", 25}, {"Paddle", 25}, {"Head", 25}}));
    EXPECT_EQ(vc->totalFiftiesL->text(), "0");
    vc->selectectedPenModeSC->clickSegment(2);
    EXPECT_EQ(vc->selectedPenMode, 50);
    EXPECT_TRUE(vc->poleKindPieChartView->isHidden());
    // The single fifty has penway 1, a code that one of the touches also carries. Its label thus
    // depends on the penalty kind as well as on the code.
    EXPECT_EQ(slices(vc->penaltyKindPieChartView), (Slices{{"Give up", 100}}));
    vc->selectectedPenModeSC->clickSegment(0);

    // The gate buttons: one redraw of the section, the highlight reports nothing.
    QSignalSpy lifted(vc->gateKindPieChartView, &charts::PieChartView::sliceSelected);
    QTest::mouseClick(vc->downGatesB, Qt::LeftButton);
    EXPECT_EQ(lifted.count(), 0);
    EXPECT_EQ(vc->selectedGateMode, 1);
    // Slice index and gate mode agree here only by chance of order: Downs is slice 1 and mode 1,
    // but Ups is slice 0 and mode 2.
    EXPECT_EQ(vc->gateKindPieChartView->highlighted(), 1);
    EXPECT_EQ(vc->totalPenaltiesUpL->text(), "0");
    EXPECT_EQ(vc->totalPenaltiesL->text(), "3");
    // The targets of the animations are read rather than the marker itself, so the test need not
    // wait the 500 ms.
    EXPECT_EQ(vc->gateMarkerMove->endValue().toPoint(),
              QPoint(vc->totalDownGatesL->x() - 2, vc->totalDownGatesL->y()));
    EXPECT_EQ(vc->gateMarkerMove->duration(), 500);
    const QColor green = vc->gateMarkerTint->endValue().value<QColor>();
    EXPECT_EQ(green.rgb(), QColor(49, 151, 18).rgb());
    EXPECT_NEAR(green.alphaF(), 0.6, 0.01);
    EXPECT_EQ(slices(vc->movementPieChartView),
              (Slices{{"Entry", 33.3}, {"Crossing", 33.3}, {"Exit", 33.3}}));
    click(vc->stylePieChartView, "Punt");
    // The filter takes the style's code, not the slice index. No penalty has style 3, so Punt,
    // code 4, stands at index 3 at most.
    EXPECT_EQ(vc->selectedStyleMode, 4);
    QTest::mouseClick(vc->totalGatesB, Qt::LeftButton);
    EXPECT_EQ(vc->selectedGateMode, 0);
    EXPECT_EQ(vc->gateKindPieChartView->highlighted(), -1);
    EXPECT_EQ(vc->selectedStyleMode, 4);  // other filters kept
    EXPECT_EQ(vc->gateMarkerTint->endValue().value<QColor>().rgb(), QColor(213, 213, 213).rgb());
    emit vc->stylePieChartView->nothingSelected();
    EXPECT_EQ(vc->selectedStyleMode, 0);

    // A direction slice narrows the other pies; the direction pie still shows every direction.
    click(vc->directionPieChartView, "Left");
    EXPECT_EQ(vc->selectedDireMode, 2);
    EXPECT_EQ(slices(vc->directionPieChartView), (Slices{{"Undetermined", 40}, {"Right", 20}, {"Left", 40}}));
    EXPECT_EQ(vc->directionPieChartView->highlighted(), 2);
    EXPECT_EQ(slices(vc->stylePieChartView), (Slices{{"Punt", 50}, {"Crossbow", 50}}));
    // Undetermined is stored as 0, the value that also means no direction filter, so the click
    // leaves Left selected.
    click(vc->directionPieChartView, "Undetermined");  // keeps the filter
    EXPECT_EQ(vc->selectedDireMode, 2);
    click(vc->gateKindPieChartView, "Ups");
    EXPECT_EQ(vc->selectedGateMode, 2);
    EXPECT_EQ(vc->totalPenaltiesDownL->text(), "0");
    emit vc->gateKindPieChartView->nothingSelected();
    emit vc->directionPieChartView->nothingSelected();
    EXPECT_EQ(vc->selectedGateMode, 0);
    EXPECT_EQ(vc->selectedDireMode, 0);

    // A phase off, a year chosen: fewer races count.
    vc->roFLB->setChecked(false);
    EXPECT_EQ(vc->totalPenL->text(), "4");
    vc->roFLB->setChecked(true);
    vc->raceYearPUB->setCurrentIndex(vc->raceYearPUB->findText("2024"));
    emit vc->raceYearPUB->activated(vc->raceYearPUB->currentIndex());
    EXPECT_EQ(vc->totalPenL->text(), "1");
    EXPECT_EQ(vc->totalGatesL->text(), "22");

    // Hidden, the section keeps what it showed.
    show("Races");
    // With 2024 chosen and finals off no race is left, so a redraw would show 0. The 1 proves that
    // a hidden section is not recalculated.
    vc->roFLB->setChecked(false);
    EXPECT_EQ(vc->totalPenL->text(), "1");
}

TEST_F(StatisticsSectionsTest, UpstreamAnalysisInSecondsPercentAndByStyle) {
    openAndLoad();
    show("Upstream analysis");
    EXPECT_EQ(vc->upTotalL->text(), "Total upstreams: 3");
    EXPECT_EQ(vc->upRightL->text(), "Right: 1");
    EXPECT_EQ(vc->upLeftL->text(), "Left: 2");
    EXPECT_EQ(slices(vc->upStylesPieCV), (Slices{{"Draw", 66.7}, {"Sweep", 33.3}}));
    // Passage 1: 2.0 against (1.5 + 1.7) / 2; passage 2: 3.0 against 2.0; passage 3: 2.5 against
    // 2.0 (only the winner has a third).
    EXPECT_EQ(bars(vc->upOverallLossBarCV), (Bars{{0, 0.63}, {1, 0.32}, {2, 0.32}}));
    // Draw is (0.4 + 0.5) / 2 = 0.45 and Sweep 1.0. Style bars are placed from 0, whereas
    // direction bars stand at their codes 1 and 2.
    EXPECT_EQ(bars(vc->uptimeLossStylesBarCV), (Bars{{0, 0.45}, {1, 1}}));
    EXPECT_EQ(bars(vc->upDirectionBarCV), (Bars{{1, 0.4}, {2, 0.75}}));
    const auto& spec = *vc->upDirectionBarCV->barSpec();
    EXPECT_FALSE(spec.leftAxis.enabled);
    EXPECT_FALSE(spec.legend);
    EXPECT_EQ(spec.dataSets[0].valueFont->pointSizeF(), 14);
    EXPECT_EQ(vc->uptimeLossStylesBarCV->barSpec()->dataSets[0].colors[1], QColor(58, 98, 206));

    vc->upDataModeSC->clickSegment(1);  // percent
    // Percent is taken per passage and then averaged: 0.4 / 1.6 = 25 for right, and (1.0 / 2.0 +
    // 0.5 / 2.0) / 2 = 37.5 for left.
    EXPECT_EQ(bars(vc->upDirectionBarCV), (Bars{{1, 25}, {2, 37.5}}));

    click(vc->upStylesPieCV, "Sweep");
    EXPECT_EQ(vc->selectedUpStyle, 2);
    // The only Sweep passage goes left, so the bar for right disappears instead of showing 0.
    EXPECT_EQ(bars(vc->upDirectionBarCV), (Bars{{2, 50}}));
    EXPECT_EQ(vc->upTotalL->text(), "Total upstreams: 3");  // the totals take every style
    EXPECT_EQ(bars(vc->uptimeLossStylesBarCV).size(), 2u);
    emit vc->upStylesPieCV->nothingSelected();
    // No selection is -1 here, unlike the 0 of the penalty filters.
    EXPECT_EQ(vc->selectedUpStyle, -1);
    EXPECT_EQ(bars(vc->upDirectionBarCV).size(), 2u);
}

TEST_F(StatisticsSectionsTest, TimeLossSelectionAndReset) {
    openAndLoad();
    show("Time loss analysis");
    // The mean of the four marks from both races: (12.5 + 13.75 + 30 + 5) / 4 = 15.31.
    EXPECT_EQ(vc->timelostRunL->text(), "Time lost per action: 15.31 %");
    EXPECT_EQ(slices(vc->timelossGateComChartV),
              (Slices{{"Upstream", 25}, {"Downstreams", 50}, {"No gates", 25}}));
    // Detail codes are named within their combination: code 1 reads differently on the upstream
    // mark than on the downstream one.
    EXPECT_EQ(slices(vc->timelossGateDetChartV),
              (Slices{{"Left", 25}, {"Forward", 25}, {"Spin", 25}, {"-", 25}}));
    EXPECT_TRUE(vc->timelossWaterChartV->spec().slices.empty());

    click(vc->timelossGateComChartV, "Downstreams");
    // Combination 0 is a real value, Upstream, so an empty selection has to be -1.
    EXPECT_EQ(vc->selectedTLgatecom, 1);
    // Two marks remain, (13.75 + 5) / 2 = 9.38. The combination pie keeps its three slices because
    // it ignores its own filter.
    EXPECT_EQ(vc->timelostRunL->text(), "Time lost per action: 9.38 %");
    EXPECT_EQ(slices(vc->timelossGateDetChartV), (Slices{{"Forward", 50}, {"Spin", 50}}));
    EXPECT_EQ(slices(vc->timelossGateComChartV).size(), 3u);

    vc->roH1B->setChecked(false);
    vc->roFLB->setChecked(false);
    // Without H1 and FL no mark is left to average, and the label shows a dash instead of dividing
    // by zero.
    EXPECT_EQ(vc->timelostRunL->text(), "Time lost per action: -");
    EXPECT_TRUE(vc->timelossGateDetChartV->spec().slices.empty());
    vc->roH1B->setChecked(true);
    vc->roFLB->setChecked(true);

    QTest::mouseClick(vc->resetTimeLossB, Qt::LeftButton);
    EXPECT_EQ(vc->selectedTLgatecom, -1);
    EXPECT_EQ(vc->timelostRunL->text(), "Time lost per action: 15.31 %");
}

}  // namespace
}  // namespace gt::test
