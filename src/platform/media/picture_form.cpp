#include "platform/media/picture_form.h"

#include <QTransform>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gt::media {

namespace {

inline quint8 average(quint8 a, quint8 b) {
    return quint8((a + b + 1) >> 1);
}

// Halves both sides of a 32-bit picture, each pixel the mean of a 2 x 2 block (an odd last
// row or column is left out). A large reduction starts with these cheap halvings, so the
// smooth scaling after them reads a quarter of the pixels or fewer: a 1080p frame goes to a
// view of 800 x 450 in about half the time of scaling it at once, looking the same.
QImage halved(const QImage& image) {
    const int w = image.width() / 2, h = image.height() / 2;
    QImage out(w, h, image.format());
    if (out.isNull()) return {};
    for (int y = 0; y < h; ++y) {
        const uchar* a = image.constScanLine(2 * y);
        const uchar* b = image.constScanLine(2 * y + 1);
        uchar* o = out.scanLine(y);
        int x = 0;
#if defined(__SSE2__)
        // Four pixels out of eight: the two rows averaged, then each even pixel with its odd one.
        for (; x + 4 <= w; x += 4) {
            const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 8 * x));
            const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + 8 * x + 16));
            const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 8 * x));
            const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + 8 * x + 16));
            const __m128 v0 = _mm_castsi128_ps(_mm_avg_epu8(a0, b0)),
                         v1 = _mm_castsi128_ps(_mm_avg_epu8(a1, b1));
            const __m128i even = _mm_castps_si128(_mm_shuffle_ps(v0, v1, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i odd = _mm_castps_si128(_mm_shuffle_ps(v0, v1, _MM_SHUFFLE(3, 1, 3, 1)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 4 * x), _mm_avg_epu8(even, odd));
        }
#endif
        for (; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                o[4 * x + c] =
                    average(average(a[8 * x + c], b[8 * x + c]), average(a[8 * x + 4 + c], b[8 * x + 4 + c]));
    }
    return out;
}

// Scaled to exactly `size` with area averaging.
QImage scaledSmoothly(const QImage& frame, QSize size) {
    QImage image = frame;
    if (image.depth() != 32) image = image.convertToFormat(QImage::Format_RGB32);
    while (image.width() >= 2 * size.width() && image.height() >= 2 * size.height()) image = halved(image);
    if (image.size() == size) return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage makePicture(const QImage& frame, const PictureForm& form) {
    if (frame.isNull() || form.isEmpty()) return {};
    const int rotation = ((form.rotation % 360) + 360) % 360;
    const bool turned = rotation == 90 || rotation == 270;
    // Scaled before turning: the turn then moves the fewest pixels.
    const QSize stored = turned ? form.size.transposed() : form.size;
    QImage picture = frame.size() == stored ? frame : scaledSmoothly(frame, stored);
    if (rotation != 0) picture = picture.transformed(QTransform().rotate(rotation));
    if (form.mirrored) picture = picture.mirrored(true, false);
    if (picture.format() != QImage::Format_RGB32) picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(form.devicePixelRatio);  // detaches from the frame when shared
    return picture;
}

}  // namespace gt::media
