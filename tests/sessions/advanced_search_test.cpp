// The advanced search's positions, tag kinds, picks and chip flow.
#include <gtest/gtest.h>

#include "sessions/advanced_search.h"

namespace gt {
namespace {

// The index in the item list selects what is added: P5 gives 5, Podium gives 1, 2 and 3, and P2 is
// then already present, so the result is 1, 2, 3, 5. Index 0, All, empties the list instead of
// filling it.
TEST(AdvancedSearchTest, PositionsAddByItemAscendingWithoutRepeatsAndAllEmpties) {
    const QStringList items = positionSearchItems();
    ASSERT_EQ(items.size(), 12);
    EXPECT_EQ(items.front(), "All");
    EXPECT_EQ(items.at(1), "Podium");
    EXPECT_EQ(items.back(), "P10");
    std::vector<std::int64_t> pos;
    addSearchPositions(pos, static_cast<int>(items.indexOf("P5")));
    addSearchPositions(pos, static_cast<int>(items.indexOf("Podium")));
    addSearchPositions(pos, static_cast<int>(items.indexOf("P2")));
    EXPECT_EQ(pos, (std::vector<std::int64_t>{1, 2, 3, 5}));
    addSearchPositions(pos, static_cast<int>(items.indexOf("P10")));
    EXPECT_EQ(pos.back(), 10);
    addSearchPositions(pos, 0);
    EXPECT_TRUE(pos.empty());
}

TEST(AdvancedSearchTest, TagKindBySegmentAndPicksOnlyOfItemsNotChosen) {
    struct Case {
        int segment;
        bool contain, exclude;
    };
    // Segment 2 sets mustContain and segment 3 sets mustExclude; 1 and 0 leave both flags off, so
    // the two are never set together.
    for (const Case c :
         {Case{1, false, false}, Case{2, true, false}, Case{3, false, true}, Case{0, false, false}}) {
        const tagStruct t = tagEntryOf("T", c.segment);
        EXPECT_EQ(t.tag, "T");
        EXPECT_EQ(t.mustContain, c.contain) << c.segment;
        EXPECT_EQ(t.mustExclude, c.exclude) << c.segment;
    }
    const QStringList items{"Ana", "Ben"};
    EXPECT_TRUE(acceptsSearchPick("Ana", items, {}));
    EXPECT_FALSE(acceptsSearchPick("ana", items, {}));  // typed, not one of the items
    EXPECT_FALSE(acceptsSearchPick("Ana", items, {"Ana"}));
    // A tag already chosen is refused by its text, even though it was chosen here as an excluded
    // one.
    EXPECT_FALSE(acceptsTagPick("Ben", items, {tagEntryOf("Ben", 3)}));
    EXPECT_TRUE(acceptsTagPick("Ben", items, {tagEntryOf("Ana", 3)}));
}

TEST(AdvancedSearchTest, ChipsFlowInRowsAndAFullRowGrowsTheContainer) {
    // Chips 40 + 2 + 22 = 64 wide with 5 between: two fit in 140, the third wraps.
    const std::vector<ChipSize> sizes(3, ChipSize{40, 17});
    // The second chip starts at 64 + 5 = 69 and ends at 133, inside 140; a third in that row would
    // end at 202. It goes to a new row whose y is 25 less, 10 instead of 35, and the container
    // grows by the same 25, from 60 to 85.
    const ChipLayout layout = layoutChips(sizes, 140, 60);
    ASSERT_EQ(layout.chips.size(), 3u);
    EXPECT_EQ(layout.chips[0], QRectF(0, 35, 64, 17));
    EXPECT_EQ(layout.chips[1], QRectF(69, 35, 64, 17));
    EXPECT_EQ(layout.chips[2], QRectF(0, 10, 64, 17));
    EXPECT_EQ(layout.containerHeight, 85);
    EXPECT_TRUE(layoutChips({}, 140, 60).chips.empty());
}

TEST(AdvancedSearchTest, ChipColoursByKindAndByAddingOrRemoving) {
    const tagStruct plain = tagEntryOf("T", 1), contain = tagEntryOf("T", 2), exclude = tagEntryOf("T", 3);
    // For a plain tag the flag alone changes the chip, from light blue to full blue. Contain and
    // exclude tags have their own yellow and red, and an athlete chip shares the light blue of a
    // plain tag with the flag off.
    EXPECT_EQ(tagChipColors(plain, false).chip, QColor(154, 208, 255));
    EXPECT_EQ(tagChipColors(plain, true).chip, QColor(0, 0, 255));
    EXPECT_EQ(tagChipColors(plain, true).button, QColor(0, 0, 255));
    EXPECT_EQ(tagChipColors(contain, true).chip, QColor(222, 208, 86));
    EXPECT_EQ(tagChipColors(exclude, false).chip, QColor(222, 86, 86));
    EXPECT_EQ(tagChipColors(exclude, false).button, QColor(0, 137, 255));
    EXPECT_EQ(athleteChipColors().chip, QColor(154, 208, 255));
}

}  // namespace
}  // namespace gt
