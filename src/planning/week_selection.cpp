/*
 * Finds the week holding a date, steps the selection and turns a calendar day into an instant.
 */
#include "planning/week_selection.h"

#include <QDateTime>
#include <QTime>
#include <algorithm>

#include "planning/season_view.h"

namespace gt::planning {

std::optional<int> weekForDate(const yearsplannings_v6* season, double date) {
    if (!season) return std::nullopt;
    // The last week is left out because each test reads the Monday after it; with fewer than two
    // weeks the loop doesn't run.
    const int last = std::min<int>(static_cast<int>(season->micros.size()), weeksPerSeason) - 1;
    for (int i = 0; i < last; ++i) {
        const double a = season->micros[static_cast<std::size_t>(i)].monday;
        const double b = season->micros[static_cast<std::size_t>(i) + 1].monday;
        // min and max let two Mondays stored in reverse order still enclose a date.
        if (date >= std::min(a, b) && date <= std::max(a, b)) return i;
    }
    return std::nullopt;
}

int movedWeek(int selected, int step) {
    return std::clamp(selected + step, 0, weeksPerSeason - 1);
}

double pickedDayInstant(const QDate& day) {
    const QDateTime noon(day, QTime(12, 0));
    return static_cast<double>(noon.toSecsSinceEpoch()) - 978307200.0;
}

}  // namespace gt::planning
