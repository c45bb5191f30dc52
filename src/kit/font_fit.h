#pragma once
// Fitting a text into the room it has, by the font's metrics alone (no widget needed, so report
// pages can use it on any thread).
#include <QFont>
#include <QString>

namespace gt {

// The font `text` is drawn in within `roomPixels`: from `font`, the system font (bold when asked)
// one point smaller at a time until the text fits; the last step is the one taken from a size
// below 3 points, and no more than 15 steps are taken. A text that fits keeps `font`.
QFont fontShrunkToFit(const QString& text, int roomPixels, const QFont& font, bool bold);

// Screen pixels per typographic point, as the screens measure texts.
double screenPixelsPerPoint();

}  // namespace gt
