// The decoder's pictures made into small RGB pictures in their conversion: every format and
// size gives the full-size picture scaled down, at the right places and in the right colours.
extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "platform/media/frame_reader.h"

using namespace gt::media;

namespace {

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;

// `image` as a decoder's picture of `format`, by swscale.
FramePtr pictureOf(const QImage& image, AVPixelFormat format) {
    FramePtr out(av_frame_alloc());
    out->format = format;
    out->width = image.width();
    out->height = image.height();
    if (av_frame_get_buffer(out.get(), 0) < 0) return nullptr;
    SwsContext* sws = sws_getContext(image.width(), image.height(), AV_PIX_FMT_RGB32, image.width(),
                                     image.height(), format, SWS_POINT, nullptr, nullptr, nullptr);
    if (!sws) return nullptr;
    const uint8_t* src[] = {image.constBits()};
    const int stride[] = {int(image.bytesPerLine())};
    sws_scale(sws, src, stride, 0, image.height(), out->data, out->linesize);
    sws_freeContext(sws);
    return out;
}

// Smooth gradients with a white block and a black one a tenth of the picture in size.
QImage pattern(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(40 + 170 * x / size.width(), 30 + 180 * y / size.height(), 120));
    QPainter p(&image);
    p.fillRect(QRectF(0.2 * size.width(), 0.3 * size.height(), 0.1 * size.width(), 0.1 * size.height()),
               Qt::white);
    p.fillRect(QRectF(0.6 * size.width(), 0.6 * size.height(), 0.1 * size.width(), 0.1 * size.height()),
               Qt::black);
    return image;
}

double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

}  // namespace

TEST(PictureConverter, ScalesEveryFormatAndSizeLikeTheFullPictureScaledDown) {
    struct Case {
        AVPixelFormat format;
        QSize from, to;
    };
    const Case cases[] = {
        {AV_PIX_FMT_YUV420P, {1920, 1080}, {192, 256}},  // a landscape clip to a portrait model
        {AV_PIX_FMT_YUV420P, {1080, 1920}, {256, 192}},  // a clip stored on its side
        {AV_PIX_FMT_YUV420P, {641, 359}, {64, 47}},      // odd sizes: chroma planes a sample larger
        {AV_PIX_FMT_YUVJ420P, {640, 480}, {160, 120}},   // full range
        {AV_PIX_FMT_YUV422P, {1280, 720}, {192, 256}},     {AV_PIX_FMT_YUV444P, {960, 540}, {100, 50}},
        {AV_PIX_FMT_GRAY8, {640, 360}, {64, 64}},          {AV_PIX_FMT_YUVA420P, {640, 360}, {64, 64}},
        {AV_PIX_FMT_NV12, {1280, 720}, {192, 256}},         // interleaved chroma: scaled by swscale
        {AV_PIX_FMT_YUV420P10LE, {1280, 720}, {192, 256}},  // 10 bits: scaled by swscale
        {AV_PIX_FMT_YUV420P, {320, 240}, {160, 200}},       // less than halving one way: swscale
        {AV_PIX_FMT_YUV420P, {400, 300}, {400, 300}},       // its own size
    };
    for (const Case& c : cases) {
        const std::string name = std::string(av_get_pix_fmt_name(c.format)) + " " +
                                 std::to_string(c.from.width()) + "x" + std::to_string(c.from.height()) +
                                 " to " + std::to_string(c.to.width()) + "x" + std::to_string(c.to.height());
        const QImage source = pattern(c.from);
        const FramePtr picture = pictureOf(source, c.format);
        ASSERT_TRUE(picture) << name;
        PictureConverter converter;
        const QImage full = converter.toImage(*picture);
        ASSERT_EQ(full.size(), c.from) << name;
        const QImage small = converter.toImage(*picture, c.to);
        ASSERT_EQ(small.size(), c.to) << name;
        EXPECT_EQ(small.format(), QImage::Format_RGB32) << name;
        const QImage expected = full.scaled(c.to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(small, expected), 6.0) << name;
        // The blocks where they are: the white one bright, the black one dark, the gradients
        // rising to the right and downwards.
        const QRgb white = small.pixel(int(0.25 * c.to.width()), int(0.35 * c.to.height()));
        const QRgb black = small.pixel(int(0.65 * c.to.width()), int(0.65 * c.to.height()));
        EXPECT_GT(qGray(white), 220) << name;
        EXPECT_LT(qGray(black), 35) << name;
        const QRgb topLeft = small.pixel(1, 1),
                   bottomRight = small.pixel(c.to.width() - 2, c.to.height() - 2);
        if (c.format != AV_PIX_FMT_GRAY8) {
            EXPECT_LT(qRed(topLeft) + 60, qRed(bottomRight)) << name;
            EXPECT_LT(qGreen(topLeft) + 60, qGreen(bottomRight)) << name;
        } else {
            EXPECT_LT(qGray(topLeft) + 40, qGray(bottomRight)) << name;
        }
        // Converted again (the converter keeps its state): the same picture.
        EXPECT_EQ(converter.toImage(*picture, c.to), small) << name;
    }
}

TEST(PictureConverter, AnEvenColourKeepsItsExactValueWhenScaledDown) {
    for (const AVPixelFormat format : {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUV444P}) {
        for (const QColor colour : {QColor(230, 20, 40), QColor(16, 200, 90), QColor(128, 128, 128)}) {
            QImage even(1920, 1080, QImage::Format_RGB32);
            even.fill(colour);
            const FramePtr picture = pictureOf(even, format);
            ASSERT_TRUE(picture);
            PictureConverter converter;
            const QImage full = converter.toImage(*picture);
            const QImage small = converter.toImage(*picture, QSize(192, 256));
            ASSERT_EQ(small.size(), QSize(192, 256));
            const QRgb want = full.pixel(960, 540);
            for (const QPoint at : {QPoint(0, 0), QPoint(95, 128), QPoint(191, 255)}) {
                const QRgb got = small.pixel(at);
                EXPECT_NEAR(qRed(got), qRed(want), 1) << av_get_pix_fmt_name(format);
                EXPECT_NEAR(qGreen(got), qGreen(want), 1) << av_get_pix_fmt_name(format);
                EXPECT_NEAR(qBlue(got), qBlue(want), 1) << av_get_pix_fmt_name(format);
            }
        }
    }
}
