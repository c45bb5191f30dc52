#pragma once
// Older planning layouts in the current one, every athlete, season and week converted.
// Used by the planning upgrade; nothing here touches a file.
#include <cstdint>

#include "records/planning/planning_old_layouts.h"
#include "records/planning/planning_records.h"

namespace gt {

// Layouts 1 and 2 knew no penalty details: each race date of their seasons' race statistics
// becomes ten empty penalty records and five figures, this much memory beyond the old records.
std::uint64_t upgradeGrowthBytes(const std::vector<athletesplanning_v1>& athletes);

planningdatac_v6 toCurrentPlanning(const planningdatac_v5& old);
planningdatac_v6 toCurrentPlanning(const planningdatac_v4& old);
planningdatac_v6 toCurrentPlanning(const planningdatac_v3& old);
planningdatac_v6 toCurrentPlanning(const planningdatac_v2& old);
planningdatac_v6 toCurrentPlanning(const planningdatac_v1& old);

// A week of layouts 1 to 3, whose per-slot lists hold one entry per slot.
microsplanning_v5 weekFromSlots(const microsplanning_v1& old);
// A week of layout 4, whose titleanddes and data hold one list per text and per figure;
// `number` is the week's position in its season, from 1.
microsplanning_v5 weekFromFields(const microsplanning_v1& old, std::int64_t number);

}  // namespace gt
