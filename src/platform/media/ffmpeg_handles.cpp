/*
 * Owns the conversions between FFmpeg pictures and QImages, along with small helpers for handles,
 * errors and time bases. Every conversion goes through swscale contexts that ImageConverter keeps
 * and rebuilds when a size or format changes. toImage may first shrink the source into a reused
 * frame, then writes into memory leased from RgbPictures; fromImage and convert fill a frame the
 * caller has allocated. The converter's contexts and keys have no lock, so calls on one converter
 * must not overlap. The picture pool has one, because images can be let go on other threads.
 */
#include "platform/media/ffmpeg_handles.h"

#include "core/atomic_file.h"
#include "platform/media/picture_shrink.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <mutex>
#include <vector>

namespace gt::media::ff {

// Allocates the frame structure without pixel buffers; the handle is empty when memory runs out.
Frame makeFrame() {
    return Frame(av_frame_alloc());
}
Packet makePacket() {
    return Packet(av_packet_alloc());
}

std::string errorText(int averror) {
    // A used-up disk quota is told as a full disk, in the system's words instead of FFmpeg's.
    if (averror == AVERROR(ENOSPC) || averror == AVERROR(EDQUOT)) return systemErrorText(ENOSPC);
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(averror, buf, sizeof buf);
    return buf;
}

void quietLogs() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

std::int32_t timescaleOf(AVRational tb) {
    // 1001/30000 takes the last line: 30000 / 1001 is 29.97, so 30. An invalid base gives 90000,
    // and the floor of 1 keeps a base of several seconds, such as 5/1, from rounding to 0.
    if (tb.num == 1 && tb.den > 0) return tb.den;
    if (tb.num <= 0 || tb.den <= 0) return 90000;
    return std::int32_t(std::max<std::int64_t>(1, std::llround(double(tb.den) / tb.num)));
}

int conversionThreads() {
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

namespace {
// The QImage owns the pixels, so dropping the frame's buffer reference must leave them alone.
void noFree(void*, uint8_t*) {}

// Lends a QImage's pixels to a frame without copying; the image outlives the frame.
bool wrapImage(AVFrame* f, const uchar* bits, int bytesPerLine, int width, int height, bool readOnly) {
    f->format = AV_PIX_FMT_RGB32;
    f->width = width;
    f->height = height;
    f->data[0] = const_cast<uchar*>(bits);
    f->linesize[0] = bytesPerLine;
    // swscale takes a destination without buf[0] as not yet allocated and would give it buffers of
    // its own, leaving the image unfilled. The read-only flag marks pixels that other copies of
    // the image may share.
    f->buf[0] = av_buffer_create(const_cast<uchar*>(bits), std::size_t(bytesPerLine) * height, noFree,
                                 nullptr, readOnly ? AV_BUFFER_FLAG_READONLY : 0);
    return f->buf[0] != nullptr;
}

// Options, the thread count among them, have to be set before sws_init_context. A failure gives an
// empty handle, which callers test.
Sws makeSws(int sw, int sh, AVPixelFormat sf, int dw, int dh, AVPixelFormat df, int flags = SWS_BICUBIC,
            int threads = conversionThreads()) {
    SwsContext* c = sws_alloc_context();
    if (!c) return {};
    av_opt_set_int(c, "srcw", sw, 0);
    av_opt_set_int(c, "srch", sh, 0);
    av_opt_set_int(c, "src_format", sf, 0);
    av_opt_set_int(c, "dstw", dw, 0);
    av_opt_set_int(c, "dsth", dh, 0);
    av_opt_set_int(c, "dst_format", df, 0);
    av_opt_set_int(c, "sws_flags", flags, 0);
    av_opt_set_int(c, "threads", threads, 0);
    if (sws_init_context(c, nullptr, nullptr) < 0) {
        sws_freeContext(c);
        return {};
    }
    return Sws(c);
}
}  // namespace

QImage paddedImage(int width, int height, QImage::Format format) {
    if (width <= 0 || height <= 0) return {};
    // Rounds the row up to a multiple of 64 bytes: 1080 pixels are 4320 bytes, which become 4352.
    // Widening before the multiplication keeps large sizes from overflowing int.
    const qsizetype bytesPerLine = (qsizetype(width) * 4 + 63) / 64 * 64;
    void* bits = av_malloc(std::size_t(bytesPerLine) * std::size_t(height) + 256);
    if (!bits) return {};
    // The image takes over the block and frees it with its last copy; memory from av_malloc has to
    // go back through av_free.
    return QImage(
        static_cast<uchar*>(bits), width, height, bytesPerLine, format, [](void* p) { av_free(p); }, bits);
}

// Keeps the memory of the last pictures let go, for the next ones of the same size: a
// picture taken fresh from the system is all new pages (33 MB at 4K), faulted in and zeroed on
// the way to the screen at every step.
class RgbPictures : public std::enable_shared_from_this<RgbPictures> {
public:
    static constexpr std::size_t kept = 2;  // the one on screen goes back as the next arrives

    // No lock is needed: each picture still out holds a reference to the pool, so this runs only
    // once none is left.
    ~RgbPictures() {
        for (void* bits : spare_) av_free(bits);
    }

    // Spares are matched by byte size, not by dimensions: widths 1080 and 1088 both need 4352
    // bytes a row, so at equal height they share memory. Asking for another size frees the spares
    // at once. A reused block still holds its old pixels, so the caller must fill the whole
    // picture.
    QImage take(int width, int height) {
        const qsizetype bytesPerLine = (qsizetype(width) * 4 + 63) / 64 * 64;
        const std::size_t size = std::size_t(bytesPerLine) * std::size_t(height) + 256;
        void* bits = nullptr;
        {
            std::lock_guard lock(mutex_);
            if (size != size_) {
                for (void* b : spare_) av_free(b);
                spare_.clear();
                size_ = size;
            }
            if (!spare_.empty()) {
                bits = spare_.back();
                spare_.pop_back();
            }
        }
        if (!bits) bits = av_malloc(size);
        if (!bits) return {};
        // The lease keeps the pool alive for as long as the picture, even after the converter is
        // gone.
        auto* lease = new Lease{shared_from_this(), bits, size};
        return QImage(static_cast<uchar*>(bits), width, height, bytesPerLine, QImage::Format_RGB32, giveBack,
                      lease);
    }

private:
    struct Lease {
        std::shared_ptr<RgbPictures> owner;
        void* bits;
        std::size_t size;
    };
    // Runs when the last copy of the image goes, on whichever thread drops it. The memory is
    // returned before the lease is deleted, since that may release the pool's last owner, whose
    // destructor then frees the spare.
    static void giveBack(void* info) {
        auto* lease = static_cast<Lease*>(info);
        lease->owner->give(lease->bits, lease->size);
        delete lease;
    }
    void give(void* bits, std::size_t size) {
        {
            std::lock_guard lock(mutex_);
            // A picture from before a size change, or one more than the pool keeps, falls through
            // and is freed.
            if (size == size_ && spare_.size() < kept) {
                spare_.push_back(bits);
                return;
            }
        }
        av_free(bits);
    }

    std::mutex mutex_;
    std::vector<void*> spare_;
    std::size_t size_ = 0;
};

// The pool must be owned by a shared_ptr, or shared_from_this in take would throw.
ImageConverter::ImageConverter() : pictures_(std::make_shared<RgbPictures>()) {}
ImageConverter::~ImageConverter() = default;

QImage ImageConverter::toImage(const AVFrame* frame, QSize size) {
    if (!frame || frame->width <= 0 || frame->height <= 0) return {};
    // If either side of the requested size is zero or negative, the frame's own size is used.
    const int w = size.isEmpty() ? frame->width : size.width(),
              h = size.isEmpty() ? frame->height : size.height();
    // At least halving: each plane's blocks are averaged first and only the small picture is
    // converted, on one thread (a fraction of what swscale's scaled path costs).
    const AVFrame* from = frame;
    if ((w != frame->width || h != frame->height) && canShrink(*frame, w, h)) {
        if (!small_ || small_->width != w || small_->height != h || small_->format != frame->format) {
            small_ = makeFrame();
            if (!small_) return {};
            small_->format = frame->format;
            small_->width = w;
            small_->height = h;
            if (av_frame_get_buffer(small_.get(), 64) < 0) {
                // A frame left here without buffers would match the size test on the next call and
                // be used.
                small_.reset();
                return {};
            }
        }
        // Copied on every call, because these can change between frames while size and format stay
        // the same.
        small_->color_range = frame->color_range;
        small_->colorspace = frame->colorspace;
        small_->color_primaries = frame->color_primaries;
        small_->color_trc = frame->color_trc;
        small_->chroma_location = frame->chroma_location;
        if (!shrinkPicture(*frame, *small_)) return {};
        from = small_.get();
    }
    // Compared with the picture actually converted, which is the small one after a shrink.
    if (!toRgb_ || from->width != srcW_ || from->height != srcH_ || from->format != srcFmt_ || w != toW_ ||
        h != toH_) {
        // Scaling down by less than half, each pixel averages the area it covers, on one thread:
        // slice threads only add their hand-overs to so small a picture. A picture already
        // shrunk is converted at its size on one thread too.
        const bool down = w < from->width || h < from->height;
        toRgb_ = down ? makeSws(from->width, from->height, AVPixelFormat(from->format), w, h,
                                AV_PIX_FMT_RGB32, SWS_AREA, 1)
                 : from != frame
                     ? makeSws(w, h, AVPixelFormat(from->format), w, h, AV_PIX_FMT_RGB32, SWS_BICUBIC, 1)
                     : makeSws(w, h, AVPixelFormat(from->format), w, h, AV_PIX_FMT_RGB32);
        srcW_ = from->width;
        srcH_ = from->height;
        srcFmt_ = from->format;
        toW_ = w;
        toH_ = h;
        // The key is already stored, but the empty context makes the next call try again.
        if (!toRgb_) return {};
    }
    QImage image = pictures_->take(w, h);
    if (image.isNull()) return {};
    // The frame only borrows the image's memory and is gone on return, while the pixels stay with
    // the image.
    auto dst = makeFrame();
    if (!wrapImage(dst.get(), image.bits(), int(image.bytesPerLine()), w, h, false)) return {};
    if (sws_scale_frame(toRgb_.get(), dst.get(), from) < 0) return {};
    return image;
}

bool ImageConverter::fromImage(const QImage& image, AVFrame* out) {
    // These formats share one 32-bit layout. Premultiplied colours go in as stored, without being
    // divided by their alpha.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (!fromRgb_ || out->width != dstW_ || out->height != dstH_ || out->format != dstFmt_ ||
        image.width() != fromW_ || image.height() != fromH_) {
        fromW_ = image.width();
        fromH_ = image.height();
        fromRgb_ = makeSws(image.width(), image.height(), AV_PIX_FMT_RGB32, out->width, out->height,
                           AVPixelFormat(out->format));
        dstW_ = out->width;
        dstH_ = out->height;
        dstFmt_ = out->format;
        if (!fromRgb_) return false;
    }
    auto src = makeFrame();
    // constBits avoids the deep copy that bits would make of an image that is shared.
    if (!wrapImage(src.get(), image.constBits(), int(image.bytesPerLine()), image.width(), image.height(),
                   true))
        return false;
    return sws_scale_frame(fromRgb_.get(), out, src.get()) >= 0;
}

bool ImageConverter::convert(const AVFrame* picture, AVFrame* out) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return false;
    const int key[6] = {picture->width, picture->height, picture->format,
                        out->width,     out->height,     out->format};
    // The key starts at -1, which no valid picture matches. After a failed build the key is stored
    // but the context is empty, so the next call builds again.
    if (!between_ || !std::equal(std::begin(key), std::end(key), std::begin(betweenKey_))) {
        between_ = makeSws(picture->width, picture->height, AVPixelFormat(picture->format), out->width,
                           out->height, AVPixelFormat(out->format));
        std::copy(std::begin(key), std::end(key), std::begin(betweenKey_));
        if (!between_) return false;
    }
    return sws_scale_frame(between_.get(), out, picture) >= 0;
}

}  // namespace gt::media::ff
