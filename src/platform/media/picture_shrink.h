#pragma once
// Shrinking a decoder's picture by averaging, before its colour conversion. Only the media
// layer's own .cpp files include this.
//
// swscale's scaled path filters every source line (its area filter costs more at a tenth of
// 1080p than a full-size conversion does), so a small analysis picture is better made by
// averaging each plane's blocks first and converting the small picture after. Each output
// sample is the mean of the whole source pixels its cell covers (cells one or two pixels
// apart in size when the factor is not whole), which is why it is only used at least halving.
extern "C" {
#include <libavutil/frame.h>
}

namespace gt::media::ff {

// Whether `shrinkPicture` takes pictures of this format (planar, 8 bits a sample, not RGB)
// down to width × height: at least halving both ways.
bool canShrink(const AVFrame& picture, int width, int height);

// Fills `out` (allocated with the picture's format at the smaller size) with each plane's
// block means. False when the picture cannot be shrunk so.
bool shrinkPicture(const AVFrame& picture, AVFrame& out);

}  // namespace gt::media::ff
