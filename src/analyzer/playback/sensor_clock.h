#pragma once
// The one time rule that puts sensor samples on a video's time axis, for every sensor stream
// and every screen that draws or exports them: a sample recorded at date s (seconds since
// 1970) shows at video time s - start + syncCorrection + videoTagTimeDiff, where start is the
// video's recording start, syncCorrection the coach's shift and videoTagTimeDiff the offset of a
// tag stretch played alone (minus its start in the recorded video, else 0). While the start is
// unknown no sample has a time.
#include <optional>

namespace gt::analyzer {

struct SensorClock {
    double startdate = 0;  // recording start of the video, seconds since 1970
    bool startKnown = false;
    double syncCorrection = 0;
    double videoTagTimeDiff = 0;

    // The video time at which the sample recorded at `sampleDate` shows.
    std::optional<double> videoTimeOf(double sampleDate) const;
    // The recording date of the sample due at video time `videoTime`.
    std::optional<double> sampleDateAt(double videoTime) const;
};

}  // namespace gt::analyzer
