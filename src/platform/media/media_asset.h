#pragma once
// A video file opened for its facts: duration, frame rate, size, rotation, the first video
// stream's timing as exact rationals, and its metadata items. Opening reads the container's
// headers only; nothing is decoded.
#include <QSize>
#include <QString>
#include <QStringList>
#include <thread>
#include <utility>
#include <vector>

#include "platform/media/media_error.h"
#include "platform/media/media_time.h"

namespace gt::media {

struct Rational {
    int num = 0;
    int den = 1;
    double value() const { return den ? double(num) / den : 0.0; }
    bool operator==(const Rational&) const = default;
};

// The metadata items of a file (container and video stream), in the order FFmpeg gives them.
struct MediaMetadata {
    std::vector<std::pair<QString, QString>> items;

    // Values of the items whose key is one of `keys`, in item order.
    QStringList values(const QStringList& keys) const;
    QStringList copyrights() const;    // copyright, ©cpy, com.apple.quicktime.copyright
    QStringList descriptions() const;  // description, ©des, com.apple.quicktime.description
    // com.apple.quicktime.creationdate when present, else creation_time.
    QStringList creationDates() const;
};

struct MediaAssetInfo {
    QString path;
    QString container;                // FFmpeg's demuxer name, e.g. "mov,mp4,m4a,3gp,3g2,mj2"
    QString codec;                    // e.g. "h264"
    MediaTime duration;               // of the video stream, in its timescale
    std::int32_t timescale = 0;       // the video stream's timescale (1 / time base)
    Rational timeBase;                // the video stream's time base as stored
    Rational frameRate;               // average frame rate (frames / second); 0/1 when unknown
    Rational nominalFrameRate;        // the stream's base rate (r_frame_rate)
    std::int64_t startPts = 0;        // pts of the stream's first frame; media times count from it
    QSize size;                       // as stored, before rotation
    int rotation = 0;                 // clockwise degrees to show the picture upright: 0, 90, 180, 270
    std::int64_t frameCountHint = 0;  // from the container when it says; 0 when unknown
    MediaMetadata metadata;

    QSize displaySize() const { return (rotation == 90 || rotation == 270) ? size.transposed() : size; }
};

class MediaAsset {
public:
    // Opens MOV, MP4, MTS, MPG and whatever else FFmpeg reads; a clear error when the file is
    // missing, not a media file, or has no decodable video stream.
    static MediaResult<MediaAsset> open(const QString& path);

    const MediaAssetInfo& info() const { return info_; }
    const QString& path() const { return info_.path; }
    MediaTime duration() const { return info_.duration; }
    std::int32_t timescale() const { return info_.timescale; }
    const MediaMetadata& metadata() const { return info_.metadata; }
    QSize size() const { return info_.size; }
    int rotation() const { return info_.rotation; }
    double frameRate() const { return info_.frameRate.value(); }

private:
    MediaAssetInfo info_;
};

// Test hooks: how many times this process has probed a file's streams (the costly part of an
// open: some 200 ms at 4K), and on which thread it last did.
int streamProbesMade();
std::thread::id lastStreamProbeThread();

}  // namespace gt::media
