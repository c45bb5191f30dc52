/*
 * Keeps the list of watched dates and the "Yes" or "No" text of the session rows in step. Dates
 * are matched as exact doubles, without tolerance, so a date must be stored unrounded to be found
 * again.
 */
#include "sessions/watched_marks.h"

#include <algorithm>
#include <unordered_set>

namespace gt {

bool isWatchedDate(double date, const std::vector<double>& watched) {
    return std::find(watched.begin(), watched.end(), date) != watched.end();
}

void applyWatchedMarks(const std::vector<eventdataRef>& rows, const std::vector<double>& watched) {
    const std::unordered_set<double> dates(watched.begin(), watched.end());
    for (const eventdataRef& r : rows)
        r->watched = dates.count(r->date) ? QStringLiteral("Yes") : QStringLiteral("No");
}

void markShownWatched(std::vector<double>& watched, const std::vector<eventdataRef>& shown) {
    // Starting from the listed dates keeps the list free of new repeats: two shown rows with the
    // same unlisted date add it once.
    std::unordered_set<double> dates(watched.begin(), watched.end());
    for (const eventdataRef& r : shown) {
        if (dates.insert(r->date).second) watched.push_back(r->date);
        r->watched = QStringLiteral("Yes");
    }
}

void unmarkShownWatched(std::vector<double>& watched, const std::vector<eventdataRef>& shown) {
    // The dates are gathered first and erased in one pass, repeats included: unmarking date 5
    // turns 5, 7, 5 into 7.
    std::unordered_set<double> dates;
    for (const eventdataRef& r : shown) {
        dates.insert(r->date);
        r->watched = QStringLiteral("No");
    }
    std::erase_if(watched, [&](double d) { return dates.count(d) != 0; });
}

QString toggleAllWatchedMarks(const QString& title, std::vector<double>& watched,
                              const std::vector<eventdataRef>& shown) {
    if (title == unmarkAllTitle) {
        unmarkShownWatched(watched, shown);
        return markAllTitle;
    }
    markShownWatched(watched, shown);
    return unmarkAllTitle;
}

}  // namespace gt
