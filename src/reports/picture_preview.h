#pragma once
// A window that shows a stored picture: a course design or any other picture a session
// carries, which may be an image file's bytes or a PDF document.
#include <QByteArray>
#include <QImage>

class QWidget;

namespace gt {

// The picture in the bytes: the image itself, or the first page of a PDF document rendered at
// twice its point size. A null image for bytes that are neither.
QImage previewPicture(const QByteArray& bytes);

// Opens a new window for every call, showing previewPicture scaled to fit the window; the
// window deletes itself when closed. Bytes that give no picture show "The picture could not
// be shown." and open nothing (the result is then null).
QWidget* showPicturePreview(const QByteArray& bytes);

}  // namespace gt
