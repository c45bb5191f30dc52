#pragma once
// Freehand drawing over a video: one path of strokes, all drawn in the current colour, 3 wide
// with round joins and caps. A press starts a stroke, dragging extends it. A colour change shows
// on the whole drawing at its next repaint.
#include <QColor>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace gt::video_tools {

class DrawView : public QWidget {
    Q_OBJECT
public:
    explicit DrawView(QWidget* parent = nullptr);

    const QPainterPath& path() const { return path_; }
    const QColor& color() const { return color_; }
    // Takes effect at the next repaint; asks for none.
    void setColor(const QColor& color) { color_ = color; }
    // Removes every point and repaints.
    void clear();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPainterPath path_;
    QColor color_ = Qt::black;
};

// The three colours of the drawing menus, by item: "Black", "Blue", "Red"; none for another item.
std::optional<QColor> drawingColorAt(int index);
QStringList drawingColorTitles();

}  // namespace gt::video_tools
