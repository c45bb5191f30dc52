#pragma once
// The form a view shows a video's frames in: its size in device pixels, turned upright and
// mirrored as the view draws it. A player makes each frame's picture in this form on its own
// thread, beside the frame itself, so that a view's paint is a plain copy of pixels.
#include <QImage>
#include <QSize>

namespace gt::media {

struct PictureForm {
    QSize size;                  // in device pixels; empty: no picture is made
    int rotation = 0;            // clockwise degrees, a multiple of 90 (the asset's rotation)
    bool mirrored = false;       // left and right swapped, after turning
    qreal devicePixelRatio = 1;  // of the screen the view is on

    bool isEmpty() const { return size.isEmpty(); }
    friend bool operator==(const PictureForm&, const PictureForm&) = default;
};

// The frame (as stored) turned by form.rotation, mirrored on request and smoothly scaled to
// exactly form.size, in Format_RGB32 with the form's pixel ratio. Null for a null frame or an
// empty form.
QImage makePicture(const QImage& frame, const PictureForm& form);

}  // namespace gt::media
