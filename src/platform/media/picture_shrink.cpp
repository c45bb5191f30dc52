/*
 * Reduces a planar 8-bit picture by replacing each block of source samples with its mean, one
 * plane at a time. The format check comes first, because the plane loop relies on component c
 * lying alone in plane c. For each plane, the cell boundaries are worked out once per axis, then
 * each output row is summed over its source rows and scaled. The caller provides the output frame
 * with its format, size and buffers already set.
 */
#include "platform/media/picture_shrink.h"

extern "C" {
#include <libavutil/common.h>
#include <libavutil/pixdesc.h>
}
#include <cstdint>
#include <vector>

namespace gt::media::ff {

namespace {

const AVPixFmtDescriptor* shrinkable(int format) {
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(format));
    if (!desc || desc->nb_components < 1) return nullptr;
    constexpr std::uint64_t unsupported = AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL |
                                          AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_HWACCEL |
                                          AV_PIX_FMT_FLAG_FLOAT | AV_PIX_FMT_FLAG_BE;
    if (desc->flags & unsupported) return nullptr;
    // A single-component grey format passes without the planar flag, since it has just one plane
    // anyway.
    if (desc->nb_components > 1 && !(desc->flags & AV_PIX_FMT_FLAG_PLANAR)) return nullptr;
    for (int c = 0; c < desc->nb_components; ++c) {
        const AVComponentDescriptor& comp = desc->comp[c];
        // One component per plane, a byte each: planes are plain 8-bit grids.
        if (comp.depth != 8 || comp.step != 1 || comp.shift != 0 || comp.offset != 0 || comp.plane != c)
            return nullptr;
    }
    return desc;
}

// The first source index of each of `to` cells over `from` samples, and the end after the last.
std::vector<int> cellStarts(int from, int to) {
    std::vector<int> starts(std::size_t(to) + 1);
    // 10 samples into 4 cells start at 0, 2, 5, 7 and end at 10, so cells hold 2 or 3 samples and
    // none is skipped or counted twice. No cell is empty as long as `from` is at least `to`. The
    // product is taken in 64 bits.
    for (int i = 0; i <= to; ++i) starts[std::size_t(i)] = int(std::int64_t(i) * from / to);
    return starts;
}

// Each output row: the source rows of its cells summed column by column (in 16 bits while they
// cannot overflow), then each cell's columns, scaled by the cell's reciprocal.
template <typename Sum>
void shrinkRows(const std::uint8_t* src, int srcStride, int srcW, const std::vector<int>& xs,
                const std::vector<float>& columnShare, int y0, int y1, std::uint8_t* __restrict out, int dstW,
                Sum* __restrict sums) {
    const std::uint8_t* __restrict row = src + std::ptrdiff_t(y0) * srcStride;
    // The first row is assigned, not added, which clears what the previous output row left in the
    // shared buffer. This needs y1 > y0.
    for (int x = 0; x < srcW; ++x) sums[x] = row[x];
    for (int r = y0 + 1; r < y1; ++r) {
        row = src + std::ptrdiff_t(r) * srcStride;
        for (int x = 0; x < srcW; ++x) sums[x] = Sum(sums[x] + row[x]);
    }
    const float rowShare = 1.0f / float(y1 - y0);
    for (int x = 0; x < dstW; ++x) {
        std::uint32_t sum = 0;
        for (int c = xs[std::size_t(x)]; c < xs[std::size_t(x) + 1]; ++c) sum += sums[c];
        // Adding 0.5 before the cut to a byte rounds to nearest: a 2 x 2 cell with sum 102 has
        // mean 25.5 and gives 26.
        out[x] = std::uint8_t(float(sum) * columnShare[std::size_t(x)] * rowShare + 0.5f);
    }
}

void shrinkPlane(const std::uint8_t* src, int srcStride, int srcW, int srcH, std::uint8_t* dst, int dstStride,
                 int dstW, int dstH) {
    const std::vector<int> xs = cellStarts(srcW, dstW), ys = cellStarts(srcH, dstH);
    std::vector<float> columnShare(static_cast<std::size_t>(dstW));
    for (int x = 0; x < dstW; ++x)
        columnShare[std::size_t(x)] = 1.0f / float(xs[std::size_t(x) + 1] - xs[std::size_t(x)]);
    // 16-bit sums hold up to 257 rows of 255.
    const bool narrow = (srcH + dstH - 1) / dstH + 1 <= 257;
    // Only the buffer of the chosen width gets a size, and it serves every row of the plane.
    // Shrinking 1080 rows to 108 bounds a cell at 10 + 1 rows, so 16 bits do; 1080 to 4 gives 271
    // and takes the 32-bit sums.
    std::vector<std::uint16_t> narrowSums(narrow ? static_cast<std::size_t>(srcW) : 0);
    std::vector<std::uint32_t> wideSums(narrow ? 0 : static_cast<std::size_t>(srcW));
    for (int y = 0; y < dstH; ++y) {
        const int y0 = ys[std::size_t(y)], y1 = ys[std::size_t(y) + 1];
        std::uint8_t* out = dst + std::ptrdiff_t(y) * dstStride;
        if (narrow)
            shrinkRows(src, srcStride, srcW, xs, columnShare, y0, y1, out, dstW, narrowSums.data());
        else
            shrinkRows(src, srcStride, srcW, xs, columnShare, y0, y1, out, dstW, wideSums.data());
    }
}

}  // namespace

// Rejecting sizes of zero or less also keeps the divisions by the target size in cellStarts and
// shrinkPlane valid.
bool canShrink(const AVFrame& picture, int width, int height) {
    return width > 0 && height > 0 && 2 * width <= picture.width && 2 * height <= picture.height &&
           shrinkable(picture.format) != nullptr;
}

bool shrinkPicture(const AVFrame& picture, AVFrame& out) {
    if (out.format != picture.format || !canShrink(picture, out.width, out.height)) return false;
    const AVPixFmtDescriptor* desc = shrinkable(picture.format);
    for (int p = 0; p < desc->nb_components; ++p) {
        // Chroma planes (1 and 2) are subsampled; luma and alpha are not.
        const bool chroma = p == 1 || p == 2;
        const int sx = chroma ? desc->log2_chroma_w : 0, sy = chroma ? desc->log2_chroma_h : 0;
        if (!picture.data[p] || !out.data[p]) return false;
        // Subsampled sizes round up, as a picture of odd width has a last chroma column covering
        // one luma column: 1919 wide gives 960 chroma samples, not 959. Source and output use the
        // same rule.
        shrinkPlane(picture.data[p], picture.linesize[p], AV_CEIL_RSHIFT(picture.width, sx),
                    AV_CEIL_RSHIFT(picture.height, sy), out.data[p], out.linesize[p],
                    AV_CEIL_RSHIFT(out.width, sx), AV_CEIL_RSHIFT(out.height, sy));
    }
    return true;
}

}  // namespace gt::media::ff
