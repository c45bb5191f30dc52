#pragma once
// The small views the week canvas is built of, placed from canvas_geometry's frames.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "planning/season_view.h"
#include "planning/week/canvas_geometry.h"
#include "records/planning/planning_records.h"

namespace gt::planning_ui {

QColor toQColor(const planning::Rgba& colour);
// The kind's image at 50 x 50, drawn once.
const QPixmap& kindImage(const char* name);

// A plain coloured view at the frame (in a parent `parentHeight` high); mouse events pass
// through it to the canvas.
QWidget* canvasBox(QWidget* parent, const planning::Frame& frame, double parentHeight, const QColor& colour);
// A label at the frame; `pointSize` in pixels (0: 13, the system size); `blackText` for the light boxes of
// the dark appearance.
QLabel* canvasLabel(QWidget* parent, const planning::Frame& frame, double parentHeight, const QString& text,
                    Qt::Alignment alignment, int pointSize, bool bold, bool blackText);
// A session's image, place, title, time and description in its box, which takes the kind's colour.
void fillSessionBox(QWidget* box, const sessioninmicro_v5& session, const planning::BoxLabels& frames, double height,
                    const QString& time, bool dark);

// A time-grid box: its palette's window colour with corners of radius 5.
class RoundedBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace gt::planning_ui
