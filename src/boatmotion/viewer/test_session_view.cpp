/*
 * Does the viewer's work on plain data, without widgets: it takes the first attempt out of a test
 * file, removes doubtful records and computes chart points, axis ranges, time windows and a speed
 * curve. The records go through testSessionData, then cleanTestRecords, then sessionChartData,
 * each working on what the one before left. sprintSpeed is separate and uses the sprint samples
 * alone.
 */
#include "boatmotion/viewer/test_session_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "formats/sensors/sensor_files.h"
#include "kit/boatmotion/motion_integrals.h"

namespace gt::boatmotion {

Expected<TestSessionData, QString> testSessionData(std::string_view fileBytes) {
    auto session = decodeTestSession(fileBytes);
    if (!session) return Unexpected(QString::fromStdString(session.error().message()));
    if (session->test.empty()) return Unexpected(QStringLiteral("The session holds no attempt."));
    differentVTdata& first = session->test.front();
    // A stroke needs a value, because its first one is averaged and charted later. Records of
    // other kinds may be empty and count as 0. The number in the message starts at 1.
    for (std::size_t i = 0; i < first.boatdata.size(); ++i)
        if (first.boatdata[i].kind == "Stroke" && first.boatdata[i].values.empty())
            return Unexpected(QStringLiteral("Stroke record %1 has no value.").arg(i + 1));
    // `first` refers into the local session, which ends with this call, so its lists can be moved
    // out instead of copied.
    return TestSessionData{std::move(first.boatdata), std::move(first.sprintdata)};
}

namespace {

double firstValue(const smartBMdata& r) {
    return r.values.empty() ? 0.0 : r.values.front();
}

// One pass of the order test; returns the records removed. Every record is walked once.
template <class Walk>
std::size_t orderPass(std::vector<smartBMdata>& records, Walk onWalk) {
    std::size_t removed = 0;
    std::size_t i = 0;
    while (i < records.size()) {
        onWalk(records[i]);
        // The earlier record of a wrong pair goes: dates 1, 5, 3 lose the 5. It has already been
        // walked, so a stroke removed here still counts in the mean that cleanTestRecords builds.
        if (i + 1 < records.size() && records[i].date > records[i + 1].date) {
            records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
            continue;  // the next record is now at i
        }
        ++i;
    }
    return removed;
}

}  // namespace

CleaningResult cleanTestRecords(std::vector<smartBMdata>& records) {
    CleaningResult result;
    double sum = 0;
    std::size_t strokes = 0;
    result.removedOutOfOrder += orderPass(records, [&](const smartBMdata& r) {
        if (r.kind != "Stroke") return;
        sum += firstValue(r);
        ++strokes;
    });
    // NaN marks a session without strokes, and the outlier step is then skipped.
    result.strokeMean =
        strokes ? sum / static_cast<double>(strokes) : std::numeric_limits<double>::quiet_NaN();
    if (strokes) {
        // The mean includes the outliers and is not recomputed. Strokes of 10, 10, 10, 10 and 100
        // have a mean of 28 and a limit of 84, so the 100 is removed.
        const double limit = 3 * result.strokeMean;
        const auto end = std::remove_if(records.begin(), records.end(), [&](const smartBMdata& r) {
            return r.kind == "Stroke" && firstValue(r) > limit;
        });
        result.removedStrokes = static_cast<std::size_t>(records.end() - end);
        records.erase(end, records.end());
    }
    // Removing strokes makes new neighbours, whose dates have not been compared yet.
    result.removedOutOfOrder += orderPass(records, [](const smartBMdata&) {});
    return result;
}

SessionChartData sessionChartData(const std::vector<smartBMdata>& records, const std::array<int, 4>& states,
                                  double origin, double position) {
    SessionChartData data;
    // State 1 puts a series on the left axis, 2 on the right, and 0 hides it.
    auto widen = [&](int state, double y) {
        if (state == 1) widenPointByPoint(data.left, y);
        if (state == 2) widenPointByPoint(data.right, y);
    };
    for (std::size_t s = 0; s < 3; ++s) {
        const int state = states[s];
        data.rightAxis[s] = s != 0 && state == 2;
        if (state == 0) continue;
        QList<QPointF>& points = data.points[s];
        points.reserve(static_cast<qsizetype>(records.size()));
        // Every record gives a point in each shown series. One of another kind counts as 0, so the
        // stroke and turn curves return to zero between their own records.
        for (const smartBMdata& r : records) {
            double y = 0;
            if (s == 0) y = r.kind == "Stroke" ? firstValue(r) : 0.0;
            if (s == 1) y = r.kind == "Turn" ? firstValue(r) : 0.0;
            if (s == 2) y = static_cast<double>(r.hr);
            points.append(QPointF(r.date - origin, y));
            widen(state, y);
        }
    }
    const int lineState = states[3];
    data.rightAxis[3] = lineState == 2;
    if (lineState != 0) {
        // Comes after the other series because the line's height depends on the ranges they have
        // widened; it is at least 4. For position 12 the line runs from (12, 0) to (12.0001, h),
        // close enough to vertical.
        const double h = std::max({4.0, data.left.max, data.right.max});
        data.points[3] = {QPointF(position, 0), QPointF(position + 0.0001, h)};
        widen(lineState, 0);
        widen(lineState, h);
    }
    return data;
}

// With a slider from 0 to 60, position 1 gives 0 to 4, position 30 gives 28 to 32 and position 59
// gives 56 to 60.
XWindow focusWindowWithoutVideo(double sliderValue, double sliderMin, double sliderMax) {
    const float v = static_cast<float>(sliderValue);
    if (v < 2) return {sliderMin, sliderMin + 4};
    if (v > static_cast<float>(sliderMax) - 2) return {sliderMax - 4, sliderMax};
    return {static_cast<double>(v - 2.0f), static_cast<double>(v + 2.0f)};
}

XWindow fullWindow(const std::vector<smartBMdata>& records) {
    // Gives an empty session a window with some width.
    if (records.empty()) return {0, 1};
    return {0, records.back().date - records.front().date};
}

std::optional<std::vector<double>> sprintSpeed(const std::vector<smartSprintdata>& samples) {
    if (samples.size() < 2) return std::nullopt;
    std::vector<double> t, a;
    t.reserve(samples.size());
    a.reserve(samples.size());
    for (const smartSprintdata& s : samples) {
        t.push_back(s.date);
        // The minus sign belongs with the negation of the sums below; change both or neither.
        a.push_back(-9.81 * s.values);
    }
    std::vector<double> v = runningSums(oneFourOneIncrements(t, a));
    for (double& x : v) x = -x;
    return v;
}

}  // namespace gt::boatmotion
