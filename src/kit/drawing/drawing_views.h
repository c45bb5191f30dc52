#pragma once
// The drawing layers laid over the main player: each drawingView holds the shapes of one
// stroke (or one angle) as layers in its own bottom-left coordinates, y upwards, and paints
// them flipped into Qt's. Mouse events pass through to the container below.
#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class QLabel;
class QPainter;

namespace gt::analyzer {

struct ShapeLayer {
    QPainterPath path;  // bottom-left coordinates
    QColor stroke;
    double width = 5;
    QColor fill;  // invalid: not filled
};

class drawingView : public QWidget {
    Q_OBJECT
public:
    explicit drawingView(QWidget* parent = nullptr);

    // The fields the input handlers write; only color, anglePhase and anglePoints change what
    // is drawn.
    int drawingstyle = -1;
    QColor color = QColor(0, 255, 0);
    std::optional<QPointF> point1;
    std::optional<QPointF> point2;
    std::optional<QPointF> correctionPoint;
    bool isdragging = false;
    bool isStraightLine = false;
    bool isAngle = false;
    bool isArrow = false;
    double boatLength = 5.2;
    bool hasdragged = true;
    QPainterPath freepath;
    bool isFreePath = false;
    bool didFinish = true;
    QSizeF curSize;
    int anglePhase = 0;                    // 0 no angle, 1 first leg being drawn, 2 second leg
    std::array<QPointF, 3> anglePoints{};  // vertex, end of the first leg, end of the second

    const std::vector<ShapeLayer>& layers() const { return layers_; }
    // The angle's value label, when one shows.
    QLabel* angleLabel() const;

    // One more segment; everything drawn before stays (the free path).
    void drawPathSegment(QPointF from, QPointF to);
    // Each of these replaces the stroke's earlier shape.
    void drawStraightLine(QPointF from, QPointF to);
    void drawArrow(QPointF from, QPointF to);
    void drawRectangle(const QRectF& rect);
    void drawOval(const QRectF& rect);
    // A line or band that cannot be made keeps the shape drawn before it.
    void drawExtendedLine(QPointF from, QPointF to);
    void drawLineToTopAndBottom(QPointF from, QPointF to);
    // The leg being drawn, in red, to `point`, and the angle's label at the vertex.
    void drawAngle(QPointF point);

    // Bottom-left coordinates of this view to Qt's and back.
    QPointF toQt(QPointF p) const { return {p.x(), height() - p.y()}; }
    void paintLayers(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void clearPreview();
    void addLayer(ShapeLayer layer);
    std::vector<ShapeLayer> layers_;
};

// Marks `point` (bottom-left coordinates of `view`) with a red 20 × 20 square centred on it,
// after removing every other subview of `view`.
void addPointMarker(QWidget* view, QPointF point);

}  // namespace gt::analyzer
