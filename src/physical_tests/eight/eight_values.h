#pragma once
// What the figure-eight tables show and how they order: number text, spreads, the time against
// the reference total, the colour bands of a column and the sort keys. No widgets.
//
// A turn list of fewer than two peaks has no spread: its cells (and the sums built on it) show
// "-", take no band, stay out of the values a column's bands are worked out from, and sort
// after every row that has a value, in both directions.
#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "physical_tests/eight/datafor8.h"

namespace gt::eight {

// The reference total time of the test, seconds.
inline constexpr double referenceTotalTime = 91.22;

// Rounded to hundredths (halves away from zero) in the shortest form that reads back the same,
// always with a decimal point: 12.0, 12.5, -1.34; a value that rounds to zero shows "0.0".
QString numberText(double value);
// "-" for no value.
QString numberText(std::optional<double> value);

// The sample standard deviation (divisor count - 1); none for fewer than two values.
std::optional<double> sampleSpread(const std::vector<double>& values);

// (total / 91.22 - 1) x 100: how many per cent the total lies above the reference.
double timePercent(double total);
// The same as text with " %" appended: 95.0 -> "4.14 %".
QString timePercentText(double total);

// ---- Colour bands: smaller is better ----------------------------------------------------

struct BandColors {
    static QColor best() { return {20, 255, 20}; }
    static QColor band1() { return {150, 255, 150}; }
    static QColor band2() { return {220, 255, 220}; }
    static QColor middle() { return {255, 255, 255}; }
    static QColor band4() { return {255, 200, 200}; }
    static QColor band5() { return {255, 100, 100}; }
    static QColor worst() { return {255, 20, 20}; }
};

// The percentiles 0, 0.2, 0.4, 0.6, 0.8 and 1 of a column, worked out once for all its cells.
struct ColumnBands {
    bool empty = true;
    std::array<double, 6> p{};
};
ColumnBands columnBands(const std::vector<double>& values);
// The band of an exact value: the smallest strong green, the largest strong red, the bands
// between by percentile; a value equal to an inner percentile takes the band that starts
// there. No colour for no value or an empty column.
std::optional<QColor> bandColor(const ColumnBands& bands, std::optional<double> value);

// ---- Quantities of a run ----------------------------------------------------------------

// The results window's number kinds: 1 sdv, 2 SD(R), 3 SD(L), 4 SD(R) + SD(L),
// 5 sdv + SD(R) + SD(L), 6 the time per cent. None for another kind or a missing spread.
std::optional<double> runValue(const datafor8& run, int kind);
// The values of a kind over the rows, without the rows that have none.
std::vector<double> columnValues(const std::vector<Datafor8Ref>& rows, int kind);

// ---- Sorting ----------------------------------------------------------------------------

// One direction flag serves every column: true sorts ascending and becomes false, false sorts
// descending and becomes true. Returns the direction to sort in.
bool takeSortDirection(bool& minfirst);

// Names by Unicode code points after canonical composition (case-sensitive, no locale).
int compareNames(const std::string& a, const std::string& b);

// The test screen's splits table: column 0 athlete, 1 phase, 2 to 6 sp1 to sp5, 7 totalsplit,
// 8 sdv. Stable. False (nothing moved) for another column.
bool sortSplitRows(std::vector<Datafor8Ref>& rows, int column, bool ascending);
// The results window: column 1 athlete, 2 to 7 the number kinds 1 to 6. Stable; rows without a
// value last either way. False for another column (0 is the position).
bool sortResultRows(std::vector<Datafor8Ref>& rows, int column, bool ascending);

}  // namespace gt::eight
