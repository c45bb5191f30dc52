#pragma once
// Turn peaks of a rotation-rate series about the boat's vertical axis: one pass, a threshold
// of 1.25 and a window of 200 samples. A sample with a neighbour on both sides that lies beyond
// the threshold and beyond both neighbours (strictly) is a candidate; a candidate met while no
// window is open opens a turn at its index s and records its value; while the window is open,
// a sample before s + 200 that lies beyond the recorded value replaces it, and the window stays
// open up to s + 200. So each turn gives the extreme of its samples s to s + 199, and the next
// turn opens at s + 202 at the earliest (a candidate at s + 201 still meets the open window).
#include <vector>

namespace gt::eight {

inline constexpr double turnThreshold = 1.25;
inline constexpr int turnWindow = 200;

// Right turns: peaks above 1.25, in time order.
std::vector<double> rightTurnPeaks(const std::vector<double>& z);
// Left turns, the mirror image: troughs below -1.25, kept negative.
std::vector<double> leftTurnPeaks(const std::vector<double>& z);

// The analyzer's detector: direction +1 as rightTurnPeaks; -1 as leftTurnPeaks with every
// value negated at the end (positive magnitudes); 0 turns of either side, a sample being a
// candidate when |z[i]| > 1.25 and both signed neighbours lie below |z[i]|, with |z| as the
// value throughout. Any other direction gives no peaks.
std::vector<double> turnPeaks(const std::vector<double>& z, int direction);

}  // namespace gt::eight
