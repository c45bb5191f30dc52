#pragma once
// The frames of one video strictly in order, each turned upright once by the video's rotation,
// so that detection, tracking and the picture on screen all see the same upright frame (the
// transform the screen applies is therefore always the identity).
#include <QImage>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <optional>

#include <opencv2/core/mat.hpp>

#include "platform/media/frame_reader.h"

namespace gt::tracking {

struct TrackingFrame {
    QImage image;  // upright, Format_RGB32 (BGRA in memory)
    std::int64_t index = -1;

    bool isValid() const { return !image.isNull(); }
    // The picture as an 8-bit, 4-channel OpenCV matrix over the image's own bytes (no copy).
    cv::Mat bgra() const;
};

class VideoReader {
public:
    // None, with the console line "Failed to create AVAssetReader object: <reason>", when the
    // file cannot be opened as a video.
    static std::unique_ptr<VideoReader> make(const QString& path);

    // The next unread frame; none at the end of the video or when a frame cannot be decoded.
    std::optional<TrackingFrame> nextFrame();
    // Frames are upright already.
    QTransform frameTransform() const { return {}; }
    // The pause after each tracked frame, in microseconds: the nominal frame rate × 1000.
    std::uint32_t framePause() const;

    const media::MediaAssetInfo& info() const { return reader_->info(); }
    const QString& path() const { return path_; }

private:
    VideoReader(QString path, std::unique_ptr<media::FrameReader> reader);
    QString path_;
    std::unique_ptr<media::FrameReader> reader_;
};

// A BGRA picture turned clockwise by 0, 90, 180 or 270 degrees, as a QImage that owns its bytes.
QImage uprightImage(const QImage& stored, int rotation);

}  // namespace gt::tracking
