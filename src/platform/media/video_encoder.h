#pragma once
// Writes H.264 (libx264) into a QuickTime (.mov) or MP4 (.mp4, .m4v) file. The movie is
// written to a hidden temporary file beside the destination and moved into place only when
// complete, over an existing file only when asked to replace it (then in one rename, so the
// old movie stays whole until the new one is); a failed or abandoned encoder leaves nothing
// behind.
#include <QImage>
#include <QString>
#include <atomic>
#include <memory>

#include "platform/media/media_asset.h"
#include "platform/media/media_error.h"

struct AVFrame;

namespace gt::media {

struct EncoderSettings {
    QString destination;
    QSize size;                   // rounded down to even numbers (4:2:0)
    std::int32_t timescale = 30;  // the unit of the pts given to writeImage
    Rational frameRate{30, 1};    // nominal, for rate control and the container
    int crf = 18;
    QString preset = QStringLiteral("medium");
    // B-frames shift decode times against uneven presentation times, and MOV then loses part
    // of the last frame's duration: clips with their source's own timing are written without.
    bool reorderFrames = true;
    std::vector<std::pair<QString, QString>> metadata;  // written as given (kept in MOV too)
    // Set only after the user chose to replace the file; otherwise an existing file fails.
    bool replaceExisting = false;
    // Encoder threads (0: libx264's choice, 1.5 per core). Each holds pictures of its own, so
    // a cut or an export caps them to bound its memory.
    int threads = 0;
    int lookahead = -1;  // pictures libx264 looks ahead for rate control (-1: the preset's)
    // Threads of the look-ahead's own analysis (0: libx264's, a sixth of `threads`).
    int lookaheadThreads = 0;
    // The process takes no transparent huge pages while this encoder is open: libx264's buffers
    // are then resident only where touched (for a cut within a memory bound).
    bool ordinaryPages = false;
};

class VideoEncoder {
public:
    // Fails with FileExists when the destination exists (and is not to be replaced),
    // WriteFailed when its folder cannot take the file.
    static MediaResult<std::unique_ptr<VideoEncoder>> create(const EncoderSettings& settings);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    QSize size() const;
    // One picture shown from `pts` for `duration` (both in the settings' timescale); the image
    // is converted to the encoder's format (any size is scaled to fit). The encoder keeps a
    // copy of what it still needs (its look-ahead and reference pictures); not `image`.
    MediaResult<void> write(const QImage& image, std::int64_t pts, std::int64_t duration);
    // The same for a decoded picture: sent as it is when it already has the encoder's format
    // and size (no conversion, no copy of ours; the encoder copies what it keeps), else
    // converted. Its frame type and side data are the source's and are not passed on.
    MediaResult<void> write(const AVFrame& picture, std::int64_t pts, std::int64_t duration);
    // Flushes the encoder, completes the file and moves it to the destination. A cancel seen
    // once the last pictures are encoded still wins: the file is not moved into place (Cancelled).
    MediaResult<void> finish(const std::atomic<bool>* cancel = nullptr);

private:
    struct Impl;
    explicit VideoEncoder(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

}  // namespace gt::media
