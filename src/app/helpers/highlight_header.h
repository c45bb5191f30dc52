#pragma once
// A table header whose marked sections draw the selection colour, RGB(20, 20, 255) at opacity
// 0.25, behind their centred title; the other sections draw no background of their own. Used
// to show the selected week, split or column of a table.
#include <QHeaderView>
#include <QSet>

namespace gt {

class HighlightHeaderView : public QHeaderView {
    Q_OBJECT
public:
    explicit HighlightHeaderView(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    // The sections marked, by logical index; the sections whose mark changes are repainted.
    void setMarkedSections(const QSet<int>& logicalIndexes);
    // One marked section, or none for -1.
    void setMarkedSection(int logicalIndex);
    const QSet<int>& markedSections() const { return marked_; }
    bool isMarked(int logicalIndex) const { return marked_.contains(logicalIndex); }

    static QColor markColor() { return QColor(20, 20, 255, 64); }  // 0.25 of 255, rounded

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    QSet<int> marked_;
};

}  // namespace gt
