// The training analysis's data and pies without the screen: the merge of many files and runs,
// the counts under the other pies' filters, the entries and the slice labels.
#include <gtest/gtest.h>

#include "../records/analysis/analysis_fixture.h"
#include "session_files.h"
#include "sessions/training_charts.h"
#include "sessions/training_data.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// {gate, gatekind, penkind, polekind, penway, moment, direction, style}
constexpr std::array<std::int64_t, 8> upPaddleEntry{5, 2, 1, 1, 3, 1, 1, 1};
constexpr std::array<std::int64_t, 8> downFrontExit{6, 1, 1, 2, 1, 3, 2, 5};
constexpr std::array<std::int64_t, 8> upFrontCrossing{7, 2, 1, 2, 1, 2, 0, 2};
constexpr std::array<std::int64_t, 8> fifty{8, 1, 2, 1, 3, 1, 1, 1};

TrainingFile fileOf(const std::string& path, const std::string& kind, const std::string& event,
                    std::vector<std::pair<std::string, std::vector<pendata030>>> runs) {
    std::vector<athletedata031> as;
    for (auto& [name, pens] : runs) as.push_back(run(name, {}, {}, pens));
    return trainingFileOf(path, session("Tacen", kind, event, std::move(as)));
}

TEST(TrainingData, DetailsDropTheEyeAndAreCutToTheShortestList) {
    pendata030 d = details({upPaddleEntry, downFrontExit});
    d.moment.pop_back();  // a ragged record
    const pendata023 t = trainingDetails(d);
    EXPECT_EQ(t.gate, (std::vector<std::int64_t>{5}));
    EXPECT_EQ(t.style, (std::vector<std::int64_t>{1}));
    EXPECT_EQ(t.moment.size(), 1u);
}

TEST(TrainingData, MergeGathersAthletesAndRowsOnceAndSkipsWhatItMust) {
    TrainingData data;
    const TrainingFile a =
        fileOf("/s/a.gkx", "Training", "Ups",
               {{"Ana", {details({upPaddleEntry})}}, {"Bo", {}}, {"", {details({fifty})}}});
    const TrainingFile b =
        fileOf("/s/b.gkx", "Training", "Ups",
               {{"Bo", {details({downFrontExit}), details({})}}, {"Ana", {details({downFrontExit})}}});
    const TrainingFile race = fileOf("/s/r.gkx", "Race", "Final", {{"Cy", {details({upPaddleEntry})}}});
    const TrainingFile c = fileOf("/s/c.gkx", "Training", "Gates", {{"Ana", {details({upFrontCrossing})}}});

    EXPECT_TRUE(mergeTrainingFile(data, a).newRow);
    const MergeOutcome second = mergeTrainingFile(data, b);
    EXPECT_TRUE(second.counted);
    EXPECT_FALSE(second.newRow);  // same event: one row
    EXPECT_FALSE(mergeTrainingFile(data, race).counted);
    EXPECT_FALSE(mergeTrainingFile(data, a).counted);  // the same file again is counted once
    EXPECT_TRUE(mergeTrainingFile(data, c).newRow);

    ASSERT_EQ(data.trainings.size(), 2u);
    EXPECT_EQ(data.trainings[0].event, "Ups");
    EXPECT_EQ(data.trainings[1].event, "Gates");
    ASSERT_EQ(data.savathletes.size(), 2u);  // the nameless run is left out, the race ignored
    const trainingperformanceStruct& ana = data.savathletes[0];
    EXPECT_EQ(ana.athlete, "Ana");
    // Ana's first run as it is, the second appended to her last record (same row), the third
    // in a record of its own row.
    ASSERT_EQ(ana.pendetail.size(), 2u);
    EXPECT_EQ(ana.pendetail[0].gate, (std::vector<std::int64_t>{5, 6}));
    EXPECT_EQ(ana.pendetail[1].gate, (std::vector<std::int64_t>{7}));
    EXPECT_EQ(ana.pendetailRow, (std::vector<std::size_t>{0, 1}));
    // Bo came without details and gets them appended.
    const trainingperformanceStruct& bo = data.savathletes[1];
    ASSERT_EQ(bo.pendetail.size(), 1u);
    EXPECT_EQ(bo.pendetail[0].gate, (std::vector<std::int64_t>{6}));
}

trainingperformanceStruct athleteWith(std::vector<std::array<std::int64_t, 8>> pens, std::size_t row = 0) {
    trainingperformanceStruct a;
    a.athlete = "Ana";
    a.pendetail = {trainingDetails(details(pens))};
    a.pendetailRow = {row};
    return a;
}

