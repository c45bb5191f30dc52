#pragma once
// The program-wide colour palette, each made once at first use.
#include <QColor>

namespace gt {

const QColor& lightGrayColor();         // 220, 220, 220
const QColor& darkGrayColor();          // 80, 80, 80
const QColor& darkerGrayColor();        // 40, 40, 40
const QColor& goldColor();              // 214, 194, 120
const QColor& darkGoldColor();          // 147, 133, 81
const QColor& paleGoldColor();          // 218, 208, 173
const QColor& oliveColor();             // 76, 70, 48
const QColor& analyzerPaleGoldColor();  // 218, 208, 173: the run analysis's comments-and-tags pane

}  // namespace gt
