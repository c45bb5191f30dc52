#pragma once
// The figure-eight test: laps around two gates `distance` metres apart. The boat sensor records
// an attempt as "Stroke" samples (one per paddle stroke, with its measures) and "Turn" samples
// (the boat's signed rotation speed while it turns round a gate: above 0 turning left). The
// analysis cleans the samples, then walks them once: the strokes between two turns are a
// straight, the turn samples between two straights a turn, and straights and turns are counted
// into laps, giving the per-lap measures of the first `turnLimit` laps.
#include <vector>

#include "records/sensors/boat_motion_session.h"

namespace gt {

// One entry per lap (`turnLimit` entries each, 0 for a lap without data).
struct EightTestLaps {
    // Means of the lap: the stroke rate over all its strokes, the others over its middle strokes
    // (two windows of five around the first and the third quarter; 0 below nine full strokes).
    std::vector<double> strokeRate, maxAcce, aveAcce, avedeacce, maxForce, pow, roll, speed, waterPhase,
        airPhase;
    // Summed over the lap's straights, each term built from the lap's counts and times so far.
    std::vector<double> straightTime, strokeEfficiency, aveSpeed;
    // Peak rotation speed (rad/s, positive) and duration (s) of the lap's left and right turn.
    std::vector<double> leftRotations, leftRotationsTime, rightRotations, rightRotationsTime;
};

// The samples with the out-of-order and outlier ones removed: an order pass (a sample dated
// after its successor goes), the strokes whose rate is above four times the mean rate, then
// two more order passes. Samples without any value go too.
std::vector<smartBMdata> cleanEightTestSamples(const std::vector<smartBMdata>& samples);

// `turnLimit` at least 1 (a smaller one is taken as 1). No list holds an infinite or undefined
// value: a straight whose lap has no straight time yet adds no speed.
EightTestLaps analyzeEightTest(const std::vector<smartBMdata>& samples, int distance, int turnLimit);

}  // namespace gt
