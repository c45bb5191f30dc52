/*
 * Turns the sensor samples of one attempt into per-lap figures. The list is cleaned first, then
 * each stroke or turn sample goes with its successor to a Walk, which gathers values until the
 * successor is of the other kind and then closes the straight or turn. Strokes and turns count
 * their laps separately; a closed turn in the direction of the first one raises a flag that lets
 * the next closed straight end its lap. The walk reads the first value of a sample unchecked,
 * which works because cleaning removes samples without values.
 */
#include "physical_tests/testimport/eight_test_analysis.h"

#include "physical_tests/testimport/report_figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

namespace gt {
namespace {

constexpr std::string_view strokeKind = "Stroke";
constexpr std::string_view turnKind = "Turn";
constexpr double gravity = 9.81;
// A stroke carrying every measure has these many values; one with fewer gives its rate alone.
constexpr std::size_t fullStrokeValues = 11;

bool isKind(const smartBMdata& s, std::string_view kind) {
    return s.kind == kind;
}

// One pass: each sample is compared with its successor and dropped when dated after it. A
// dropped sample is never looked at again, so the pass is a single walk.
std::vector<smartBMdata> orderPass(const std::vector<smartBMdata>& list) {
    std::vector<smartBMdata> kept;
    kept.reserve(list.size());
    // The successor is read from the incoming list, not from what was kept: dates 2, 3, 1 lose
    // only the 3 and leave 2, 1, which another pass reduces to 1. The last sample is always kept.
    for (std::size_t j = 0; j < list.size(); ++j)
        if (!(j + 1 < list.size() && list[j].date > list[j + 1].date)) kept.push_back(list[j]);
    return kept;
}

double meanStrokeRate(const std::vector<smartBMdata>& list) {
    double sum = 0;
    int count = 0;
    for (const smartBMdata& s : list)
        if (isKind(s, strokeKind) && !s.values.empty()) {
            sum += s.values[0];
            ++count;
        }
    // Without any usable stroke the mean is NaN, and a comparison with it is false, so the outlier
    // test then drops nothing.
    return count ? sum / count : std::nan("");
}

enum class Turn { left, right };

// The nine measures of a full stroke, in the order of the per-lap lists they feed, with the
// position each comes from and its factor.
struct Measure {
    std::size_t position;
    double factor;
    std::vector<double> EightTestLaps::*lapList;
};
// Position 0, the stroke rate, is averaged separately, and position 5 is not read. The highest
// position, 10, must stay below fullStrokeValues, the only check made before these are indexed.
constexpr std::array<Measure, 9> measures{{{1, gravity, &EightTestLaps::maxAcce},
                                           {2, gravity, &EightTestLaps::aveAcce},
                                           {3, gravity, &EightTestLaps::avedeacce},
                                           {4, gravity, &EightTestLaps::maxForce},
                                           {6, 1, &EightTestLaps::pow},
                                           {7, 1, &EightTestLaps::roll},
                                           {8, 1, &EightTestLaps::speed},
                                           {9, 1, &EightTestLaps::waterPhase},
                                           {10, 1, &EightTestLaps::airPhase}}};

// Indexes unchecked: q must be at least 2 and at most v.size() - 3.
double windowOfFive(const std::vector<double>& v, std::size_t q) {
    return (v[q - 2] + v[q - 1] + v[q] + v[q + 1] + v[q + 2]) / 5;
}

class Walk {
public:
    // The lists are filled with zeros up front because later steps add to entries and take a
    // rotation of 0 to mean that the turn has not happened yet.
    Walk(int distance, int turnLimit)
        : distance_(distance), limit_(static_cast<std::size_t>(std::max(turnLimit, 1))) {
        for (auto* list : {&out_.strokeRate, &out_.maxAcce, &out_.aveAcce, &out_.avedeacce, &out_.maxForce,
                           &out_.pow, &out_.roll, &out_.speed, &out_.waterPhase, &out_.airPhase,
                           &out_.straightTime, &out_.strokeEfficiency, &out_.aveSpeed, &out_.leftRotations,
                           &out_.leftRotationsTime, &out_.rightRotations, &out_.rightRotationsTime})
            list->assign(limit_, 0.0);
    }

    void stroke(const smartBMdata& s, const smartBMdata* next) {
        if (strokeLap_ >= limit_) return;
        rates_.push_back(s.values[0]);
        // A full stroke adds to all nine lists at once, so they stay equally long and the size of
        // the first stands for all.
        if (s.values.size() >= fullStrokeValues)
            for (std::size_t m = 0; m < measures.size(); ++m)
                full_[m].push_back(s.values[measures[m].position] * measures[m].factor);
        if (!straightStart_) straightStart_ = s.date;
        // A straight closes only when the very next sample is a turn.
        if (next && isKind(*next, turnKind)) endStraight(s.date);
    }

    void turn(const smartBMdata& s, const smartBMdata* next) {
        if (turnLap_ >= limit_) return;
        const double v = s.values[0];
        if (!inProgress_) {
            // The sign of the first non-zero value fixes the direction until the turn ends; later
            // values of either sign, or 0, are simply collected.
            if (v < 0)
                start(Turn::right, s.date);
            else if (v > 0)
                start(Turn::left, s.date);
            else
                return;  // no turn yet, and none starts on a still boat
        }
        turnValues_.push_back(v);
        if (next && isKind(*next, strokeKind)) endTurn(s.date);
    }

