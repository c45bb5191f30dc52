#pragma once
// Human body-pose detection on one picture: for each person found, the torso's joints the hip
// line needs (the body's root between the hips, the right hip, the left hip) at normalised
// places of the picture, origin at its lower-left corner and y upwards, each with a
// confidence from 0 (not recognised) to 1.
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "core/expected.h"

namespace gt::pose {

struct JointPoint {
    QPointF normalized;  // 0..1, origin lower left, y up
    float confidence = 0;
};

// One person. An empty torso: its points cannot be read.
struct BodyPoseObservation {
    std::optional<std::array<std::optional<JointPoint>, 3>> torso;  // root, right hip, left hip
};

struct PoseError {
    QString message;  // a sentence the coach can act on
};

class PoseDetector {
public:
    virtual ~PoseDetector() = default;
    virtual Expected<std::vector<BodyPoseObservation>, PoseError> detect(const QImage& frame) = 0;
};

// The model's input size from its setting, "192x256" (width x height); none for anything else.
std::optional<QSize> parseInputSize(const QString& text);

}  // namespace gt::pose
