/*
 * Turns the figures of a run into text, colours and an order of rows. Spreads come from the
 * turn-peak lists, and runValue combines them with the split figures into numbered kinds that the
 * cells, the column bands and the results sort share, so that all three agree. A value that cannot
 * be worked out stays an empty optional all the way. The turn-peak lists must therefore be filled
 * before kinds 2 to 5 are asked for.
 */
#include "physical_tests/eight/eight_values.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "core/values.h"
#include "reports/report_values.h"

namespace gt::eight {

QString numberText(double value) {
    double rounded = roundToHundredths(value);
    // Negative zero compares equal to zero, so the assignment replaces it: -0.004 rounds to zero
    // and keeps its sign until here.
    if (rounded == 0) rounded = 0;  // no "-0.0"
    return shortestDecimalString(rounded);
}

QString numberText(std::optional<double> value) {
    return value ? numberText(*value) : QStringLiteral("-");
}

std::optional<double> sampleSpread(const std::vector<double>& values) {
    if (values.size() < 2) return std::nullopt;
    return sampleStandardDeviation(values);
}

double timePercent(double total) {
    // Negative below the reference: a total of 90.0 gives about -1.34.
    return (total / referenceTotalTime - 1.0) * 100.0;
}

QString timePercentText(double total) {
    return numberText(timePercent(total)) + QStringLiteral(" %");
}

ColumnBands columnBands(const std::vector<double>& values) {
    ColumnBands bands;
    // With no values there is nothing to take a percentile of; the bands stay marked empty and
    // bandColor then gives no colour.
    if (values.empty()) return bands;
    bands.empty = false;
    static constexpr std::array<double, 6> qs{0, 0.2, 0.4, 0.6, 0.8, 1.0};
    for (std::size_t i = 0; i < qs.size(); ++i) bands.p[i] = percentile(values, qs[i]);
    return bands;
}

std::optional<QColor> bandColor(const ColumnBands& bands, std::optional<double> value) {
    if (bands.empty || !value) return std::nullopt;
    const double v = *value;
    const auto& p = bands.p;
    // The smallest value is tested first, so a column whose values are all equal shows only the
    // best colour. With percentiles 1, 2, 3, 4, 5, 6 the value 1 is best, 2 falls in band2, 5.5 in
    // band5 and 6 is worst.
    if (v == p[0]) return BandColors::best();
    if (p[0] < v && v < p[1]) return BandColors::band1();
    if (p[1] <= v && v < p[2]) return BandColors::band2();
    if (p[2] <= v && v < p[3]) return BandColors::middle();
    if (p[3] <= v && v < p[4]) return BandColors::band4();
    if (p[4] <= v && v < p[5]) return BandColors::band5();
    if (v == p[5]) return BandColors::worst();
    return std::nullopt;  // outside the column (a value not among those the bands came from)
}

std::optional<double> runValue(const datafor8& run, int kind) {
    const auto r = sampleSpread(run.zrotsubmaxR);
    const auto l = sampleSpread(run.zrotsubmaxL);
    switch (kind) {
        case 1:
            return run.sdv;
        case 2:
            return r;
        case 3:
            return l;
        case 4:
            // Both sides are needed. A run with two right peaks and one left peak has kinds 1, 2
            // and 6, but neither 3 nor the sums 4 and 5.
            if (r && l) return *r + *l;
            return std::nullopt;
        case 5:
            if (r && l) return run.sdv + *r + *l;
            return std::nullopt;
        case 6:
            return timePercent(run.totalsplit);
        default:
            return std::nullopt;
    }
}

// The result can be shorter than the rows, so a position in it does not tell which row the value
// came from.
std::vector<double> columnValues(const std::vector<Datafor8Ref>& rows, int kind) {
    std::vector<double> values;
    values.reserve(rows.size());
    for (const auto& row : rows)
        if (const auto v = runValue(*row, kind)) values.push_back(*v);
    return values;
}

bool takeSortDirection(bool& minfirst) {
    const bool ascending = minfirst;
    minfirst = !minfirst;
    return ascending;
}

int compareNames(const std::string& a, const std::string& b) {
    // Composition makes an accented letter equal to its base letter plus combining accent.
    // Comparing code points puts "Z" (90) before "a" (97).
    const QList<uint> x = QString::fromStdString(a).normalized(QString::NormalizationForm_C).toUcs4();
    const QList<uint> y = QString::fromStdString(b).normalized(QString::NormalizationForm_C).toUcs4();
    const auto c = std::lexicographical_compare_three_way(x.begin(), x.end(), y.begin(), y.end());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

// Descending swaps the arguments instead of reversing the sorted list, so rows with equal keys
// keep their earlier order in both directions.
template <class Less>
void stableSort(std::vector<Datafor8Ref>& rows, bool ascending, Less less) {
    if (ascending)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Datafor8Ref& a, const Datafor8Ref& b) { return less(*a, *b); });
    else
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const Datafor8Ref& a, const Datafor8Ref& b) { return less(*b, *a); });
}

void sortByName(std::vector<Datafor8Ref>& rows, bool ascending, std::string datafor8::*field) {
    stableSort(rows, ascending, [field](const datafor8& a, const datafor8& b) {
        return compareNames(a.*field, b.*field) < 0;
    });
}

}  // namespace

bool sortSplitRows(std::vector<Datafor8Ref>& rows, int column, bool ascending) {
    // Indexed by column - 2, so the order must stay that of the table: column 7 takes entry 5,
    // totalsplit.
    static constexpr double datafor8::*numbers[] = {&datafor8::sp1, &datafor8::sp2, &datafor8::sp3,
                                                    &datafor8::sp4, &datafor8::sp5, &datafor8::totalsplit,
                                                    &datafor8::sdv};
    if (column == 0) {
        sortByName(rows, ascending, &datafor8::athlete);
    } else if (column == 1) {
        sortByName(rows, ascending, &datafor8::phase);
    } else if (column >= 2 && column <= 8) {
        const auto field = numbers[column - 2];
        stableSort(rows, ascending,
                   [field](const datafor8& a, const datafor8& b) { return a.*field < b.*field; });
    } else {
        return false;
    }
    return true;
}

bool sortResultRows(std::vector<Datafor8Ref>& rows, int column, bool ascending) {
    if (column == 1) {
        sortByName(rows, ascending, &datafor8::athlete);
        return true;
    }
    if (column < 2 || column > 7) return false;
    const int kind = column - 1;
    // Keys once per row; rows without one go after the others in both directions.
    std::vector<std::pair<std::optional<double>, Datafor8Ref>> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows) keyed.emplace_back(runValue(*row, kind), row);
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Stands before the direction is looked at, which is what keeps rows without a value last
        // either way. Two such rows count as equal and keep their order.
        if (!a.first || !b.first) return a.first.has_value() && !b.first.has_value();
        return ascending ? *a.first < *b.first : *b.first < *a.first;
    });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = std::move(keyed[i].second);
    return true;
}

}  // namespace gt::eight
