#pragma once
// The result row of the physical tests: one athlete run of a sprint or a figure-eight test,
// as the test screens list it. Held in memory only; never written as such. Dates are seconds
// since 1 January 2001.
#include <string>
#include <vector>

namespace gt {

struct testStruct {
    std::string athlete;
    double date = 0;
    std::string location;
    std::vector<double> splits;            // lap times, seconds
    double totalTime = 0;                  // seconds
    std::vector<double> straightTime;      // seconds
    std::vector<double> aveSpeed;          // metres per second
    std::vector<double> strokeRate;        // strokes per minute
    std::vector<double> strokeDate;        // dates of the strokes
    std::vector<double> strokeEfficiency;  // metres per stroke
    std::vector<double> maxAcce;
    std::vector<double> aveAcce;
    std::vector<double> avedeacce;
    std::vector<double> maxForce;
    std::vector<double> impulses;
    std::vector<double> maxAcceNeg;
    std::vector<double> pow;
    std::vector<double> waterPhase;  // seconds
    std::vector<double> airPhase;    // seconds
    std::vector<double> speed;
    std::vector<double> speedDate;  // dates of the speed samples
    std::vector<double> roll;
    std::vector<double> leftRotations;      // peak of each left rotation
    std::vector<double> leftRotationsTime;  // seconds
    std::vector<double> rightRotations;
    std::vector<double> rightRotationsTime;

    friend bool operator==(const testStruct&, const testStruct&) = default;
};

// Orders the rows by totalTime, smallest first when `ascending`, largest first otherwise, with
// the plain less-than test; rows of equal totals keep their order in both directions.
void sortTestRowsByTotalTime(std::vector<testStruct>& rows, bool ascending);

}  // namespace gt
