/*
 * One greedy pass turns the widths into places, in order, one place per width.
 */
#include "analyzer/screen/row_wrap.h"

namespace gt::analyzer {

std::vector<RowPlace> wrapIntoRows(const std::vector<double>& widths, double rowWidth, double indent,
                                   double rightMargin, double gap) {
    std::vector<RowPlace> places;
    places.reserve(widths.size());
    double x = indent;
    int row = 0;
    for (const double w : widths) {
        // Without the first test, an item wider than its row would leave an empty row before it.
        if (x > indent && x + w > rowWidth - rightMargin) {
            ++row;
            x = indent;
        }
        places.push_back({x, row});
        x += w + gap;
    }
    return places;
}

}  // namespace gt::analyzer
