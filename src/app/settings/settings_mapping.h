#pragma once
// How the settings screen's controls stand for the preferences: the yes/no segmented controls
// (most put yes first, three put no first), the colour mode, the split count and the penalty
// example. Load and save use the same table.
#include <QString>
#include <vector>

namespace gt {

struct SegmentPreference {
    const char* outlet;  // the control's object name
    const char* key;     // the boolean preference
    int trueSegment;     // the segment that stands for true
};
const std::vector<SegmentPreference>& segmentPreferences();

struct ButtonPreference {
    const char* outlet;
    const char* key;
};
// The on/off buttons: on when true; saved true unless off.
const std::vector<ButtonPreference>& buttonPreferences();

inline int segmentForBool(bool value, int trueSegment) {
    return value ? trueSegment : 1 - trueSegment;
}
inline bool boolForSegment(int segment, int trueSegment) {
    return segment == trueSegment;
}

// "Training" is segment 1; any other text segment 0. Saved: "Race" for 0, "Training" otherwise.
int colorModeSegment(const QString& stored);
QString colorModeForSegment(int segment);

// The split-count pop-up lists "3" to "10". A stored count outside that range selects the
// nearest item.
inline constexpr int minimumSplits = 3;
inline constexpr int maximumSplits = 10;
int splitsItemIndex(int storedSplits);
inline int splitsForItemIndex(int index) {
    return index + minimumSplits;
}

// The split cell of the penalty example: the split plus the penalty when penalties are
// included, rounded to hundredths, in its shortest form; "  (2)" after it when they are shown.
QString penaltyExampleSplitText(double split, int penalty, bool included, bool visible);

}  // namespace gt
