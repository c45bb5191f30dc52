/*
 * Turns editor choices into positional session flags, maps canvas slots to positions and back, and
 * fills in a blank week. Out-of-range input is reported through the return value.
 */
#include "records/planning/planned_session.h"

#include <algorithm>

namespace gt {

bool writeSessionFlags(std::vector<double>& data, const SessionFlags& flags) {
    const bool dry = flags.environment == SessionEnvironment::dry;
    const int zoneOrGoalCount =
        dry ? static_cast<int>(dryGoals.size()) : static_cast<int>(rhythmZones.size());
    // Both checks come before the resize, so a refusal changes nothing. Wet sessions accept -1 to
    // 7, dry ones -1 to 10.
    if (flags.zoneOrGoal < -1 || flags.zoneOrGoal >= zoneOrGoalCount) return false;
    if (dry && (flags.dryKind < 0 || flags.dryKind >= static_cast<int>(dryKinds.size()))) return false;

    if (data.size() < sessionDataCount) data.resize(sessionDataCount, 0.0);
    // Clears earlier choices but keeps positions 0 to 2 and those from 28 on.
    std::fill(data.begin() + sessionFirstFlag, data.begin() + sessionLastFlag + 1, 0.0);
    if (dry) {
        // Kind 1 with goal 2 sets positions 25 and 15.
        data[sessionFirstDryKind + static_cast<std::size_t>(flags.dryKind)] = 1;
        if (flags.zoneOrGoal >= 0) data[sessionFirstDryGoal + static_cast<std::size_t>(flags.zoneOrGoal)] = 1;
    } else {
        data[flags.environment == SessionEnvironment::whiteWater ? sessionWW : sessionFW] = 1;
        if (flags.zoneOrGoal >= 0) data[sessionFirstZone + static_cast<std::size_t>(flags.zoneOrGoal)] = 1;
    }
    return true;
}

std::optional<std::int64_t> canvasDayPosition(CanvasSlot s) {
    if (s.day < 1 || s.day > canvasDays || s.slot < 1 || s.slot > canvasSlotsPerDay) return std::nullopt;
    // Day 3, slot 2 gives 2 x 6 + 1 = 13.
    return std::int64_t{(s.day - 1) * canvasSlotsPerDay + (s.slot - 1)};
}

std::optional<CanvasSlot> canvasSlotOf(std::int64_t dayPosition) {
    if (dayPosition < 0 || dayPosition >= canvasDays * canvasSlotsPerDay) return std::nullopt;
    // Narrowed only after the range check, so a huge stored value cannot wrap into a valid slot.
    const int p = static_cast<int>(dayPosition);
    return CanvasSlot{p / canvasSlotsPerDay + 1, p % canvasSlotsPerDay + 1};
}

microsplanning_v5 newWeek(std::int64_t number, double monday) {
    // Value-initialised, so members not set below start zero or empty.
    microsplanning_v5 w{};
    w.number = number;
    w.monday = monday;
    w.percentaje = 50;
    w.event = std::string(planningEvents[0]);
    w.health = 0;
    w.total.assign(4, 0);
    w.totalq.assign(6, 0.0);
    w.goals.assign(3, std::string());
    return w;
}

}  // namespace gt
