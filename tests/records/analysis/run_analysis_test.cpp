/*
 * Tests how one analysed run is built from a stored run and how percentage figures are then worked
 * out over a list of runs. makeAnalyzerdata carries the stored values over and leaves the
 * percentages at sentinels; computeDerivedFields fills them in afterwards, comparing each run with
 * the best of the whole list, so a run's figures change with the runs beside it. A percentage is
 * (value / best - 1) * 100, which gives the best run 0 and an untimed section -100. The computing
 * tests build small runs with one helper and compare the result with figures worked out by hand.
 */
#include "records/analysis/run_analysis.h"

#include <gtest/gtest.h>

#include "records/analysis/derived_values.h"

namespace {

// Builds a run with only its section figures set. Without pens every section gets 0; totalpen adds
// pens only as far as there are times, so an eleventh entry beside ten times is left out of it.
gt::analyzerdata analysed(std::vector<double> times, std::vector<std::int64_t> pens = {}, double realtime = 0,
                          double sprinttime = 0) {
    gt::sectiondata030 s{};
    s.times = std::move(times);
    s.pens = pens.empty() ? std::vector<std::int64_t>(s.times.size(), 0) : std::move(pens);
    s.totaltime = gt::sumOfTimes(s.times);
    for (std::size_t k = 0; k < s.pens.size() && k < s.times.size(); ++k) s.totalpen += s.pens[k];
    s.realtime = realtime;
    s.sprinttime = sprinttime;
    gt::analyzerdata run{};
    run.sectioninfo = gt::makeSectionmaindata(s);
    return run;
}

// The size is checked first because a shorter list would be read past its end. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void expectList(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << "[" << i << "]";
}

TEST(RunAnalysis, BuildingARecordStartsAtTheSentinels) {
    gt::athletedata031 run{};
    run.pos = 12;
    run.hand = "L";
    run.sectioninfo = gt::emptySectiondata030(3);
    run.sectioninfo.realtime = 93.5;
    run.microsplits = {{gt::CMTime::zero(), 0}};
    run.hr = {{736214400, 160}};
    gt::infodata031 info{};
    info.event = "WC2";
    info.place = "Tacen";
    const auto a = gt::makeAnalyzerdata(
        run, info, {{gt::Url{"file:///s/r1.mov"}}, {}, gt::Url{"file:///s/a.gkx"}, 4, {}});
    // names is still empty at this point, which gives the placeholder; the number 12 becomes text.
    EXPECT_EQ(a.name, "??");
    EXPECT_EQ(a.pos, "12");
    EXPECT_EQ(a.event, "WC2");
    EXPECT_EQ(a.location, "Tacen");
    EXPECT_EQ(a.athleteInt, 4);
    EXPECT_EQ(a.heart.size(), 1u);
    EXPECT_EQ(a.microsplits.size(), 1u);
    EXPECT_EQ(a.sectioninfo.realtime, 93.5);
    // The official time is already carried over, yet its percentage stays at the sentinel until
    // the figures are computed over a list.
    EXPECT_EQ(a.sectioninfo.realpertime, 999.9);
    EXPECT_EQ(a.sectioninfo.sprintpertime, 999.9);
    EXPECT_EQ(a.sectioninfo.totalpertime, 999.99);
    EXPECT_EQ(a.sectioninfo.totalpertimeandpen, 999.99);
    EXPECT_EQ(a.sectioninfo.accutimes, std::vector<double>(11, 0.0));
    EXPECT_EQ(a.sectioninfo.peraccutimes, std::vector<double>(11, 0.0));
    EXPECT_TRUE(a.microaccutimes.empty());

    run.names = {"Peter Kauzer", "P. Kauzer"};
    // The last argument asks for a mixed session: heart rates and microsplits are left out though
    // run holds both. The name is the first of the two.
    const auto mixed = gt::makeAnalyzerdata(run, info, {}, true);
    EXPECT_EQ(mixed.name, "Peter Kauzer");
    EXPECT_TRUE(mixed.heart.empty());
    EXPECT_TRUE(mixed.microsplits.empty());

    // The record has a coding, though nothing stores it.
    const auto doc = gt::encodeDocument(a);
    ASSERT_TRUE(doc) << doc.error().message();
    const auto back = gt::decodeDocument<gt::analyzerdata>(*doc);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, a));
}

