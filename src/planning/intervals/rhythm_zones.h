#pragma once
// The ten training zones an interval template takes its rhythm from: code, name, heart-rate,
// lactate and VO2 texts. The session editor offers only the eight without a plus sign
// (rhythmZones of planned_session.h); a template's "R3+" and "R6+" fold into "R3" and "R6" there.
#include <array>
#include <string_view>

namespace gt::planning {

struct RhythmZone {
    std::string_view code;
    std::string_view name;
    std::string_view heartRate;
    std::string_view lactate;
    std::string_view vo2;
};

inline constexpr std::array<RhythmZone, 10> intervalRhythmZones = {{
    {"R0", "Regenerational", "< 120 bpm", "< 1 mmol/l", "--"},
    {"R1", "Aerobic lipolytic", "120-150 bpm", "2-4 mmol/l", "60-70%"},
    {"R2", "Aerobic glucolytic", "150-160 bpm", "4-7 mmol/l", "70-80%"},
    {"R3", "Aerobic capacity", "max", "6-9 mmol/l", "85-90%"},
    {"R3+", "Aerobic power", "max", "6-9 mmol/l", "85-90%"},
    {"R4", "Lactic capacity", "max", "> 12 mmol/l", "100%"},
    {"R5", "Lactic power", "max", "> 12 mmol/l", "100%"},
    {"R6", "Alactic capacity", "max", "--", "100%"},
    {"R6+", "Alactic power", "max", "--", "100%"},
    // Race pace is ridden flat out, as the zones from R3 up.
    {"R7", "Race pace", "max", "--", "--"},
}};

// The session editor's zone for a template's code: "R3+" is "R3", "R6+" is "R6", others as they are.
std::string_view editorRhythmOf(std::string_view code);

}  // namespace gt::planning
