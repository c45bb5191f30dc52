/*
 * Sorts rows by total time; descending order swaps the operands of the comparison instead of
 * reversing an ascending result, which would also reverse tied rows.
 */
#include "physical_tests/test_rows.h"

#include <algorithm>

namespace gt {

void sortTestRowsByTotalTime(std::vector<testStruct>& rows, bool ascending) {
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const testStruct& a, const testStruct& b) { return a.totalTime < b.totalTime; });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [](const testStruct& a, const testStruct& b) { return b.totalTime < a.totalTime; });
}

}  // namespace gt
