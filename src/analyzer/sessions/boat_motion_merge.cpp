/*
 * Gives each run its sensor streams, either from the athlete's entry or cut out of a decoded
 * recording by the start and length of the run's videos. Decoded recordings sit in a map that
 * prefetch can fill ahead of time; attach finds one through recordingOf and holdRecording and cuts
 * it with appendWindow. Samples taken this way also go into the athlete's entry, and the athlete
 * and recording are noted for the caller. attach leaves the run's name behind for the next call,
 * so runs are handled one after another.
 */
#include "analyzer/sessions/boat_motion_merge.h"

#include <QString>
#include <algorithm>
#include <cmath>

#include "analyzer/screen/screen_rules.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "core/side_by_side.h"
#include "formats/sensors/sensors.h"
#include "records/sensors/boat_motion_defaults.h"
#include "records/sensors/sensor_file_names.h"

namespace gt::analyzer {

namespace fs = std::filesystem;

namespace {

constexpr double placeholderWeight = 73.0;

double rotationLength(const rotationrateCodable& r) {
    return std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
}

// Below index 6 only the value at i is returned, which is too short for either series test to
// answer yes. From there on it is the six values i - 5 to i, oldest first.
template <class T>
std::vector<double> lastSix(const std::vector<T>& values, std::size_t i, double (*of)(const T&)) {
    if (i < 6) return {of(values[i])};
    std::vector<double> out;
    for (std::size_t k = i - 5; k <= i; ++k) out.push_back(of(values[k]));
    return out;
}

double pitchOf(const watchmotiondata_v5& s) {
    return s.attitude.pitch;
}
double rotationOf(const watchmotiondata_v5& s) {
    return rotationLength(s.rotationRate);
}

}  // namespace

// Only boat-motion samples count as data: an entry with nothing but heart or GPS samples still
// gives an empty session. The placeholder recording supplies the fields other than the four
// streams.
smartAlldata_v4 boatMotionSessionOf(const athletedata031& athlete, double date, double weight) {
    if (athlete.bm.empty()) return emptySession(date, weight);
    bmrawdata_v5 recording = placeholderRecording(date, weight);
    recording.boatmotion = athlete.bm;
    recording.watchmotion = athlete.watchmotion;
    recording.gps = athlete.gps;
    recording.heart = athlete.hr;
    return convertToSmartSession(recording);
}

// One pass carries two flags along the stream. Each sample is marked from the flags as the samples
// before it left them, so a state found at sample i shows from i + 1 on. Whatever gravity.x held
// before is overwritten.
void addPitchMarkers(std::vector<watchmotiondata_v5>& watch) {
    bool upper = false, lower = false;
    for (std::size_t i = 0; i < watch.size(); ++i) {
        auto& x = watch[i].gravity.x;
        x = 0;
        if (upper && lower)
            log(QStringLiteral("PROBLEM!! %1").arg(i));
        else if (upper)
            x = 15.0;
        else if (lower)
            x = -15.0;

        const double p = watch[i].attitude.pitch;
        if (p < 0) upper = false;
        // A peak is three rising pitches followed by a smaller one still above 0.35: 0.2, 0.4,
        // 0.6, 0.5 sets upper, which then holds until the pitch goes below zero.
        if (i >= 3 && p > 0.35) {
            const double a = watch[i - 3].attitude.pitch, b = watch[i - 2].attitude.pitch,
                         c = watch[i - 1].attitude.pitch;
            if (a < b && b < c && p < c) upper = true;
        }
        const auto pitches = lastSix(watch, i, &pitchOf);
        const auto rotations = lastSix(watch, i, &rotationOf);
        // Low rest is a pitch under -0.6 with none of its last four steps larger than 0.05. The
        // branch that ends it is tried only when this test fails, and needs both a rising pitch
        // and a rotation rate whose first marked change of step is upward.
        if (p < -0.6 && i >= 16 && endsSteadily(pitches, 0.05)) {
            lower = true;
        } else if (i > 15 && lower) {
            const auto change = firstSlopeChange(rotations, 0.15);
            if (change && *change == SlopeDirection::upward && p > watch[i - 1].attitude.pitch) lower = false;
        }
    }
}

namespace {

double timeOf(const boatmotionrawdata_v5& s) {
    return s.timestamp;
}
double timeOf(const watchmotiondata_v5& s) {
    return s.timestamp;
}
double timeOf(const heartmotiondata& s) {
    return s.date;
}
double timeOf(const gpsrawdata& s) {
    return s.date;
}

template <class Sample>
bool inTimeOrder(const std::vector<Sample>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = timeOf(samples[i]);
        // Equal times count as ordered. A NaN time does not, because comparisons with it are false
        // and would mislead the binary searches in appendWithin.
        if (std::isnan(t) || (i > 0 && t < timeOf(samples[i - 1]))) return false;
    }
    return true;
}

// The samples with from <= time <= to, in their order.
template <class Sample>
void appendWithin(const std::vector<Sample>& samples, bool ordered, double from, double to,
                  std::vector<Sample>& out) {
    if (!(from <= to)) return;  // an empty or undated window takes nothing
    if (!ordered) {
        for (const auto& s : samples)
            if (from <= timeOf(s) && timeOf(s) <= to) out.push_back(s);
        return;
    }
    // Both ends belong to the window: for times 1, 2, 2, 3 and a window from 2 to 2, first is the
    // earlier 2 and last is the 3, so both 2s are copied.
    const auto first = std::lower_bound(samples.begin(), samples.end(), from,
                                        [](const Sample& s, double t) { return timeOf(s) < t; });
    const auto last =
        std::upper_bound(first, samples.end(), to, [](double t, const Sample& s) { return t < timeOf(s); });
    out.insert(out.end(), first, last);
}

}  // namespace

