#pragma once
// The session editor's form as plain values, and the two ways between it and a stored session:
// the form a stored session opens with, and the save that writes the form into the record.
#include <cstdint>
#include <string>

#include "records/planning/planning_records.h"

namespace gt::planning {

inline constexpr int noRhythm = 8;  // the "--" item after "R0".."R7"

struct SessionForm {
    int environment = 0;  // 0 "White Water", 1 "Flat Water", 2 "Dry Session"
    std::string type;     // the type box's text (white and flat water)
    std::string title;
    std::string description;
    std::string place;
    int bt = 1, ttf = 1, rp = 1;  // the focus steppers, 1..4
    int rhythm = noRhythm;        // 0..7, or noRhythm
    int dryGoal = 0;              // 0..10
    int gymKind = 0;              // 0..3
    std::string volume = "1", intensity = "1", ts = "1";
    double time = 0;  // the date picker's instant, seconds since 2001
    std::string timeZone;

    bool operator==(const SessionForm&) const = default;
};

// The form a stored session opens with: its environment by its flags (white water first), the
// highest flagged zone of a white- or flat-water session, the highest flagged dry goal from 1
// (else the first), the highest flagged gym kind, the focus ratings within the steppers' 1..4,
// the quantities as plain number text. Short lists read as zeros and empty texts.
SessionForm formFromSession(const sessioninmicro_v5& session);

// The form's type text: the dry goal of a dry session, else the type box's text.
std::string formTypeText(const SessionForm& form);

enum class FormField { none, intensity, volume, ts };

// Checks intensity, volume and TS in that order (finite numbers only) and returns the first
// refused, leaving the session untouched. Otherwise writes the form into the session: start,
// zone, local [hour, minute], titles (an empty title takes the type text), place, slots 0..30
// (the focus ratings only for white water; flags rewritten as one environment or gym kind and
// at most one zone or goal); later slots and `dateinInts`/`dayPosition` are kept.
FormField saveFormIntoSession(sessioninmicro_v5& session, const SessionForm& form);

}  // namespace gt::planning
