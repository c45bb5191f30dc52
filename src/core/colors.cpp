/*
 * Each accessor builds its colour on the first call and then returns a reference to that same
 * object, so it also works from another file's static initializer.
 */
#include "core/colors.h"

namespace gt {
namespace {
// Dividing by a float keeps the fraction: 80 becomes about 0.314, where integer division would
// give 0.
QColor rgb255(int r, int g, int b) {
    return QColor::fromRgbF(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}
}  // namespace

const QColor& lightGrayColor() {
    static const QColor c = rgb255(220, 220, 220);
    return c;
}
const QColor& darkGrayColor() {
    static const QColor c = rgb255(80, 80, 80);
    return c;
}
const QColor& darkerGrayColor() {
    static const QColor c = rgb255(40, 40, 40);
    return c;
}
const QColor& goldColor() {
    static const QColor c = rgb255(214, 194, 120);
    return c;
}
const QColor& darkGoldColor() {
    static const QColor c = rgb255(147, 133, 81);
    return c;
}
const QColor& paleGoldColor() {
    static const QColor c = rgb255(218, 208, 173);
    return c;
}
const QColor& oliveColor() {
    static const QColor c = rgb255(76, 70, 48);
    return c;
}
const QColor& analyzerPaleGoldColor() {
    static const QColor c = rgb255(218, 208, 173);
    return c;
}

}  // namespace gt
