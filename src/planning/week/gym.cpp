/*
 * Estimates one-repetition maxima, proposes exercise names, and checks and stores gym workouts in
 * a season. addExercise turns typed text into a row and calls estimateOneRepMax for its maximum;
 * gymRecordAt and storeGymRecord read and write whole workouts by date. A workout holds its
 * exercises as five parallel lists, so one index must mean the same exercise in all of them.
 */
#include "planning/week/gym.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "core/numbers.h"
#include "planning/season_view.h"
#include "records/planning/planned_session.h"

namespace gt::planning {

double estimateOneRepMax(std::int64_t repetitions, double w) {
    static constexpr double percentages[] = {1.00, 0.95, 0.93, 0.90, 0.87, 0.85,
                                             0.83, 0.80, 0.77, 0.75, 0.73, 0.70};
    const double r = static_cast<double>(repetitions);
    // The table covers 1 to 12 repetitions; outside that the estimate is 0, which also keeps the
    // index in range. Five repetitions at 100 give 100 / 0.87 = 114.94.
    const double first = repetitions >= 1 && repetitions <= 12 ? w / percentages[repetitions - 1] : 0.0;
    // One repetition returns the weight itself, zero repetitions give 0, and five at 100 give
    // 117.46 after rounding.
    const double lombardi = w * std::pow(r, 0.1);
    const std::pair<const char*, double> estimates[] = {
        {"First estimation", first},
        {"Epley estimation", w * (1 + r / 30)},
        {"Brzycki estimation", w * 36 / (37 - r)},
        {"McGlothin estimation", 100 * w / (101.3 - 2.67123 * r)},
        {"Lombardi estimation", lombardi}};
    // The other four estimates go to the log only, so an infinite Brzycki value at 37 repetitions
    // does not touch the result.
    for (const auto& [name, value] : estimates) log(std::string(name) + " " + std::to_string(value));
    return std::round(100 * lombardi) / 100;
}

std::vector<std::string> exerciseSuggestions(const planningdatac_v6& planning, int athlete) {
    std::vector<std::string> names(gymExerciseSuggestions.begin(), gymExerciseSuggestions.end());
    if (const athletesplanning_v6* a = athleteAt(planning, athlete))
        for (const auto& season : a->year)
            for (const auto& record : season.gymdata)
                for (const auto& name : record.exercise)
                    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    return names;
}

// Every check comes before the first push_back, so a refusal leaves the five lists equally long.
// The first failing entry decides the answer, with repetitions tested before sets.
ExerciseRefusal addExercise(gymdataplanning_v1& workout, const std::string& name, std::string_view setsText,
                            std::string_view repsText, std::string_view weightText) {
    if (name.empty()) return ExerciseRefusal::emptyName;
    if (std::find(workout.exercise.begin(), workout.exercise.end(), name) != workout.exercise.end())
        return ExerciseRefusal::alreadyListed;
    const std::optional<std::int64_t> reps = parseWholeNumber(repsText);
    if (!reps || *reps < 0) return ExerciseRefusal::repetitions;
    const std::optional<std::int64_t> sets = parseWholeNumber(setsText);
    if (!sets) return ExerciseRefusal::sets;
    const std::optional<double> weight = parseDecimalNumber(weightText);
    if (!weight) return ExerciseRefusal::weight;
    const double max = estimateOneRepMax(*reps, *weight);
    // A finite but huge weight can overflow in the estimate, which is then reported as a refusal
    // of the weight.
    if (!std::isfinite(max)) return ExerciseRefusal::weight;
    workout.exercise.push_back(name);
    workout.rep.push_back(*reps);
    workout.sets.push_back(*sets);
    workout.weight.push_back(*weight);
    workout.maxweight.push_back(max);
    return ExerciseRefusal::none;
}

std::optional<gymdataplanning_v1> gymRecordAt(const yearsplannings_v6& season, double date) {
    std::optional<gymdataplanning_v1> found;
    // Runs through to the end so that a later record of the same date replaces an earlier one.
    // Dates must be exactly equal, and the caller gets a copy.
    for (const auto& record : season.gymdata)
        if (record.date == date) found = record;
    return found;
}

void storeGymRecord(yearsplannings_v6& season, const gymdataplanning_v1& workout, bool replacePrevious,
                    double previousDate) {
    if (replacePrevious) {
        // Searching from the back reaches the same record gymRecordAt would return for that date.
        // The whole record is replaced, its date included, so a workout can move to another date
        // without leaving the old one behind.
        for (auto it = season.gymdata.rbegin(); it != season.gymdata.rend(); ++it)
            if (it->date == previousDate) {
                *it = workout;
                return;
            }
    }
    // Also reached when a replacement was asked for but no record has the previous date, so the
    // workout is still stored.
    season.gymdata.push_back(workout);
}

}  // namespace gt::planning
