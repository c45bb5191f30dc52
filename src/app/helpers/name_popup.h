#pragma once
// A pop-up of names (athletes, groups) sized to its longest name: a name is read whole in the
// box, not cut by a width chosen for short ones.
class QComboBox;

namespace gt {

// From now on the box is as wide as its longest item needs, at least `least` and at most `most`
// pixels, whenever its items change (also those added after it was first shown); a chosen name
// wider than the box is read whole in the box's tooltip. The list it opens is at least as wide
// as the longest item.
void fitPopUpToNames(QComboBox* box, int least = 180, int most = 420);

}  // namespace gt
