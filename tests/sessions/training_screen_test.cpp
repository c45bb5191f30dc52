// The training analysis screen on the offscreen platform: files dropped on its list, athletes
// picked, slices clicked, sessions unticked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPieSeries>
#include <QPieSlice>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include "app/app_state.h"
#include "platform/charts/number_format.h"
#include "platform/charts/pie_chart.h"
#include "session_files.h"
#include "sessions/traininganalysisVC.h"
#include "support/drag_and_drop.h"
#include "support/scripted_app_state.h"
#include "support/scripted_dialogs.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// {gate, gatekind, penkind, polekind, penway, moment, direction, style}
constexpr std::array<std::int64_t, 8> upPaddleEntry{5, 2, 1, 1, 3, 1, 1, 1};
// Read by the layout above: gate 6, gatekind 1 for a down, moment 3 for an exit. It is the one
// down gate among the touches that count, so it alone feeds the "Downs" slice.
constexpr std::array<std::int64_t, 8> downFrontExit{6, 1, 1, 2, 1, 3, 2, 5};
constexpr std::array<std::int64_t, 8> upFrontCrossing{7, 2, 1, 2, 1, 2, 0, 2};
// The penkind of 2 is what keeps this out of the counts; its other values would make it a paddle
// entry at a down gate.
constexpr std::array<std::int64_t, 8> fifty{8, 1, 2, 1, 3, 1, 1, 1};

// Each test gets its own temporary folder, a scripted app state whose dialogs record alerts
// instead of showing them, and up to two screens. Tests reach the table and the athlete box by
// object name, so renaming those widgets breaks them.
class TrainingScreenTest : public TempDirTest {
protected:
    void SetUp() override {
        // clickSlice looks for slices right after a load or a filter change, so the pies must
        // stand in their final shape at once.
        charts::PieChartView::setAnimationsEnabled(false);
        dialogs = installScriptedState(state);
    }
    // The order matters: the screens go first, while the state they were built under is still
    // installed, then the global pointer is cleared, and only then is the state freed.
    void TearDown() override {
        vc.reset();
        other.reset();
        installAppState(nullptr);
        state.reset();
    }
    // The caller owns the screen and should keep it in vc or other, so that TearDown destroys it
    // before the state. The pending events are processed so that the screen is shown and laid out
    // before a test drops or clicks on it.
    std::unique_ptr<traininganalysisVC> open() {
        auto screen = std::make_unique<traininganalysisVC>();
        screen->show();
        QApplication::processEvents();
        return screen;
    }
    // Three trainings of "Ups" and "Gates" and a race, in a folder.
    void writeFolder() {
        writeSession(dir() / "t/a.gkx",
                     session("Tacen", "Training", "Ups",
                             {run("Ana", {}, {}, {details({upPaddleEntry, upPaddleEntry, fifty})}),
                              run("Bo", {}, {}, {details({downFrontExit})})}));
        // In a subfolder, so a drop of "t" finds it only by going down the tree. The event is that
        // of a.gkx, so both share one row.
        writeSession(dir() / "t/sub/b.gkx",
                     session("Tacen", "Training", "Ups",
                             {run("Ana", {}, {}, {details({downFrontExit, upFrontCrossing})})}));
        writeSession(dir() / "t/c.gkx", session("Ivrea", "Training", "Gates",
                                                {run("Ana", {}, {}, {details({upFrontCrossing})})}));
        // Cy appears in no other file, so his name in the athlete box would mean that a race was
        // merged.
        writeSession(dir() / "t/race.gkx",
                     session("Ivrea", "Race", "Final", {run("Cy", {}, {}, {details({upPaddleEntry})})}));
        writeFile(dir() / "t/notes.txt", "not a session");
    }
    // A refused drop returns false at once, without waiting for a load that will not come. The
    // wait counts only signals that arrive while it runs, so this relies on the load finishing
    // after the drop has returned.
    bool drop(traininganalysisVC& screen, const std::vector<fs::path>& paths) {
        QSignalSpy loaded(&screen, &traininganalysisVC::trainingsLoaded);
        auto* list = screen.findChild<QTableWidget*>("trainingSessionsTV");
        const DropOutcome out = dragAndDrop(list->viewport(), paths);
        return out.entered && out.taken && loaded.wait(gt::test::hangMs);
    }
    // Reads what the view was told to draw, in slice order, and not the drawn texts.
    static QStringList labels(const charts::PieChartView* view) {
        QStringList out;
        for (const charts::PieSlice& s : view->spec().slices) out << s.label;
        return out;
    }
    static std::vector<double> values(const charts::PieChartView* view) {
        std::vector<double> out;
        for (const charts::PieSlice& s : view->spec().slices) out.push_back(s.value);
        return out;
    }
    static int sliceOf(const charts::PieChartView* view, const QString& label) {
        const auto& slices = view->spec().slices;
        for (std::size_t i = 0; i < slices.size(); ++i)
            if (slices[i].label == label) return static_cast<int>(i);
        return -1;
    }
    // Clicks the slice with the label where the view draws it.
    static bool clickSlice(charts::PieChartView* view, const QString& label) {
        const int target = sliceOf(view, label);
        for (int y = 0; y < view->height(); y += 3)
            for (int x = 0; x < view->width(); x += 3)
                if (view->sliceAt(QPointF(x, y)) == target) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(x, y));
                    return true;
                }
        return false;
    }

    std::unique_ptr<AppState> state;
    // Not owned here; valid only as long as the installed state.
    ScriptedDialogs* dialogs = nullptr;
    // Declared after the state, so that they are also destroyed before it if the members are left
    // to their destructors.
    std::unique_ptr<traininganalysisVC> vc, other;
};

