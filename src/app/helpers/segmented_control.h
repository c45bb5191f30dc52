#pragma once
// A row of exclusive segments, one selected at a time (Qt has no segmented control). Emits
// `activated` when the user picks a segment, not when the program selects one.
#include <QButtonGroup>
#include <QStringList>
#include <QWidget>

namespace gt {

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);

    int selectedSegment() const { return group_->checkedId(); }
    void setSelectedSegment(int index);
    int segmentCount() const { return static_cast<int>(group_->buttons().size()); }
    // As if the user had clicked the segment.
    void clickSegment(int index);
    void setSegmentEnabled(int index, bool enabled);
    bool isSegmentEnabled(int index) const;

signals:
    void activated(int index);

private:
    QButtonGroup* group_;
};

}  // namespace gt
