// Race loading: per-race records, athletes, seasons, the race list and the year titles.
#include <gtest/gtest.h>

#include <cmath>

#include "log_capture.h"
#include "performance/race_loading.h"
#include "race_fixture.h"
#include "records/analysis/older_layouts_fixture.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

TEST(CountGatesTest, CountsOnlyGatesOfTheCourse) {
    struct Case {
        std::int64_t gates;
        std::vector<std::int64_t> upGates;
        std::int64_t ups, downs;
    } cases[] = {
        {10, {3, 3, 12}, 2, 8},  // a repeat counts again, a gate past the course not at all
        {22, {4, 9, 14, 19, 25}, 4, 18},
        {22, {}, 0, 22},
        {0, {1, 2}, 0, 0},  // no course: neither kind
        {-3, {1}, 0, 0},
    };
    for (const Case& c : cases) {
        infodata031 info = full<infodata031>();
        info.gates = c.gates;
        info.upGates = c.upGates;
        EXPECT_EQ(countGates(info, "ups"), c.ups) << c.gates;
        EXPECT_EQ(countGates(info, "downs"), c.downs) << c.gates;
    }
}

TEST(BestSectionTimesTest, SmallestNonZeroTimeBelowTheCapPerSlot) {
    auto file =
        raceFile("Cup", 2025,
                 {raceRun("A", "H1", {12.4, 20, 30, 0, 10, 10, 10}), raceRun("B", "H1", {11.9, 0, 31, 40}),
                  raceRun("C", "H1", {}), raceRun("D", "H1", {120, 150})});
    const auto best = bestSectionTimes(file);
    EXPECT_DOUBLE_EQ(best[0], 11.9);
    EXPECT_DOUBLE_EQ(best[1], 20);  // a 0 does not lower it, 150 is past the cap
    EXPECT_DOUBLE_EQ(best[3], 40);  // only B timed it
    for (std::size_t i = 7; i < 10; ++i) EXPECT_DOUBLE_EQ(best[i], 99.9) << i;

    auto many = raceFile("Cup", 2025, {raceRun("A", "H1", std::vector<double>(12, 5.0))});
    EXPECT_DOUBLE_EQ(bestSectionTimes(many)[9], 5.0);  // eleventh and twelfth time ignored
    EXPECT_DOUBLE_EQ(bestSectionTimes(raceFile("Cup", 2025, {}))[0], 99.9);
}

class RaceLoadingTest : public TempDirTest {
protected:
    std::vector<rankingCodable> ranking{{"Ana RANKED", "ESP", {3}, {"WK1"}, {850.5f}}};
    PerformanceData data;
    void SetUp() override { seedAthletes(data, ranking); }

    const performanceStruct* athlete(const std::string& name) const {
        for (const auto& a : data.savathletes)
            if (a.athlete == name) return &a;
        return nullptr;
    }
};

