/*
 * Scans each recording sample by sample for fixed sensor values and returns one text line per
 * match, in recording and time order.
 */
#include "boatmotion/analyzer/sample_search.h"

#include <QString>

namespace gt::boatmotion {

std::vector<std::string> sampleSearchLines(const std::vector<AnalyzerRecording>& recordings) {
    std::vector<std::string> lines;
    for (const AnalyzerRecording& r : recordings) {
        const auto& t = *r.series.times();
        const auto& rz = *r.series.column(rawRotationZColumn);
        const auto& roll = *r.series.column(rawRollColumn);
        const auto& pitch = *r.series.column(rawPitchColumn);
        // Stops at the shortest of the four columns, so no index runs past an end.
        for (std::size_t i = 0; i < t.size() && i < rz.size() && i < roll.size() && i < pitch.size(); ++i) {
            // The doubles are compared exactly, so a rounded or recomputed value does not match.
            // Roll and pitch must match in the same sample.
            if (rz[i] == -0.35033273696899414 ||
                (roll[i] == 0.08982700854539871 && pitch[i] == 0.023794498294591904))
                lines.push_back(QStringLiteral("GOT IT %1 %2")
                                    .arg(r.firstTimestamp + t[i], 0, 'f', 6)
                                    .arg(t[i], 0, 'f', 6)
                                    .toStdString());
        }
    }
    return lines;
}

}  // namespace gt::boatmotion
