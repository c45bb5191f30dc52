#pragma once
// Chart columns of a recording, built once when it is loaded: one time column and any number of
// value columns of the same length, each with its extremes. A redraw then reads only the index
// range of its x window (a binary search while the times ascend, which recorded times do; a
// scan otherwise) instead of walking the whole recording again.
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "records/sensors/boat_motion_recording.h"

namespace gt::boatmotion {

struct Extremes {
    double min = 0;
    double max = 0;
    bool any = false;  // false: no finite value
};

Extremes extremesOf(std::span<const double> values);

// Indices [begin, end) of the samples whose time lies in [from, to]. With ascending times the
// range is exact; otherwise it spans the first to the last sample inside the window (samples
// out of order between them included). An empty range has begin == end.
struct IndexRange {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin >= end; }
    std::size_t size() const { return empty() ? 0 : end - begin; }
};

IndexRange windowRange(std::span<const double> times, double from, double to, bool ascending);
bool ascends(std::span<const double> times);

using Column = std::shared_ptr<const std::vector<double>>;

class MotionSeries {
public:
    MotionSeries() = default;
    explicit MotionSeries(std::vector<double> times);

    const Column& times() const { return times_; }
    std::size_t size() const { return times_->size(); }
    bool timesAscend() const { return ascending_; }

    // Adds (or replaces) a value column; it must be as long as the time column.
    void setColumn(const std::string& name, std::vector<double> values);
    bool hasColumn(const std::string& name) const;
    const Column& column(const std::string& name) const;  // an empty column when unknown
    const Extremes& extremes(const std::string& name) const;
    std::vector<std::string> columnNames() const;

    IndexRange window(double from, double to) const { return windowRange(*times_, from, to, ascending_); }

private:
    struct Entry {
        std::string name;
        Column values;
        Extremes extremes;
    };
    const Entry* find(const std::string& name) const;

    Column times_ = std::make_shared<const std::vector<double>>();
    bool ascending_ = true;
    std::vector<Entry> columns_;
};

// The columns of a recording's boat samples, times in seconds from the first sample:
// "x acce", "y acce", "z acce" (g), "x rot", "y rot", "z rot" (rad/s), "pitch", "roll", "yaw"
// (rad). An empty recording gives empty columns.
MotionSeries boatMotionSeries(const bmrawdata_v5& recording);
// The same columns of dated samples (times from the first sample's date).
MotionSeries boatMotionSeries(std::span<const boatmotionrawdata> samples);

inline const std::vector<std::string>& boatMotionColumnNames() {
    static const std::vector<std::string> names{"x acce", "y acce", "z acce", "x rot", "y rot",
                                                "z rot",  "pitch",  "roll",   "yaw"};
    return names;
}

}  // namespace gt::boatmotion
