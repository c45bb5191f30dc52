// What each version's conversion gives the fields its layout lacks or holds in another form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "upgrade_fixture.h"

namespace gt::test {
namespace {

using Ints = std::vector<std::int64_t>;
using Marks = std::vector<CMTime>;

// Upgrades a record of each layout from 0.30 down to 0.17 and checks the fields that are copied,
// converted or filled with a default on the way. A case starts from full<...>(), usually
// overwrites the few fields whose result it wants to pin, passes the record through the fixture's
// upgraded() and compares old and new side by side. The calls reuse one file name, so path_ leads
// to the result of the latest upgrade alone. mark() builds times at timescale 600, which makes
// mark(600) one second.
CMTime mark(std::int64_t v) {
    return {v, 600, CMTime::Valid, 0};
}
// marks(3) holds 600, 1200 and 1800 at timescale 600, that is 1 s, 2 s and 3 s. For n = 0 the list
// is empty.
Marks marks(int n) {
    Marks m;
    for (int i = 0; i < n; ++i) m.push_back(mark(600 * (i + 1)));
    return m;
}
const Marks zeroPair{CMTime::zero(), CMTime::zero()};

TEST_F(AnalysisUpgradeTest, Version030To025CopyWhatTheyHoldAndFillTheRest) {
    // 0.30: everything, the kayak-cross block and the time-loss comments included.
    auto v030 = full<splittakerdata030>();
    // A value other than the default 3, so that a copied block can be told from a filled-in one.
    v030.crossracedata.crossinfo.rollaftergate = 6;
    const auto r030 = upgraded(v030);
    EXPECT_EQ(r030.crossracedata.crossinfo.rollaftergate, 6);
    EXPECT_EQ(r030.athletes[0].timeslosses[0].comments, v030.athletes[0].timeslosses[0].comments);
    EXPECT_TRUE(sameRecord(r030.athletes[0].sectioninfo, v030.athletes[0].sectioninfo));
    EXPECT_TRUE(sameRecord(r030.info.resultsCSVdata, v030.info.resultsCSVdata));

    // 0.29: the eye rule, time losses with empty comments, the old kayak-cross block carried over.
    auto v029 = full<splittakerdata029>();
    // The fourth list comes back as polekind, the sixth as moment, the seventh as direction and
    // the eighth as style; their contents differ so that a mix-up shows. Eye is worked out entry
    // by entry from polekind and direction: (1, 2) gives 2, (2, 2) gives 1 and (3, 1) gives 0.
    v029.athletes[0].sectioninfo.pendetails[0] = {{4, 8, 9}, {1, 1, 2}, {1, 1, 1}, {1, 2, 3},
                                                  {0, 0, 0}, {5, 5, 5}, {2, 2, 1}, {7, 7, 7}};
    // The old gate is text and the new one a number. The conversion has to get past the leading
    // space, so " 12" becomes 12.
    v029.crossracedata.eliphase[0].generals[0].gate = " 12";
    const auto r029 = upgraded(v029);
    const pendata030& p = r029.athletes[0].sectioninfo.pendetails[0];
    EXPECT_EQ(p.eye, (Ints{2, 1, 0}));
    EXPECT_EQ(p.polekind, (Ints{1, 2, 3}));
    EXPECT_EQ(p.direction, (Ints{2, 2, 1}));
    EXPECT_EQ(p.moment, (Ints{5, 5, 5}));
    EXPECT_EQ(p.style, (Ints{7, 7, 7}));
    const timeloss024& oldLoss = v029.athletes[0].timeslosses[0];
    const timeloss031& loss = r029.athletes[0].timeslosses[0];
    EXPECT_EQ(loss.comments, "");
    EXPECT_EQ(loss.versus, oldLoss.versus);
    EXPECT_EQ(loss.reasons, oldLoss.reasons);
    EXPECT_EQ(loss.cmtimes, oldLoss.cmtimes);
    EXPECT_EQ(loss.timelossper, oldLoss.timelossper);
    EXPECT_TRUE(r029.info.resultsCSVdata.empty());
    const crossdata030& cross = r029.crossracedata;
    EXPECT_EQ(cross.crossinfo.phase, v029.crossracedata.crossinfo.phase);
    EXPECT_EQ(cross.crossinfo.gates, v029.crossracedata.crossinfo.gates);
    EXPECT_EQ(cross.crossinfo.rollaftergate, 3);
    // The size is asserted first because indexing an empty list in the next checks would be
    // undefined behaviour.
    ASSERT_EQ(cross.timetrials.size(), 1u);
    EXPECT_EQ(cross.timetrials[0].athlete, v029.crossracedata.timetrials[0].athlete);
    EXPECT_EQ(cross.timetrials[0].splittimes,
              (std::vector<Marks>{{v029.crossracedata.timetrials[0].splittimes[0]}}));
    ASSERT_EQ(cross.eliphase.size(), 1u);
    EXPECT_EQ(cross.eliphase[0].actions[0].attacker, v029.crossracedata.eliphase[0].actions[0].attacker);
    EXPECT_EQ(cross.eliphase[0].generals[0].gate, 12);
    EXPECT_EQ(cross.eliphase[0].generals[0].order, v029.crossracedata.eliphase[0].generals[0].order);

    // 0.28: samples dated 1 January 2001 get the timestamp of that moment since 1970.
    auto v028 = full<splittakerdata028>();
    v028.athletes[0].bm[0].date = 0;
    // 0.25 is exact in binary, so the sum 978307200.25 can be compared with EXPECT_EQ.
    v028.athletes[0].watchmotion[0].date = 0.25;
    const auto r028 = upgraded(v028);
    EXPECT_EQ(r028.athletes[0].bm[0].timestamp, 978307200);
    EXPECT_EQ(r028.athletes[0].watchmotion[0].timestamp, 978307200.25);
    EXPECT_EQ(r028.athletes[0].bm[0].attitude.yaw, v028.athletes[0].bm[0].attitude.yaw);

    // 0.27: one name becomes the list of names; the default kayak-cross block.
    auto v027 = full<splittakerdata027>();
    v027.athletes[0].name = "Ana Novak";
    const auto r027 = upgraded(v027);
    EXPECT_EQ(r027.athletes[0].names, (std::vector<std::string>{"Ana Novak"}));
    EXPECT_TRUE(sameRecord(r027.crossracedata, emptyCrossdata030(3)));
    EXPECT_EQ(r027.info.officialresultsAnalysis, v027.info.officialresultsAnalysis);

    // 0.27 above carries its official results over, 0.26 comes out without them but with a
    // siwicode, and 0.25 below has neither. Together the three cases fix the version at which each
    // of the two fields begins.
    const auto r026 = upgraded(full<splittakerdata026>());
    EXPECT_TRUE(r026.info.officialresultsAnalysis.empty());
    EXPECT_FALSE(r026.info.siwicode.empty());

    auto v025 = full<splittakerdata025>();
    // The file read at the end of this test is the one this call rewrites, so no other upgrade may
    // come in between.
    const auto r025 = upgraded(v025);
    EXPECT_EQ(r025.info.siwicode, "");
    EXPECT_TRUE(r025.info.officialresultsAnalysis.empty());
    EXPECT_EQ(r025.info.title, v025.info.title);
    // Proves that the sample's title and session differ. If they were equal, the check above would
    // also pass with a title taken from the session, as is done for layouts without one.
    EXPECT_NE(r025.info.title, v025.info.session);
    // Written as an empty Base64 text.
    EXPECT_NE(readFile(path_).find("\"officialresultsAnalysis\":\"\""), std::string::npos);
}

TEST_F(AnalysisUpgradeTest, Version024To018CopyTheirTimesAndRebuildWhatChangedShape) {
    // 0.24: the eye rule, upstreams on the session's upstream gates, time losses.
    auto v024 = full<splittakerdata024>();
    // An upstream gets its number from its position in this list: passage 0 gets 6, passage 1 gets
    // 14, and passage 2 finds no entry and gets 0.
    v024.info.upGates = {6, 14};
    // Eye follows the fourth and seventh lists. In the first row (1, 2) and (2, 2) give 2 and 1;
    // in the second (0, 1) and (2, 1) give 0 and 2. In the third those lists are shorter than the
    // first one, and the result still has two entries, both 0.
    v024.athletes[0].sectioninfo.pendetails = {
        {{3, 5}, {1, 1}, {1, 1}, {1, 2}, {0, 0}, {0, 0}, {2, 2}, {0, 0}},
        {{3, 5}, {1, 1}, {1, 1}, {0, 2}, {0, 0}, {0, 0}, {1, 1}, {0, 0}},
        {{3, 5}, {1, 1}, {1, 1}, {2}, {0, 0}, {0, 0}, {}, {0, 0}}};  // short lists: "any other pair"
    v024.athletes[0].upstreams = {{2, 3, marks(2), 4.5}, {1, 1, marks(3), 3.25}, {0, 0, {}, 0}};
    const auto r024 = upgraded(v024);
    const auto& a024 = r024.athletes[0];
    EXPECT_EQ(a024.sectioninfo.pendetails[0].eye, (Ints{2, 1}));
    EXPECT_EQ(a024.sectioninfo.pendetails[1].eye, (Ints{0, 2}));
    EXPECT_EQ(a024.sectioninfo.pendetails[2].eye, (Ints{0, 0}));
    EXPECT_EQ(a024.sectioninfo.xTime, v024.athletes[0].sectioninfo.xTime);
    // A stored perfect run is kept as it is, where 0.17 has it estimated from the runs.
    EXPECT_EQ(r024.info.perfectRun, v024.info.perfectRun);
    ASSERT_EQ(a024.upstreams.size(), 3u);
    EXPECT_EQ(a024.upstreams[0].num, 6);
    EXPECT_EQ(a024.upstreams[1].num, 14);
    EXPECT_EQ(a024.upstreams[2].num, 0);  // more passages than upstream gates
    EXPECT_EQ(a024.upstreams[1].direction, 1);
    EXPECT_EQ(a024.upstreams[1].cmtimes, marks(3));
    EXPECT_EQ(a024.upstreams[1].time, 3.25);
    EXPECT_EQ(a024.timeslosses[0].comments, "");
    EXPECT_EQ(a024.names, (std::vector<std::string>{v024.athletes[0].name}));
    EXPECT_EQ(a024.cat, v024.athletes[0].cat);

    // 0.23 brings its fixed-camera marks along. Time losses and upstreams come out empty; they are
    // not made up from the session's upstream gates.
    const auto r023 = upgraded(full<splittakerdata023>());
    EXPECT_TRUE(r023.athletes[0].timeslosses.empty());
    EXPECT_TRUE(r023.athletes[0].upstreams.empty());
    EXPECT_FALSE(r023.athletes[0].fixMarkDates.empty());

    // 0.22: five penalty lists, the other four zeros; samples converted.
    auto v022 = full<splittakerdata022>();
    // The last of the five lists becomes penway. The second row is empty to show that the
    // filled-in lists take their length from the row: three zeros for three gates, none for no
    // gate.
    v022.athletes[0].sectioninfo.pendetails = {{{3, 5, 9}, {1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {1, 2, 3}},
                                               {{}, {}, {}, {}, {}}};
    v022.athletes[0].bm[0].date = 0;
    const auto r022 = upgraded(v022);
    const auto& p022 = r022.athletes[0].sectioninfo.pendetails;
    EXPECT_EQ(p022[0].gate, (Ints{3, 5, 9}));
    EXPECT_EQ(p022[0].penway, (Ints{1, 2, 3}));
    for (const Ints* zeros : {&p022[0].moment, &p022[0].direction, &p022[0].style, &p022[0].eye})
        EXPECT_EQ(*zeros, (Ints{0, 0, 0}));
    for (const Ints* empty : {&p022[1].moment, &p022[1].direction, &p022[1].style, &p022[1].eye})
        EXPECT_TRUE(empty->empty());
    EXPECT_EQ(r022.athletes[0].bm[0].timestamp, 978307200);

    // 0.21: one fixed-camera record per list of dates, camera 1.
    auto v021 = full<splittakerdata021>();
    // The empty list still yields a record, so two lists give two records and their positions are
    // kept.
    v021.athletes[0].fixMarkDates = {{10.5, 11.5}, {}};
    const auto r021 = upgraded(v021);
    const auto& fix = r021.athletes[0].fixMarkDates;
    ASSERT_EQ(fix.size(), 2u);
    EXPECT_EQ(fix[0].camNum, 1);
    EXPECT_EQ(fix[0].fixMarkDates, (std::vector<double>{10.5, 11.5}));
    EXPECT_EQ(fix[1].camNum, 1);
    EXPECT_TRUE(fix[1].fixMarkDates.empty());

    // Tag marks have their fixed-camera fields in 0.20 and pass through unchanged, while those of
    // 0.19 below have to be filled in.
    auto v020 = full<splittakerdata020>();
    const auto r020 = upgraded(v020);
    EXPECT_TRUE(r020.athletes[0].fixMarkDates.empty());
    EXPECT_TRUE(sameRecord(r020.athletes[0].customData, v020.athletes[0].customData));
    EXPECT_TRUE(sameRecord(r020.athletes[0].hr, v020.athletes[0].hr));
    EXPECT_TRUE(sameRecord(r020.athletes[0].gps, v020.athletes[0].gps));

    // 0.19: tag marks get no fixed camera and two zero marks.
    auto v019 = full<splittakerdata019>();
    const auto r019 = upgraded(v019);
    // at(0) throws if the tag marks were lost, where operator[] would read past the end.
    const customData020& tag = r019.athletes[0].customData.at(0);
    const customData015& oldTag = v019.athletes[0].customData[0];
    EXPECT_EQ(tag.videoInt, oldTag.videoInt);
    EXPECT_EQ(tag.tags, oldTag.tags);
    EXPECT_EQ(tag.cmTimes, oldTag.cmTimes);
    EXPECT_EQ(tag.comments, oldTag.comments);
    EXPECT_EQ(tag.fixInt, -1);
    EXPECT_EQ(tag.fixCMTimes, zeroPair);

    auto v018 = full<splittakerdata018>();
    const auto r018 = upgraded(v018);
    const auto& a018 = r018.athletes[0];
    // The samples, losses and upstreams come out empty for 0.18, while strategies are copied. For
    // 0.17 even the strategies come out empty.
    EXPECT_TRUE(a018.bm.empty() && a018.hr.empty() && a018.gps.empty() && a018.watchmotion.empty());
    EXPECT_TRUE(a018.fixMarkDates.empty() && a018.timeslosses.empty() && a018.upstreams.empty());
    EXPECT_TRUE(sameRecord(a018.strategies, v018.athletes[0].strategies));
}

// 0.17 stored no perfect run and no expected times: they are estimated from all runs.
TEST_F(AnalysisUpgradeTest, Version017EstimatesThePerfectRunAndTheExpectedTimes) {
    auto v017 = full<splittakerdata017>();
    // Copied before clear() destroys the original. The three runs added below are variants of this
    // copy.
    athletedata017 run = v017.athletes[0];
    v017.info.category = "K1M";
    v017.athletes.clear();
    // The estimate looks at one slot across the runs: first times 10, 12, 11, second times 20, 18,
    // 22, sprints 5, 0, 7. The 0 must not win as the smallest sprint.
    const double sprints[] = {5, 0, 7};
    const std::vector<double> times[] = {{10, 20}, {12, 18}, {11, 22}};
    for (int i = 0; i < 3; ++i) {
        run.sectioninfo.times = times[i];
        run.sectioninfo.sprinttime = sprints[i];
        // Run 1 alone departs from the session's K1M, and it holds the best first time and the
        // best sprint, so leaving it out would change the estimate.
        run.cat = i == 0 ? "C1W" : "K1M";
        v017.athletes.push_back(run);
    }
    // The perfect run sums the best of each slot over the runs of both categories: 10 + 18 + 5 =
    // 33. With the K1M runs alone it would be 11 + 18 + 7 = 36, and with the 0 counted as a sprint
    // 10 + 18 + 0 = 28.
    const auto r = upgraded(v017);
    // Slots: 10, 18, then the sprint slot: 5 (the 0 changes nothing, 7 is larger).
    EXPECT_EQ(r.info.perfectRun, 33);
    EXPECT_EQ(r.athletes[0].cat, "C1W");  // its own category, not the session's
    EXPECT_TRUE(r.athletes[0].strategies.empty());
    // Run 1: ratios 1, 20/18, 1 -> without the largest and the smallest: 1.
    EXPECT_DOUBLE_EQ(r.athletes[0].sectioninfo.xPer, 1.0);
    // The expected time is xPer times the perfect run, here 1.0 * 33.
    EXPECT_DOUBLE_EQ(r.athletes[0].sectioninfo.xTime, 33.0);
    // Run 2: ratios 1.2, 1, 0 -> 1.
    EXPECT_DOUBLE_EQ(r.athletes[1].sectioninfo.xPer, 1.0);
    // Run 3: ratios 1.1, 22/18, 1.4 -> 22/18.
    EXPECT_DOUBLE_EQ(r.athletes[2].sectioninfo.xPer, 22.0 / 18.0);
    // About 40.33. EXPECT_DOUBLE_EQ allows a few units in the last place, because another order of
    // multiplying and dividing may round differently.
    EXPECT_DOUBLE_EQ(r.athletes[2].sectioninfo.xTime, 33.0 * 22.0 / 18.0);
}

}  // namespace
}  // namespace gt::test
