#pragma once
// The segment marks of the session creator: raw sample timestamps (the recording's own clock),
// always in ascending order; two neighbouring marks bound one segment. Each mark has a button
// on the screen whose tag is the mark's index and whose title is "S " + (index + 1) when it is
// made; a renumbering (a mark added out of order, marks deleted) titles every button
// "S" + (index + 1), without the blank. This list keeps the titles and tags; the screen shows
// them on the buttons.
#include <QString>
#include <cstddef>
#include <vector>

namespace gt::boatmotion {

struct SegmentMark {
    double timestamp = 0;
    int selectionStatus = 0;  // 1: selected
    QString title;
    int tag = 0;  // always the index
};

// value rounded to hundredths (halves away from zero), then "%.02f".
QString hundredthsText(double value);

class SegmentMarkList {
public:
    const std::vector<SegmentMark>& marks() const { return marks_; }
    std::size_t size() const { return marks_.size(); }
    bool empty() const { return marks_.empty(); }
    const SegmentMark& operator[](std::size_t i) const { return marks_[i]; }
    std::vector<double> timestamps() const;

    // Adds a mark after every mark of an earlier or equal time. A mark earlier than the last
    // one renumbers them all; otherwise the titles stay. Returns the new mark's index.
    std::size_t add(double timestamp);
    // The marks of a detection, in the order given (ascending), titled as new marks.
    void replaceAll(const std::vector<double>& timestamps);
    void clear() { marks_.clear(); }
    // Removes every selected mark and renumbers the rest (also when nothing was selected).
    void removeSelected();
    // Selects an unselected mark and unselects a selected one; false for no such mark.
    bool toggleSelection(std::size_t index);

    // The marks table: "durationID" is the next mark's time minus this one's ("-" on the last
    // row); "timestamp" is "<start> - <next start>" in seconds from `origin`, or "<start> - ??"
    // on the last row.
    QString durationText(std::size_t row) const;
    QString rangeText(std::size_t row, double origin) const;

private:
    void renumber();
    std::vector<SegmentMark> marks_;
};

}  // namespace gt::boatmotion
