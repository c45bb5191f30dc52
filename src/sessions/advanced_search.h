#pragma once
// The advanced search's pure parts: the position list picked from the pop-up, the kind of a
// new tag entry by the tag control's segment, and the flow of chips in their container.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "records/sessions/tagstruct.h"

namespace gt {

// "All", "Podium", "P1" ... "P10".
QStringList positionSearchItems();

// Item 0 empties the list, 1 adds 1 to 3, k in 2...11 adds k - 1; the list stays ascending
// without repeats.
void addSearchPositions(std::vector<std::int64_t>& positions, int itemIndex);

// Segment 2 makes a must-contain entry, 3 a must-exclude one, any other a plain tag.
tagStruct tagEntryOf(const QString& tag, int segment);

// True when `text` is one of the items and not yet chosen: only then is it added.
bool acceptsSearchPick(const QString& text, const QStringList& items, const QStringList& chosen);
bool acceptsTagPick(const QString& text, const QStringList& items, const std::vector<tagStruct>& chosen);

// Chips flow left to right in rows 25 high, the first row at the top of a container whose y
// axis points up; a chip that does not fit starts a new row lower and the container grows 25.
struct ChipSize {
    double labelWidth = 0, labelHeight = 0;
};
struct ChipLayout {
    std::vector<QRectF> chips;  // chip frames in the container's upward coordinates
    double containerHeight = 0;
};
inline constexpr double chipButtonWidth = 22;
ChipLayout layoutChips(const std::vector<ChipSize>& sizes, double containerWidth, double containerHeight);

struct ChipColors {
    QColor button, chip;
};
// Colours of an entry's chip; `afterRemoval` when laid out again after a chip was removed.
ChipColors tagChipColors(const tagStruct& entry, bool afterRemoval);
ChipColors athleteChipColors();

}  // namespace gt
