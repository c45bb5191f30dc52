#pragma once
// A 10 fps clip of hip pictures for the detection tests: frame i shows the red (left hip) and
// green (right hip) blocks that `blocks(i)` gives.
#include <QRect>
#include <QString>
#include <functional>
#include <utility>

#include "platform/media/video_encoder.h"
#include "platform/pose/tiny_pose_model.h"

namespace gt::test {

using HipBlocks = std::function<std::pair<QRect, QRect>(int frame)>;

// The clip's path, or an empty text when it could not be written. A crf of 0 is lossless, so
// the blocks keep their exact colours and edges.
inline QString writeHipClip(const QString& path, QSize size, int frames, const HipBlocks& blocks, int crf) {
    media::EncoderSettings e;
    e.destination = path;
    e.size = size;
    e.timescale = 10;
    e.frameRate = {10, 1};
    e.crf = crf;
    auto encoder = media::VideoEncoder::create(e);
    if (!encoder) return {};
    for (int i = 0; i < frames; ++i) {
        const auto [red, green] = blocks(i);
        if (!(*encoder)->write(hipPicture(size, red, green), i, 1)) return {};
    }
    return (*encoder)->finish() ? path : QString();
}

}  // namespace gt::test
