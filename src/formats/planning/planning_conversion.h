#pragma once
// Older planning layouts in the current one, every athlete, season and week converted.
// Used by the planning upgrade; nothing here touches a file.
#include "records/planning/planning_old_layouts.h"
#include "records/planning/planning_records.h"

namespace gt {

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