TEST_F(RaceLoadingTest, LoadsRaceFilesSkipsOthersAndNamesTheUnreadable) {
    auto cup =
        raceFile("World Cup", 2024,
                 {raceRun("Ana RANKED", "H1", {20, 30, 40, 10}, 100, 2, "WK1"),
                  raceRun("Bea New", "H1", {19, 31, 0, 11}, 101, 0, "WK1"),
                  raceRun("Cid Late", "H1", {0, 31, 41, 12}, 0, 50, "MC1"),  // no realtime, no first time
                  raceRun("Dan Empty", "H2", {}, 95),                        // no section times at all
                  raceRun("", "H1", {50, 50, 50, 50})});                     // no name: no record
    cup.info.totalsplits = 6;
    cup.athletes[2].sectioninfo.xTime = 80;  // 80 s from its realtime: a caution
    cup.info.upGates = {3, 3, 12};
    cup.info.gates = 10;
    writeRace(file("2024/cup.gkx"), cup);
    writeRace(file("2025/euro.gkx"), raceFile("Euros", 2025, {raceRun("Ana RANKED", "SF", {21, 29, 39, 9})}));
    writeRace(file("2025/training.gkx"),
              raceFile("Training", 2025, {raceRun("Eve Train", "1", {5})}, "Training"));
    writeRace(file("2025/lower.gkx"), raceFile("Other", 2025, {raceRun("Eve Train", "H1", {5})}, "race"));
    writeFile(file("2024/broken.gkx"), "{\"info\":");

    LogCapture log;
    const std::vector<fs::path> files{file("2024/cup.gkx"), file("2024/broken.gkx"), file("2025/euro.gkx"),
                                      file("2025/training.gkx"), file("2025/lower.gkx")};
    const RaceLoadResult r = loadRaceFiles(data, files, ranking);

    ASSERT_EQ(r.unreadable, std::vector<fs::path>{file("2024/broken.gkx")});
    EXPECT_EQ(r.raceFiles, 2u);  // the load went on past the broken file
    EXPECT_NE(unreadableFilesMessage(r.unreadable).find("broken.gkx"), std::string::npos);
    EXPECT_EQ(unreadableFilesMessage({}), "");
    EXPECT_EQ(athlete("Eve Train"), nullptr);
    EXPECT_EQ(data.totalsplits, 6);

    const auto* ana = athlete("Ana RANKED");
    ASSERT_NE(ana, nullptr);
    EXPECT_EQ(ana, &data.savathletes.front());  // the seeded entry took the seasons
    ASSERT_EQ(ana->years.size(), 2u);
    EXPECT_EQ(ana->years[0].year, 2025);  // newest first
    const auto& rec = ana->years[1].races.at(0);
    EXPECT_EQ(rec.event, "World Cup");
    EXPECT_DOUBLE_EQ(rec.resultTime, 102);
    EXPECT_EQ(rec.upGates, 2);
    EXPECT_EQ(rec.downGates, 8);
    EXPECT_EQ(rec.mintimes, (std::vector<double>{19, 30, 40, 10, 99.9, 99.9, 99.9, 99.9, 99.9, 99.9}));
    EXPECT_NEAR(rec.xTimeDiff, 2, 1e-9);
    ASSERT_TRUE(rec.restAthletesData);
    ASSERT_EQ(rec.restAthletesData->size(), 3u);  // Cid (first time 0) and Dan (no times) are left out
    EXPECT_TRUE(rec.restAthletesData->at(2).names.empty());  // timed, so kept, though it has no record

    const auto* bea = athlete("Bea New");
    ASSERT_NE(bea, nullptr);
    EXPECT_EQ(bea->country, "");
    EXPECT_EQ(bea->pos, std::vector<std::int64_t>{-1});
    EXPECT_EQ(bea->category, std::vector<std::string>{""});
    EXPECT_EQ(bea->points, std::vector<float>{-1.0f});
    EXPECT_EQ(bea->years[0].races[0].restAthletesData, rec.restAthletesData);  // one list per file

    EXPECT_FALSE(std::isfinite(athlete("Cid Late")->years[0].races[0].xTimeDiff));
    ASSERT_NE(athlete("Dan Empty"), nullptr);  // a run without times still has its record
    EXPECT_TRUE(log.contains("Caution! H1 MC1 World Cup Cid Late"));

    ASSERT_EQ(data.races.size(), 2u);
    EXPECT_EQ(data.races[0].event, "World Cup");
    EXPECT_EQ(data.races[0].year, 2024);
    EXPECT_EQ(data.races[1].event, "Euros");
    EXPECT_EQ(data.yearTitles, (std::vector<std::string>{"All", "2025", "2024"}));
}

