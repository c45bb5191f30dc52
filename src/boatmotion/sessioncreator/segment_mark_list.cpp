/*
 * Keeps the segment marks in time order with titles and tags that fit their positions, and makes
 * the texts of the marks table. Adding at the end leaves the existing titles alone, while an
 * insertion further up or a deletion runs renumber over the whole list. A segment has no record of
 * its own: its duration and range are worked out from a mark and the one after it.
 */
#include "boatmotion/sessioncreator/segment_mark_list.h"

#include <algorithm>

#include "core/numbers.h"

namespace gt::boatmotion {

QString hundredthsText(double value) {
    return QString::asprintf("%.02f", roundToHundredths(value));
}

std::vector<double> SegmentMarkList::timestamps() const {
    std::vector<double> t;
    t.reserve(marks_.size());
    for (const SegmentMark& m : marks_) t.push_back(m.timestamp);
    return t;
}

// With marks at 10 and 20, adding 15 returns 1 and retitles all three; adding 20 or 30 returns 2
// and titles only the new mark, "S 3".
std::size_t SegmentMarkList::add(double timestamp) {
    const bool outOfOrder = !marks_.empty() && timestamp < marks_.back().timestamp;
    const int count = static_cast<int>(marks_.size());
    SegmentMark mark{timestamp, 0, QStringLiteral("S %1").arg(count + 1), count};
    // After every mark that is not later: the stable place of a sort by time.
    const auto at = std::upper_bound(marks_.begin(), marks_.end(), timestamp,
                                     [](double t, const SegmentMark& m) { return t < m.timestamp; });
    // Taken before the insertion, which makes the iterator invalid.
    const auto index = static_cast<std::size_t>(at - marks_.begin());
    marks_.insert(at, std::move(mark));
    if (outOfOrder) renumber();
    return index;
}

// The times are not sorted here, yet the binary search in add relies on their order, so they must
// come in ascending.
void SegmentMarkList::replaceAll(const std::vector<double>& timestamps) {
    marks_.clear();
    marks_.reserve(timestamps.size());
    for (std::size_t i = 0; i < timestamps.size(); ++i)
        marks_.push_back({timestamps[i], 0, QStringLiteral("S %1").arg(i + 1), static_cast<int>(i)});
}

void SegmentMarkList::removeSelected() {
    std::erase_if(marks_, [](const SegmentMark& m) { return m.selectionStatus == 1; });
    renumber();
}

bool SegmentMarkList::toggleSelection(std::size_t index) {
    if (index >= marks_.size()) return false;
    SegmentMark& m = marks_[index];
    m.selectionStatus = m.selectionStatus == 1 ? 0 : 1;
    return true;
}

void SegmentMarkList::renumber() {
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i].title = QStringLiteral("S%1").arg(i + 1);
        marks_[i].tag = static_cast<int>(i);
    }
}

QString SegmentMarkList::durationText(std::size_t row) const {
    // Written as row + 1 because size() - 1 would wrap round on an empty list.
    if (row + 1 >= marks_.size()) return QStringLiteral("-");
    return hundredthsText(marks_[row + 1].timestamp - marks_[row].timestamp);
}

QString SegmentMarkList::rangeText(std::size_t row, double origin) const {
    if (row >= marks_.size()) return QStringLiteral("-");
    const QString start = hundredthsText(marks_[row].timestamp - origin);
    if (row + 1 >= marks_.size()) return start + QStringLiteral(" - ??");
    return start + QStringLiteral(" - ") + hundredthsText(marks_[row + 1].timestamp - origin);
}

}  // namespace gt::boatmotion