StreamOrder streamOrderOf(const bmrawdata_v5& recording) {
    // Filled by position, so the values must follow the field order of StreamOrder: bm, heart,
    // watch, gps.
    return {inTimeOrder(recording.boatmotion), inTimeOrder(recording.heart),
            inTimeOrder(recording.watchmotion), inTimeOrder(recording.gps)};
}

bool appendWindow(const bmrawdata_v5& held, const StreamOrder& order, double from, double to,
                  RunStreams& run) {
    // The run may already hold samples from earlier videos; counting first makes the answer speak
    // of this window alone.
    const std::size_t before = run.bm.size() + run.heart.size() + run.watch.size() + run.gps.size();
    // Heart and GPS times count from 2001, boat and watch times from 1970, so the window is
    // shifted for the first two.
    const double from2001 = from - secondsFrom1970To2001, to2001 = to - secondsFrom1970To2001;
    appendWithin(held.boatmotion, order.bm, from, to, run.bm);
    appendWithin(held.heart, order.heart, from2001, to2001, run.heart);
    appendWithin(held.watchmotion, order.watch, from, to, run.watch);
    appendWithin(held.gps, order.gps, from2001, to2001, run.gps);
    return run.bm.size() + run.heart.size() + run.watch.size() + run.gps.size() > before;
}

// The cache is kept by reference and has to outlive this object.
BoatMotionMerge::BoatMotionMerge(fs::path folder, VideoFactsCache& videos)
    : folder_(std::move(folder)), videos_(videos) {}

// Changes no member, which lets prefetch run it for several recordings at once. A failed read
// gives a Decoded without a recording but with the error text, which holdRecording logs.
BoatMotionMerge::Decoded BoatMotionMerge::decode(const fs::path& recording) const {
    Decoded d;
    UpgradeNote note;
    auto read = readBoatMotionFile(recording, &note);
    if (!read) {
        d.error = read.error().message;
        return d;
    }
    d.weight = note.upgraded ? placeholderWeight : read->athleteinfo.weight;
    d.order = streamOrderOf(*read);
    d.recording = std::move(*read);
    return d;
}

std::optional<fs::path> BoatMotionMerge::recordingOf(const athletedata031& athlete) const {
    if (!athlete.bm.empty() || athlete.names.empty()) return std::nullopt;
    // The name comes from the file: it can only name a file of the session's folder.
    const fs::path recording = folder_ / sanitizeFileName(athlete.names.front() + ".gkb");
    std::error_code ec;
    if (!fs::is_regular_file(recording, ec) ||
        recording.filename().string().find("_old") != std::string::npos)
        return std::nullopt;
    return recording;
}

// Duplicates and recordings already decoded are dropped before the parallel part, where each task
// writes only its own slot. The shared map is changed after that loop. Failed recordings are
// entered too, so they are not read a second time.
void BoatMotionMerge::prefetch(const std::vector<athletedata031>& athletes) {
    std::vector<fs::path> wanted;
    for (const auto& a : athletes)
        if (auto r = recordingOf(a);
            r && !decodedRecordings_.count(*r) && std::find(wanted.begin(), wanted.end(), *r) == wanted.end())
            wanted.push_back(*r);
    std::vector<Decoded> decoded(wanted.size());
    forEachSideBySide(wanted.size(), [&](std::size_t i) { decoded[i] = decode(wanted[i]); });
    for (std::size_t i = 0; i < wanted.size(); ++i)
        decodedRecordings_.emplace(wanted[i], std::move(decoded[i]));
    decoded_ += wanted.size();
}

