#pragma once
// An interval template as the definition window composes it: the four durations as time pairs,
// the description of the session's structure and the volume estimate, both computed in 32-bit
// floating point in a fixed order (the estimate's printed digits depend on it), and the record
// the add button stores.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "records/planning/planning_records.h"

namespace gt::planning {

// [whole seconds, the same in minutes]: 1'30'' is {90, 1.5}.
using TimePair = std::array<float, 2>;
TimePair timePair(float minutes, float seconds);

// The number a text starts with ("15'" is 15, "30''" 30); 0 when it starts with none.
float leadingNumber(std::string_view text);

// Halves away from zero (4.5 is 5, -4.5 is -5).
long long roundHalfAway(double value);

// The shortest text that reads back as the same float, ".0" after a whole number (1 is "1.0").
std::string floatText(float value);

struct IntervalInputs {
    double sets = 1;
    double reps = 1;
    TimePair setrest{0, 0};
    TimePair warmup{0, 0};
    TimePair work{0, 0};
    TimePair rest{0, 0};
    std::string lactate;
    std::string vo2;
};

// Work up to 3 minutes is written in seconds, longer work in minutes.
bool workInSeconds(const IntervalInputs& in);
// "3 x (8 x (40'' / 20'')) / 3'" then two line feeds, the lactate text, two line feeds, the VO2 text.
std::string intervalDescription(const IntervalInputs& in);
// Hours: the work and rest of every repetition, the rest between sets once, the warm-up once.
float intervalVolume(const IntervalInputs& in);

// The stored volume. A typed text is used as it is and must be a number (nothing otherwise);
// an empty field takes the estimate in its placeholder to two decimals, or 1.0 without one.
std::optional<double> storedVolume(std::string_view typed, std::string_view placeholder);
// The volume estimate as the window shows it: the hours an empty volume field stores (the
// estimate to two decimals), written with two decimals ("0.70", "2.29", "1.00").
std::string volumeEstimateText(float estimate);

struct IntervalChoices {
    std::string title;   // the typed title, else the zone's name
    std::string target;  // the zone's name
    std::string rhythm;  // the zone's code
    std::string brake;   // "No" or "Yes"
    double sets = 1;
    double reps = 1;
    std::string description;
    double volume = 1;
    double intensity = 7;
};
favInvervalSessions_v2 intervalRecord(const IntervalChoices& c, const IntervalInputs& in);

}  // namespace gt::planning
