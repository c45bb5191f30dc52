#pragma once
// A developer's search of the loaded recordings for two known samples: rotation rate z exactly
// -0.35033273696899414, or attitude roll 0.08982700854539871 with pitch 0.023794498294591904.
// One console line per match: "GOT IT", the sample's timestamp and its time from the
// recording's first sample.
#include <string>
#include <vector>

#include "boatmotion/analyzer/analyzer_series.h"

namespace gt::boatmotion {

std::vector<std::string> sampleSearchLines(const std::vector<AnalyzerRecording>& recordings);

}  // namespace gt::boatmotion
