#pragma once
// RAII owners of the FFmpeg objects the media layer uses, and the small conversions between
// FFmpeg's rationals and our media times. Only the media layer's own .cpp files include this.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}
#include <QImage>
#include <memory>
#include <string>

#include "platform/media/media_time.h"

namespace gt::media::ff {

struct InputDeleter {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct OutputDeleter {
    void operator()(AVFormatContext* c) const {
        if (!c) return;
        if (c->pb && !(c->oformat->flags & AVFMT_NOFILE)) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct SwsDeleter {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};

using InputContext = std::unique_ptr<AVFormatContext, InputDeleter>;
using OutputContext = std::unique_ptr<AVFormatContext, OutputDeleter>;
using CodecContext = std::unique_ptr<AVCodecContext, CodecDeleter>;
using Frame = std::unique_ptr<AVFrame, FrameDeleter>;
using Packet = std::unique_ptr<AVPacket, PacketDeleter>;
using Sws = std::unique_ptr<SwsContext, SwsDeleter>;

Frame makeFrame();
Packet makePacket();
std::string errorText(int averror);

// FFmpeg's log level is lowered once, so decoding noise does not reach the console.
void quietLogs();

// A stream time base as our timescale: 1/den when the numerator is 1, else the nearest fit.
std::int32_t timescaleOf(AVRational timeBase);

// A converter from decoded frames to QImage (Format_RGB32) and back, reused while the formats
// stay the same; the conversion runs on several threads. The pictures it makes are padded
// like paddedImage's, and their memory is reused for later ones once they are let go.
class RgbPictures;

class ImageConverter {
public:
    ImageConverter();
    ~ImageConverter();
    ImageConverter(const ImageConverter&) = delete;
    ImageConverter& operator=(const ImageConverter&) = delete;

    // At the frame's own size, or scaled to `size` in the same pass (far cheaper than a
    // full-size picture scaled afterwards).
    QImage toImage(const AVFrame* frame, QSize size = {});
    // Fills `out` (already allocated with its format and size) from an RGB32 image of the same size.
    bool fromImage(const QImage& image, AVFrame* out);
    // Fills `out` (already allocated with its format and size) from a picture of any format
    // and size, scaled to fit.
    bool convert(const AVFrame* picture, AVFrame* out);

private:
    // The memory of the pictures toImage hands out, given back when the last copy goes.
    std::shared_ptr<RgbPictures> pictures_;
    Sws toRgb_, fromRgb_, between_;
    Frame small_;  // the picture shrunk before its conversion, reused
    int betweenKey_[6] = {-1, -1, -1, -1, -1, -1};
    int srcW_ = 0, srcH_ = 0, srcFmt_ = -1, toW_ = 0, toH_ = 0;
    int dstW_ = 0, dstH_ = 0, dstFmt_ = -1, fromW_ = 0, fromH_ = 0;
};

int conversionThreads();

// An RGB32 picture whose rows start 64-byte aligned, with room after its last row: swscale's
// vector code reads and writes whole blocks, past the last pixel of a row whose width is not a
// multiple of 16 (1080 wide portraits), so a picture it touches needs that slack.
QImage paddedImage(int width, int height, QImage::Format format = QImage::Format_RGB32);

}  // namespace gt::media::ff
