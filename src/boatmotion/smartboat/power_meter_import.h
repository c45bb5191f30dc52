#pragma once
// Power-meter samples joined to a smart-boat session. The meter's clock is the time of day of
// the session's own local day, shifted by a clock offset (the preference
// powerMeterClockOffset, -33:37 unless the coach sets another); only samples within the
// session's stroke records (ends included) are kept. A file imported again replaces the
// samples it brought before.
#include <QDate>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "kit/boatmotion/power_meter_csv.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

// A day of power-meter samples at one a second is a few megabytes.
inline constexpr FileKind powerMeterFileKind{"power meter", std::uint64_t{256} << 20};

inline constexpr int defaultPowerMeterClockOffset = -(33 * 60 + 37);  // seconds
// The preference holding the coach's offset, in seconds (an int).
inline constexpr char powerMeterClockOffsetKey[] = "powerMeterClockOffset";

struct powermeterData {
    double dateDouble = 0;  // seconds since 1970
    double power = 0;
    int hr = 0;
};

// "-33:37" <-> -2017; text in another form gives nothing.
std::optional<int> parseClockOffset(const QString& text);
QString clockOffsetText(int seconds);

// The local day of a session: that of its first stroke record.
QDate sessionDay(const smartAlldata_v4& session);

// The samples of the rows within the session's strokes, in row order.
std::vector<powermeterData> powerMeterSamples(const std::vector<PowerMeterRow>& rows,
                                              const smartAlldata_v4& session, int clockOffsetSeconds);

class PowerMeterSamples {
public:
    // Replaces what `source` brought before with `samples`; returns how many it holds now.
    std::size_t replaceFrom(const std::string& source, std::vector<powermeterData> samples);
    const std::vector<powermeterData>& samples() const { return samples_; }

private:
    std::vector<powermeterData> samples_;
    std::vector<std::string> sources_;  // one per sample
};

}  // namespace gt::boatmotion
