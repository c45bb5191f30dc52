#pragma once
// Where the controls of the comments-and-tags pane's pages go, for the page's size. Drawn for
// a page of 780 x 495 points (a pane of 800 x 550); a narrower page keeps every control whole:
// the pop-ups wrap onto more rows, the two columns share the width in the drawn proportion and
// the tables give up the height the rows take. Frames are in the page's bottom-left coordinates.
#include <QSizeF>

#include "analyzer/screen/pane_layout.h"

namespace gt::analyzer {

// The size the pages are drawn for, and the page of a pane of the given size.
inline constexpr double markingPageWidth = 780, markingPageHeight = 495;
QSizeF markingPageSize(QSizeF pane);

struct TimeLossPageFrames {
    Frame gateCombination, gateDetails, style, waterFeature, reason;  // the pop-ups and the reason box
    Frame newTimeLoss;
    Frame losses, marks, reasons;  // the tables
    Frame markLabel, comment;
};
// `markLabelWidth` is the width the mark label's longest text takes on one line; a column
// narrower than that gives the label two lines of `lineHeight`.
TimeLossPageFrames timeLossPageFrames(QSizeF page, double markLabelWidth, double lineHeight);

struct TagPageFrames {
    Frame tagWord, words, tags, comment;
};
TagPageFrames tagPageFrames(QSizeF page);

}  // namespace gt::analyzer
