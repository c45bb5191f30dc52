#pragma once
// The detection overlay over the main player (`pathView`): the hip dots and direction lines of
// the lines panel, in the overlay's bottom-left coordinates; and the compact "Detected lines"
// summary that takes the panel's place in the full view.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "analyzer/overlays/hip_lines.h"

class QPushButton;

namespace gt::analyzer {

class LineOverlayView : public QWidget {
    Q_OBJECT
public:
    explicit LineOverlayView(QWidget* parent = nullptr);

    void addDot(const QRectF& rect, const QColor& fill);
    void addLine(QPointF from, QPointF to, const QColor& colour);
    // Adds what `picture` holds whose gate button is on (gates 0, 1, 2).
    void addPicture(const LinesPicture& picture, const std::array<bool, 3>& gates);
    void clear();

    const std::vector<std::pair<QRectF, QColor>>& dots() const { return dots_; }
    const std::vector<DirectionLine>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::pair<QRectF, QColor>> dots_;
    std::vector<DirectionLine> lines_;
};

// The summary of the ticked rows (`smallLineView`), its frame in `parent` from `layout`; the
// close button calls `onClose`.
QWidget* makeSmallLineView(QWidget* parent, const std::vector<lineDecStruct>& rows,
                           const SummaryLayout& layout, std::function<void()> onClose);

}  // namespace gt::analyzer
