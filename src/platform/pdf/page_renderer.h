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
// The height a field needs for one line of the font: the line and the field's top inset.
double oneLineFieldHeight(const QFont& font);
// The height a field of `fieldWidth` needs to show the text whole, wrapped at its words as the
// renderer wraps it, its top inset included.
double wrappedFieldHeight(const QString& text, const QFont& font, double fieldWidth);
// Lowers the text's font a half point at a time, down to `smallest`, until the text, wrapped
// at its words as the renderer wraps it, fits its field: a table cell's long name or header
// then shows whole instead of losing its second line under the cell's foot.
void shrinkToFit(TextItem& item, double smallest = 6);

// An opaque picture of the page, white where nothing is drawn.
QImage renderPage(const Page& page, double scale = renderScale);

struct PdfError {
    QString reason;
};

// The picture as PNG bytes.
Expected<QByteArray, PdfError> pngData(const QImage& image);

}  // namespace gt::pdf
