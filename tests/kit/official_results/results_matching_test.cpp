/*
 * Checks the rules by which official rows reach stored runs and what is derived from them. Runs
 * are matched by athlete name and altered in place; CSV rows also set the sprint time, downloaded
 * rows do not. For the totals of interest, downloads use fixed positions and keep ties, while CSV
 * rows go by the first run's phase and merge equal totals. Nation counts, section titles and
 * document controls are tested from plain values.
 */
#include <gtest/gtest.h>

#include "kit/official_results/official_documents.h"
#include "kit/official_results/results_matching.h"
#include "kit/official_results/section_titles.h"
#include "run_fixture.h"

namespace gt::official {
namespace {

using test::storedRun;

TEST(MatchDownloadedResults, FillsOnlyFiguresStillZero) {
    auto placed = storedRun("SMITH John");
    placed.pos = 5;  // placed by hand, not timed
    auto timed = storedRun("DUPONT Marie");
    timed.sectioninfo.realtime = 99.0;
    timed.sectioninfo.realpen = 4;
    timed.sectioninfo.totaltime = 80.0;
    std::vector<athletedata031> runs{placed, timed, storedRun("SMITH John"), storedRun("")};
    const std::vector<resultsData> rows{{12, "SMITH John", 85.23, 2, 1},
                                        {9, "DUPONT Marie", 90.0, 0, 2},
                                        {12, "SMITH John", 70.0, 0, 7},  // same name later: too late
                                        {3, "NOBODY", 80.0, 0, 3}};
    // Counts runs, not rows: both SMITH runs and the DUPONT run match, the latter although only
    // its position was still open. The run without a name and the NOBODY row find no partner.
    EXPECT_EQ(matchDownloadedResults(runs, rows), 3u);

    EXPECT_EQ(runs[0].pos, 5);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realtime, 85.23);
    EXPECT_EQ(runs[0].sectioninfo.realpen, 2);
    EXPECT_EQ(runs[1].pos, 2);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realtime, 99.0);
    EXPECT_EQ(runs[1].sectioninfo.realpen, 4);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.sprinttime, 0);  // a download leaves the sprint to the save
    EXPECT_EQ(runs[2].pos, 1);                            // every run of the athlete takes the row
    EXPECT_DOUBLE_EQ(runs[2].sectioninfo.realtime, 85.23);
    EXPECT_TRUE(runs[3].names.empty());
}

TEST(MatchCsvResults, TakesTheSprintTimeFromTheOfficialTime) {
    auto hand = storedRun("SMITH John");
    hand.sectioninfo.totaltime = 80.5;
    std::vector<athletedata031> runs{hand, storedRun("SMITH John")};
    matchCSVResults(runs, {{1, 12, "SMITH John", "GBR", 85.0, 2, 87.0}});
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.sprinttime, 4.5);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realtime, 85.0);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.sprinttime, 0);  // not timed by hand
}

// Position p gets the time 80 + p, and only position 3 has a penalty, 2, so its total 85 shows
// that time plus penalty is what counts.
std::vector<resultsData> ranked(int count) {
    std::vector<resultsData> rows;
    for (int p = 1; p <= count; ++p)
        rows.push_back({p, "A" + std::to_string(p), 80.0 + p, p == 3 ? 2 : 0, p});
    return rows;
}

TEST(DownloadResultsOfInterest, PositionsOneThreeTenTwentyWhateverThePhase) {
    EXPECT_EQ(downloadResultsOfInterest(ranked(25)), (std::vector<double>{81, 85, 90, 100}));
    EXPECT_EQ(downloadResultsOfInterest(ranked(12)), (std::vector<double>{81, 85, 90}));
    // Ties are all kept, a row without a position never counts.
    EXPECT_EQ(downloadResultsOfInterest({{1, "a", 80, 0, 1}, {2, "b", 80, 0, 1}, {3, "c", 70, 0, 0}}),
              (std::vector<double>{80, 80}));
}

