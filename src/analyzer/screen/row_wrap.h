#pragma once
// Controls laid out left to right in rows as wide as their bar or page.
#include <vector>

namespace gt::analyzer {

struct RowPlace {
    double x;
    int row;  // 0 the first
};

// From `indent`, `gap` between neighbours; an item that is not first on its row and would end
// past `rowWidth - rightMargin` starts a new row at `indent`.
std::vector<RowPlace> wrapIntoRows(const std::vector<double>& widths, double rowWidth, double indent,
                                   double rightMargin, double gap);

}  // namespace gt::analyzer