// A run taken over (the mixed build's runs, made from records read for them) must give the very
// record that copying gives, in both kinds of session, and copying must leave the run alone.
TEST(RunAnalysis, ARunTakenOverGivesTheRecordThatCopyingGives) {
    gt::athletedata031 run{};
    // Long texts usually live on the heap and short ones inside the string object, so moving
    // treats them differently; the fields below mix both kinds.
    run.names = {"A long athlete name beyond short texts", "Second"};
    run.hand = "R";
    run.phase = "a phase name long enough for the heap";
    run.pos = 3;
    run.sectioninfo = gt::emptySectiondata030(3);
    run.sectioninfo.times = {10.5, 11.25, 9.75};
    run.sectioninfo.pens = {0, 2, 50};
    run.sectioninfo.cmtimes = {{gt::CMTime::zero(), gt::CMTime::zero()}};
    run.sectioninfo.comments = {"", "a comment that does not fit in a short text", "x"};
    run.sectioninfo.teamradio = {gt::Bytes::fromString("clip")};
    run.sectioninfo.totaltime = 31.5;
    run.sectioninfo.totalpen = 52;
    run.sectioninfo.realtime = 83.5;
    run.customData = {{0, {"gate 4", "upstream"}, {gt::CMTime::zero()}, "tagged", -1, {}}};
    run.hr = {{736214400, 160}};
    run.microsplits = {{gt::CMTime::zero(), 4}};
    run.timeslosses.resize(1);
    run.upstreams.resize(2);
    run.strokes.resize(1);
    gt::infodata031 info{};
    info.event = "an event name long enough for the heap";
    info.place = "Tacen";
    const gt::RunSources sources{
        {gt::Url{"file:///s/r1.mov"}}, {gt::Url{"file:///s/f1.mov"}}, gt::Url{"file:///s/a.gkx"}, 4, {}};
    for (const bool mixed : {false, true}) {
        const gt::athletedata031 before = run;
        const auto copied = gt::makeAnalyzerdata(run, info, sources, mixed);
        EXPECT_TRUE(gt::sameRecord(run, before)) << mixed;
        // The temporary copy may have its contents moved out; run itself must stay intact, as it
        // is compared below and used again in the next round.
        const auto taken = gt::makeAnalyzerdata(gt::athletedata031(run), info, sources, mixed);
        EXPECT_TRUE(gt::sameRecord(taken, copied)) << mixed;
        EXPECT_EQ(taken.name, "A long athlete name beyond short texts");
        EXPECT_EQ(taken.sectioninfo.comments, run.sectioninfo.comments);
        EXPECT_EQ(taken.heart.size(), mixed ? 0u : 1u);
    }
}

TEST(RunAnalysis, SectionAndAccumulatedPercentages) {
    std::vector<gt::analyzerdata> runs{analysed({10, 20}), analysed({11, 18})};
    gt::computeDerivedFields(runs, 2);
    // The best section times are 10 and 18: 20 / 18 gives 11.11 % for the first run, and 11 / 10
    // gives 10 % for the second.
    expectList(runs[0].sectioninfo.pertimes, {0, 100.0 / 9.0}, "pertimes 0");
    expectList(runs[1].sectioninfo.pertimes, {10, 0}, "pertimes 1");
    expectList(runs[0].sectioninfo.accutimes, {10, 30}, "accutimes 0");
    expectList(runs[1].sectioninfo.accutimes, {11, 29}, "accutimes 1");
    // Accumulated references 10 and 29.
    expectList(runs[0].sectioninfo.peraccutimes, {0, (30.0 / 29.0 - 1) * 100}, "peraccutimes 0");
    // The reference 29 is the lowest accumulated time of a run, not the sum 10 + 18 = 28 of the
    // best sections.
    expectList(runs[1].sectioninfo.peraccutimes, {10, 0}, "peraccutimes 1");
    EXPECT_NEAR(runs[1].sectioninfo.totalpertime, 0, 1e-12);
    EXPECT_NEAR(runs[0].sectioninfo.totalpertime, (30.0 / 29.0 - 1) * 100, 1e-9);
    EXPECT_NEAR(runs[0].sectioninfo.totalpertimeandpen, (30.0 / 29.0 - 1) * 100, 1e-9);
}

