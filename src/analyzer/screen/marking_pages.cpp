#include "analyzer/screen/marking_pages.h"

#include <algorithm>
#include <vector>

#include "analyzer/screen/row_wrap.h"

namespace gt::analyzer {

namespace {

constexpr double margin = 10, popUpHeight = 28, popUpGap = 5, rowGap = 6;

// The left column's width: the drawn share of what the margins and the gap between the
// columns leave.
double leftColumnWidth(double pageWidth, double drawnLeft) {
    const double shared = std::max(0.0, pageWidth - 3 * margin);
    return std::min(drawnLeft, shared * drawnLeft / (markingPageWidth - 3 * margin));
}

}  // namespace

QSizeF markingPageSize(QSizeF pane) {
    return {std::max(0.0, pane.width() - 20), std::max(0.0, pane.height() - 55)};
}

TimeLossPageFrames timeLossPageFrames(QSizeF page, double markLabelWidth, double lineHeight) {
    const double W = page.width(), H = page.height();
    TimeLossPageFrames f;
    // The pop-ups side by side from the top left, onto a new row when the next does not fit.
    Frame* popUps[] = {&f.gateCombination, &f.gateDetails, &f.style, &f.waterFeature, &f.reason};
    std::vector<double> widths = {140, 120, 120, 120, 240};
    for (double& w : widths) w = std::min(w, std::max(0.0, W - 2 * margin));
    const auto places = wrapIntoRows(widths, W, margin, margin, popUpGap);
    const auto rowTop = [&](int row) { return H - 7 - popUpHeight - row * (popUpHeight + rowGap); };
    for (std::size_t k = 0; k < places.size(); ++k)
        *popUps[k] = {places[k].x, rowTop(places[k].row), widths[k], popUpHeight};
    const double rowY = rowTop(places.back().row);

    const double left = leftColumnWidth(W, 380);
    const double rightX = 2 * margin + left;
    const double right = std::max(0.0, W - margin - rightX);
    // Under the pop-ups the tables share the height as drawn: 260 above, 170 below.
    const double tablesTop = rowY - margin;
    const double shared = std::max(0.0, tablesTop - 2 * margin);
    const double lower = shared * 170 / 430;
    const double split = margin + lower + margin;  // the upper tables' bottom edge
    f.reasons = {margin, margin, left, lower};
    f.losses = {margin, split, left, std::max(0.0, tablesTop - split)};
    f.newTimeLoss = {rightX, rowY - popUpHeight - rowGap, std::min(130.0, right), popUpHeight};
    f.marks = {rightX, split, right, std::max(0.0, f.newTimeLoss.y - 14 - split)};
    const double labelHeight = right >= markLabelWidth ? 22 : std::max(22.0, 2 * lineHeight + 4);
    f.markLabel = {rightX, split - 8 - labelHeight, right, labelHeight};
    f.comment = {rightX, margin, right, std::max(0.0, f.markLabel.y - 5 - margin)};
    return f;
}

TagPageFrames tagPageFrames(QSizeF page) {
    const double W = page.width(), H = page.height();
    const double left = leftColumnWidth(W, 250);
    const double rightX = 2 * margin + left;
    const double right = std::max(0.0, W - margin - rightX);
    TagPageFrames f;
    f.tagWord = {margin, H - 7 - popUpHeight, left, popUpHeight};
    f.words = {margin, margin, left, std::max(0.0, f.tagWord.y - margin - margin)};
    // The tags over their comment, sharing the height as drawn: 315 above, 150 below.
    const double shared = std::max(0.0, H - 3 * margin);
    const double lower = shared * 150 / 465;
    f.comment = {rightX, margin, right, lower};
    f.tags = {rightX, 2 * margin + lower, right, std::max(0.0, shared - lower)};
    return f;
}

}  // namespace gt::analyzer