TEST_F(TrainingScreenTest, AFolderDropListsTrainingsAndTheFirstAthletesTouches) {
    writeFolder();
    vc = open();
    auto* athletes = vc->findChild<QComboBox*>("athletesPUB");
    EXPECT_FALSE(athletes->isEnabled());
    EXPECT_EQ(athletes->itemText(0), "-");
    EXPECT_TRUE(labels(vc->chartView(TrainingChart::gateKind)).isEmpty());

    ASSERT_TRUE(drop(*vc, {dir() / "t"}));
    EXPECT_EQ(vc->mainFolder(), dir() / "t");
    ASSERT_TRUE(athletes->isEnabled());
    ASSERT_EQ(athletes->count(), 2);  // one item per athlete, the race's Cy left out
    EXPECT_EQ(athletes->itemText(0), "Ana");
    EXPECT_EQ(athletes->itemText(1), "Bo");
    auto* table = vc->findChild<QTableWidget*>("trainingSessionsTV");
    ASSERT_EQ(table->rowCount(), 2);  // one row per event
    EXPECT_EQ(table->item(0, 1)->text(), "Ups");
    EXPECT_EQ(table->item(1, 1)->text(), "Gates");

    // Ana: two paddle entries at ups, one front exit at a down (style 5), two front crossings at
    // ups; her fifty never counts.
    EXPECT_EQ(labels(vc->chartView(TrainingChart::gateKind)), (QStringList{"Ups", "Downs"}));
    // Four of five counted touches are at ups. Had the fifty counted, the downs would hold two of
    // six and the values would be about 66.7 and 33.3.
    EXPECT_EQ(values(vc->chartView(TrainingChart::gateKind)), (std::vector<double>{80, 20}));
    EXPECT_EQ(labels(vc->chartView(TrainingChart::style)), (QStringList{"Draw", "Sweep", "Crossbow"}));
    // Two touches each of styles 1 and 2 and one of style 5. Styles without touches get no slice
    // here, while the gate pie keeps its empty ones.
    EXPECT_EQ(values(vc->chartView(TrainingChart::style)), (std::vector<double>{40, 40, 20}));

    athletes->setCurrentIndex(1);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends it itself.
    emit athletes->activated(1);
    EXPECT_EQ(values(vc->chartView(TrainingChart::gateKind)), (std::vector<double>{0, 100}));
}