    EightTestLaps result() && { return std::move(out_); }

private:
    // Closes a straight, though not always the lap. The gathered strokes are kept until the lap
    // ends, so a later straight of the same lap overwrites the means with ones over all the lap's
    // strokes so far, while times, efficiency and speed are added up.
    void endStraight(double date) {
        const std::size_t lap = strokeLap_;
        out_.strokeRate[lap] = tests::average(rates_);
        const std::size_t n = full_[0].size();
        // Nine is the smallest count for which both windows fit: n = 9 gives q1 = 2 and q3 = 6,
        // reading indexes 0 to 8. With n = 20 the centres are 4 and 14.
        if (n >= 9) {
            const std::size_t q1 = (n - 1) / 4, q3 = 3 * (n - 1) / 4;
            for (std::size_t m = 0; m < measures.size(); ++m)
                (out_.*measures[m].lapList)[lap] =
                    (windowOfFive(full_[m], q1) + windowOfFive(full_[m], q3)) * 0.5;
        }
        out_.straightTime[lap] += date - *straightStart_;
        out_.strokeEfficiency[lap] += distance_ / static_cast<double>(rates_.size());
        // A lap whose straights took no time yet has no speed to add (distance / 0).
        if (out_.straightTime[lap] != 0) {
            const double speed = distance_ / out_.straightTime[lap];
            if (std::isfinite(speed)) out_.aveSpeed[lap] += speed;
        }
        straightStart_.reset();
        // For a run of straight, right, straight, left, straight, right, straight, left, the first
        // right turn sets the flag and the second straight ends lap 0; the left turn sets nothing,
        // so the third and fourth straights form lap 1.
        if (lapTurnSeen_) {
            rates_.clear();
            for (auto& list : full_) list.clear();
            ++strokeLap_;
        }
        lapTurnSeen_ = false;
    }

    void start(Turn direction, double date) {
        inProgress_ = direction;
        turnStart_ = date;
        if (!firstDirection_) firstDirection_ = direction;
    }

    // Stores the peak as a positive number: a right turn of -0.5, -2, 0.1 gives 2. A turn starts
    // on a non-zero value of its own sign, so its peak is never 0, and a non-zero entry for the
    // opposite direction means that the lap has both turns. A second turn the same way before that
    // overwrites the first.
    void endTurn(double date) {
        const std::size_t lap = turnLap_;
        if (*inProgress_ == Turn::right) {
            out_.rightRotations[lap] = std::fabs(*std::min_element(turnValues_.begin(), turnValues_.end()));
            out_.rightRotationsTime[lap] = date - turnStart_;
            if (out_.leftRotations[lap] != 0) ++turnLap_;
        } else {
            out_.leftRotations[lap] = std::fabs(*std::max_element(turnValues_.begin(), turnValues_.end()));
            out_.leftRotationsTime[lap] = date - turnStart_;
            if (out_.rightRotations[lap] != 0) ++turnLap_;
        }
        if (*inProgress_ == *firstDirection_) lapTurnSeen_ = true;
        inProgress_.reset();
        turnValues_.clear();
    }

    EightTestLaps out_;
    double distance_;
    std::size_t limit_;
    std::size_t strokeLap_ = 0;
    std::size_t turnLap_ = 0;
    std::vector<double> rates_;
    std::array<std::vector<double>, measures.size()> full_;
    std::optional<double> straightStart_;
    std::optional<Turn> firstDirection_;
    bool lapTurnSeen_ = false;
    std::optional<Turn> inProgress_;
    std::vector<double> turnValues_;
    double turnStart_ = 0;
};

}  // namespace

std::vector<smartBMdata> cleanEightTestSamples(const std::vector<smartBMdata>& samples) {
    // The mean is taken over the strokes of the list as it came, those the first pass drops too.
    const double mean = meanStrokeRate(samples);
    std::vector<smartBMdata> list = orderPass(samples);
    std::erase_if(list, [mean](const smartBMdata& s) {
        // Emptiness is tested first, as the rate is read from values[0]. With a mean of 60, a rate
        // of 240 stays and 241 goes.
        return s.values.empty() || (isKind(s, strokeKind) && 4 * mean < s.values[0]);
    });
    // Removing samples brings new neighbours together, and a pass looks just one sample ahead,
    // hence the repeated passes.
    return orderPass(orderPass(list));
}

EightTestLaps analyzeEightTest(const std::vector<smartBMdata>& samples, int distance, int turnLimit) {
    const std::vector<smartBMdata> list = cleanEightTestSamples(samples);
    Walk walk(distance, turnLimit);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Samples of other kinds are not walked but still count as successors, so one standing
        // between a stroke and a turn keeps the straight open.
        const smartBMdata* next = i + 1 < list.size() ? &list[i + 1] : nullptr;
        if (isKind(list[i], strokeKind))
            walk.stroke(list[i], next);
        else if (isKind(list[i], turnKind))
            walk.turn(list[i], next);
    }
    // result() moves the lists out of the walk, so it must be the last call on it.
    return std::move(walk).result();
}

}  // namespace gt
