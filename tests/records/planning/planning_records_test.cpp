/*
 * Checks the current planning layout, version 6, and the separate heart-data file. Documents are
 * decoded, encoded and compared as text, and records built in code are encoded, decoded and
 * compared with gt::sameRecord. The remaining tests fix the limits: missing, null or mistyped
 * values are refused with a path and reason, unknown keys are dropped, lists of unequal length are
 * accepted, and numbers that are not finite stop the encoding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "planning_documents.h"
#include "records/planning/planning.h"

namespace {

using gt::test::planningDoc;

TEST(PlanningRecords, ACurrentFileRoundTripsByteForByte) {
    // The hand-made document is in the writer's own form, so this also pins every key and its order.
    for (const gt::test::PlanningShape shape :
         {gt::test::PlanningShape{6}, gt::test::PlanningShape{6, false}}) {
        const std::string doc = planningDoc(shape);
        const auto planning = gt::decodeDocument<gt::planningdatac_v6>(doc);
        ASSERT_TRUE(planning) << planning.error().message();
        const auto again = gt::encodeDocument(*planning);
        ASSERT_TRUE(again) << again.error().message();
        EXPECT_EQ(*again, doc);
        // Equal text alone would not show a value lost in the first decoding and absent from both;
        // the record comparison adds a check on the decoded form.
        const auto back = gt::decodeDocument<gt::planningdatac_v6>(*again);
        ASSERT_TRUE(back);
        EXPECT_TRUE(gt::sameRecord(*back, *planning));
    }
}

TEST(PlanningRecords, ABuiltPlanningComesBackUnchanged) {
    // Edge values throughout: a negative time with a fraction, empty texts, and position 41, the
    // last slot of the week canvas.
    gt::sessioninmicro_v5 session{{2024, 3, 10},
                                  {22, 0},
                                  "Europe/Ljubljana",
                                  -86400.25,
                                  "",
                                  {"", "", ""},
                                  std::vector<double>(gt::sessionDataCount, 0.0),
                                  41};
    gt::microsplanning_v5 week = gt::newWeek(1, 731203200);
    week.sessions.push_back(session);
    // The bytes include 0 and 255, which are not text, and the empty second item must come back as
    // an item and not be skipped.
    week.testdata.water = {gt::Bytes{0, 1, 2, 255}, gt::Bytes{}};

    gt::yearsplannings_v6 season{};
    season.year = 2025;
    season.micros = {week};
    // Seven values in field order: the date, then AVNN, SDNN, rMSSD, pNN50, LF and HF.
    season.heartdata.variability = {{1.5, 900, 50, 40, 0.2, 1000, 800}};
    season.statisticsdata.pendata.pendetails = {{gt::pendata015{}}};
    season.seasongoalgroups = {"Mental"};
    season.seasonsubgoalsstatus = {{"Pending", "Done"}};
    season.seasongoals = {{"a", "b"}};
    // A list of two empty texts must stay different from an empty list.
    season.seasonsubgoals = {{"", ""}};

    gt::planningdatac_v6 planning{"Coach", {{"Ana", "", "", gt::Bytes{}, {"-", "WK1"}, {season}}}, {}};
    const auto doc = gt::encodeDocument(planning);
    ASSERT_TRUE(doc) << doc.error().message();
    // An empty picture is an empty Base64 text; an empty penalty detail five empty arrays.
    EXPECT_NE(doc->find(R"("photo":"")"), std::string::npos);
    EXPECT_NE(doc->find(R"({"gate":[],"gatekind":[],"penkind":[],"polekind":[],"penway":[]})"),
              std::string::npos);
    const auto back = gt::decodeDocument<gt::planningdatac_v6>(*doc);
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_TRUE(gt::sameRecord(*back, planning));
    // Checked directly as well, so the sign and the quarter second are proven without relying on
    // the record comparison.
    EXPECT_EQ(back->athletes[0].year[0].micros[0].sessions[0].trainingtime, -86400.25);
}

TEST(PlanningRecords, AnEmptyPlanningHasExactlyItsThreeKeys) {
    const std::string empty = R"({"coach":"","athletes":[],"favintses":[]})";
    // A default planning still writes its empty lists, because the strict decoder would refuse a
    // document without those keys.
    EXPECT_EQ(*gt::encodeDocument(gt::planningdatac_v6{}), empty);
    const auto r = gt::decodeDocument<gt::planningdatac_v6>(empty);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->coach.empty() && r->athletes.empty() && r->favintses.empty());
}

TEST(PlanningRecords, StrictDecodingRefusesWhatIsNotThere) {
    struct Case {
        const char* doc;
        const char* path;
        const char* reason;
    };
    // An absent key and a null are told apart in the reason. "Coach" counts as an unknown key, so
    // the failure is that "coach" is missing. In the last case the year is the first season field,
    // so its 2.5 is reported before the many keys missing after it.
    const Case cases[] = {
        {R"({"coach":"","athletes":[]})", "favintses", "missing member"},
        {R"({"coach":"","athletes":null,"favintses":[]})", "athletes", "null"},
        {R"({"Coach":"","athletes":[],"favintses":[]})", "coach", "missing member"},
        {R"({"coach":"","athletes":[{"name":"","email":"","phone":"","photo":"","categories":[],"year":[{"year":2.5}]}],"favintses":[]})",
         "athletes[0].year[0].year", "expected a whole number"},
    };
    for (const Case& c : cases) {
        const auto r = gt::decodeDocument<gt::planningdatac_v6>(c.doc);
        ASSERT_FALSE(r) << c.doc;
        EXPECT_EQ(r.error().path, c.path);
        // The expected words need only occur somewhere in the reason.
        EXPECT_NE(r.error().reason.find(c.reason), std::string::npos) << r.error().reason;
    }
}

TEST(PlanningRecords, UnknownKeysAreDroppedAndColumnLengthsAreNotChecked) {
    std::string doc = planningDoc({6});
    // The 12 replaced characters include the opening brace and the comma, so the new key becomes
    // the first in the week.
    doc.replace(doc.find(R"({"number":1,)"), 12, R"({"extra":{"x":[1]},"number":1,)");
    const std::string uneven = R"("pos":[4,5,6])";
    // The search text includes the value 4, so it finds the race positions and not the later "pos"
    // list, which holds 12.
    doc.replace(doc.find(R"("pos":[4])"), 9, uneven);
    const auto r = gt::decodeDocument<gt::planningdatac_v6>(doc);
    ASSERT_TRUE(r) << r.error().message();
    // Three positions now stand beside one date. Code that walks these columns by a shared index
    // cannot take equal lengths from a successful decode.
    EXPECT_EQ(r->athletes[0].year[0].statisticsdata.racedata.pos.size(), 3u);
    EXPECT_EQ(r->athletes[0].year[0].statisticsdata.racedata.date.size(), 1u);
    const auto written = gt::encodeDocument(*r);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->find("extra"), std::string::npos);
}

TEST(PlanningRecords, ANonFiniteNumberAnywhereFailsTheWholeEncoding) {
    auto planning = *gt::decodeDocument<gt::planningdatac_v6>(planningDoc({6}));
    planning.athletes[0].year[0].micros[0].percentaje = std::numeric_limits<double>::quiet_NaN();
    const auto r = gt::encodeDocument(planning);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error().path, "athletes[0].year[0].micros[0].percentaje");

    // Decoded afresh, as the NaN left in the old record would make the next encoding fail whatever
    // the intensity was.
    planning = *gt::decodeDocument<gt::planningdatac_v6>(planningDoc({6}));
    planning.favintses[0].intensity = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(gt::encodeDocument(planning));
}

TEST(HeartDataFile, RoundTripsAndRefusesTheOldVariabilityValues) {
    // The heart data is a document of its own here, with the same two lists it has inside a
    // season.
    const gt::heartdataplanning_v2 heart{{{731203200, 48}, {731289600.5, 47.5}},
                                         {{731203200, 950, 61.25, 55, 0.31, 1200, 900}}};
    const auto doc = gt::encodeDocument(heart);
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, R"({"resting":[{"date":731203200,"rhr":48},{"date":731289600.5,"rhr":47.5}],)"
                    R"("variability":[{"date":731203200,"AVNN":950,"SDNN":61.25,"rMSSD":55,"pNN50":0.31,)"
                    R"("LF":1200,"HF":900}]})");
    const auto back = gt::decodeDocument<gt::heartdataplanning_v2>(*doc);
    ASSERT_TRUE(back);
    EXPECT_TRUE(gt::sameRecord(*back, heart));

    // The date is present in both forms, so the first missing key is AVNN.
    const auto old = gt::decodeDocument<gt::heartdataplanning_v2>(
        R"({"resting":[],"variability":[{"date":0,"hrvmax":80,"hrvmin":40}]})");
    ASSERT_FALSE(old);
    EXPECT_EQ(old.error().path, "variability[0].AVNN");
    // An empty variability list has no old or new keys, so such a file is accepted; the negative
    // date is fine too.
    EXPECT_TRUE(gt::decodeDocument<gt::heartdataplanning_v2>(
        R"({"resting":[{"date":-1,"rhr":50}],"variability":[]})"));
}

}  // namespace
