#pragma once
// "Race overview": how far the athlete got at the event (final position, its phase and the ICF
// points worked out from the last two phases), the split percentages and the touches.
#include <QString>

#include "performance/race_report/race_report_frame.h"

namespace gt::race_reports {

// The points of the last race, or of the race before it when that is smaller and not negative;
// not finite when neither has a reference time.
double raceIcfPoints(const RaceList& races);
// The last race's position, with the heats' field behind it for a "EURO" event's second heat.
std::int64_t finalPosition(const RaceReportContext& context);
// "Final result: 2nd (FL)         ICF points: 7.89"; points without a value read " - ".
QString finalResultLine(const RaceReportContext& context);

ChartedPage raceOverviewPage(const RaceReportContext& context);

}  // namespace gt::race_reports
