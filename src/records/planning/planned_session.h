#pragma once
// What the numbers of a planned session and of a week mean: the 42 positional values of a
// session's `data`, the week canvas's slots, and the value sets the planning screens offer.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt {

// --- The 42 values of sessioninmicro_v5::data, by position ---------------------------------
inline constexpr std::size_t sessionDataCount = 42;

enum SessionDataPosition : std::size_t {
    sessionBT = 0,  // white-water counters; 0 for other environments
    sessionTTF = 1,
    sessionRP = 2,
    sessionFirstZone = 3,      // 3 + rhythm-zone index ("R0".."R7"), flag
    sessionWW = 11,            // flag: white water
    sessionFW = 12,            // flag: flat water
    sessionFirstDryGoal = 13,  // 13 + index in dryGoals, flag
    sessionFirstDryKind = 24,  // 24 + index in dryKinds, flag
    sessionVolume = 28,
    sessionIntensity = 29,
    sessionTrainingScore = 30,
    // 31 to 41 are kept at 0.
};
inline constexpr std::size_t sessionFirstFlag = 3;
inline constexpr std::size_t sessionLastFlag = 27;

// Column labels of the session table for positions 0 to 30.
inline constexpr std::array<std::string_view, 31> sessionDataLabels = {
    "BT",  "TTF", "RP", "R0",  "R1",  "R2",  "R3", "R4", "R5", "R6",  "R7",  "WW", "FW", "AA", "HYP", "MSC",
    "POW", "ACT", "SE", "FLX", "COO", "COR", "BE", "+S", "BW", "TRX", "WEI", "RC", "V",  "I",  "TS"};

inline constexpr std::array<std::string_view, 3> sessionEnvironments = {"White Water", "Flat Water",
                                                                        "Dry Session"};
inline constexpr std::array<std::string_view, 8> rhythmZones = {"R0", "R1", "R2", "R3",
                                                                "R4", "R5", "R6", "R7"};
// Kinds (titleanddes[2]) of a white-water and of a flat-water session.
inline constexpr std::array<std::string_view, 6> whiteWaterKinds = {"Technique", "By sections", "Loops",
                                                                    "Full Runs", "Free",        "Race"};
inline constexpr std::array<std::string_view, 3> flatWaterKinds = {"Technique", "Intervalic", "Recovery"};
// The goal of a dry session is its kind text; order is that of positions 13 to 23.
inline constexpr std::array<std::string_view, 11> dryGoals = {
    "Anatomic Adaptation", "Hypertrofy",   "Maximum Strength Capacity",
    "Explosive Strength",  "Activation",   "Strength Endurance",
    "Flexibility",         "Coordination", "Core Exercises",
    "Basic Endurance",     "More Sports"};
inline constexpr std::array<std::string_view, 4> dryKinds = {"Body Weight", "TRX", "Weights", "Red Core"};

enum class SessionEnvironment { whiteWater, flatWater, dry };

// The choices of the session editor that the flags record. Indexes into rhythmZones (wet),
// dryGoals and dryKinds (dry); -1 for no zone or no goal.
struct SessionFlags {
    SessionEnvironment environment;
    int zoneOrGoal = -1;
    int dryKind = 0;  // dry sessions only
};

// Rewrites all 25 flags (positions 3 to 27) as a save does: exactly one environment or dry-kind
// flag and at most one zone or goal flag end up 1. `data` is first padded to 42 values. False,
// and `data` untouched, when an index is out of range.
bool writeSessionFlags(std::vector<double>& data, const SessionFlags& flags);

// --- The week canvas: 7 days x 6 slots -------------------------------------------------------
inline constexpr int canvasDays = 7;
inline constexpr int canvasSlotsPerDay = 6;

struct CanvasSlot {
    int day;   // 1 = Monday .. 7 = Sunday
    int slot;  // 1..6 within the day
    friend bool operator==(const CanvasSlot&, const CanvasSlot&) = default;
};

// (day - 1) x 6 + (slot - 1); nullopt outside the canvas.
std::optional<std::int64_t> canvasDayPosition(CanvasSlot s);
// The inverse; nullopt for a position outside 0..41 (a stored file may hold anything).
std::optional<CanvasSlot> canvasSlotOf(std::int64_t dayPosition);
// Hour at which a session made on the canvas in that slot starts: 07:00 + 3 h per slot.
inline constexpr int canvasStartHour(int slot) {
    return 7 + 3 * (slot - 1);
}

// --- Weeks and seasons ------------------------------------------------------------------------
inline constexpr int weeksPerSeason = 52;
inline constexpr std::array<std::string_view, 8> planningEvents = {
    "Home",      "Training Camp",  "World Championship", "Continental Championship",
    "World Cup", "Selection Race", "ICF Race",           "Olympic Games"};
inline constexpr std::array<std::string_view, 3> healthStates = {"Healthy", "Sick", "Injured"};
inline constexpr std::array<std::string_view, 8> injuryParts = {"Neck", "Shoulder", "Elbow", "Wrist",
                                                                "Back", "Hip",      "Knee",  "Ankle"};
// An athlete's boat categories; "-" for none.
inline constexpr std::array<std::string_view, 5> planningCategories = {"-", "MK1", "WK1", "MC1", "WC1"};
inline constexpr std::array<std::string_view, 5> gymExerciseSuggestions = {
    "Bench", "Bench Pull", "Pull Ups", "Squats", "Single Arm Dumbbell Row"};
inline constexpr std::string_view newGoalStatus = "Pending";

// A week as a new season holds it: load 50, "Home", healthy, no sessions, four zero counters,
// six zero quantities, three empty goals and no test documents.
microsplanning_v5 newWeek(std::int64_t number, double monday);

}  // namespace gt