TEST(RunAnalysis, AnUntimedSectionNeitherLowersTheReferenceNorGetsATotal) {
    std::vector<gt::analyzerdata> runs{analysed({10, 0, 30}), analysed({12, 20, 33}),
                                       analysed({11, 22, 1200})};
    gt::computeDerivedFields(runs, 2);
    // The references are 10, 20 and 30. The zero is passed over when the best is looked for, yet
    // its own percentage is worked out: 0 / 20 - 1 is -100 %.
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.pertimes[1], -100);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.pertimes[1], 0);  // the reference is 20, not 0
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.totalpertime, 999.99);
    // Totals are compared whole: the best is the 40 of the run with the untimed section.
    EXPECT_NEAR(runs[1].sectioninfo.totalpertime, 62.5, 1e-9);
    // A time above the sentinel never becomes the reference.
    EXPECT_NEAR(runs[2].sectioninfo.pertimes[2], (1200 / 30.0 - 1) * 100, 1e-9);

    // No run timed the section beyond the sentinel: the sentinel is its reference.
    std::vector<gt::analyzerdata> slow{analysed({1200})};
    gt::computeDerivedFields(slow, 1);
    EXPECT_NEAR(slow[0].sectioninfo.pertimes[0], (1200 / 999.9 - 1) * 100, 1e-9);
}

TEST(RunAnalysis, ASingleRunIsItsOwnReference) {
    std::vector<gt::analyzerdata> runs{analysed({10, 0, 20}, {2, 0, 50}, 95, 5)};
    gt::computeDerivedFields(runs, 3);
    const auto& s = runs[0].sectioninfo;
    expectList(s.pertimes, {0, -100, 0}, "pertimes");
    expectList(s.pertimesandpen, {0, -100, 0}, "pertimesandpen");
    expectList(s.peraccutimes, {0, 0, 0}, "peraccutimes");
    EXPECT_EQ(s.realpertime, 0);
    EXPECT_EQ(s.sprintpertime, 0);
    EXPECT_EQ(s.totalpertime, 999.99);  // its second section is untimed
    // The total with penalties, 30 + 52 = 82, is its own reference; the untimed section does not
    // hold this figure back as it does totalpertime.
    EXPECT_EQ(s.totalpertimeandpen, 0);
}

TEST(RunAnalysis, PenaltiesAndTheTotalWithPenalty) {
    // The split taker's ten pens, whose run penalty is totalpen, and another writer's eleven,
    // whose entry after the ten sections is the run's penalty: the same figures.
    for (const bool elevenPens : {false, true}) {
        std::vector<double> timesA(10, 0), timesB(10, 0);
        timesA[0] = 10, timesA[1] = 20;
        timesB[0] = 11, timesB[1] = 18;
        // With penalties the sections come to 12 and 20 for the first run, 11 and 68 for the
        // second; the whole runs give 30 + 2 = 32 and 29 + 50 = 79.
        std::vector<std::int64_t> pensA(10, 0), pensB(10, 0);
        pensA[0] = 2;
        pensB[1] = 50;
        if (elevenPens) pensA.push_back(2), pensB.push_back(50);
        std::vector<gt::analyzerdata> runs{analysed(timesA, pensA), analysed(timesB, pensB)};
        // With totalpen at 0 only the eleventh entry can supply the run's penalty, so totals of 32
        // and 79 show that it is used.
        if (elevenPens) runs[0].sectioninfo.totalpen = runs[1].sectioninfo.totalpen = 0;  // the entry counts
        gt::computeDerivedFields(runs, 2);
        EXPECT_NEAR(runs[0].sectioninfo.pertimesandpen[0], (12.0 / 11.0 - 1) * 100, 1e-9) << elevenPens;
        EXPECT_NEAR(runs[1].sectioninfo.pertimesandpen[0], 0, 1e-9) << elevenPens;
        EXPECT_NEAR(runs[1].sectioninfo.pertimesandpen[1], (68.0 / 20.0 - 1) * 100, 1e-9) << elevenPens;
        EXPECT_NEAR(runs[0].sectioninfo.totalpertimeandpen, 0, 1e-9) << elevenPens;  // 32 against 79
        EXPECT_NEAR(runs[1].sectioninfo.totalpertimeandpen, (79.0 / 32.0 - 1) * 100, 1e-9) << elevenPens;
    }
}

