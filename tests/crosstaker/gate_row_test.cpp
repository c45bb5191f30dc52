// The gate row: titles, tags, kinds and gate numbers from the two steppers and the upstream
// gates, the split-time template, and the upstream editing of a click.
#include <gtest/gtest.h>

#include "crosstaker/gate_row.h"

namespace gt::crosstaker {
namespace {

std::vector<std::string> titles(const std::vector<GateButton>& row) {
    std::vector<std::string> out;
    for (const auto& b : row) out.push_back(b.title.toStdString());
    return out;
}
std::vector<std::int64_t> tags(const std::vector<GateButton>& row) {
    std::vector<std::int64_t> out;
    for (const auto& b : row) out.push_back(b.tag);
    return out;
}

struct RowCase {
    const char* name;
    std::int64_t gates, rollAfter;
    std::vector<std::int64_t> upGates;
    std::vector<std::string> titles;
    // A gate's tag is its number times 100 plus a kind: 300 for a plain gate 3, 301 for the same
    // gate upstream, 602 for the roll after gate 6. The start is 0 and the finish is the gate
    // count plus 2, so 8 gates give 10.
    std::vector<std::int64_t> tags;
    // How many times each button can hold, in row order: one for the start and a plain gate, two
    // for an upstream gate, the roll and the finish.
    std::vector<std::size_t> templateSizes;
};

TEST(GateRow, TitlesTagsAndTemplateFollowTheSteppers) {
    const std::vector<RowCase> cases = {
        {"default steppers",
         8,
         6,
         {},
         {"S", "1", "2", "3", "4", "5", "6", "Roll", "7", "8", "F"},
         {0, 100, 200, 300, 400, 500, 600, 602, 700, 800, 10},
         {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2}},
        {"roll beyond the gates: no roll, gates 1 to G + 1",
         6,
         10,
         {},
         {"S", "1", "2", "3", "4", "5", "6", "7", "F"},
         {0, 100, 200, 300, 400, 500, 600, 700, 8},
         {1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"roll after the last gate",
         6,
         6,
         {},
         {"S", "1", "2", "3", "4", "5", "6", "Roll", "F"},
         {0, 100, 200, 300, 400, 500, 600, 602, 8},
         {1, 1, 1, 1, 1, 1, 1, 2, 2}},
        {"roll after gate 1, ten gates",
         10,
         1,
         {},
         {"S", "1", "Roll", "2", "3", "4", "5", "6", "7", "8", "9", "10", "F"},
         {0, 100, 102, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 12},
         {1, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"upstream gates 3 and 7",
         8,
         6,
         {3, 7},
         {"S", "1", "2", "3", "4", "5", "6", "Roll", "7", "8", "F"},
         {0, 100, 200, 301, 400, 500, 600, 602, 701, 800, 10},
         {1, 1, 1, 2, 1, 1, 1, 2, 2, 1, 2}},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = gateRow(c.gates, c.rollAfter, c.upGates);
        EXPECT_EQ(titles(row), c.titles);
        EXPECT_EQ(tags(row), c.tags);
        std::vector<std::size_t> sizes;
        // The template has one entry per button in the order of the row, and its times all start
        // out as zero.
        for (const auto& entry : splitTimeTemplate(row)) {
            sizes.push_back(entry.size());
            for (const CMTime& t : entry) EXPECT_EQ(t, CMTime::zero());
        }
        EXPECT_EQ(sizes, c.templateSizes);
    }
}

TEST(GateRow, GateTitlesAreGreenOrRedAndTheOthersPlain) {
    // Up to gate 6 the index in the row equals the gate number, because S takes index 0. The roll
    // takes index 7, so later gates sit one further on and F is at 10.
    const auto row = gateRow(8, 6, {3});
    EXPECT_EQ(row[0].colour, TitleColour::plain);  // S
    EXPECT_EQ(row[1].colour, TitleColour::gate);
    EXPECT_EQ(row[3].colour, TitleColour::upstream);
    EXPECT_EQ(row[7].colour, TitleColour::plain);   // Roll
    EXPECT_EQ(row[10].colour, TitleColour::plain);  // F
}

TEST(GateRow, KindsAndNumbersOfTheTags) {
    // The gate is the tag divided by 100 and the kind is the remainder: 602 gives gate 6 and
    // remainder 2. A finish tag is below 100, so 10 and 8 come back as their own kind, with gate
    // 0.
    struct Case {
        std::int64_t tag, kind, gate;
    } cases[] = {{0, plainKind, 0},  {300, plainKind, 3}, {301, upstreamKind, 3},
                 {602, rollKind, 6}, {10, 10, 0},         {8, 8, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(tagKind(c.tag), c.kind);
        EXPECT_EQ(tagGate(c.tag), c.gate);
    }
}

// A plain tag appends its gate at the end, without sorting; a tag of another kind takes out each
// copy of its gate. The start is plain with gate 0, so it adds 0. The finish also has gate 0 but
// another kind, so it removes both zeros from {0, 4, 0}.
TEST(GateRow, UpstreamEditingAddsPlainPointsAndRemovesTheRest) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> before;
        std::int64_t tag;
        std::vector<std::int64_t> after;
    } cases[] = {
        {"plain gate 3 becomes upstream", {}, 300, {3}},
        {"upstream gate 3 becomes plain", {3}, 301, {}},
        {"the start adds 0", {5}, 0, {5, 0}},
        {"the roll removes the gate before it", {6, 2, 6}, 602, {2}},
        {"the finish removes 0", {0, 4, 0}, 10, {4}},
        {"in the order they were marked", {7}, 200, {7, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto up = c.before;
        toggleUpstream(up, c.tag);
        EXPECT_EQ(up, c.after);
    }
}

}  // namespace
}  // namespace gt::crosstaker