TEST(TrainingCharts, CountsTouchesUnderTheOtherPiesFilters) {
    const trainingperformanceStruct a =
        athleteWith({upPaddleEntry, upPaddleEntry, downFrontExit, upFrontCrossing, fifty});
    const std::vector<bool> all{true};
    TrainingFilters none;
    // Fifties never count.
    EXPECT_EQ(trainingCounts(a, TrainingChart::gateKind, none, all), (std::vector<std::int64_t>{3, 1}));
    EXPECT_EQ(trainingCounts(a, TrainingChart::style, none, all),
              (std::vector<std::int64_t>{0, 2, 1, 0, 0, 1}));  // style 5: Crossbow

    // "Entry" chosen in the moment pie: the others count moment 1 only, the moment pie all.
    TrainingFilters entry;
    entry.selectedMomeMode = 1;
    EXPECT_EQ(trainingCounts(a, TrainingChart::gateKind, entry, all), (std::vector<std::int64_t>{2, 0}));
    EXPECT_EQ(trainingCounts(a, TrainingChart::movement, entry, all),
              (std::vector<std::int64_t>{0, 2, 1, 1}));

    // "Ups" then "Paddle" combine; each pie ignores its own.
    TrainingFilters both;
    both.selectedGateMode = 2;
    both.selectedPenKindMode = 3;
    EXPECT_EQ(trainingCounts(a, TrainingChart::pole, both, all), (std::vector<std::int64_t>{0, 2}));
    EXPECT_EQ(trainingCounts(a, TrainingChart::gateKind, both, all), (std::vector<std::int64_t>{2, 0}));
    EXPECT_EQ(trainingCounts(a, TrainingChart::penaltyKind, both, all),
              (std::vector<std::int64_t>{1, 0, 2, 0, 0, 0, 0}));

    // An unticked row leaves the counts.
    EXPECT_EQ(trainingCounts(a, TrainingChart::gateKind, none, {false}), (std::vector<std::int64_t>{0, 0}));
}

TEST(TrainingCharts, EntriesLabelsAndFilterValues) {
    // Percentages of the counted touches; the gate and pole pies keep both slices.
    const auto gate = trainingEntries(TrainingChart::gateKind, {3, 0});
    ASSERT_EQ(gate.size(), 2u);
    EXPECT_EQ(gate[0].label, "Ups");
    EXPECT_DOUBLE_EQ(gate[0].value, 100);
    EXPECT_EQ(gate[0].color, QColor(213, 33, 33));
    EXPECT_DOUBLE_EQ(gate[1].value, 0);
    const auto style = trainingEntries(TrainingChart::style, {3, 0, 0, 0, 0, 5});
    ASSERT_EQ(style.size(), 2u);
    EXPECT_DOUBLE_EQ(style[0].value, 37.5);
    EXPECT_EQ(style[1].label, "Crossbow");
    // Nothing counted: no entry in any pie (no 0/0).
    for (TrainingChart chart : trainingCharts)
        EXPECT_TRUE(
            trainingEntries(chart, std::vector<std::int64_t>(trainingSlices(chart).size(), 0)).empty());

    struct Case {
        TrainingChart chart;
        const char* label;
        std::optional<std::int64_t> value;
    } cases[] = {
        {TrainingChart::gateKind, "Ups", 2},
        {TrainingChart::gateKind, "Downs", 1},
        {TrainingChart::penaltyKind, "Paddle", 3},
        {TrainingChart::penaltyKind, "Tail", 7},
        {TrainingChart::pole, "Inner pole", 1},
        {TrainingChart::pole, "Outer pole", 2},
        {TrainingChart::movement, "Entry", 1},
        {TrainingChart::movement, "Undetermined", std::nullopt},
        {TrainingChart::direction, "Left spin", 4},
        {TrainingChart::style, "Punt", 4},
        {TrainingChart::style, "Crossbow", std::nullopt},
        {TrainingChart::style, "Ups", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(trainingFilterOfLabel(c.chart, c.label), c.value) << c.label;
    EXPECT_EQ(trainingLabelOfFilter(TrainingChart::movement, 1), "Entry");
    EXPECT_TRUE(trainingLabelOfFilter(TrainingChart::movement, 0).isEmpty());
}

class TrainingReadTest : public TempDirTest {};

TEST_F(TrainingReadTest, AnUnreadableFileBetweenTwoGoodOnesIsSkipped) {
    const fs::path a =
        writeSession(dir() / "a.gkx",
                     session("Tacen", "Training", "Ups", {run("Ana", {}, {}, {details({upPaddleEntry})})}));
    writeFile(dir() / "b.gkx", "not an analysis file");
    const fs::path c = writeSession(dir() / "c.gkx", session("Ivrea", "Training", "Gates", {run("Bo")}));
    const TrainingRead read = readTrainingFiles({a, dir() / "b.gkx", c});
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[0].event, "Ups");
    EXPECT_EQ(read.files[1].event, "Gates");
    EXPECT_EQ(read.skipped, (std::vector<fs::path>{dir() / "b.gkx"}));
}

TEST_F(TrainingReadTest, ACurrentFileWithKayakCrossTimeTrialsIsRead) {
    // Time-trial split times and heat entries of the current layout are read as they are.
    auto record = decodeDocument<splittakerdata031>(twoRunFile());
    ASSERT_TRUE(record);
    ASSERT_FALSE(record->crossracedata.timetrials.empty());
    record->info.session = "Training";
    const fs::path file = writeSession(dir() / "cross.gkx", *record);
    const TrainingRead read = readTrainingFiles({file});
    ASSERT_EQ(read.files.size(), 1u);
    TrainingData data;
    EXPECT_TRUE(mergeTrainingFile(data, read.files[0]).counted);
    ASSERT_EQ(data.savathletes.size(), 2u);
    // The second run's fifty at gate 9 is gathered but never counted; its touch at 12 is.
    const std::vector<std::int64_t> gate =
        trainingCounts(data.savathletes[1], TrainingChart::gateKind, {}, {true});
    EXPECT_EQ(gate, (std::vector<std::int64_t>{1, 0}));
}

}  // namespace
}  // namespace gt::test
