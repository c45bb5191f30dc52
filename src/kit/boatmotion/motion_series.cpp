/*
 * Builds a recording's time column and named value columns with their extremes, and finds the
 * index range of a time window. Both boatMotionSeries() overloads go through seriesOf(), which
 * fills plain vectors and hands them to setColumn(). Finished columns are shared and constant, so
 * replacing one leaves earlier holders with the old values.
 */
#include "kit/boatmotion/motion_series.h"

#include <algorithm>
#include <cmath>

namespace gt::boatmotion {

Extremes extremesOf(std::span<const double> values) {
    Extremes e;
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        if (!e.any) {
            e = {v, v, true};
        } else {
            e.min = std::min(e.min, v);
            e.max = std::max(e.max, v);
        }
    }
    return e;
}

bool ascends(std::span<const double> times) {
    return std::is_sorted(times.begin(), times.end());
}

IndexRange windowRange(std::span<const double> times, double from, double to, bool ascending) {
    // The negated test also turns away a NaN bound; equal bounds are a valid window.
    if (times.empty() || !(from <= to)) return {};
    if (ascending) {
        // Times 0, 1, 2, 3 and a window of 1 to 2 give [1, 3), as both edges count as inside.
        const auto b = std::lower_bound(times.begin(), times.end(), from);
        const auto e = std::upper_bound(b, times.end(), to);
        return {static_cast<std::size_t>(b - times.begin()), static_cast<std::size_t>(e - times.begin())};
    }
    // Starts inside out, so the first hit sets both ends and no hit leaves begin >= end. Times 0,
    // 5, 1, 6 with a window of 0 to 1 give [0, 3), the 5 included.
    IndexRange r{times.size(), 0};
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (times[i] < from || times[i] > to) continue;
        r.begin = std::min(r.begin, i);
        r.end = i + 1;
    }
    if (r.begin >= r.end) return {};
    return r;
}

MotionSeries::MotionSeries(std::vector<double> times)
    : times_(std::make_shared<const std::vector<double>>(std::move(times))), ascending_(ascends(*times_)) {}

void MotionSeries::setColumn(const std::string& name, std::vector<double> values) {
    // Forced to the time column's length, so that an index from window() fits every column. Zeros
    // padded onto a short one count in its extremes.
    values.resize(times_->size(), 0.0);
    Entry entry{name, nullptr, extremesOf(values)};
    entry.values = std::make_shared<const std::vector<double>>(std::move(values));
    for (Entry& e : columns_)
        if (e.name == name) {
            e = std::move(entry);
            return;
        }
    columns_.push_back(std::move(entry));
}

const MotionSeries::Entry* MotionSeries::find(const std::string& name) const {
    for (const Entry& e : columns_)
        if (e.name == name) return &e;
    return nullptr;
}

bool MotionSeries::hasColumn(const std::string& name) const {
    return find(name) != nullptr;
}

// The reference points into columns_, so a later setColumn() can change or invalidate it; copy the
// Column to keep the data.
const Column& MotionSeries::column(const std::string& name) const {
    static const Column none = std::make_shared<const std::vector<double>>();
    const Entry* e = find(name);
    return e ? e->values : none;
}

const Extremes& MotionSeries::extremes(const std::string& name) const {
    static const Extremes none;
    const Entry* e = find(name);
    return e ? e->extremes : none;
}

std::vector<std::string> MotionSeries::columnNames() const {
    std::vector<std::string> names;
    for (const Entry& e : columns_) names.push_back(e.name);
    return names;
}

namespace {

template <class Sample, class TimeOf>
MotionSeries seriesOf(std::span<const Sample> samples, TimeOf timeOf) {
    const std::size_t n = samples.size();
    std::vector<double> t(n);
    // The order here must match boatMotionColumnNames(), which names the columns by index below.
    std::vector<std::vector<double>> c(9, std::vector<double>(n));
    // Times 100.0 and 100.5 become 0.0 and 0.5; an empty list has no first sample to read.
    const double origin = n ? timeOf(samples[0]) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Sample& s = samples[i];
        t[i] = timeOf(s) - origin;
        c[0][i] = s.acceleration.x;
        c[1][i] = s.acceleration.y;
        c[2][i] = s.acceleration.z;
        c[3][i] = s.rotationRate.x;
        c[4][i] = s.rotationRate.y;
        c[5][i] = s.rotationRate.z;
        c[6][i] = s.attitude.pitch;
        c[7][i] = s.attitude.roll;
        c[8][i] = s.attitude.yaw;
    }
    MotionSeries series(std::move(t));
    for (std::size_t k = 0; k < c.size(); ++k) series.setColumn(boatMotionColumnNames()[k], std::move(c[k]));
    return series;
}

}  // namespace

MotionSeries boatMotionSeries(const bmrawdata_v5& recording) {
    return seriesOf(std::span<const boatmotionrawdata_v5>(recording.boatmotion),
                    [](const boatmotionrawdata_v5& s) { return s.timestamp; });
}

MotionSeries boatMotionSeries(std::span<const boatmotionrawdata> samples) {
    return seriesOf(samples, [](const boatmotionrawdata& s) { return s.date; });
}

}  // namespace gt::boatmotion
