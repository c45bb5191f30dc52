#pragma once
// The sensor samples of each run of an opened analysis file. An athlete whose entry holds no
// boat-motion samples but names a recording ("<name>.gkb" beside the file) takes the samples of
// that recording that fall within the recording spans of the run's videos; they move into the
// athlete's entry, the file is saved with them, and the recordings that gave samples are set
// aside under their "_old" name, so the windowing happens once per file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/sessions/video_facts.h"
#include "records/analysis/athletedata031.h"
#include "records/analysis/infodata031.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::analyzer {

struct RunStreams {
    std::vector<boatmotionrawdata_v5> bm;
    std::vector<heartmotiondata> heart;
    std::vector<watchmotiondata_v5> watch;
    std::vector<gpsrawdata> gps;
    double weight = 73.0;        // of the run's boat-motion session
    bool hasSensorData = false;  // the sync correction and the chart choice are offered
};

// The pitch markers of a watch stream, kept in each sample's gravity x: 15 after an upward peak,
// -15 while the pitch rests low, 0 otherwise ("PROBLEM!!" and the index when both hold).
void addPitchMarkers(std::vector<watchmotiondata_v5>& watch);

// Which of a recording's streams run in time order (no step back, no time that is not a
// number): a window of an ordered stream is found by halving instead of a pass over it all.
struct StreamOrder {
    bool bm = false, heart = false, watch = false, gps = false;
};
StreamOrder streamOrderOf(const bmrawdata_v5& recording);

// The samples of `held` within [from, to] (seconds since 1970; the dated streams compared on
// their own clock), appended to `run` stream by stream in their order. True when any sample was
// taken. `order` is streamOrderOf(held).
bool appendWindow(const bmrawdata_v5& held, const StreamOrder& order, double from, double to,
                  RunStreams& run);
inline bool appendWindow(const bmrawdata_v5& held, double from, double to, RunStreams& run) {
    return appendWindow(held, streamOrderOf(held), from, to, run);
}

// The run's boat-motion session, from the samples in the athlete's entry (empty without).
smartAlldata_v4 boatMotionSessionOf(const athletedata031& athlete, double date, double weight);

// One load's merge: call attach once per athlete, in the file's order.
class BoatMotionMerge {
public:
    BoatMotionMerge(std::filesystem::path folder, VideoFactsCache& videos);

    // The run's streams; the athlete's entry takes the samples of its recording.
    // `videos` are the run's video files in section order.
    RunStreams attach(std::size_t athleteIndex, athletedata031& athlete,
                      const std::vector<std::filesystem::path>& videos, const infodata031& info,
                      std::int64_t totalsplits);

    // Decodes, side by side, the recordings the athletes will ask for.
    void prefetch(const std::vector<athletedata031>& athletes);
    // The recording an athlete's samples come from, when they come from one.
    std::optional<std::filesystem::path> recordingOf(const athletedata031& athlete) const;

    bool merged() const { return !mergedAthletes_.empty(); }
    // Athletes whose entries took samples, and the recordings they came from (each once).
    const std::vector<std::size_t>& mergedAthletes() const { return mergedAthletes_; }
    const std::vector<std::filesystem::path>& mergedRecordings() const { return mergedRecordings_; }
    std::size_t recordingsDecoded() const { return decoded_; }

private:
    bool holdRecording(const std::filesystem::path& recording, const std::string& name);

    std::filesystem::path folder_;
    VideoFactsCache& videos_;
    struct Decoded {
        std::optional<bmrawdata_v5> recording;
        StreamOrder order;
        double weight = 73.0;
        std::string error;
    };
    Decoded decode(const std::filesystem::path& recording) const;
    // Every recording decoded in this load, kept for the load's later runs of the same athlete.
    std::map<std::filesystem::path, Decoded> decodedRecordings_;
    const bmrawdata_v5* held_ = nullptr;
    StreamOrder heldOrder_;
    std::string heldName_;
    double heldWeight_ = 73.0;
    std::string lastRunName_;
    std::size_t decoded_ = 0;
    std::vector<std::size_t> mergedAthletes_;
    std::vector<std::filesystem::path> mergedRecordings_;
};

// Sets the recordings aside ("A.gkb" -> "A_old.gkb"), never over an existing file; a failure
// is printed and the others are still moved.
void setRecordingsAside(const std::vector<std::filesystem::path>& recordings);

}  // namespace gt::analyzer