TEST(RunAnalysis, ANegativeSprintIsNoSprint) {
    // sprinttime is realtime less the section times: 65 - 60 = 5, and 0 - 61 = -61 where the
    // official time is 0. Neither the zero nor the negative value may become the best, or the
    // first run would not get 0 %.
    std::vector<gt::analyzerdata> runs{analysed({30, 30}, {}, 65, 5), analysed({31, 30}, {}, 0, -61)};
    gt::computeDerivedFields(runs, 2);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.sprintpertime, 0);
    EXPECT_DOUBLE_EQ(runs[0].sectioninfo.realpertime, 0);
    EXPECT_DOUBLE_EQ(runs[1].sectioninfo.realpertime, -100);
}

TEST(RunAnalysis, MicroSplits) {
    auto withMarks = [](std::vector<double> times) {
        auto run = analysed({10});
        for (double t : times) run.microsplits.push_back({gt::CMTime::zero(), t});
        return run;
    };
    // The accumulated references add up the best single splits: 0, 4, 8. Sections differ, as there
    // the lowest accumulated time counts; here that would be 9 at the third mark, and the 12.5 %
    // would be 0.
    std::vector<gt::analyzerdata> runs{withMarks({0, 5, 4}), withMarks({0, 4, 5, 3, 6})};
    gt::computeDerivedFields(runs, 1);
    expectList(runs[0].microaccutimes, {0, 5, 9}, "microaccutimes 0");
    expectList(runs[1].microaccutimes, {0, 4, 9, 12, 18}, "microaccutimes 1");
    // References 0, 4, 4, 3, 6 (the last two from the longer run alone); accumulated 0, 4, 8, 11, 17.
    expectList(runs[0].micropertimes, {0, 25, 0}, "micropertimes 0");
    // The first split is 0 against a reference of 0 and is expected as 0 %, not as the result of a
    // division by zero.
    expectList(runs[1].micropertimes, {0, 0, 25, 0, 0}, "micropertimes 1");
    expectList(runs[0].microaccupertimes, {0, 25, 12.5}, "microaccupertimes 0");
    expectList(runs[1].microaccupertimes, {0, 0, 12.5, (12.0 / 11 - 1) * 100, (18.0 / 17 - 1) * 100},
               "accu 1");
}

TEST(RunAnalysis, ComputingAgainGivesTheSameFigures) {
    std::vector<gt::analyzerdata> runs{analysed({10, 20, 0}, {2, 0, 0}, 90, 3),
                                       analysed({11, 18, 7}, {}, 92, 4)};
    runs[0].microsplits = {{gt::CMTime::zero(), 0}, {gt::CMTime::zero(), 3}};
    gt::computeDerivedFields(runs, 2);
    // once already holds the derived lists. Appending to them in the second pass would make the
    // records differ; the size check at the end looks for the same thing.
    const auto once = runs;
    gt::computeDerivedFields(runs, 2);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(gt::sameRecord(runs[i], once[i])) << i;
    EXPECT_EQ(runs[0].sectioninfo.pertimes.size(), 3u);
}

