#pragma once
// The two small files that travel with a planning: the planning-group file ("planinfo") and the
// favourites file ("ptr").
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt {

// A planning group: parallel lists, entry i of each belonging to member i. A written
// `passwords` entry is the text form of a salted one-way hash (platform/crypto); files made
// earlier may hold a secret as written, which readers still accept and the next write replaces
// by its hash. Permissions are kept as the planning-group screen gives them.
struct planninginfo_v1 {
    std::vector<std::string> people;
    std::vector<std::string> passwords;
    std::vector<std::string> permissions;
    double savedDate;  // last online save of the group's planning (date); stamped on every write
};
GT_RECORD(planninginfo_v1, people, passwords, permissions, savedDate)

// A favourites file: the planning's favourite interval sessions, in the planning's order. An
// import replaces the planning's favintses as a whole.
struct planningtrainings_v1 {
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningtrainings_v1, favintses)

}  // namespace gt
