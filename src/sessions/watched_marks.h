#pragma once
// Watched marks: a session is watched when its date is one of the watched dates, so sessions
// sharing a date are marked together. Marking all shown sessions only adds (or, unmarking,
// only removes) the shown dates: the marks of sessions a filter hides are kept.
#include <QString>
#include <vector>

#include "records/sessions/eventdata.h"

namespace gt {

inline const QString markAllTitle = QStringLiteral("Mark all as watched");
inline const QString unmarkAllTitle = QStringLiteral("Unmark all as watched");

bool isWatchedDate(double date, const std::vector<double>& watched);

// Every row "Yes" or "No" by the watched dates.
void applyWatchedMarks(const std::vector<eventdataRef>& rows, const std::vector<double>& watched);

// Adds each shown date not yet listed and marks the shown rows "Yes".
void markShownWatched(std::vector<double>& watched, const std::vector<eventdataRef>& shown);
// Removes every listed date of a shown row and marks the shown rows "No".
void unmarkShownWatched(std::vector<double>& watched, const std::vector<eventdataRef>& shown);

// The mark-all button's step: unmarks when its title is unmarkAllTitle, marks otherwise;
// returns the button's next title.
QString toggleAllWatchedMarks(const QString& title, std::vector<double>& watched,
                              const std::vector<eventdataRef>& shown);

}  // namespace gt
