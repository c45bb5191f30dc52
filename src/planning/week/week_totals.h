#pragma once
// A week's counters and quantities derived from its sessions, and the order of its sessions.
#include "records/planning/planning_records.h"

namespace gt::planning {

// `total` [sessions, white water, flat water, gym] and `totalq` [volume, mean intensity,
// week TS, mean BT, mean TTF, mean RP] from the week's sessions. Lists shorter than 4 and 6
// are padded with zeros first; later entries keep their values; a session's missing values
// count as 0. Returns the mean TS before it is scaled to the week.
double recomputeWeekTotals(microsplanning_v5& week);

// By month, then day, then hour (year and minute not compared); missing entries read as 0.
bool sessionPrecedes(const sessioninmicro_v5& a, const sessioninmicro_v5& b);
// Stable: sessions of which neither precedes the other keep their order.
void sortWeekSessions(microsplanning_v5& week);

}  // namespace gt::planning
