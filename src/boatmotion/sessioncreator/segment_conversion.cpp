/*
 * Cuts a marked recording into segments, converts each one and joins the strokes into a single
 * session. convertMarkedRecording first checks whether the timestamps ascend: if so, each segment
 * is a span found by binary search, otherwise its samples are copied into a shared buffer. Heart
 * and GPS samples are taken over whole at the end, and the heart dates are then shifted onto the
 * boat samples' clock. sessionFileFor separately chooses the name for the result.
 */
#include "boatmotion/sessioncreator/segment_conversion.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <system_error>

#include "core/log.h"
#include "formats/sensors/sensors.h"

namespace gt::boatmotion {

std::string consoleNumber(double value) {
    char buf[64];
    // The shortest form of a double needs at most 24 characters, so the buffer cannot run out and
    // the error code is not looked at.
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

// Equal neighbours count as ascending, and so does a list of none or one.
bool timestampsAscend(const std::vector<boatmotionrawdata_v5>& samples) {
    return std::is_sorted(samples.begin(), samples.end(),
                          [](const boatmotionrawdata_v5& a, const boatmotionrawdata_v5& b) {
                              return a.timestamp < b.timestamp;
                          });
}

// The timestamps must ascend. For 1, 2, 2, 3 and the limits 2 and 2 the result is both 2s. The
// span points into `samples` and is valid only while that vector is unchanged.
std::span<const boatmotionrawdata_v5> ascendingSamplesBetween(
    const std::vector<boatmotionrawdata_v5>& samples, double lower, double upper) {
    const auto from =
        std::lower_bound(samples.begin(), samples.end(), lower,
                         [](const boatmotionrawdata_v5& s, double t) { return s.timestamp < t; });
    // Searching from `from` onwards keeps the end from falling before the start, even when `upper`
    // is below `lower`.
    const auto to = std::upper_bound(from, samples.end(), upper,
                                     [](double t, const boatmotionrawdata_v5& s) { return t < s.timestamp; });
    return {from, to};
}

void assignSamplesBetween(const std::vector<boatmotionrawdata_v5>& samples, double lower, double upper,
                          std::vector<boatmotionrawdata_v5>& out, bool ascending) {
    // `out` is emptied before `samples` is read, so the two must not be the same vector.
    out.clear();
    if (ascending) {
        const auto stretch = ascendingSamplesBetween(samples, lower, upper);
        out.assign(stretch.begin(), stretch.end());
        return;
    }
    for (const boatmotionrawdata_v5& s : samples)
        if (s.timestamp >= lower && s.timestamp <= upper) out.push_back(s);
}

std::vector<boatmotionrawdata_v5> samplesBetween(const std::vector<boatmotionrawdata_v5>& samples,
                                                 double lower, double upper) {
    std::vector<boatmotionrawdata_v5> slice;
    assignSamplesBetween(samples, lower, upper, slice, timestampsAscend(samples));
    return slice;
}

smartBMdata_v4 segmentEndRecord(double markTimestamp, std::int64_t segment) {
    smartBMdata_v4 r{};
    r.timestamp = markTimestamp + segmentEndOffset;
    r.segment = segment;
    return r;
}

MarkedConversion convertMarkedRecording(const bmrawdata_v5& recording, const std::vector<double>& marks,
                                        std::optional<double> heartOrigin) {
    MarkedConversion out;
    if (marks.size() < 2) return out;
    // With ascending timestamps every segment is read in place, a stretch of the recording's
    // samples; otherwise its samples are gathered into one buffer kept for all of them. The
    // converter reads the GPS (stroke power), never the heart or watch samples, which the
    // session takes from the recording once.
    const bool ascending = timestampsAscend(recording.boatmotion);
    const auto& all = recording.boatmotion;
    std::vector<boatmotionrawdata_v5> gathered;
    // Converted without any samples, this gives the session its info; strokes, heart and GPS are
    // put in below.
    out.session = convertToSmartSession(bmrawdata_v5{recording.info, recording.athleteinfo, {}, {}, {}, {}});
    for (std::size_t k = 1; k < marks.size(); ++k) {
        // Marks in falling order still give a valid range, though the end record below always uses
        // marks[k].
        const double lower = std::min(marks[k - 1], marks[k]);
        const double upper = std::max(marks[k - 1], marks[k]);
        std::span<const boatmotionrawdata_v5> samples;
        if (ascending) {
            samples = ascendingSamplesBetween(all, lower, upper);
        } else {
            assignSamplesBetween(all, lower, upper, gathered, false);
            // The span looks into the shared buffer, which the next segment overwrites, so it is
            // used only within this pass.
            samples = gathered;
        }
        std::vector<smartBMdata_v4> strokes = convertedStrokes(recording, samples);
        const auto segment = static_cast<std::int64_t>(k);
        for (smartBMdata_v4& r : strokes) r.segment = segment;
        // Added after the strokes, and even when the stretch gave none, so each segment has its
        // end record.
        strokes.push_back(segmentEndRecord(marks[k], segment));
        auto& into = out.session.strokesData;
        if (into.empty())
            into = std::move(strokes);
        else
            into.insert(into.end(), std::make_move_iterator(strokes.begin()),
                        std::make_move_iterator(strokes.end()));
    }
    out.session.heart = recording.heart;
    out.session.gps = recording.gps;
    if (!out.session.heart.empty()) {
        // Without a given origin and without boat samples the heart's own first date is the
        // origin, which makes the correction 0.
        const double origin = heartOrigin ? *heartOrigin
                              : recording.boatmotion.empty()
                                  ? out.session.heart.front().date + secondsFrom1970To2001
                                  : recording.boatmotion.front().timestamp;
        // Heart dates count from 2001 and boat timestamps from 1970, hence the added constant. If
        // the first heart date is 100 and the origin is the constant plus 103, every heart date
        // moves by 3 seconds and the gaps between them stay.
        const double correction = origin - (out.session.heart.front().date + secondsFrom1970To2001);
        log("Correction " + consoleNumber(correction));
        for (heartmotiondata& h : out.session.heart) h.date += correction;
        out.heartCorrection = correction;
    }
    return out;
}

SessionFileName sessionFileFor(const std::filesystem::path& source) {
    std::filesystem::path plain = source;
    plain.replace_extension(".bms");
    std::error_code ec;
    // With the error code, a failed lookup counts as "does not exist" instead of throwing, and the
    // plain name is returned.
    if (!std::filesystem::exists(plain, ec)) return {plain, false};
    // For "run.gkb", when "run.bms" exists, this gives "run_redo_Converted.bms" in the same
    // folder; += appends without a path separator.
    std::filesystem::path redo = source.parent_path() / source.stem();
    redo += "_redo_Converted.bms";
    return {redo, true};
}

}  // namespace gt::boatmotion
