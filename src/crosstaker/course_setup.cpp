#include "crosstaker/course_setup.h"

#include <algorithm>
#include <string>

namespace gt::crosstaker {

namespace {

// The point a button stands for, whatever the row's length: "S", "F", "R" or the gate number.
std::string pointOf(const std::vector<std::int64_t>& gates, std::size_t i) {
    if (i == 0) return "S";
    if (i + 1 == gates.size()) return "F";
    if (tagKind(gates[i]) == rollKind) return "R";
    return std::to_string(tagGate(gates[i]));
}

}  // namespace

std::vector<std::int64_t> courseGates(const std::vector<GateButton>& row) {
    std::vector<std::int64_t> tags;
    tags.reserve(row.size());
    for (const GateButton& b : row) tags.push_back(b.tag);
    return tags;
}

std::optional<CourseSteppers> steppersOfCourse(const crossinfodata030& course) {
    const auto& gates = course.gates;
    if (gates.size() < 3) return std::nullopt;
    CourseSteppers out;
    out.gates = std::int64_t(gates.size()) - 3;
    out.rollAfter = course.rollaftergate;
    for (std::size_t i = 1; i + 1 < gates.size(); ++i)
        if (tagKind(gates[i]) == upstreamKind) out.upGates.push_back(tagGate(gates[i]));
    // Only a row the steppers make again is one of this screen's.
    const auto row = gateRow(out.gates, out.rollAfter, out.upGates);
    if (courseGates(row) != gates) return std::nullopt;
    return out;
}

ttdata030 retimedOnCourse(const ttdata030& run, const crossinfodata030& timedOn,
                          const crossinfodata030& kept) {
    const auto& from = timedOn.gates;
    const auto& to = kept.gates;
    if (from.empty() || to.empty() || from.size() != run.splittimes.size()) return run;
    ttdata030 out = run;
    out.splittimes.clear();
    for (std::size_t k = 0; k < to.size(); ++k) {
        const std::size_t wanted = tagKind(to[k]) == plainKind ? 1 : 2;  // as splitTimeTemplate
        std::vector<CMTime> entry(wanted, CMTime::zero());
        const std::string point = pointOf(to, k);
        for (std::size_t j = 0; j < from.size(); ++j) {
            if (pointOf(from, j) != point) continue;
            const auto& times = run.splittimes[j];
            // An upstream gate keeps entry and exit; a plain one its pass, the entry of either.
            for (std::size_t t = 0; t < wanted && t < times.size(); ++t) entry[t] = times[t];
            break;
        }
        out.splittimes.push_back(std::move(entry));
    }
    return out;
}

}  // namespace gt::crosstaker
