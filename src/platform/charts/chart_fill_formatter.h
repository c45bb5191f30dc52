#pragma once
// The fill level of a line chart, read from a Qt Charts series.
class QXYSeries;

namespace gt {

// The fill level of a line chart: the series' smallest x value (0 for an empty series).
class strokeFillFormatter {
public:
    explicit strokeFillFormatter(const QXYSeries* fillLineDataSet = nullptr)
        : fillLineDataSet(fillLineDataSet) {}
    double getFillLinePosition(const QXYSeries& dataSet) const;
    const QXYSeries* fillLineDataSet;
};

}  // namespace gt
