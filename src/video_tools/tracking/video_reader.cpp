/*
 * Reads a video frame by frame and hands each one out upright, in the one pixel layout that both
 * Qt and OpenCV can use without conversion. The reader is opened by make, and nextFrame then turns
 * each decoded picture by the rotation stored with the video.
 */
#include "video_reader.h"

#include <opencv2/core.hpp>

#include "core/log.h"
#include "video_tools/tracking/tracked_types.h"

namespace gt::tracking {
namespace {

// Decoded frames kept behind and ahead of the playhead. Tracking reads each frame once, so a
// small cache keeps the memory of a run the same whatever the length of the video.
constexpr std::int64_t kReaderCacheBytes = std::int64_t{48} << 20;

}  // namespace

// The matrix borrows the image's bytes: it must not outlive the image, and writing to it would
// change every QImage sharing them.
cv::Mat TrackingFrame::bgra() const {
    if (image.isNull()) return {};
    return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                   size_t(image.bytesPerLine()));
}

QImage uprightImage(const QImage& stored, int rotation) {
    QImage source = stored.format() == QImage::Format_RGB32 || stored.format() == QImage::Format_ARGB32
                        ? stored
                        : stored.convertToFormat(QImage::Format_RGB32);
    // Any other value, 0 included, returns the picture unturned; if its format already fits, it
    // shares its pixels with the stored one.
    if (rotation != 90 && rotation != 180 && rotation != 270) return source;
    const cv::Mat in(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                     size_t(source.bytesPerLine()));
    // The matrix lives on the heap because the returned QImage uses its pixels. The cleanup
    // function deletes it when the last QImage sharing them is gone.
    auto* out = new cv::Mat;
    cv::rotate(in, *out,
               rotation == 90    ? cv::ROTATE_90_CLOCKWISE
               : rotation == 180 ? cv::ROTATE_180
                                 : cv::ROTATE_90_COUNTERCLOCKWISE);
    return QImage(
        out->data, out->cols, out->rows, int(out->step), QImage::Format_RGB32,
        [](void* m) { delete static_cast<cv::Mat*>(m); }, out);
}

VideoReader::VideoReader(QString path, std::unique_ptr<media::FrameReader> reader)
    : path_(std::move(path)), reader_(std::move(reader)) {}

std::unique_ptr<VideoReader> VideoReader::make(const QString& path) {
    media::FrameReader::Options options;
    options.cacheBytes = kReaderCacheBytes;
    auto opened = media::FrameReader::open(path, options);
    if (!opened) {
        gt::log(QStringLiteral("Failed to create AVAssetReader object: ") +
                QString::fromStdString(opened.error().message()));
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<VideoReader>(new VideoReader(path, std::move(*opened)));
}

std::optional<TrackingFrame> VideoReader::nextFrame() {
    auto frame = reader_->nextFrame();
    // The end of the video and a failed decode give the same empty result, so callers cannot tell
    // them apart.
    if (!frame || frame->image.isNull()) return std::nullopt;
    return TrackingFrame{uprightImage(frame->image, reader_->info().rotation), frame->index};
}

std::uint32_t VideoReader::framePause() const {
    // The namespace is needed: a plain framePause would find this member, which takes no argument.
    return tracking::framePause(float(reader_->info().nominalFrameRate.value()));
}

}  // namespace gt::tracking
