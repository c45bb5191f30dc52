/*
 * Sorts records into slow and fast by stroke rate, then walks them once and writes interval
 * numbers over those marks. The marks in `segment` are the walk's working state, so all of them
 * are set before the walk reads the first.
 */
#include "boatmotion/sprintcreator/sprint_intervals.h"

#include <QDateTime>
#include <cmath>
#include <string>

#include "core/log.h"
#include "core/values.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

namespace {

constexpr std::int64_t slow = -1;

std::string clockTime(double secondsSince2001) {
    const auto ms = static_cast<qint64>(std::llround((secondsSince2001 + secondsFrom1970To2001) * 1000.0));
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss")).toStdString();
}

}  // namespace

std::int64_t numberSprintIntervals(std::vector<smartBMdata_v3>& records) {
    for (smartBMdata_v3& r : records) r.segment = r.stroke.strokeRate < slowStrokeRate ? slow : 0;
    // The number the next interval will get, so the intervals found so far are n - 1.
    std::int64_t n = 1;
    bool open = false;
    std::size_t first = 0;
    for (std::size_t u = 0; u < records.size(); ++u) {
        if (!open && u >= 1 && records[u].segment == 0 && records[u - 1].segment == slow) {
            open = true;
            first = u;
        }
        if (!open || records[u].segment != slow) continue;
        open = false;
        const double duration = records[u].date - records[first].date;
        // Exactly 9.0 s is too short, and so is a NaN duration. A rejected run keeps its 0 marks
        // and uses up no number: runs of 12, 5 and 20 s become 1, unnumbered and 2.
        if (!(duration > minIntervalDuration)) continue;
        for (std::size_t k = first; k <= u; ++k) records[k].segment = n;
        log("segment number " + std::to_string(n) + " duration " + twoDecimalString(duration).toStdString() +
            "s started at " + clockTime(records[first].date));
        ++n;
    }
    log("I calculated " + std::to_string(n - 1) + " segments");
    return n - 1;
}

}  // namespace gt::boatmotion
