#pragma once
// The step keys' arithmetic (A and D in the split taker and the kayak-cross taker): a step of a
// given length moves to the frame nearest that far from the frame shown, counted in whole
// frames, so both directions move alike. 0.05 s is 2.5 frames at 50 fps: 3 either way, never
// 2 on and 3 back.
#include <QString>

namespace gt {

// The step of the A and D keys.
inline constexpr double stepKeySeconds = 0.05;

// Frames one step of `seconds` moves at `fps` (at least one); 0 without a frame rate.
int framesPerStep(double seconds, double fps);

// The time a step of `seconds` (negative: back) goes to from the frame shown at `shown`
// seconds, kept within 0 and `duration` (no upper bound when `duration` is not above 0).
// Without a frame rate the step itself.
double frameStepTarget(double shown, double seconds, double fps, double duration);

// The help line's words for the step: "− / + 3 frames (0.06 s)" for 0.05 s at 50 fps, and
// "− / + 0.05 s" without a frame rate.
QString frameStepText(double seconds, double fps);

}  // namespace gt
