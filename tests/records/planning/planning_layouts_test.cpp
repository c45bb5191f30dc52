/*
 * Checks which of the six planning layouts accept which documents, and so why readers try the
 * newest first. A layout accepts a document when its required keys are present and ignores keys it
 * does not know, so one file can fit several layouts. Documents come from planningDoc; the helpers
 * report either the full set of accepting layouts or the first one found from 6 downwards. Further
 * tests look at the decoded values, the path of the failure, and the data lost by reading in the
 * wrong order.
 */
#include <gtest/gtest.h>

#include <set>

#include "planning_documents.h"
#include "records/planning/planning.h"

namespace {

using gt::test::planningDoc;
using gt::test::PlanningShape;

// The layouts that decode the document, by version number.
std::set<int> decodingLayouts(const std::string& doc) {
    // Every layout is tried independently, with no stop at the first success, so overlaps between
    // layouts become visible.
    std::set<int> out;
    if (gt::decodeDocument<gt::planningdatac_v1>(doc)) out.insert(1);
    if (gt::decodeDocument<gt::planningdatac_v2>(doc)) out.insert(2);
    if (gt::decodeDocument<gt::planningdatac_v3>(doc)) out.insert(3);
    if (gt::decodeDocument<gt::planningdatac_v4>(doc)) out.insert(4);
    if (gt::decodeDocument<gt::planningdatac_v5>(doc)) out.insert(5);
    if (gt::decodeDocument<gt::planningdatac_v6>(doc)) out.insert(6);
    return out;
}

// As the readers do it: newest layout first; 0 when none decodes.
int newestDecodingLayout(const std::string& doc) {
    // The order of these lines is the rule itself: a file that fits several layouts must be taken
    // as the highest, which knows the most of its keys.
    if (gt::decodeDocument<gt::planningdatac_v6>(doc)) return 6;
    if (gt::decodeDocument<gt::planningdatac_v5>(doc)) return 5;
    if (gt::decodeDocument<gt::planningdatac_v4>(doc)) return 4;
    if (gt::decodeDocument<gt::planningdatac_v3>(doc)) return 3;
    if (gt::decodeDocument<gt::planningdatac_v2>(doc)) return 2;
    if (gt::decodeDocument<gt::planningdatac_v1>(doc)) return 1;
    return 0;
}

// The newest value is the highest number in the set; it is given separately to check the search
// order as well as the acceptance.
struct LayoutCase {
    PlanningShape shape;
    std::set<int> decodesAs;
    int newest;
};

TEST(PlanningLayouts, EachFileDecodesExactlyAsTheLayoutsThatHoldAllItsKeys) {
    // Two examples: {2, false} has no season, so nothing version-specific is left below the
    // athlete and all six accept it. {4, true, false} has a season without a week but keeps the
    // old variability value, so layout 6 refuses it and 5 is the newest. {1, false} stays at
    // layout 1 because the favourites key is absent.
    const LayoutCase cases[] = {
        // A full file of each layout: the older layouts accept versions 2 to 4 (dropping what
        // they do not know); the two week layouts and the two variability layouts exclude each
        // other.
        {{1}, {1}, 1},
        {{2}, {1, 2}, 2},
        {{3}, {1, 2, 3}, 3},
        {{4}, {1, 2, 3, 4}, 4},
        {{5}, {5}, 5},
        {{6}, {6}, 6},
        // Empty lists reach nothing.
        {{1, false}, {1}, 1},
        {{2, false}, {1, 2, 3, 4, 5, 6}, 6},
        {{3, false}, {1, 2, 3, 4, 5, 6}, 6},
        {{4, true, false}, {1, 2, 3, 4, 5}, 5},
        {{4, true, false, false}, {1, 2, 3, 4, 5, 6}, 6},
        {{5, true, true, false}, {5, 6}, 6},
        {{5, true, false, true}, {1, 2, 3, 4, 5}, 5},
        {{6, true, false, true}, {6}, 6},
        {{6, true, false, false}, {1, 2, 3, 4, 5, 6}, 6},
    };
    for (const LayoutCase& c : cases) {
        const std::string doc = planningDoc(c.shape);
        // Names the shape in a failure message, since the cases share the same two checks.
        SCOPED_TRACE("version " + std::to_string(c.shape.version) + " season " +
                     std::to_string(c.shape.withSeason) + " week " + std::to_string(c.shape.withWeek) +
                     " variability " + std::to_string(c.shape.withVariability));
        EXPECT_EQ(decodingLayouts(doc), c.decodesAs);
        EXPECT_EQ(newestDecodingLayout(doc), c.newest);
    }
}

TEST(PlanningLayouts, EveryLayoutReadsItsOwnFileWhole) {
    const auto v1 = gt::decodeDocument<gt::planningdatac_v1>(planningDoc({1}));
    ASSERT_TRUE(v1) << v1.error().message();
    const gt::microsplanning_v1& w1 = v1->athletes[0].year[0].micros[0];
    // The first index is the session's column, the second the text within it.
    EXPECT_EQ(w1.titleanddes[0][2], "Explosive Strength");
    EXPECT_EQ(w1.trainingtimezones[0], "Europe/Ljubljana");
    // The same bytes appear as a single value here and as a one-item list in version 5.
    EXPECT_EQ(w1.testdata.blood, gt::Bytes::fromString("%PDF"));
    EXPECT_EQ(v1->athletes[0].year[0].heartdata.variability[0].hrvmin, 40);

    const auto v2 = gt::decodeDocument<gt::planningdatac_v2>(planningDoc({2}));
    ASSERT_TRUE(v2) << v2.error().message();
    EXPECT_EQ(v2->favintses[0].rhythm, "R5");
    EXPECT_EQ(v2->athletes[0].year[0].statisticsdata.racedata.gates, std::vector<std::int64_t>{22});

    const auto v3 = gt::decodeDocument<gt::planningdatac_v3>(planningDoc({3}));
    ASSERT_TRUE(v3) << v3.error().message();
    const gt::racedataplanning_v3& race = v3->athletes[0].year[0].statisticsdata.racedata;
    EXPECT_EQ(race.pendetails[0][0].penway, (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(race.time, std::vector<double>{92.31});

    const auto v4 = gt::decodeDocument<gt::planningdatac_v4>(planningDoc({4}));
    ASSERT_TRUE(v4) << v4.error().message();
    EXPECT_EQ(v4->athletes[0].year[0].seasonsubgoalsstatus,
              (std::vector<std::vector<std::string>>{{"Pending"}}));
    EXPECT_EQ(v4->athletes[0].year[0].micros[0].health, 2);

    const auto v5 = gt::decodeDocument<gt::planningdatac_v5>(planningDoc({5}));
    ASSERT_TRUE(v5) << v5.error().message();
    const gt::microsplanning_v5& w5 = v5->athletes[0].year[0].micros[0];
    ASSERT_EQ(w5.sessions.size(), 1u);
    // The session carries the full data list, whereas the older week's column held three numbers.
    EXPECT_EQ(w5.sessions[0].data.size(), gt::sessionDataCount);
    EXPECT_EQ(w5.testdata.blood, std::vector<gt::Bytes>{gt::Bytes::fromString("%PDF")});
    EXPECT_EQ(v5->athletes[0].year[0].heartdata.variability[0].hrvmax, 80);

    const auto v6 = gt::decodeDocument<gt::planningdatac_v6>(planningDoc({6}));
    ASSERT_TRUE(v6) << v6.error().message();
    EXPECT_EQ(v6->athletes[0].year[0].heartdata.variability[0].rMSSD, 55);
    EXPECT_EQ(v6->athletes[0].photo, gt::Bytes::fromString("hi"));
}

TEST(PlanningLayouts, TheFailureNamesTheKeyThatSeparatesTheLayouts) {
    // The decoder is a plain function pointer, so the lambdas below must capture nothing.
    struct Case {
        std::string doc;
        std::string (*decodeAs)(const std::string&);
        std::string path;
    };
    // This reads the error without testing for failure, so a case may pair a document with a
    // layout only if that layout refuses it.
    const auto pathAs6 = [](const std::string& d) {
        return gt::decodeDocument<gt::planningdatac_v6>(d).error().path;
    };
    const auto pathAs5 = [](const std::string& d) {
        return gt::decodeDocument<gt::planningdatac_v5>(d).error().path;
    };
    const auto pathAs4 = [](const std::string& d) {
        return gt::decodeDocument<gt::planningdatac_v4>(d).error().path;
    };
    const auto pathAs3 = [](const std::string& d) {
        return gt::decodeDocument<gt::planningdatac_v3>(d).error().path;
    };
    // Decoding stops at the first key that does not fit, in field order. The version 1 document
    // therefore has no season: otherwise the failure would come from inside the athlete, before
    // the missing favourites are reached. Version 3 read as 4 lacks four goal keys, and the first
    // of them is named.
    const Case cases[] = {
        {planningDoc({1, false}), pathAs6, "favintses"},
        {planningDoc({1, false}), pathAs3, "favintses"},
        {planningDoc({2}), pathAs3, "athletes[0].year[0].statisticsdata.racedata.pendetails"},
        {planningDoc({3}), pathAs4, "athletes[0].year[0].seasongoalgroups"},
        {planningDoc({4}), pathAs5, "athletes[0].year[0].micros[0].sessions"},
        {planningDoc({5}), pathAs4, "athletes[0].year[0].micros[0].dateinInts"},
        {planningDoc({5}), pathAs6, "athletes[0].year[0].heartdata.variability[0].AVNN"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.decodeAs(c.doc), c.path);
}

TEST(PlanningLayouts, ReadingOldestFirstWouldLoseTheSeasonGoals) {
    // A version-4 file is also a valid version-3 file; only the newest-first order keeps its goals.
    const std::string doc = planningDoc({4});
    // This decoding succeeds without any sign that keys were dropped, so a reader starting from
    // older layouts would get no error to warn it.
    const auto asV3 = gt::decodeDocument<gt::planningdatac_v3>(doc);
    ASSERT_TRUE(asV3);
    ASSERT_EQ(newestDecodingLayout(doc), 4);
    EXPECT_EQ(gt::decodeDocument<gt::planningdatac_v4>(doc)->athletes[0].year[0].seasongoals[0][0],
              "Upstreams");
}

}  // namespace
