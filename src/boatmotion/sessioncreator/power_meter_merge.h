#pragma once
// A power meter's CSV rows merged into the session creator's session. The first row is placed
// on the first boat sample of the recording (as loaded: the meter is started with the
// recorder) and every other row keeps its distance in time from it; rows outside the session's
// first and last records are dropped. Each remaining row sets the power of its nearest stroke
// (of equally near ones, the later) and adds a heart sample at its time.
//
// A merge matches only its own file's rows. Merging a file again first takes out the heart
// samples its earlier merge added, so dropping one file twice leaves it merged once. Turns and
// segment end records never take a power: a filled power would make them read as neither.
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "boatmotion/smartboat/power_meter_import.h"
#include "kit/boatmotion/power_meter_csv.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

// The rows' times on the recording's clock (1970), `firstSampleTimestamp` for the first row.
std::vector<double> powerMeterTimes(const std::vector<PowerMeterRow>& rows, double firstSampleTimestamp);

// The stroke record nearest `time` among the session's strokes (records of the stroke kind),
// the later of two equally near; none without strokes or when the first stroke is 100000 s or
// more away and the walk from it finds nothing nearer.
std::optional<std::size_t> nearestStrokeRecord(const smartAlldata_v4& session, double time);
bool hasStrokes(const smartAlldata_v4& session);

struct MergeOutcome {
    std::size_t rows = 0;     // rows of the file within the session's records
    std::size_t matched = 0;  // rows that found a stroke
    std::size_t total = 0;    // samples of every file merged into this session
};

class PowerMeterMerge {
public:
    MergeOutcome merge(smartAlldata_v4& session, const std::vector<PowerMeterRow>& rows,
                       double firstSampleTimestamp, const std::string& source);
    // Another session replaced the merged one: what the merges added is not in it.
    void forgetSession();
    // Every sample of every file merged into the current session (the screen's rokpower).
    const std::vector<powermeterData>& rokpower() const { return samples_.samples(); }

private:
    PowerMeterSamples samples_;
    std::map<std::string, std::vector<heartmotiondata>> heartAdded_;
};

}  // namespace gt::boatmotion
