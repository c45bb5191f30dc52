/*
 * Places power-meter rows on the recording's clock and writes them into the session as stroke
 * powers and heart samples. A merge first filters the rows by the session's time range, then
 * removes the heart samples that the same source added earlier, and then matches the remaining
 * rows to strokes. What was added is remembered per source, which is what makes the removal
 * possible next time. nearestStrokeRecord uses the same search for a single time.
 */
#include "boatmotion/sessioncreator/power_meter_merge.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "records/sensors/session_record_kinds.h"

namespace gt::boatmotion {

namespace {

constexpr double walkStartDistance = 100000;

// Two lists in step: times[i] is the timestamp of strokesData[records[i]]. The search sees strokes
// alone, and records leads back to the session's index.
struct StrokeTimes {
    std::vector<std::size_t> records;
    std::vector<double> times;
};

StrokeTimes strokeTimes(const smartAlldata_v4& session) {
    StrokeTimes s;
    for (std::size_t i = 0; i < session.strokesData.size(); ++i)
        if (sessionRecordKind(session.strokesData[i]) == SessionRecordKind::Stroke) {
            s.records.push_back(i);
            s.times.push_back(session.strokesData[i].timestamp);
        }
    return s;
}

// The walk: the smallest distance so far, from 100000; the stroke before the first one that
// is farther is the match, else the last. With ascending times that is the nearest stroke, the
// last of equally near ones: found by binary search.
std::optional<std::size_t> nearestIn(std::span<const double> t, double time, bool ascending) {
    // A NaN time has no place in the ordering that the binary search relies on.
    if (t.empty() || !std::isfinite(time)) return std::nullopt;
    // Only the first stroke is tested against the limit, in both branches, so that sorted times
    // give the walk's answer. Exactly 100000 s still passes.
    if (!(std::abs(t[0] - time) <= walkStartDistance)) return std::nullopt;
    if (ascending) {
        const auto above = std::upper_bound(t.begin(), t.end(), time);  // first later than time
        if (above == t.end()) return t.size() - 1;
        // With strokes at 10, 20, 20, 30 and time 15, above is the first 20 and this is the
        // second. Both sides are 5 away, and the tie goes to the later one, index 2.
        const auto lastOfRun = std::upper_bound(above, t.end(), *above) - 1;
        if (above == t.begin()) return static_cast<std::size_t>(lastOfRun - t.begin());
        const double below = time - *(above - 1), after = *above - time;
        return after <= below ? static_cast<std::size_t>(lastOfRun - t.begin())
                              : static_cast<std::size_t>(above - 1 - t.begin());
    }
    double smallest = walkStartDistance;
    for (std::size_t j = 0; j < t.size(); ++j) {
        const double d = std::abs(time - t[j]);
        // The walk ends at the first growing distance: for strokes 10, 30, 18 and time 19 the
        // distances start 9, 11, so index 0 is returned and 18 is not reached.
        if (d > smallest) return j - 1;  // j > 0: the first distance is within the start
        smallest = d;
    }
    return t.size() - 1;
}

}  // namespace

std::vector<double> powerMeterTimes(const std::vector<PowerMeterRow>& rows, double firstSampleTimestamp) {
    std::vector<double> times;
    if (rows.empty()) return times;
    const int first = rows.front().secondsOfDay();
    times.reserve(rows.size());
    for (const PowerMeterRow& row : rows)
        times.push_back(firstSampleTimestamp + (row.secondsOfDay() - first));
    return times;
}

bool hasStrokes(const smartAlldata_v4& session) {
    return std::any_of(session.strokesData.begin(), session.strokesData.end(), [](const smartBMdata_v4& r) {
        return sessionRecordKind(r) == SessionRecordKind::Stroke;
    });
}

std::optional<std::size_t> nearestStrokeRecord(const smartAlldata_v4& session, double time) {
    const StrokeTimes s = strokeTimes(session);
    const auto i = nearestIn(s.times, time, std::is_sorted(s.times.begin(), s.times.end()));
    if (!i) return std::nullopt;
    // The search result counts strokes; the caller gets the index into strokesData.
    return s.records[*i];
}

MergeOutcome PowerMeterMerge::merge(smartAlldata_v4& session, const std::vector<PowerMeterRow>& rows,
                                    double firstSampleTimestamp, const std::string& source) {
    MergeOutcome out;
    if (!rows.empty()) log("Offset " + std::to_string(firstSampleTimestamp - rows.front().secondsOfDay()));
    std::vector<powermeterData> samples;
    // front() and back() need a record. Without one no row is kept, but the steps below still run
    // and replace this source's samples with none.
    if (!session.strokesData.empty()) {
        const double a = session.strokesData.front().timestamp, b = session.strokesData.back().timestamp;
        // Ordered here because the last record may be earlier than the first.
        const double lo = std::min(a, b), hi = std::max(a, b);
        const std::vector<double> times = powerMeterTimes(rows, firstSampleTimestamp);
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (times[i] >= lo && times[i] <= hi) samples.push_back({times[i], rows[i].power, rows[i].hr});
    }
    out.rows = samples.size();

    // Out with what this file brought before, one sample for each it added.
    std::vector<heartmotiondata>& added = heartAdded_[source];
    for (const heartmotiondata& h : added) {
        // Searched from the back, where merges append, so of equal samples the last goes and one
        // the session held before stays.
        const auto it =
            std::find_if(session.heart.rbegin(), session.heart.rend(),
                         [&](const heartmotiondata& x) { return x.date == h.date && x.hr == h.hr; });
        // base() of a reverse iterator points one element further on, hence next() to erase the
        // one found.
        if (it != session.heart.rend()) session.heart.erase(std::next(it).base());
    }
    added.clear();

    // Collected once before any power is written, so the matching works on a fixed list of
    // strokes.
    const StrokeTimes strokes = strokeTimes(session);
    const bool ascending = std::is_sorted(strokes.times.begin(), strokes.times.end());
    for (const powermeterData& p : samples) {
        const auto j = nearestIn(strokes.times, p.dateDouble, ascending);
        // An unmatched row still counts in out.rows and stays among the samples.
        if (!j) continue;
        // When several rows share a nearest stroke, the last one's power remains, while each adds
        // its heart sample.
        session.strokesData[strokes.records[*j]].stroke.power = p.power;
        // Heart dates count from 2001, the merged samples from 1970.
        const heartmotiondata h{p.dateDouble - secondsFrom1970To2001, static_cast<double>(p.hr)};
        session.heart.push_back(h);
        added.push_back(h);
        ++out.matched;
    }
    // The samples are moved away here, so their number had to be taken before.
    out.total = samples_.replaceFrom(source, std::move(samples));
    return out;
}

void PowerMeterMerge::forgetSession() {
    // Both go together: a list left in heartAdded_ would make the next merge of that source search
    // the new session for the old one's heart samples.
    samples_ = PowerMeterSamples();
    heartAdded_.clear();
}

}  // namespace gt::boatmotion