// The screen computes again after every change of the list: runs whose times grew or shrank
// since the last computation get the figures a fresh list of the same times gets (a run left
// without its first sections timed kept its old total percentage).
TEST(RunAnalysis, ChangedTimesGiveTheFiguresOfAFreshList) {
    std::vector<gt::analyzerdata> runs{analysed({10, 20, 0}, {2, 0, 0}, 90, 3),
                                       analysed({11, 18, 7}, {}, 92, 4),
                                       analysed(std::vector<double>(13, 11))};
    // This pass leaves derived lists behind in runs, while fresh has never been computed when the
    // same new times go in, so any leftover shows as a difference.
    gt::computeDerivedFields(runs, 2);
    // Replaces times and pens only; the other fields, totaltime among them, stay as analysed set
    // them, equally in both lists. pens is sized before times is moved from.
    const auto retimed = [](gt::analyzerdata& run, std::vector<double> times) {
        run.sectioninfo.pens.assign(times.size(), 1);
        run.sectioninfo.times = std::move(times);
    };
    std::vector<gt::analyzerdata> fresh{analysed({10, 20, 0}, {2, 0, 0}, 90, 3),
                                        analysed({11, 18, 7}, {}, 92, 4),
                                        analysed(std::vector<double>(13, 11))};
    for (auto* list : {&runs, &fresh}) {
        retimed((*list)[0], {9, 21, 5, 6, 7});  // longer
        retimed((*list)[1], {12});              // shorter
        retimed((*list)[2], {});                // no times left
    }
    gt::computeDerivedFields(runs, 2);
    gt::computeDerivedFields(fresh, 2);
    for (std::size_t i = 0; i < runs.size(); ++i) EXPECT_TRUE(gt::sameRecord(runs[i], fresh[i])) << i;
    expectList(runs[0].sectioninfo.accutimes, {9, 30, 35, 41, 48}, "accutimes 0");
    expectList(runs[0].sectioninfo.pertimes, {0, 0, 0, 0, 0}, "pertimes 0");
    expectList(runs[1].sectioninfo.pertimes, {(12.0 / 9 - 1) * 100}, "pertimes 1");
    expectList(runs[1].sectioninfo.peraccutimes, {(12.0 / 9 - 1) * 100}, "peraccutimes 1");
    // Fewer timed sections than the screen shows: no total percentage any more.
    EXPECT_EQ(runs[1].sectioninfo.totalpertime, gt::totalReferenceSentinel);
    EXPECT_NEAR(runs[0].sectioninfo.totalpertime, 0, 1e-12);  // the best total
    EXPECT_TRUE(runs[2].sectioninfo.accutimes.empty());
    EXPECT_TRUE(runs[2].sectioninfo.pertimesandpen.empty());
}

// A run longer than the twelve reference slots brings its own; runs of other lengths and
// untimed sections take part only where they have times.
TEST(RunAnalysis, ReferencesReachTheLongestRun) {
    std::vector<gt::analyzerdata> runs{analysed({10, 0, 12}, {2, 0, 0}),
                                       analysed(std::vector<double>(13, 11)), analysed({9})};
    gt::computeDerivedFields(runs, 0);
    ASSERT_EQ(runs[1].sectioninfo.pertimes.size(), 13u);
    // The best times are 9 from the shortest run, then 11 and 11 from the long one; the first
    // run's 0 is passed over.
    expectList(runs[0].sectioninfo.pertimes, {(10.0 / 9 - 1) * 100, -100, (12.0 / 11 - 1) * 100},
               "pertimes 0");
    expectList(runs[0].sectioninfo.pertimesandpen, {(12.0 / 9 - 1) * 100, -100, (12.0 / 11 - 1) * 100},
               "pen 0");
    // The accumulated times are 10, 10 and 22, the untimed section adding nothing. The last two
    // are the lowest in the list and give 0.
    expectList(runs[0].sectioninfo.peraccutimes, {(10.0 / 9 - 1) * 100, 0, 0}, "accu 0");
    EXPECT_NEAR(runs[1].sectioninfo.pertimes[12], 0, 1e-12);
    // 33 against the 22 of the first run.
    EXPECT_NEAR(runs[1].sectioninfo.peraccutimes[2], 50, 1e-9);
    EXPECT_NEAR(runs[1].sectioninfo.peraccutimes[12], 0, 1e-12);
    expectList(runs[2].sectioninfo.pertimes, {0}, "pertimes 2");
}

TEST(RunAnalysis, MixedSessionsKeepTheOfficialAndSprintSentinels) {
    std::vector<gt::analyzerdata> runs{analysed({10, 20}, {}, 90, 3), analysed({11, 18}, {}, 92, 4)};
    runs[0].microsplits = {{gt::CMTime::zero(), 0}};
    // The runs carry official and sprint times and one has a microsplit, yet in a mixed session
    // none of these is compared. The total percentage still is: 29 is the best, so the second run
    // gets 0.
    gt::computeDerivedFields(runs, 2, true);
    EXPECT_EQ(runs[0].sectioninfo.realpertime, 999.9);
    EXPECT_EQ(runs[1].sectioninfo.sprintpertime, 999.9);
    EXPECT_NEAR(runs[1].sectioninfo.totalpertime, 0, 1e-12);
    EXPECT_TRUE(runs[0].microaccutimes.empty());
}

}  // namespace
