/*
 * Checks the two stored team values, the roster and the athletes of interest: their start-up
 * defaults, their exact JSON and what decoding refuses. Records are built in memory, encoded,
 * searched for key fragments, decoded and compared with gt::sameRecord. The roster travels as a
 * plain vector in code but is wrapped in an object with the key realMyTeam when stored.
 */
#include <gtest/gtest.h>

#include "records/lists/team_lists.h"

namespace {

TEST(TeamLists, StartUpDefaultsAreStoredInTheirExactForm) {
    EXPECT_TRUE(gt::defaultTeamRoster().empty());
    EXPECT_EQ(*gt::encodeTeamRoster(gt::defaultTeamRoster()), R"({"realMyTeam":[]})");
    // The four categories are present from the start, in this order, each with an empty list; the
    // round-trip test below relies on it when it takes index 2 as MC1.
    EXPECT_EQ(*gt::encodeAthletesOfInterest(gt::defaultAthletesOfInterest()),
              R"({"cats":[{"cat":"MK1","athletes":[]},{"cat":"WK1","athletes":[]},)"
              R"({"cat":"MC1","athletes":[]},{"cat":"WC1","athletes":[]}]})");
    EXPECT_EQ(gt::teamRosterKey, "mt");
    EXPECT_EQ(gt::athletesOfInterestKey, "mtPoI");
}

TEST(TeamLists, TheRosterRoundTripsWrappedInItsSaveRecord) {
    gt::mtCatsStruct cat{"MC1", {}, gt::newPhaseAverages()};
    // One race with a single phase holding whole and fractional values; the second race added
    // below has no phases, which must come out as an empty array and not vanish.
    gt::mtRaceStruct race{"Tacen", "WC2", 3, {{"SF", 5, 95.5, 2, {20.25, 40}, {101, 99.5}, 731203200}}};
    cat.seasons.push_back({2024, 12, 310.5, {race, {"Krakow", "ECACup", 1, {}}}, {}});
    const std::vector<gt::myTeamStruct> roster{{"Ana", 2004, {cat}, false}, {"Bor", 1990, {}, true}};

    const auto stored = gt::encodeTeamRoster(roster);
    ASSERT_TRUE(stored);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // check.
    EXPECT_EQ(
        stored->rfind(R"({"realMyTeam":[{"name":"Ana","birthYear":2004,"cats":[{"cat":"MC1","seasons":[)", 0),
        0u);
    EXPECT_NE(stored->find(R"("phases":[])"), std::string::npos);
    EXPECT_NE(stored->find(R"({"name":"Bor","birthYear":1990,"cats":[],"isretired":true})"),
              std::string::npos);
    const auto back = gt::decodeTeamRoster(*stored);
    ASSERT_TRUE(back) << back.error().message();
    ASSERT_EQ(back->size(), 2u);
    EXPECT_TRUE(gt::sameRecord(*back, roster));
}

TEST(TeamLists, ANewAveragesListHoldsTheFourPhasesWithTenZeros) {
    const auto aves = gt::newPhaseAverages();
    ASSERT_EQ(aves.size(), 4u);
    const char* phases[] = {"H1", "H2", "SF", "FL"};
    // The order matters as well as the content: index 0 must be H1 and index 3 FL.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(aves[i].phase, phases[i]);
        // Each phase has three separate lists of ten zeros, thirty numbers per phase.
        for (const auto* list : {&aves[i].per, &aves[i].peraccu, &aves[i].pendis})
            EXPECT_EQ(*list, std::vector<double>(10, 0.0));
    }
}

TEST(TeamLists, StoredValuesThatDoNotDecodeAreRefusedWhole) {
    struct Case {
        const char* stored;
        const char* path;
    };
    // One missing key, one fraction where a whole number is needed, and a bare null. The null
    // fails at the root, so its path is empty.
    const Case cases[] = {
        {R"({"realMyTeam":[{"name":"Ana","birthYear":2004,"cats":[]}]})", "realMyTeam[0].isretired"},
        {R"({"realMyTeam":[{"name":"Ana","birthYear":2004,"cats":[{"cat":"MK1","seasons":[{"year":2024,)"
         R"("icfrankingpos":1.5,"icfrankingpoints":1,"races":[],"aves":[]}],"aves":[]}],"isretired":false}]})",
         "realMyTeam[0].cats[0].seasons[0].icfrankingpos"},
        {"null", ""},
    };
    for (const Case& c : cases) {
        const auto r = gt::decodeTeamRoster(c.stored);
        ASSERT_FALSE(r) << c.stored;
        // A single bad field deep in one athlete yields no roster at all, not a shortened one.
        EXPECT_EQ(r.error().path, c.path);
    }
    EXPECT_FALSE(gt::decodeAthletesOfInterest("null"));
    // The athlete lacks rankICF, and a missing rank is not filled in with a default.
    EXPECT_FALSE(gt::decodeAthletesOfInterest(R"({"cats":[{"cat":"MK1","athletes":[{"name":"X"}]}]})"));
}

TEST(TeamLists, AthletesOfInterestRoundTripAndCompareByNameAndRank) {
    gt::poiStruct poi = gt::defaultAthletesOfInterest();
    poi.cats[2].athletes = {{"Jiří", 1}, {"Ana", 40}};
    const auto stored = gt::encodeAthletesOfInterest(poi);
    ASSERT_TRUE(stored);
    EXPECT_NE(
        stored->find(R"({"cat":"MC1","athletes":[{"name":"Jiří","rankICF":1},{"name":"Ana","rankICF":40}]})"),
        std::string::npos);
    const auto back = gt::decodeAthletesOfInterest(*stored);
    ASSERT_TRUE(back);
    EXPECT_TRUE(gt::sameRecord(*back, poi));

    EXPECT_EQ((gt::poiAthStruct{"Ana", 3}), (gt::poiAthStruct{"Ana", 3}));
    EXPECT_NE((gt::poiAthStruct{"Ana", 3}), (gt::poiAthStruct{"Ana", 4}));
    // Names compare by exact case.
    EXPECT_NE((gt::poiAthStruct{"Ana", 3}), (gt::poiAthStruct{"ana", 3}));
}

TEST(TeamLists, AbsentAthletesOfInterestAreSavedAsTheDefaultNotAsNull) {
    // The encoder accepts an absent value and writes the default in its place. Since the decoder
    // refuses "null", storing that instead would leave a value that cannot be read back.
    const auto stored = gt::encodeAthletesOfInterest(std::nullopt);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, *gt::encodeAthletesOfInterest(gt::defaultAthletesOfInterest()));
    EXPECT_TRUE(gt::decodeAthletesOfInterest(*stored));
}

}  // namespace