bool BoatMotionMerge::holdRecording(const fs::path& recording, const std::string& name) {
    // The short way out applies only when the run just before had the same name. Otherwise the
    // recording is looked up again, which costs no new decoding if the map has it.
    if (held_ && heldName_ == name && lastRunName_ == name && !held_->boatmotion.empty()) return true;
    // A recording that cannot be read leaves nothing held: its samples can never be another's.
    held_ = nullptr;
    heldName_.clear();
    auto it = decodedRecordings_.find(recording);
    if (it == decodedRecordings_.end()) {
        it = decodedRecordings_.emplace(recording, decode(recording)).first;
        ++decoded_;
    }
    const Decoded& d = it->second;
    if (!d.recording) {
        log(QString::fromStdString(d.error));
        log("Error converting!");
        return false;
    }
    heldWeight_ = d.weight;
    // This points into the map. std::map does not move its elements when others are added, so the
    // pointer stays valid as long as entries are only added.
    held_ = &*d.recording;
    heldOrder_ = d.order;
    heldName_ = name;
    return true;
}

RunStreams BoatMotionMerge::attach(std::size_t athleteIndex, athletedata031& athlete,
                                   const std::vector<fs::path>& videos, const infodata031& info,
                                   std::int64_t totalsplits) {
    RunStreams run;
    const std::string runName = athlete.names.empty() ? "??" : athlete.names.front();
    // Boat-motion samples already in the entry are used as they stand, with no look for a
    // recording. An athlete without a name goes the same way, as there is no file name to build.
    const bool fromRecord = !athlete.bm.empty() || athlete.names.empty();
    if (fromRecord) {
        run.hasSensorData = true;
        run.bm = athlete.bm;
        run.heart = athlete.hr;
        run.gps = athlete.gps;
        run.watch = athlete.watchmotion;
        // Only the run's copy is marked; the entry keeps its own gravity values.
        addPitchMarkers(run.watch);
    } else {
        const std::string& name = athlete.names.front();
        if (const auto found = recordingOf(athlete)) {
            const fs::path& recording = *found;
            // Set before the recording is decoded, so one that cannot be read still counts here.
            run.hasSensorData = true;
            if (holdRecording(recording, name)) {
                run.weight = heldWeight_;
                bool took = false;
                // A negative totalsplits becomes 0 before the cast, which would otherwise make it
                // huge. With 3 videos and totalsplits 2, only the first two are looked at.
                const std::size_t count =
                    std::min(videos.size(), static_cast<std::size_t>(std::max<std::int64_t>(totalsplits, 0)));
                for (std::size_t v = 0; v < count; ++v) {
                    // A full run, or any run of a Race, takes samples for its first video only; a
                    // "Full runs" session takes none.
                    if (v > 0 && athlete.sectioninfo.isfullrun) continue;
                    if (info.session == "Full runs" || (v > 0 && info.session == "Race")) continue;
                    const VideoFacts& facts = videos_.facts(videos[v]);
                    if (!facts.start1970) continue;
                    const double from = *facts.start1970;
                    if (appendWindow(*held_, heldOrder_, from, from + facts.durationSeconds, run))
                        took = true;
                }
                // The entry changes only when some window gave a sample. A recording that overlaps
                // none of the videos leaves it alone and is not listed in mergedRecordings_.
                if (took) {
                    athlete.bm = run.bm;
                    athlete.hr = run.heart;
                    athlete.watchmotion = run.watch;
                    athlete.gps = run.gps;
                    mergedAthletes_.push_back(athleteIndex);
                    if (std::find(mergedRecordings_.begin(), mergedRecordings_.end(), recording) ==
                        mergedRecordings_.end())
                        mergedRecordings_.push_back(recording);
                }
            }
            if (run.weight == 0) run.weight = placeholderWeight;
        }
    }
    // Kept for runs with their own samples too, so a run of another name in between makes
    // holdRecording look its recording up again.
    lastRunName_ = runName;
    return run;
}

void setRecordingsAside(const std::vector<fs::path>& recordings) {
    for (const auto& r : recordings) {
        if (auto moved = renameNoReplace(r, oldRecordingPath(r)); !moved)
            log(QStringLiteral("%1 %2").arg(QString::fromStdString(moved.error().path),
                                            QString::fromStdString(moved.error().reason)));
    }
}

}  // namespace gt::analyzer
