// The upload copy written while the group planning arrives: for our encoder's files it is the
// checked splice byte for byte, however the bytes are cut up on the way; where the server's size
// is missing or wrong, the entry cannot be found or its encoding failed, the copy does not count
// and every byte still arrives.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "planning/arriving_splice.h"
#include "planning/group_planning_bytes.h"
#include "planning_fixture.h"
#include "records/coding/coding.h"

namespace gt::planning {
namespace {

using test::groupPlanning;

struct Arrival {
    std::string copy;
    QByteArray bytes;
    bool completed = false;
    bool matches = false;  // the copy's layout is the checked splice's
    std::string splice;    // the checked splice, joined
    // The check of the received bytes with the seasons' verdicts made while they arrived, and
    // without them: the two must agree.
    std::string withVerdicts, withoutVerdicts;  // "" when the splice passed, else the reason
};

std::string verdictOf(const Expected<SplicedPlanning, AthleteSwapError>& out) {
    return out ? std::string() : out.error().reason + "/" + std::to_string(out.error().athletes);
}

// `bytes` handed to a splice in pieces of `piece` bytes, the server having told `told`.
Arrival arrive(const std::string& bytes, std::size_t index, const std::string& entry, std::size_t piece,
               qint64 told, bool entryFails = false) {
    Arrival a;
    {
        ArrivingSplice splice(
            index,
            [&]() -> std::optional<std::string_view> {
                return entryFails ? std::nullopt : std::optional<std::string_view>(entry);
            },
            [&](std::string_view b) {
                a.copy.append(b);
                return true;
            });
        splice.expect(told);
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            splice.receive(bytes.data() + at, std::min(piece, bytes.size() - at));
        a.bytes = splice.finish();
        a.completed = splice.completed();
        const std::string_view received(a.bytes.constData(), static_cast<std::size_t>(a.bytes.size()));
        if (auto checked = replaceEncodedAthlete(received, index, entry)) {
            a.matches = splice.wrote(checked->pieces);
            a.splice = checked->joined();
        }
        a.withoutVerdicts = verdictOf(replaceEncodedAthlete(received, index, entry));
        a.withVerdicts =
            verdictOf(replaceEncodedAthlete(received, index, entry, {}, &splice.seasonsChecked()));
    }
    return a;
}

TEST(ArrivingSplice, TheCopyIsTheCheckedSpliceHoweverTheBytesArrive) {
    // Names that hold the searched marks, as text.
    const auto a = test::plannedAthlete("A },{\"name\": }],\"favintses\":", {2024, 2025});
    const auto b = test::plannedAthlete("B", {2025});
    athletesplanning_v6 bare{};
    bare.name = "C";
    const std::string entry = *encodeDocument(test::plannedAthlete("Mine", {2026}));
    struct Case {
        const char* why;
        std::vector<athletesplanning_v6> athletes;
        std::size_t index;
        std::size_t piece;
    };
    const Case cases[] = {
        {"first, byte by byte", {a, b, bare}, 0, 1},
        {"middle, odd pieces", {a, b, bare}, 1, 7},
        {"last, without seasons", {a, b, bare}, 2, 4096},
        {"the only one, in one piece", {a}, 0, 1 << 30},
        {"last of two, pieces of the writer's step", {a, b}, 1, 256 * 1024},
    };
    for (const Case& c : cases) {
        const std::string bytes = *encodeDocument(groupPlanning(c.athletes));
        const Arrival got = arrive(bytes, c.index, entry, c.piece, static_cast<qint64>(bytes.size()));
        EXPECT_EQ(std::string(got.bytes.constData(), got.bytes.size()), bytes) << c.why;
        EXPECT_TRUE(got.completed) << c.why;
        EXPECT_TRUE(got.matches) << c.why;
        EXPECT_EQ(got.copy, got.splice) << c.why;
    }
}

TEST(ArrivingSplice, ACopyThatCannotBeTrustedDoesNotCountAndEveryByteArrives) {
    const auto a = test::plannedAthlete("A", {2025});
    const auto b = test::plannedAthlete("B", {2025});
    const std::string ours = *encodeDocument(groupPlanning({a, b}));
    const std::string entry = *encodeDocument(test::plannedAthlete("Mine", {2026}));
    std::string spaced = ours;  // another writer's spacing: the entry is not found while it arrives
    spaced.replace(spaced.find("\"athletes\":["), 12, "\"athletes\" : [");
    const std::string marked = "\xEF\xBB\xBF" + ours;  // the check drops the mark; the copy kept it
    struct Case {
        const char* why;
        std::string bytes;
        qint64 told;
        std::size_t index;
        bool entryFails;
        bool completed;
    };
    const Case cases[] = {
        {"no size told", ours, -1, 1, false, false},
        {"less than told arrives", ours, static_cast<qint64>(ours.size()) + 100, 1, false, true},
        {"more than told arrives", ours, static_cast<qint64>(ours.size()) / 2, 1, false, false},
        {"spacing of another writer", spaced, static_cast<qint64>(spaced.size()), 1, false, false},
        {"byte-order mark", marked, static_cast<qint64>(marked.size()), 1, false, true},
        {"no such entry", ours, static_cast<qint64>(ours.size()), 5, false, false},
        {"the entry's encoding failed", ours, static_cast<qint64>(ours.size()), 0, true, false},
    };
    for (const Case& c : cases) {
        const Arrival got = arrive(c.bytes, c.index, entry, 1000, c.told, c.entryFails);
        EXPECT_EQ(std::string(got.bytes.constData(), got.bytes.size()), c.bytes) << c.why;
        EXPECT_EQ(got.completed, c.completed) << c.why;
        // A copy that is not the checked splice is never taken for it.
        if (got.matches) {
            EXPECT_EQ(got.copy, got.splice) << c.why;
        }
        if (std::string_view(c.why) != "less than told arrives") {
            EXPECT_FALSE(got.matches) << c.why;
        }
    }
}

// A group planning whose athletes have names holding the searched marks, one of them without
// seasons, and its seasons in order.
struct Seasoned {
    std::vector<athletesplanning_v6> athletes;
    std::vector<yearsplannings_v6> seasons;
    std::string bytes;
};
Seasoned seasoned() {
    Seasoned s;
    athletesplanning_v6 bare{};
    bare.name = "C";
    s.athletes = {test::plannedAthlete("A }]},{\"name\": {\"year\":", {2023, 2024, 2025}),
                  test::plannedAthlete("B", {2025}), bare, test::plannedAthlete("D", {2024, 2025})};
    for (const auto& athlete : s.athletes)
        s.seasons.insert(s.seasons.end(), athlete.year.begin(), athlete.year.end());
    s.bytes = *encodeDocument(groupPlanning(s.athletes));
    return s;
}

// The finder must find every season of our encoder's files at exactly its place, however the
// bytes come, or the check of the whole file does that season's work again after the last byte.
TEST(ArrivingSplice, TheSeasonsAreFoundAtTheirPlacesAsTheBytesArrive) {
    const Seasoned planning = seasoned();
    SeasonFinder::Places expected;
    std::size_t from = 0;
    for (const auto& season : planning.seasons) {
        const std::string bytes = *encodeDocument(season);  // the same inside the planning as alone
        const std::size_t at = planning.bytes.find(bytes, from);
        ASSERT_NE(at, std::string::npos);
        expected.emplace_back(at, at + bytes.size());
        from = at + bytes.size();
    }
    for (std::size_t piece : {std::size_t{1}, std::size_t{9}, std::size_t{4099}, planning.bytes.size()}) {
        SeasonFinder finder;
        SeasonFinder::Places found;
        for (std::size_t have = 0; have < planning.bytes.size();) {
            have = std::min(planning.bytes.size(), have + piece);
            const auto more = finder.more(std::string_view(planning.bytes).substr(0, have), false);
            found.insert(found.end(), more.begin(), more.end());
        }
        const auto last = finder.more(planning.bytes, true);
        found.insert(found.end(), last.begin(), last.end());
        EXPECT_EQ(found, expected) << "pieces of " << piece;
    }
}

// The seasons are checked while they arrive; the check of the whole file takes those verdicts.
// It must come to the same verdict as the check alone, for good files and for a fault in any
// season.
TEST(ArrivingSplice, SeasonsCheckedWhileArrivingGiveTheWholeChecksVerdict) {
    const Seasoned planning = seasoned();
    const std::string& good = planning.bytes;
    const std::string entry = *encodeDocument(test::plannedAthlete("Mine", {2026}));
    // A fault in the n-th season (counted over all athletes): a week's load as text.
    auto faultInSeason = [&](std::size_t n) {
        std::string bytes = good;
        std::size_t at = 0;
        for (std::size_t i = 0; i <= n; ++i) at = bytes.find("{\"year\":", at + 1);
        const std::size_t load = bytes.find("\"percentaje\":", at);
        return bytes.replace(load, 14, "\"percentaje\":\"x\",\"was\":");
    };
    struct Case {
        const char* why;
        std::string bytes;
        std::size_t piece;
        bool passes;
    };
    const Case cases[] = {
        {"good, odd pieces", good, 4099, true},
        {"good, byte by byte", good, 1, true},
        {"good, in one piece", good, std::size_t{1} << 30, true},
        {"the first season", faultInSeason(0), 4099, false},
        {"a middle season", faultInSeason(1), 7, false},
        {"an athlete's last season", faultInSeason(2), 4099, false},
        {"the first season after an athlete without seasons", faultInSeason(4), 65536, false},
        {"the last season of all", faultInSeason(planning.seasons.size() - 1), 4099, false},
    };
    for (const Case& c : cases) {
        const Arrival got = arrive(c.bytes, 1, entry, c.piece, static_cast<qint64>(c.bytes.size()));
        EXPECT_EQ(got.withVerdicts.empty(), c.passes) << c.why << ": " << got.withVerdicts;
        EXPECT_EQ(got.withVerdicts, got.withoutVerdicts) << c.why;
    }
}

}  // namespace
}  // namespace gt::planning
