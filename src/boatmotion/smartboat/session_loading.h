#pragma once
// Opening boat-motion session files ("bms", smartAlldata_v4) into the smart-boat screen: the
// first stroke record dropped, the turns found with the GPS position nearest each, the stroke
// metrics smoothed with their neighbours, and the GPS track's length.
#include <QString>
#include <filesystem>
#include <vector>

#include "core/expected.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

// A stroke record whose stroke rate and power are both 0 and that took a rotation: the
// segment-boundary and segment-end records (all zero) are no turns.
bool isTurnRecord(const smartBMdata_v4& record);

struct TurnEntry {
    double latitude = 0;  // of the GPS sample nearest in time; 0, 0 without one
    double longitude = 0;
    smartRotation rotinfo{};
};

struct LoadedSession {
    smartAlldata_v4 data;  // as shown: first record dropped, metrics smoothed
    double trackMeters = 0;
    std::vector<TurnEntry> turns;
};

// Each of strokeRate, aveAcce, maxAcce, force, impulse, aveDecce, waterPhase and aerealPhase
// of a record that is neither the first nor next to a resting neighbour becomes 0.5 own +
// 0.25 previous + 0.25 next (the last record 0.75 own + 0.25 previous), from the stored values.
void smoothStrokes(std::vector<smartBMdata_v4>& records);

// The index of the GPS sample nearest `timestamp` (seconds since 1970) within 99999 s.
std::optional<std::size_t> nearestGpsSample(const std::vector<gpsrawdata>& gps, double timestamp);

// The whole file read and decoded; a session of fewer than two stroke records is refused (it
// has nothing to chart once its first record is dropped).
Expected<LoadedSession, QString> loadSmartSession(const std::filesystem::path& path);
Expected<LoadedSession, QString> loadSmartSessionBytes(std::string_view bytes);

}  // namespace gt::boatmotion