TEST_F(TrainingScreenTest, SlicesFilterTheOtherPies) {
    writeFolder();
    vc = open();
    ASSERT_TRUE(drop(*vc, {dir() / "t"}));
    auto* moment = vc->chartView(TrainingChart::movement);
    auto* gate = vc->chartView(TrainingChart::gateKind);
    auto* part = vc->chartView(TrainingChart::penaltyKind);

    // "Entry" chosen: the other five count moment 1 only; the moment pie still shows all.
    ASSERT_TRUE(clickSlice(moment, "Entry"));
    EXPECT_EQ(vc->filters().selectedMomeMode, 1);
    // The two touches of moment 1 are both at ups.
    EXPECT_EQ(values(gate), (std::vector<double>{100, 0}));
    EXPECT_EQ(labels(moment), (QStringList{"Entry", "Crossing", "Exit"}));
    EXPECT_EQ(moment->highlighted(), sliceOf(moment, "Entry"));
    // "Undetermined" changes nothing.
    vc->applyChartSelection(TrainingChart::movement, "Undetermined");
    EXPECT_EQ(vc->filters().selectedMomeMode, 1);
    EXPECT_EQ(values(gate), (std::vector<double>{100, 0}));
    // Without this the moment filter would stay on and narrow the combined counts below.
    vc->clearChartFilter(TrainingChart::movement);

    // "Ups" then "Paddle" combine.
    vc->applyChartSelection(TrainingChart::gateKind, "Ups");
    vc->applyChartSelection(TrainingChart::penaltyKind, "Paddle");
    EXPECT_EQ(labels(vc->chartView(TrainingChart::pole)), (QStringList{"Outer pole", "Inner pole"}));
    // Both paddle touches have polekind 1, the inner pole; the empty outer slice stays, as in the
    // gate pie.
    EXPECT_EQ(values(vc->chartView(TrainingChart::pole)), (std::vector<double>{0, 100}));
    EXPECT_EQ(values(gate), (std::vector<double>{100, 0}));          // paddle touches only
    EXPECT_EQ(labels(part), (QStringList{"Front boat", "Paddle"}));  // touches at ups only
    // A slice of 37.5 % would read so; here Paddle holds 2 of 4.
    auto* series = qobject_cast<QPieSeries*>(part->chart()->series().value(0));
    ASSERT_NE(series, nullptr);
    EXPECT_TRUE(series->slices().value(1)->label().contains("50 %"))
        << series->slices().value(1)->label().toStdString();
    EXPECT_EQ(charts::formatNumber(37.5, part->spec().valueStyle, QLocale::c()), "37.5 %");

    // A filter matching nothing: every other pie without entries.
    vc->clearChartFilter(TrainingChart::penaltyKind);
    // Tail stands for penway 7, which none of Ana's touches has.
    vc->applyChartSelection(TrainingChart::penaltyKind, "Tail");
    for (TrainingChart chart : {TrainingChart::gateKind, TrainingChart::pole, TrainingChart::movement,
                                TrainingChart::direction, TrainingChart::style})
        EXPECT_TRUE(labels(vc->chartView(chart)).isEmpty()) << static_cast<int>(chart);
    // A pie ignores its own filter, so this one still offers slices to choose from.
    EXPECT_FALSE(labels(part).isEmpty());

    // A click beside the pies removes the pie's own filter.
    vc->clearChartFilter(TrainingChart::penaltyKind);
    // Both filters must go before the click: "Tail" leaves the moment pie empty, and under "Ups"
    // it has no "Exit" slice, since Ana's one exit is at a down gate.
    vc->clearChartFilter(TrainingChart::gateKind);
    ASSERT_TRUE(clickSlice(moment, "Exit"));
    EXPECT_EQ(vc->filters().selectedMomeMode, 3);
    // This corner point lies outside the round pie, so it hits no slice.
    QTest::mouseClick(moment->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(vc->filters().selectedMomeMode, 0);
}

TEST_F(TrainingScreenTest, UntickingASessionRemovesItsTouches) {
    writeFolder();
    vc = open();
    ASSERT_TRUE(drop(*vc, {dir() / "t"}));
    auto* table = vc->findChild<QTableWidget*>("trainingSessionsTV");
    // Column 0 holds the tick box as a cell widget, not as an item; row 1 is "Gates", the second
    // event listed.
    auto* gates = qobject_cast<QCheckBox*>(table->cellWidget(1, 0));
    ASSERT_NE(gates, nullptr);
    gates->click();  // "Gates": one front crossing at an up
    EXPECT_FALSE(vc->trainings()[1].check);
    // Four of Ana's touches remain, three at ups and one at a down.
    EXPECT_EQ(values(vc->chartView(TrainingChart::gateKind)), (std::vector<double>{75, 25}));
    qobject_cast<QCheckBox*>(table->cellWidget(0, 0))->click();
    // With both rows unticked nothing is counted, and the pie gets no entries at all instead of
    // two slices of zero.
    EXPECT_TRUE(labels(vc->chartView(TrainingChart::gateKind)).isEmpty());
    gates->click();
    // Only the crossing from c.gkx is back, and it is at an up.
    EXPECT_EQ(values(vc->chartView(TrainingChart::gateKind)), (std::vector<double>{100, 0}));
}

TEST_F(TrainingScreenTest, FilesAreCountedOnceUnreadableOnesSkippedAndNamed) {
    writeFolder();
    // The right extension with unreadable content, so it is taken with the folder and fails only
    // when read.
    writeFile(dir() / "t/broken.gkx", "{");
    vc = open();
    // A single file named in capitals loads as a file.
    writeSession(dir() / "C.GKX",
                 session("Ivrea", "Training", "Gates", {run("Dee", {}, {}, {details({upPaddleEntry})})}));
    ASSERT_TRUE(drop(*vc, {dir() / "C.GKX"}));
    EXPECT_EQ(vc->trainings().size(), 1u);
    // Only a dropped folder becomes the main folder.
    EXPECT_FALSE(vc->mainFolder().has_value());
    ASSERT_TRUE(drop(*vc, {dir() / "t"}));
    ASSERT_TRUE(drop(*vc, {dir() / "t/a.gkx"}));  // again: counted once
    // "Gates" from C.GKX and from t/c.gkx share a row, and "Ups" is the other.
    EXPECT_EQ(vc->trainings().size(), 2u);
    auto* athletes = vc->findChild<QComboBox*>("athletesPUB");
    ASSERT_EQ(athletes->count(), 3);
    // Athletes keep the order in which they were first merged: Dee came with the first drop, so
    // Ana is second.
    EXPECT_EQ(athletes->itemText(1), "Ana");
    emit athletes->activated(1);
    // Counting a.gkx twice would give six ups of seven touches, about 85.7 and 14.3.
    EXPECT_EQ(values(vc->chartView(TrainingChart::gateKind)), (std::vector<double>{80, 20}));
    const bool brokenNamed = std::any_of(dialogs->alerts.begin(), dialogs->alerts.end(),
                                         [](const auto& a) { return a.message.contains("broken.gkx"); });
    EXPECT_TRUE(brokenNamed);
    // The file dropped again adds nothing, and says so.
    ASSERT_FALSE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->alerts.back().message, "No training session loaded; 1 left out: counted already");
}

