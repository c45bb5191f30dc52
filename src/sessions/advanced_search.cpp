/*
 * Works out, without touching a widget, what the advanced search lists, accepts and draws. A pick
 * arrives as an item index or a text and is turned into positions or checked against what is
 * already chosen; a tag entry carries two flags that later decide the colours of its chip. The
 * functions share no state and need no order of calls.
 */
#include "sessions/advanced_search.h"

#include <algorithm>

namespace gt {

QStringList positionSearchItems() {
    QStringList items{QStringLiteral("All"), QStringLiteral("Podium")};
    for (int p = 1; p <= 10; ++p) items << QStringLiteral("P%1").arg(p);
    return items;
}

// P4 is item 5, so index 5 adds 4. Podium with 3 already listed adds only 1 and 2, and the sort
// gives 1, 2, 3. An index outside 0 to 11 adds nothing.
void addSearchPositions(std::vector<std::int64_t>& positions, int itemIndex) {
    auto add = [&](std::int64_t p) {
        if (std::find(positions.begin(), positions.end(), p) == positions.end()) positions.push_back(p);
    };
    if (itemIndex == 0)
        positions.clear();
    else if (itemIndex == 1)
        add(1), add(2), add(3);
    else if (itemIndex >= 2 && itemIndex <= 11)
        add(itemIndex - 1);
    std::sort(positions.begin(), positions.end());
}

tagStruct tagEntryOf(const QString& tag, int segment) {
    tagStruct t;
    t.tag = tag;
    t.mustContain = segment == 2;
    t.mustExclude = segment == 3;
    return t;
}

bool acceptsSearchPick(const QString& text, const QStringList& items, const QStringList& chosen) {
    return items.contains(text) && !chosen.contains(text);
}

bool acceptsTagPick(const QString& text, const QStringList& items, const std::vector<tagStruct>& chosen) {
    return items.contains(text) &&
           std::none_of(chosen.begin(), chosen.end(), [&](const tagStruct& t) { return t.tag == text; });
}

ChipLayout layoutChips(const std::vector<ChipSize>& sizes, double containerWidth, double containerHeight) {
    ChipLayout out;
    out.containerHeight = containerHeight;
    double y = containerHeight - 25, x = 0;
    for (const ChipSize& s : sizes) {
        const double width = s.labelWidth + 2 + chipButtonWidth;
        // In a container 200 wide, labels of 60 and 100 make chips of 84 and 124: the second would
        // end at 89 + 124 = 213, so it starts a new row. A chip that ends exactly at the edge
        // stays.
        if (containerWidth < x + width) {
            y -= 25;
            out.containerHeight += 25;
            x = 0;
        }
        out.chips.emplace_back(x, y, width, s.labelHeight);
        x += width + 5;
    }
    return out;
}

ChipColors athleteChipColors() {
    return {QColor(0, 137, 255), QColor(154, 208, 255)};
}

ChipColors tagChipColors(const tagStruct& entry, bool afterRemoval) {
    // Tested first, so an entry with both flags set is coloured as must-contain.
    if (entry.mustContain) return {QColor(155, 145, 58), QColor(222, 208, 86)};
    const QColor button = afterRemoval ? QColor(0, 0, 255) : QColor(0, 137, 255);
    if (entry.mustExclude) return {button, QColor(222, 86, 86)};
    return {button, afterRemoval ? QColor(0, 0, 255) : QColor(154, 208, 255)};
}

}  // namespace gt
