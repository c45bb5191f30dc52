#pragma once
// The course set-up as a time-trial file keeps it: the gate row's tags in `crossinfo.gates`, so
// a time trial's split times (one entry per button of the row it was timed on) can be read
// against the row, and carried onto another row gate by gate.
#include <cstdint>
#include <optional>
#include <vector>

#include "crosstaker/gate_row.h"
#include "records/analysis/crossdata030.h"

namespace gt::crosstaker {

std::vector<std::int64_t> courseGates(const std::vector<GateButton>& row);

// The steppers' values a stored row was made from; none for a row this screen cannot have made.
struct CourseSteppers {
    std::int64_t gates = 0;
    std::int64_t rollAfter = 0;
    std::vector<std::int64_t> upGates;
};
std::optional<CourseSteppers> steppersOfCourse(const crossinfodata030& course);

// The run's split times moved from the row it was timed on to the kept row: each button takes
// the times of the same point (start, finish, roll, gate n), a point the run was not timed at
// none. A run that does not match its row, or a row not stored, is left as it is.
ttdata030 retimedOnCourse(const ttdata030& run, const crossinfodata030& timedOn,
                          const crossinfodata030& kept);

}  // namespace gt::crosstaker
