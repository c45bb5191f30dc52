#pragma once
// The results chart of a computed sprint, in one of three kinds: 1 "Speed" against seconds,
// 2 "distance" against seconds, 3 "Speed vs dis" (speed against distance). Seconds count from
// the first sample whose speed is not 0; samples of speed 0 are left out. Any other kind gives
// no points and the label "Speed".
#include <QString>
#include <vector>

#include "records/sensors/sprint_test_records.h"

namespace gt::boatmotion {

struct ResultsSeries {
    QString label;
    std::vector<double> x;
    std::vector<double> y;
};

ResultsSeries resultsSeries(const athlsprinttestcodable& athlete, int kind);

}  // namespace gt::boatmotion