// An older race file on a stick that cannot be written is loaded from memory and named, so the
// screen can tell the coach it keeps its older layout.
TEST_F(RaceLoadingTest, AnOlderRaceFileThatCannotBeRewrittenIsLoadedAndNamed) {
    auto old = full<splittakerdata030>();
    old.info.session = "Race";
    const std::string oldBytes = encoded(old);
    // A name at the length limit leaves no room for the rewrite's temporary name.
    const fs::path stuck = file(std::string(246, 'x') + ".gkx");
    writeFile(stuck, oldBytes);
    writeRace(file("cup.gkx"), raceFile("Cup", 2025, {raceRun("Ana RANKED", "H1", {20})}));
    LogCapture log;
    const RaceLoadResult r = loadRaceFiles(data, {file("cup.gkx"), stuck}, ranking);
    EXPECT_TRUE(r.unreadable.empty());
    EXPECT_EQ(r.raceFiles, 2u);
    ASSERT_EQ(r.upgraded.size(), 1u);
    EXPECT_EQ(r.upgraded[0].first, stuck);
    EXPECT_TRUE(r.upgraded[0].second.keptOlderLayout());
    EXPECT_EQ(readFile(stuck), oldBytes);
}

TEST_F(RaceLoadingTest, ALoadedFileReplacesItsRecordsAndRowsKeepTheFirstPlace) {
    writeRace(file("a.gkx"), raceFile("Cup", 2024, {raceRun("Ana RANKED", "H1", {20})}, "Race", "Pau"));
    writeRace(file("b.gkx"), raceFile("Cup", 2024, {raceRun("Ana RANKED", "H2", {21})}, "Race", "Seu"));
    loadRaceFiles(data, {file("a.gkx"), file("b.gkx")}, ranking);
    loadRaceFiles(data, {file("a.gkx")}, ranking);
    loadRaceFiles(data, {dir() / "." / "a.gkx"}, ranking);  // the same file under another spelling

    const auto* ana = athlete("Ana RANKED");
    ASSERT_EQ(ana->years.size(), 1u);
    EXPECT_EQ(ana->years[0].races.size(), 2u);
    ASSERT_EQ(data.races.size(), 1u);
    EXPECT_EQ(data.races[0].location, "Pau");

    // The file now lies in another year: its old season goes when it empties.
    writeRace(file("a.gkx"), raceFile("Cup", 2023, {raceRun("Ana RANKED", "H1", {20})}));
    writeRace(file("b.gkx"), raceFile("Cup", 2023, {raceRun("Ana RANKED", "H2", {21})}));
    loadRaceFiles(data, {file("a.gkx"), file("b.gkx")}, ranking);
    ASSERT_EQ(ana->years.size(), 1u);
    EXPECT_EQ(ana->years[0].year, 2023);
}

TEST_F(RaceLoadingTest, YearTitlesGrowNewestFirstPerLoadAndLateDecemberKeepsItsYear) {
    writeRace(file("a.gkx"), raceFile("A", 2023, {raceRun("X", "H1", {20})}));
    writeRace(file("b.gkx"), raceFile("B", 2024, {raceRun("X", "H1", {20})}));
    loadRaceFiles(data, {file("a.gkx"), file("b.gkx")}, ranking);
    auto december = raceFile("C", 2025, {raceRun("X", "H1", {20})});
    december.info.date = dayOf(2025, 12, 30);
    writeRace(file("c.gkx"), december);
    loadRaceFiles(data, {file("c.gkx")}, ranking);
    EXPECT_EQ(data.yearTitles, (std::vector<std::string>{"All", "2024", "2023", "2025"}));
    EXPECT_EQ(athlete("X")->years.front().year, 2025);
    EXPECT_EQ(data.races.back().year, 2025);

    // An empty load only sorts.
    const auto before = data.races.size();
    EXPECT_EQ(loadRaceFiles(data, {}, ranking).raceFiles, 0u);
    EXPECT_EQ(data.races.size(), before);
}

TEST_F(RaceLoadingTest, ARaceWithoutRunsAddsItsRowAndSplits) {
    auto empty = raceFile("Empty", 2025, {});
    empty.info.totalsplits = 9;
    writeRace(file("e.gkx"), empty);
    loadRaceFiles(data, {file("e.gkx")}, ranking);
    EXPECT_EQ(data.races.size(), 1u);
    EXPECT_EQ(data.totalsplits, 9);
    EXPECT_TRUE(athlete("Ana RANKED")->years.empty());
}

}  // namespace
}  // namespace gt::test
