#pragma once
// Small rules of the run-analysis screen: the table zoom, the watched mark and the step tests of
// a short sensor series.
#include <optional>
#include <vector>

namespace gt::analyzer {

inline constexpr double minZoom = 0.5;
inline constexpr double maxZoom = 3.0;

// One pinch step of magnification `m` (Qt's delta, 0 for none): the zoom grows by 0.001·m
// wherever the pointer is; over the splits table it is then multiplied by 1 + m. Both steps
// keep it within 0.5 to 3.0.
double pinchZoom(double zoom, double m, bool overSplitsTable);
// Ctrl + wheel: the wheel's angle (eighths of a degree) as a pinch of the same direction.
double wheelMagnification(int angleDeltaY);

// The watched list holds the recording dates of the files marked as watched.
bool isWatched(const std::vector<double>& list, double date);
// Watched: appended unless already there. Not watched: the last matching entry removed.
void markWatched(std::vector<double>& list, double date, bool watched);

// True when none of the last four steps |x[i+1] - x[i]| (all of them when fewer) is larger than
// the threshold; false for fewer than 3 values.
bool endsSteadily(const std::vector<double>& series, double threshold);

enum class SlopeDirection { upward, downward };
// The direction of the first change of the signed steps larger than the threshold; nothing when
// none is, or for fewer than 3 values.
std::optional<SlopeDirection> firstSlopeChange(const std::vector<double>& series, double threshold);

}  // namespace gt::analyzer
