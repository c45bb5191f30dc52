/*
 * Derives a week's counters and quantities from the data slots of its sessions and sorts the
 * sessions by date and hour. Missing slots read as 0 through sessionValue. The totals are a
 * snapshot, so recomputeWeekTotals has to run again after sessions change.
 */
#include "planning/week/week_totals.h"

#include <algorithm>

#include "core/log.h"
#include "planning/week/week_sessions.h"

namespace gt::planning {
namespace {
// The sum of slot i over the sessions divided by the number of sessions where it is not 0.
double nonzeroMean(const std::vector<sessioninmicro_v5>& sessions, std::size_t i) {
    double sum = 0;
    int count = 0;
    for (const auto& s : sessions) {
        const double v = sessionValue(s, i);
        sum += v;
        // A 0 counts as not rated and doesn't pull the mean down: 0, 2 and 4 give 3. With no rated
        // session the result is 0, not a division by zero.
        if (v != 0) ++count;
    }
    return count == 0 ? 0.0 : sum / count;
}

double sum(const std::vector<sessioninmicro_v5>& sessions, std::size_t i) {
    double total = 0;
    for (const auto& s : sessions) total += sessionValue(s, i);
    return total;
}
}  // namespace

double recomputeWeekTotals(microsplanning_v5& week) {
    if (week.total.size() < 4) week.total.resize(4, 0);
    if (week.totalq.size() < 6) week.totalq.resize(6, 0.0);
    const auto& sessions = week.sessions;
    double gym = 0;
    for (const auto& s : sessions)
        for (std::size_t i = 24; i <= 27; ++i) gym += sessionValue(s, i);
    week.total[3] = static_cast<std::int64_t>(gym);
    week.total[1] = static_cast<std::int64_t>(sum(sessions, 11));
    week.total[2] = static_cast<std::int64_t>(sum(sessions, 12));
    // Adds the three counters rather than taking the list's size, so it must follow them.
    week.total[0] = week.total[1] + week.total[2] + week.total[3];
    week.totalq[0] = sum(sessions, 28);
    week.totalq[1] = nonzeroMean(sessions, 29);
    const double meanTS = nonzeroMean(sessions, 30);
    log("OLD TS " + std::to_string(meanTS));
    // Needs `totalq[0]` and `total[0]` already set: mean TS 50, volume 10 and 4 sessions give 50 *
    // 10 * 4 / 100 = 20.
    week.totalq[2] = meanTS * week.totalq[0] * static_cast<double>(week.total[0]) / 100;
    log("New TS " + std::to_string(week.totalq[2]));
    for (std::size_t i = 0; i < 3; ++i) week.totalq[3 + i] = nonzeroMean(sessions, i);
    return meanTS;
}

// Equal keys return false, as the sort's strict ordering requires.
bool sessionPrecedes(const sessioninmicro_v5& a, const sessioninmicro_v5& b) {
    if (sessionDatePart(a, 1) != sessionDatePart(b, 1)) return sessionDatePart(a, 1) < sessionDatePart(b, 1);
    if (sessionDatePart(a, 2) != sessionDatePart(b, 2)) return sessionDatePart(a, 2) < sessionDatePart(b, 2);
    return sessionTimePart(a, 0) < sessionTimePart(b, 0);
}

void sortWeekSessions(microsplanning_v5& week) {
    std::stable_sort(week.sessions.begin(), week.sessions.end(), sessionPrecedes);
}

}  // namespace gt::planning
