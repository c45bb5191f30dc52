#pragma once
// The values the system itself puts into boat-motion records: the placeholder recording and
// the empty session that the run analysis builds for a run without a recording, and the
// fields a recording of an older layout lacks when it is brought up to bmrawdata_v5.
//
// The two sets of paddle defaults differ on purpose: placeholders use 0.5 / 0.25 / 0.25 for
// blade area, blade height and hand position, upgrades 0.7 / 0.5 / 0.3.
#include <optional>
#include <string>
#include <string_view>

#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"

namespace gt {

inline constexpr std::string_view unknownText = "Unknown";  // location and kinds not known
inline constexpr std::string_view upgradedDiscipline = "Slalom";
inline constexpr double defaultAthleteWeight = 73.0;  // kg, when no weight is known

// The run analysis's stand-in for a run without a recording: the run's date, empty texts,
// boat 1, one athlete, the placeholder set-up and no samples.
bmrawdata_v5 placeholderRecording(double date, std::optional<double> weight = std::nullopt);

// The run analysis's empty session for a run without one (the same date, texts and set-up).
smartAlldata_v4 emptySession(double date, std::optional<double> weight = std::nullopt);

// A sample of the older layouts on the current clock: timestamp = date + secondsFrom1970To2001.
boatmotionrawdata_v5 toCurrentSample(const boatmotionrawdata& old);
watchmotiondata_v5 toCurrentSample(const watchmotiondata& old);

// An older recording in the current layout. Layouts 3, 2 and 1 hold no athlete name: the
// caller gives one (the recording's file name without extension, recordingAthleteName in
// sensor_file_names.h). Layouts 2 and 1 hold no set-up either and take the upgrade defaults.
bmrawdata_v5 toCurrentRecording(const bmrawdata_v4& old);
bmrawdata_v5 toCurrentRecording(const bmrawdata_v3& old, std::string_view athleteName);
bmrawdata_v5 toCurrentRecording(const bmrawdata_v2& old, std::string_view athleteName);
bmrawdata_v5 toCurrentRecording(const bmrawdata& old, std::string_view athleteName);

}  // namespace gt
