#pragma once
// Text drawn over exported videos, laid out as a text layer lays out its string: runs of text
// in their own fonts and colours, broken into lines at "\n", each line as high as its largest
// font, from the top of the frame down, aligned left or centred, never wrapped or cut at the
// frame. Sizes are pixels of the exported picture. An outlined run is filled and then outlined
// in black, the outline 3 % of its font size wide.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace gt::analyzer {

struct TextStyle {
    QString font;  // the product's font name ("Copperplate", "ArialRoundedMTBold")
    double size = 30;
    QColor colour = Qt::black;
    bool outlined = false;
};

struct TextRun {
    QString text;
    TextStyle style;
};

struct TextBox {
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor background = Qt::transparent;
    QColor border = Qt::transparent;
    double borderWidth = 0;
};

// The installed font for a product font name at a pixel size.
QFont overlayFont(const QString& productName, double pixelSize);

// Paints the runs into `rect` (the painter's coordinates, y down). `scale` multiplies every
// font size (a box shrunk to fit).
void paintTextRuns(QPainter& painter, const QRectF& rect, const std::vector<TextRun>& runs,
                   const TextBox& box, double scale = 1.0);

// The same, drawn once into a picture of the rect's size plus `margin` on every side, so it
// can be painted again at any opacity (the text may reach outside the rect).
QImage textPicture(QSizeF size, const std::vector<TextRun>& runs, const TextBox& box, double scale,
                   int margin);

}  // namespace gt::analyzer
