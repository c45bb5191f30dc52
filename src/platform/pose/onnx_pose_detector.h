#pragma once
// A body-pose detector on an ONNX model read by OpenCV's DNN module. The model takes one RGB
// picture 1×3×H×W with values 0..1 and gives COCO joint heat maps 1×K×h×w (K ≥ 13): the hips
// are read at the maxima of channels 12 (right) and 11 (left), each cell's centre, with the
// maximum as the confidence (below 0.3: not recognised); the root is their midpoint with the
// smaller of the two. Neither hip recognised: nobody in the picture. No OpenCV error escapes.
#include <QSize>
#include <QString>
#include <memory>

#include "platform/pose/pose_detector.h"

namespace gt::pose {

class OnnxPoseDetector : public PoseDetector {
public:
    // The picture is resized to `inputSize` (width × height) before it goes in.
    static Expected<std::unique_ptr<OnnxPoseDetector>, PoseError> open(const QString& path, QSize inputSize);
    ~OnnxPoseDetector() override;

    Expected<std::vector<BodyPoseObservation>, PoseError> detect(const QImage& frame) override;

    static constexpr float recognisedScore = 0.3f;

private:
    struct Impl;
    explicit OnnxPoseDetector(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace gt::pose