TEST(CsvResultsOfInterest, PositionsByThePhaseOfTheFirstRun) {
    std::vector<allresultsdata030> rows;
    for (int p : {1, 3, 10, 20}) rows.push_back({p, p, "A", "GBR", 80.0 + p, 0, 80.0 + p});
    // Position 20 counts for H1, position 10 for H2 and SF, and neither for FL. The phase is
    // compared by case, so h1 gets the same short list as FL.
    const struct {
        const char* phase;
        std::vector<double> totals;
    } cases[] = {{"H1", {81, 83, 100}},
                 {"H2", {81, 83, 90}},
                 {"SF", {81, 83, 90}},
                 {"FL", {81, 83}},
                 {"h1", {81, 83}}};
    for (const auto& c : cases) {
        // The second run's H1 would bring in 100, the total at position 20, if any run but the
        // first decided.
        std::vector<athletedata031> runs{storedRun("X", c.phase), storedRun("Y", "H1")};
        EXPECT_EQ(csvResultsOfInterest(runs, rows), c.totals) << c.phase;
    }
    EXPECT_TRUE(csvResultsOfInterest({}, rows).empty());
    // A tie between first and third gives one entry.
    std::vector<athletedata031> runs{storedRun("X", "FL")};
    // 80 + 2 and 82 + 0 both make 82; the download form would have kept both.
    EXPECT_EQ(csvResultsOfInterest(runs, {{1, 1, "a", "GBR", 80, 2, 82}, {3, 2, "b", "GBR", 82, 0, 82}}),
              (std::vector<double>{82}));
}

TEST(NationCount, DistinctExactTexts) {
    EXPECT_EQ(
        nationCount({{1, 1, "a", "GBR", 1, 0, 1}, {2, 2, "b", "GBR", 1, 0, 1}, {3, 3, "c", "gbr", 1, 0, 1}}),
        2u);
}

TEST(SectionTitleTexts, StartFinishAndWhereTheyStop) {
    const std::vector<std::vector<std::int64_t>> course{{0, 5}, {5, 12}, {12, 26}};
    // The start 0 prints as S and an end beyond the last argument prints as F: 26 is past 25,
    // while an end of exactly 25 in the next check stays a number.
    EXPECT_EQ(sectionTitleTexts(3, course, 10, 25), (std::vector<QString>{"S - 5", "5 - 12", "12 - F"}));
    EXPECT_EQ(sectionTitleTexts(3, {{0, 5}, {5, 25}}, 10, 25), (std::vector<QString>{"S - 5", "5 - 25"}));
    EXPECT_TRUE(sectionTitleTexts(0, course, 10, 25).empty());
    EXPECT_EQ(sectionTitleTexts(2, course, 10, 25).size(), 2u);
    // A third argument of 1 leaves one title out of three.
    EXPECT_EQ(sectionTitleTexts(3, course, 1, 25).size(), 1u);
    // The pair with one number ends the list, so the complete pair after it is not used.
    EXPECT_EQ(sectionTitleTexts(3, {{0, 5}, {5}, {12, 26}}, 10, 25), (std::vector<QString>{"S - 5"}));
    EXPECT_EQ(sectionTitleTexts(2, {{0, 4}, {12, 24}}, 10, 23), (std::vector<QString>{"S - 4", "12 - F"}));
}

TEST(OfficialDocuments, ControlsFollowTheBytes) {
    // A bare header is enough here: the controls turn on bytes being present.
    const QByteArray pdf("%PDF-1.4");
    const struct {
        OfficialDocument doc;
        QByteArray bytes;
        const char* title;
        bool present;
    } cases[] = {{OfficialDocument::results, {}, "Add results", false},
                 {OfficialDocument::results, pdf, "Remove results", true},
                 {OfficialDocument::analysis, {}, "Add analysis", false},
                 {OfficialDocument::analysis, pdf, "Remove analysis", true}};
    for (const auto& c : cases) {
        const auto controls = documentControls(c.doc, c.bytes);
        EXPECT_EQ(controls.addRemoveTitle, QString::fromLatin1(c.title));
        EXPECT_EQ(controls.showEnabled, c.present) << c.title;
        EXPECT_EQ(controls.dropTargetVisible, !c.present) << c.title;
    }
    EXPECT_EQ(documentOfTag(0), OfficialDocument::results);
    EXPECT_EQ(documentOfTag(1), OfficialDocument::analysis);
    EXPECT_FALSE(documentOfTag(2));
}

TEST(OfficialDocuments, OnlyTheFirstDraggedPathAndItsExtensionCount) {
    // The extension is compared without regard to case, and a rejected first path is not made up
    // for by a later one.
    EXPECT_TRUE(acceptsDraggedDocument({"/races/Results.PDF"}));
    EXPECT_TRUE(acceptsDraggedDocument({"/races/results.pdf", "/races/notes.txt"}));
    EXPECT_FALSE(acceptsDraggedDocument({"/races/notes.txt", "/races/results.pdf"}));
    EXPECT_FALSE(acceptsDraggedDocument({"/races/results"}));
    EXPECT_FALSE(acceptsDraggedDocument({}));
}

}  // namespace
}  // namespace gt::official
