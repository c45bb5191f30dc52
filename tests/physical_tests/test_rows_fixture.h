/*
 * Builds filled result rows from formulas on the loop index, so tests get the same values on every
 * run. The sprint builder puts one entry per stroke in its stroke lists and one per sample in its
 * two speed lists, both clocks starting at 100. The figure-eight builder grows its lists by one
 * entry per lap and fills no stroke dates.
 */
#pragma once
// Test rows as the import makes them: a sprint row with strokes and GPS samples, and a
// figure-eight row with a value for every lap.
#include "physical_tests/test_rows.h"

namespace gt::test {

inline testStruct sprintRow(const std::string& athlete, int strokes = 90, int gpsSamples = 30) {
    testStruct r;
    r.athlete = athlete;
    r.date = 740000000;
    r.location = "Pau";
    r.splits = {30};
    r.totalTime = 30;
    for (int i = 0; i < strokes; ++i) {
        const double x = i;
        r.strokeDate.push_back(100 + x / 3);
        // The rates run 120, 130, 119.33 and on down, so the highest is at the second stroke and
        // not at the first entry.
        r.strokeRate.push_back(i == 1 ? 130 : 120 - x / 3);
        r.maxAcce.push_back(8 - x / 40);
        r.aveAcce.push_back(3 - x / 80);
        r.avedeacce.push_back(-2 + x / 100);
        r.maxForce.push_back(300 - x);
        r.impulses.push_back(60 - x / 10);
        r.maxAcceNeg.push_back(0);
        r.pow.push_back(500 - x * 2);
        r.waterPhase.push_back(0.3 + x / 1000);
        r.airPhase.push_back(0.2 - x / 2000);
        r.roll.push_back(4 + (i % 3));
    }
    for (int i = 0; i < gpsSamples; ++i) {
        r.speed.push_back(4.5 - i / 30.0);
        r.speedDate.push_back(100 + i);
    }
    return r;
}

inline testStruct eightRow(const std::string& athlete, int laps = 5) {
    testStruct r;
    r.athlete = athlete;
    r.date = 740000000;
    r.location = "Pau";
    for (int k = 0; k < laps; ++k) {
        const double x = k;
        r.splits.push_back(30 + x * 1.5);
        // Five laps add 30, 31.5, 33, 34.5 and 36, which is 165 together.
        r.totalTime += r.splits.back();
        for (auto* list :
             {&r.straightTime, &r.aveSpeed, &r.strokeRate, &r.strokeEfficiency, &r.maxAcce, &r.aveAcce,
              &r.avedeacce, &r.maxForce, &r.pow, &r.waterPhase, &r.airPhase, &r.speed, &r.roll,
              &r.leftRotations, &r.leftRotationsTime, &r.rightRotations, &r.rightRotationsTime})
            list->push_back(1 + x / 10);
        r.maxAcceNeg.push_back(0);
    }
    return r;
}

}  // namespace gt::test
