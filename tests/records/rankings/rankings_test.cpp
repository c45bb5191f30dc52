/*
 * Pins the JSON form of ranking and run-comparison records. Valid records go through
 * expectRoundTrip, which compares both the written text and the record read back from it.
 * Documents that must be refused go straight to decodeDocument, and some tests also check the path
 * of the member that failed. The tests share no state and can run in any order.
 */
#include "records/rankings/rankings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The exact text comparison fixes key order and number format as well as values. ASSERT_TRUE
// returns from this helper only, so after a failed encode the calling test still goes on to its
// next record.
template <class T>
void expectRoundTrip(const T& record, const std::string& expected) {
    const auto doc = gt::encodeDocument(record);
    ASSERT_TRUE(doc) << doc.error().message();
    EXPECT_EQ(*doc, expected);
    const auto back = gt::decodeDocument<T>(*doc);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, record));
}

TEST(RankingRecords, RoundTripInKeyOrder) {
    // Ranked in two categories: one entry per category in each parallel list.
    expectRoundTrip(gt::rankingCodable{"NOVAK Jan", "CZE", {3, 12}, {"MK1", "MC1"}, {1250.5f, 830}},
                    R"({"name":"NOVAK Jan","country":"CZE","pos":[3,12],"category":["MK1","MC1"],)"
                    R"("points":[1250.5,830]})");
    // 0.1f widened to double is about 0.1000000015, so the text 0.1 comes out only if points are
    // written with float precision.
    expectRoundTrip(
        gt::allRankingsDataCodable{2024, 3, "WK1", {{"SMITH Ann", "GBR", 1, 0.1f}, {"LEE Kim", "AUS", 2, 0}}},
        R"({"year":2024,"release":3,"category":"WK1","ranking":[)"
        R"({"name":"SMITH Ann","country":"GBR","pos":1,"points":0.1},)"
        R"({"name":"LEE Kim","country":"AUS","pos":2,"points":0}]})");
    expectRoundTrip(gt::allRankingsDataCodable{2023, 1, "MX1", {}},
                    R"({"year":2023,"release":1,"category":"MX1","ranking":[]})");
}

// The largest float is about 3.4028e38, so 3.4e38 fits, while 1e40 is a valid double but is
// refused instead of becoming infinity. A fractional pos is refused instead of being rounded, and
// a missing points fails the record.
TEST(RankingRecords, PointsMustFitThirtyTwoBitsAndPositionsBeWhole) {
    struct Row {
        const char* json;
        bool decodes;
    } rows[] = {
        {R"({"name":"A","country":"B","pos":1,"points":3.4e38})", true},
        {R"({"name":"A","country":"B","pos":1,"points":1e40})", false},
        {R"({"name":"A","country":"B","pos":1,"points":-1e40})", false},
        {R"({"name":"A","country":"B","pos":1.5,"points":1})", false},
        {R"({"name":"A","country":"B","pos":1})", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(gt::decodeDocument<gt::allRankingsCodable>(r.json).has_value(), r.decodes) << r.json;
    // The range check reaches into lists too, and the path then carries the index of the element.
    const auto inList = gt::decodeDocument<gt::rankingCodable>(
        R"({"name":"A","country":"B","pos":[1],"category":["MK1"],"points":[1e40]})");
    ASSERT_FALSE(inList);
    EXPECT_EQ(inList.error().path, "points[0]");
}

TEST(ComparisonRecords, RoundTripWithAndWithoutUpstreams) {
    expectRoundTrip(gt::compStruct{"NOVAK Jan",
                                   "Final",
                                   {10.25, 21.5},
                                   95.32,
                                   97.32,
                                   94.5,
                                   11.75,
                                   {{12.5, 11.75, 13.25}, {40, 39.5, 41}}},
                    R"({"name":"NOVAK Jan","run":"Final","splits":[10.25,21.5],"totaltime":95.32,)"
                    R"("realtime":97.32,"xTime":94.5,"sprint":11.75,"ups":[)"
                    R"({"time":12.5,"timeEntrace":11.75,"timeExit":13.25},)"
                    R"({"time":40,"timeEntrace":39.5,"timeExit":41}]})");
    expectRoundTrip(gt::compStruct{"", "", {}, 0, 0, 0, 0, {}},
                    R"({"name":"","run":"","splits":[],"totaltime":0,"realtime":0,"xTime":0,"sprint":0,)"
                    R"("ups":[]})");
}

// The record reads and writes the key timeEntrace, so timeEntrance does not fill it and the error
// names the member that was not found. Changing the spelling would stop documents with the present
// key from decoding.
TEST(ComparisonRecords, UpstreamKeysAreTakenAsSpelledInAnyOrder) {
    const auto up = gt::decodeDocument<gt::upCompare>(R"({"timeExit":3,"time":1,"timeEntrace":2})");
    ASSERT_TRUE(up);
    EXPECT_TRUE(gt::sameRecord(*up, gt::upCompare{1, 2, 3}));
    const auto corrected = gt::decodeDocument<gt::upCompare>(R"({"time":1,"timeEntrance":2,"timeExit":3})");
    ASSERT_FALSE(corrected);
    EXPECT_EQ(corrected.error().path, "timeEntrace");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // JSON has no NaN, so a single such split makes the whole encode fail.
    EXPECT_FALSE(gt::encodeDocument(gt::compStruct{"", "", {nan}, 0, 0, 0, 0, {}}));
}

}  // namespace
