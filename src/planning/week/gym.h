#pragma once
// The gym workout of a dry session: exercise proposals, adding an exercise with its estimated
// one-repetition maximum, and finding and storing the workout of a session in its season.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt::planning {

// The five estimates, each printed to the console; the result is the Lombardi one (w * r^0.1)
// rounded to hundredths. Negative repetitions have no real estimate: NaN.
double estimateOneRepMax(std::int64_t repetitions, double weight);

// The suggested names, then every exercise name of the athlete's seasons not yet listed.
std::vector<std::string> exerciseSuggestions(const planningdatac_v6& planning, int athlete);

enum class ExerciseRefusal { none, emptyName, alreadyListed, repetitions, sets, weight };

// Adds one exercise row when the name is new, repetitions and sets are whole numbers
// (repetitions 0 or more) and the weight a finite number whose estimate is finite too;
// otherwise says which entry refused it and changes nothing.
ExerciseRefusal addExercise(gymdataplanning_v1& workout, const std::string& name, std::string_view setsText,
                            std::string_view repsText, std::string_view weightText);

// The last workout of the season dated `date`.
std::optional<gymdataplanning_v1> gymRecordAt(const yearsplannings_v6& season, double date);

// Stores the workout dated `workout.date`: in place of the last record dated `previousDate`
// when `replacePrevious` (the session was stored before), else appended.
void storeGymRecord(yearsplannings_v6& season, const gymdataplanning_v1& workout, bool replacePrevious,
                    double previousDate);

}  // namespace gt::planning
