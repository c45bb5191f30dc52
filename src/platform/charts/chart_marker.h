#pragma once
// The balloon drawn at a highlighted chart value: a 50 x 50 point square with a pointer to the
// value and the value's text ("12.35%") inside. Drawn with any QPainter, so the same balloon
// appears on screen, in a PNG and in a PDF page.
#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTextOption>
#include <optional>

class QPainter;

namespace gt {

class Marker {
public:
    // insets: left, top, right, bottom of the text inside the balloon.
    Marker(QColor color, QFont font, QColor textColor, QMarginsF insets);

    // Where the balloon goes relative to the highlighted point: the stored offset. (0, 0)
    // centres it over the point with the pointer's tip on the point.
    QPointF offsetForDrawingAtPoint(QPointF point) const;
    // The entry's value rounded to hundredths in its shortest form, then "%".
    void refreshContent(double entryValue);
    void setLabel(std::optional<QString> newLabel);
    // Draws nothing without a label; the painter's state is restored afterwards.
    void draw(QPainter& painter, QPointF point) const;

    const std::optional<QString>& label() const { return label_; }
    QSizeF labelSize() const { return labelSize_; }

    static constexpr double balloonSide = 50;

    QPointF offset{0, 0};
    QColor color;
    QSizeF arrowSize{15, 11};
    QFont font;
    QColor textColor;
    QMarginsF insets;
    QSizeF minimumSize{80, 40};
    std::optional<QTextOption> paragraphStyle;

private:
    std::optional<QString> label_;
    QSizeF labelSize_;
};

}  // namespace gt
