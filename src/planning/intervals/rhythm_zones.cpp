/*
 * Matches codes exactly; any other code comes back as the caller's own view, so its text must
 * outlive the result.
 */
#include "planning/intervals/rhythm_zones.h"

namespace gt::planning {

std::string_view editorRhythmOf(std::string_view code) {
    if (code == "R3+") return "R3";
    if (code == "R6+") return "R6";
    return code;
}

}  // namespace gt::planning
