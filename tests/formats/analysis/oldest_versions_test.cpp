// Versions 0.16 to 0.2: categories from the session, estimated expected times, one video name
// per section, split marks as pairs and penalty lists per section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upgrade_fixture.h"

namespace gt::test {
namespace {

using Ints = std::vector<std::int64_t>;
using Marks = std::vector<CMTime>;
using Names = std::vector<std::string>;

CMTime mark(int i) {
    return {600 * (i + 1), 600, CMTime::Valid, 0};
}
Marks marks(int n) {
    Marks m;
    for (int i = 0; i < n; ++i) m.push_back(mark(i));
    return m;
}
const Marks zeroPair{CMTime::zero(), CMTime::zero()};
const std::vector<std::vector<std::int64_t>> defaultSections{{0, 3},   {3, 7},   {7, 11}, {11, 14},
                                                             {14, 17}, {17, 20}, {20, 25}};

// [c_i, c_i+1] for i < count, the marks c0, c1, ... of marks().
std::vector<Marks> consecutivePairs(int count) {
    std::vector<Marks> out;
    for (int i = 0; i < count; ++i) out.push_back({mark(i), mark(i + 1)});
    return out;
}

TEST_F(AnalysisUpgradeTest, Version016To014KeepTheirMarksAndTakeTheCategoryOfTheSession) {
    // One run with split times 10, 12, 11 and no sprint: ratios 1, 1, 1 and 0/0; the NaN and
    // one 1 are dropped, so the run is exactly as fast as the perfect run, 33.
    auto v016 = full<splittakerdata016>();
    v016.info.category = "C1M";
    v016.athletes[0].sectioninfo.times = {10, 12, 11};
    v016.athletes[0].sectioninfo.sprinttime = 0;
    const auto r016 = upgraded(v016);
    const auto& a016 = r016.athletes[0];
    EXPECT_EQ(r016.info.perfectRun, 33);
    EXPECT_EQ(a016.sectioninfo.xPer, 1);
    EXPECT_EQ(a016.sectioninfo.xTime, 33);
    EXPECT_EQ(a016.cat, "C1M");
    EXPECT_EQ(r016.info.resultsofinterest, v016.info.resultsofinterest);
    EXPECT_EQ(a016.videoname, v016.athletes[0].videoname);
    EXPECT_EQ(a016.sectioninfo.cmtimes, v016.athletes[0].sectioninfo.cmtimes);
    EXPECT_EQ(a016.customData.at(0).videoInt, v016.athletes[0].customData[0].videoInt);
    EXPECT_EQ(a016.customData[0].fixInt, -1);
    EXPECT_EQ(a016.customData[0].fixCMTimes, zeroPair);
    EXPECT_EQ(a016.sectioninfo.pendetails.at(0).eye, Ints{0});
    EXPECT_TRUE(a016.strategies.empty() && a016.bm.empty() && a016.upstreams.empty());

    const auto r015 = upgraded(full<splittakerdata015>());
    EXPECT_EQ(r015.info.resultsofinterest, (std::vector<double>{0, 0, 0, 0}));

    // 0.14: one video name per section, generated outside a race; marks on video 0.
    auto v014 = full<splittakerdata014>();
    v014.info.session = "race";  // not "Race": the comparison is exact
    v014.info.totalsplits = 3;
    v014.athletes[0].name = "A";
    v014.athletes[0].phase = "1";
    const auto r014 = upgraded(v014);
    EXPECT_EQ(r014.athletes[0].videoname, (Names{"A_R1_S1.MOV", "A_R1_S2.MOV", "A_R1_S3.MOV"}));
    EXPECT_EQ(r014.athletes[0].customData.at(0).videoInt, 0);
    EXPECT_EQ(r014.athletes[0].customData[0].comments, v014.athletes[0].customData[0].comments);
    EXPECT_EQ(r014.athletes[0].customData[0].fixCMTimes, zeroPair);
}

TEST_F(AnalysisUpgradeTest, Version013And012TurnTheirFlatMarksIntoPairs) {
    // 0.13: a race keeps its one video for every section; ten marks become ten pairs.
    auto v013 = full<splittakerdata013>();
    v013.info.session = "Race";
    v013.info.totalsplits = 3;
    v013.athletes[0].sectioninfo.cmtimes = marks(10);
    v013.athletes[0].customData[0] = {"id7", {"wave", "roll"}, marks(2), {"first", "second"}};
    const auto r013 = upgraded(v013);
    const auto& a013 = r013.athletes[0];
    const std::string video = v013.athletes[0].videoname;
    EXPECT_EQ(a013.videoname, (Names{video, video, video}));
    std::vector<Marks> pairs = consecutivePairs(9);
    pairs.push_back({mark(9), mark(9)});
    EXPECT_EQ(a013.sectioninfo.cmtimes, pairs);
    const customData020& tag = a013.customData.at(0);
    EXPECT_EQ(tag.tags, (Names{"wave", "roll"}));
    EXPECT_EQ(tag.cmTimes, marks(2));
    EXPECT_EQ(tag.comments, "first\nsecond");
    EXPECT_EQ(tag.fixInt, -1);

    // 0.12: nine progress lines per run, ten penalty records, no upstream gates.
    auto v012 = full<splittakerdata012>();
    v012.athletes[0].sectioninfo.cmtimes = marks(10);
    v012.athletes[0].peninfo = {{3, 7, 9}, {1, 2, 1}, {1, 1, 2}, {0, 1, 2}, {1, 0, 4}};
    v012.athletes.push_back(v012.athletes[0]);
    const auto r012 = upgraded(v012);
    std::vector<std::string> expected = chainLines("0.12");
    for (int run = 0; run < 2; ++run)
        for (int pair = 0; pair < 9; ++pair) expected.push_back("10 " + std::to_string(pair));
    expected.push_back("I am wriwriting in " + url());
    expectLines(lines_, expected);
    EXPECT_EQ(r012.athletes[0].sectioninfo.cmtimes, pairs);
    const auto& p012 = r012.athletes[0].sectioninfo.pendetails;
    ASSERT_EQ(p012.size(), 10u);
    EXPECT_EQ(p012[0].gate, (Ints{3, 7, 9}));
    EXPECT_EQ(p012[0].penway, (Ints{1, 0, 4}));
    EXPECT_EQ(p012[0].moment, (Ints{0, 0, 0}));
    EXPECT_EQ(p012[0].eye, (Ints{0, 0, 0}));
    for (std::size_t i = 1; i < 10; ++i) EXPECT_TRUE(sameRecord(p012[i], pendata030{})) << i;
    EXPECT_TRUE(r012.info.upGates.empty());
    EXPECT_EQ(r012.info.officialresults, v012.info.officialresults);
    EXPECT_TRUE(r012.info.officialresultsAnalysis.empty());
    EXPECT_TRUE(r012.athletes[0].customData.empty());
}

TEST_F(AnalysisUpgradeTest, Version011To02GetTheFixedValuesOfWhatTheyLack) {
    // 0.11: marks c0 to c8 give eight pairs, then three unmarked sections.
    auto v011 = full<splittakerdata011>();
    v011.athletes[0].sectioninfo.cmtimes = marks(9);
    const auto r011 = upgraded(v011);
    std::vector<Marks> pairs011 = consecutivePairs(8);
    for (int i = 0; i < 3; ++i) pairs011.push_back(zeroPair);
    EXPECT_EQ(r011.athletes[0].sectioninfo.cmtimes, pairs011);
    EXPECT_EQ(r011.info.definedsections, v011.info.definedsections);
    EXPECT_EQ(r011.info.coursedesign, v011.info.coursedesign);
    EXPECT_TRUE(r011.info.officialresults.empty());
    EXPECT_TRUE(r011.info.upGates.empty());

    // 0.5: the default sections whatever the course; eleven marks, eleven pairs.
    auto v05 = full<splittakerdata05>();
    v05.athletes[0].sectioninfo.cmtimes = marks(11);
    const auto r05 = upgraded(v05);
    std::vector<Marks> pairs = consecutivePairs(10);
    pairs.push_back({mark(10), mark(10)});
    EXPECT_EQ(r05.athletes[0].sectioninfo.cmtimes, pairs);
    EXPECT_EQ(r05.info.definedsections, defaultSections);
    EXPECT_EQ(r05.athletes[0].athletesscore, v05.athletes[0].athletesscore);

    auto v04 = full<splittakerdataOLD2>();
    const auto r04 = upgraded(v04);
    EXPECT_TRUE(r04.info.coursedesign.empty());
    EXPECT_EQ(r04.info.watertype, v04.info.watertype);
    EXPECT_EQ(r04.athletes[0].athletesscore, -1.0);
    EXPECT_EQ(r04.athletes[0].coachsscore, -1.0);

    auto v02 = full<splittakerdataOLD>();
    v02.athletes[0].sectioninfo.cmtimes = marks(11);
    v02.athletes[0].peninfo = {{3, 7, 9}, {1, 2, 1}, {1, 1, 2}, {0, 1, 2}, {1, 0, 4}};
    const auto r02 = upgraded(v02);
    const infodata031& i = r02.info;
    EXPECT_EQ(i.techniquetype, "");
    EXPECT_EQ(i.watertype, "WW");
    EXPECT_EQ(i.comments, "");
    EXPECT_TRUE(i.tags.empty());
    EXPECT_EQ(i.definedsections, defaultSections);
    EXPECT_TRUE(i.coursedesign.empty() && i.officialresults.empty() && i.officialresultsAnalysis.empty());
    EXPECT_EQ(i.resultsofinterest, (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(i.title, v02.info.session);
    const athletedata031& a = r02.athletes[0];
    EXPECT_EQ(a.sectioninfo.teamradio, std::vector<Bytes>(11));
    EXPECT_EQ(a.athletesscore, -1.0);
    EXPECT_EQ(a.coachsscore, -1.0);
    EXPECT_EQ(a.cat, v02.info.category);
    EXPECT_EQ(a.sectioninfo.cmtimes, pairs);
    EXPECT_EQ(a.sectioninfo.pendetails.size(), 10u);
    EXPECT_EQ(a.sectioninfo.pendetails[0].style, (Ints{0, 0, 0}));
    EXPECT_EQ(a.videoname.size(), static_cast<std::size_t>(v02.info.totalsplits));
}

// Old files are outside input: lists shorter or longer than the layout had, counts out of range.
TEST_F(AnalysisUpgradeTest, OutOfRangeOldFilesAreClampedAndPadded) {
    auto v02 = full<splittakerdataOLD>();
    athletedataOLD run = v02.athletes[0];
    v02.athletes.clear();
    v02.info.session = "Race";
    v02.info.totalsplits = 0;                                            // a race still keeps its one video
    run.sectioninfo.cmtimes = marks(3);                                  // fewer than the eleven marks read
    run.sectioninfo.times = {9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6};  // fourteen split times
    run.sectioninfo.sprinttime = 0;
    run.peninfo = {{1, 2}, {1, 1, 1}, {}, {1}, {}};  // lists of unequal length
    v02.athletes.push_back(run);
    v02.athletes.push_back(run);
    v02.athletes[1].name = "B";
    v02.athletes[1].sectioninfo.times = {};
    v02.athletes[1].sectioninfo.sprinttime = 30;
    const auto r = upgraded(v02);
    ASSERT_EQ(r.athletes.size(), 2u);
    const athletedata031& a = r.athletes[0];
    EXPECT_EQ(a.videoname, (Names{run.videoname}));
    std::vector<Marks> pairs = consecutivePairs(2);
    pairs.push_back({mark(2), CMTime::zero()});
    for (int k = 3; k < 10; ++k) pairs.push_back(zeroPair);
    pairs.push_back(zeroPair);
    EXPECT_EQ(a.sectioninfo.cmtimes, pairs);
    EXPECT_EQ(a.sectioninfo.pendetails[0].eye, (Ints{0, 0, 0}));  // one per gatekind entry
    EXPECT_TRUE(std::isfinite(a.sectioninfo.xPer));
    EXPECT_TRUE(std::isfinite(r.info.perfectRun));
    EXPECT_EQ(r.athletes[1].sectioninfo.xPer, 0);  // one ratio: dropped

    // A huge section count cannot make the file huge: no layout takes it, the file stays as it was.
    auto big = full<splittakerdata014>();
    big.info.totalsplits = std::int64_t{1} << 40;
    const auto bigFile = file("big.gkx");
    writeFile(bigFile, encoded(big));
    EXPECT_FALSE(upgradeAnalysisFile(bigFile));
    EXPECT_EQ(readFile(bigFile), encoded(big));
}

}  // namespace
}  // namespace gt::test
