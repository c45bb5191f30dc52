#pragma once
// Pages become pictures at twice their point size (1190 x 1684 pixels for A4), the scale of the
// displays the product was made for, so that printed pages stay sharp.
#include <QByteArray>
#include <QImage>

#include "core/expected.h"
#include "platform/pdf/page.h"

namespace gt::pdf {

inline constexpr double renderScale = 2.0;

// The advance width of the text in page points, as the renderer lays it out.
double textWidth(const QString& text, const QFont& font);
// The room a text field leaves its text: its width less the insets on both sides.
double textRoom(double fieldWidth);

// An opaque picture of the page, white where nothing is drawn.
QImage renderPage(const Page& page, double scale = renderScale);

struct PdfError {
    QString reason;
};

// The picture as PNG bytes.
Expected<QByteArray, PdfError> pngData(const QImage& image);

}  // namespace gt::pdf
