// An athlete's entry swapped into the group planning's own bytes: the same bytes as decoding,
// replacing and encoding again, and the same verdict on a file that is not a planning.
#include <gtest/gtest.h>

#include <string>

#include "planning/group_planning_bytes.h"
#include "planning/planning_files.h"
#include "planning_fixture.h"
#include "records/coding/coding.h"
#include "records/coding/equality.h"

namespace gt::planning {
namespace {

using test::groupPlanning;

// Only the name is set and the rest is value-initialised, so the entry has no seasons. It stands
// for the shortest athlete the scanner has to step over or replace.
athletesplanning_v6 bare(const std::string& name) {
    athletesplanning_v6 a{};
    a.name = name;
    return a;
}

// The result is dereferenced unchecked, so pass only plannings that are known to encode.
std::string encoded(const planningdatac_v6& p) {
    return *encodeDocument(p);
}

TEST(GroupPlanningBytes, TheSpliceIsTheReencodedPlanning) {
    // Names with the characters the scanner must not take for structure.
    athletesplanning_v6 tricky =
        test::plannedAthlete("Quote \" brace } bracket ] backslash \\", {2024, 2025});
    // The value is two backslashes, written as four in JSON and followed at once by the closing
    // quote. A scanner that only looks at the character before a quote would take that quote as
    // escaped and run on past the end of the string.
    tricky.email = "\\\\";
    // An unclosed bracket, a text that reads like an athlete's season list, and a backslash
    // followed by a quote: each upsets the nesting count if string contents are read as structure.
    tricky.categories = {"[", "{\"year\":[]}", "\\\""};
    struct Case {
        const char* why;
        std::vector<athletesplanning_v6> athletes;
        std::size_t index;
    };
    const Case cases[] = {
        {"first of three",
         {test::plannedAthlete("A", {2025}), test::plannedAthlete("B", {2024, 2025}), bare("C")},
         0},
        {"middle of three",
         {test::plannedAthlete("A", {2025}), test::plannedAthlete("B", {2024, 2025}), bare("C")},
         1},
        {"last, without seasons", {test::plannedAthlete("A", {2025}), bare("B")}, 1},
        {"the only one", {test::plannedAthlete("A", {2025})}, 0},
        {"strings that look like structure", {tricky, test::plannedAthlete("B", {2025})}, 1},
        {"replacing the tricky one", {tricky, test::plannedAthlete("B", {2025})}, 0},
    };
    const athletesplanning_v6 mine = test::plannedAthlete("Mine", {2026});
    const std::string mineJson = *encodeDocument(mine);
    for (const Case& c : cases) {
        const planningdatac_v6 onServer = groupPlanning(c.athletes);
        planningdatac_v6 expected = onServer;
        // The reference result takes the long way: the entry is exchanged in the decoded record
        // and the whole planning is encoded afresh. Comparing bytes below therefore also fixes
        // separators and member order.
        expected.athletes[c.index] = mine;
        std::string beside;
        const std::string bytes = encoded(onServer);  // the pieces point into it
        // The callback copies the joined text into a string of its own, so it can still be
        // compared after the call has returned.
        auto out = replaceEncodedAthlete(bytes, c.index, mineJson,
                                         [&](const SplicedPlanning& s) { beside = s.joined(); });
        ASSERT_TRUE(out) << c.why << ": " << out.error().reason;
        EXPECT_TRUE(out->joined() == encoded(expected)) << c.why;
        EXPECT_TRUE(beside == out->joined()) << c.why;  // what was written beside the check is what counts
    }
}

TEST(GroupPlanningBytes, OtherWritersBytesAreKeptAndStillDecode) {
    const planningdatac_v6 onServer =
        groupPlanning({test::plannedAthlete("A", {2025}), bare("B"), bare("C")});
    const athletesplanning_v6 mine = test::plannedAthlete("Mine", {2026});
    const std::string mineJson = *encodeDocument(mine);
    planningdatac_v6 expected = onServer;
    expected.athletes[2] = mine;
    // Spaces and line breaks between the values, a member we do not know, a byte-order mark.
    std::string spaced;
    // The loop does not tell structure from text: a comma or colon inside a string value would
    // gain the line break too, and the decoded record would no longer equal the expected one. Keep
    // such characters out of the names used here.
    for (char c : encoded(onServer)) {
        spaced.push_back(c);
        if (c == ',' || c == ':' || c == '[' || c == '{') spaced += "\n  ";
    }
    // substr(1) drops the opening brace of the encoded planning, so the new member comes first in
    // the same object. Its list holds a closing bracket as text, which must not end the list.
    const std::string unknown = "{\"version\":{\"major\":7,\"list\":[\"]\"]}," + encoded(onServer).substr(1);
    // Members we do not know that look like the boundaries of the athletes or seasons: before
    // the athletes, inside an athlete, inside a season.
    const std::string decoy =
        "{\"zzz\":{\"athletes\":[{\"name\":\"x\"}],\"favintses\":[]}," + encoded(onServer).substr(1);
    std::string inner = encoded(onServer);
    // The 12 characters replaced are exactly {"name":"A", with its comma. The extra list then puts
    // an object boundary, and a second object starting with a name, inside the first athlete.
    inner.replace(inner.find("{\"name\":\"A\","), 12,
                  "{\"name\":\"A\",\"extra\":[{\"a\":1},{\"name\":\"q\"}],");
    std::string inSeason = encoded(onServer);
    // Here 13 characters are replaced, {"year":2025, with its comma. Only athlete A has a season,
    // so the first match is inside A.
    inSeason.replace(inSeason.find("{\"year\":2025,"), 13,
                     "{\"year\":2025,\"extra\":[{\"a\":1},{\"year\":3}],");
    const std::string cases[] = {spaced, unknown, "\xEF\xBB\xBF" + encoded(onServer), decoy, inner, inSeason};
    for (const std::string& bytes : cases) {
        // Index 2 is the last athlete, so the scan has to count past A and B, with all the decoys
        // in them, before it reaches the entry to replace.
        auto out = replaceEncodedAthlete(bytes, 2, mineJson);
        ASSERT_TRUE(out) << bytes.substr(0, 40) << ": " << out.error().reason;
        const std::string joined = out->joined();
        // A byte-order mark is accepted on reading but does not come out again in the joined
        // bytes.
        EXPECT_NE(joined.substr(0, 3), "\xEF\xBB\xBF");
        auto decoded = decodeDocument<planningdatac_v6>(joined);
        ASSERT_TRUE(decoded) << decoded.error().message();
        // Records are compared here, not bytes, because the foreign spacing and unknown members
        // remain in the output and a fresh encoding would lack them.
        EXPECT_TRUE(sameRecord(*decoded, expected));
    }
    // The member we do not know stays for the program that wrote it.
    EXPECT_NE(replaceEncodedAthlete(unknown, 2, mineJson)->joined().find("\"major\":7"), std::string::npos);
}

TEST(GroupPlanningBytes, AFileThatIsNoPlanningIsToldWhereAndNothingIsSpliced) {
    const planningdatac_v6 onServer =
        groupPlanning({test::plannedAthlete("A", {2024, 2025}), test::plannedAthlete("B", {2025})});
    const std::string good = encoded(onServer);
    // Works on a copy and replaces the first occurrence only, so each case starts from the same
    // good bytes and the damage lands in the first place that matches.
    auto cut = [&](const std::string& from, const std::string& what, const std::string& with) {
        std::string s = from;
        const auto at = s.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        return s.replace(at, what.size(), with);
    };
    // The second athlete's first season, and the first athlete's own members.
    const std::size_t secondAthlete = good.find("{\"name\":\"B\"");
    std::string seasonWithoutYear = good;
    // The search starts at athlete B because A has a 2025 season as well. The 12 characters
    // removed are "year":2025, with the comma, which leaves valid JSON with just the one member
    // gone.
    seasonWithoutYear.replace(good.find("\"year\":2025", secondAthlete), 12, "");
    struct Case {
        const char* why;
        std::string bytes;
        // An empty text is found in any string, so those cases check the kind of error but not the
        // place it names.
        const char* where;  // in the reason
    };
    // Several cases keep the JSON well formed and break only the shape. For instance, the real
    // athletes list is moved to a member named x or y, and the load's number to one named was, so
    // that a syntax check alone would let them through.
    const Case cases[] = {
        {"not JSON", "no planning here", ""},
        {"cut short", good.substr(0, good.size() / 2), ""},
        {"trailing bytes", good + "}", ""},
        {"no coach", cut(good, "\"coach\":\"Coach Vale\",", ""), "coach"},
        {"athletes not a list", cut(good, "\"athletes\":[", "\"athletes\":7,\"x\":["), ""},
        {"an athlete without a name", cut(good, "\"name\":\"B\",", ""), "athletes[1]"},
        {"a season without its year", seasonWithoutYear, "athletes[1].year[0]"},
        {"a week's load as text", cut(good, "\"percentaje\":", "\"percentaje\":\"x\",\"was\":"),
         "athletes[0].year[0]"},
        {"an athlete that is a number", cut(good, "{\"name\":\"B\"", "5,{\"name\":\"B\""), ""},
        {"athletes listed twice",
         cut(good, "\"athletes\":[", "\"athletes\":[{\"x\":1}],\"athletes\":[{\"x\":1}],\"y\":["), ""},
    };
    const std::string mineJson = *encodeDocument(test::plannedAthlete("Mine", {2026}));
    for (const Case& c : cases) {
        ASSERT_FALSE(decodeDocument<planningdatac_v6>(c.bytes)) << c.why;  // the whole decode refuses it too
        // Index 0 exists in the undamaged planning and 9 does not. Both must give NotAPlanning: a
        // broken file is reported as such before the index is judged.
        for (std::size_t index : {std::size_t{0}, std::size_t{9}}) {
            // Work beside the check may have run; its result does not count.
            auto out = replaceEncodedAthlete(c.bytes, index, mineJson, [](const SplicedPlanning&) {});
            ASSERT_FALSE(out) << c.why;
            EXPECT_EQ(out.error().kind, AthleteSwapError::Kind::NotAPlanning) << c.why << " at " << index;
            EXPECT_NE(out.error().reason.find(c.where), std::string::npos)
                << c.why << ": " << out.error().reason;
        }
    }
}

TEST(GroupPlanningBytes, AnEntryBeyondTheAthletesIsNamedWithTheirNumber) {
    const std::string mineJson = *encodeDocument(bare("Mine"));
    // The index asked for equals the number of athletes, the first one out of range. With 0
    // athletes this is index 0 of an empty list.
    for (std::size_t athletes : {0, 1, 3}) {
        std::vector<athletesplanning_v6> list;
        for (std::size_t i = 0; i < athletes; ++i) list.push_back(bare("A" + std::to_string(i)));
        bool besideCalled = false;
        const std::string bytes = encoded(groupPlanning(list));
        auto out = replaceEncodedAthlete(bytes, athletes, mineJson,
                                         [&](const SplicedPlanning&) { besideCalled = true; });
        ASSERT_FALSE(out);
        EXPECT_EQ(out.error().kind, AthleteSwapError::Kind::NoSuchAthlete);
        EXPECT_EQ(out.error().athletes, athletes);
        // Unlike with a damaged file, where the work beside the check may already have run, there
        // is no spliced result to hand over when the entry does not exist.
        EXPECT_FALSE(besideCalled);
    }
}

}  // namespace
}  // namespace gt::planning