TEST_F(TrainingScreenTest, RaceFilesAndWrongFilesAreSaidNotSilentlyDropped) {
    writeFolder();
    vc = open();
    // The helper returns true although nothing was added, so trainingsLoaded is also sent for a
    // load that yields no training.
    ASSERT_TRUE(drop(*vc, {dir() / "t/race.gkx"}));
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    EXPECT_EQ(dialogs->alerts[0].message, "No training session loaded; 1 left out: not a training session");
    EXPECT_EQ(dialogs->alerts[0].informativeText, "race.gkx: not a training session");
    ASSERT_TRUE(drop(*vc, {dir() / "t"}));
    ASSERT_EQ(dialogs->alerts.size(), 2u);
    // The three are a, b and c, counted by file and not by row. The text file in the folder is not
    // among those left out.
    EXPECT_EQ(dialogs->alerts[1].message, "3 training sessions loaded; 1 left out: not a training session");
    // Called directly because drop() would report only a failure, while here the refusal itself is
    // checked.
    const DropOutcome wrong = dragAndDrop(vc->findChild<QTableWidget*>("trainingSessionsTV")->viewport(),
                                          std::vector<fs::path>{dir() / "t/notes.txt"});
    EXPECT_FALSE(wrong.taken);
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[2].informativeText, "This box takes analysis files (.gkx) or folders of them.");
}

// Trainings as the split taker writes them, without an event: each dropped one gets a row
// named by its place and day, its box ticked; two days are two rows.
TEST_F(TrainingScreenTest, ATrainingWithoutAnEventIsNamedByItsPlaceAndDay) {
    auto training = [](const QDate& day, const char* athlete) {
        auto s = session("Tacen", "Training", "", {run(athlete, {}, {}, {details({upPaddleEntry})})});
        // The time of day is local, and the row texts expected below name that local day.
        s.info.date = static_cast<double>(QDateTime(day, QTime(10, 30)).toSecsSinceEpoch() - 978307200);
        return s;
    };
    writeSession(dir() / "d/monday.gkx", training(QDate(2027, 1, 4), "Ana"));
    writeSession(dir() / "d/tuesday.gkx", training(QDate(2027, 1, 5), "Bo"));
    vc = open();
    ASSERT_TRUE(drop(*vc, {dir() / "d/monday.gkx"}));
    auto* table = vc->findChild<QTableWidget*>("trainingSessionsTV");
    ASSERT_EQ(table->rowCount(), 1);
    ASSERT_NE(table->item(0, 1), nullptr);
    EXPECT_EQ(table->item(0, 1)->text(), "Tacen, 4 Jan 2027");
    auto* box = qobject_cast<QCheckBox*>(table->cellWidget(0, 0));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // Place and empty event match the first file, so the day alone must make the second row.
    ASSERT_TRUE(drop(*vc, {dir() / "d/tuesday.gkx"}));
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->item(1, 1)->text(), "Tacen, 5 Jan 2027");
}

TEST_F(TrainingScreenTest, ADropActsOnItsOwnScreen) {
    writeFolder();
    vc = open();
    other = open();
    // The state points at the screen opened last, so a drop handler that went by this pointer
    // would load into the wrong one.
    EXPECT_EQ(state->screens.curTraininganalysisVC, other.get());
    // Dropped on the older screen, which must take the file itself and leave the current one
    // empty.
    ASSERT_TRUE(drop(*vc, {dir() / "t/a.gkx"}));
    EXPECT_EQ(vc->trainings().size(), 1u);
    EXPECT_TRUE(other->trainings().empty());
    EXPECT_FALSE(dragAndDrop(vc->findChild<QTableWidget*>("trainingSessionsTV")->viewport(),
                             std::vector<fs::path>{dir() / "t/notes.txt"})
                     .taken);
}

}  // namespace
}  // namespace gt::test
