#pragma once
// The small views the week canvas is built of, placed from canvas_geometry's frames.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "planning/season_view.h"
#include "planning/week/canvas_geometry.h"
#include "records/planning/planning_records.h"

namespace gt::planning_ui {

QColor toQColor(const planning::Rgba& colour);
// The kind's image at 50 x 50, drawn once.
const QPixmap& kindImage(const char* name);

// A plain coloured view at the frame (in a parent `parentHeight` high, drawn `across`); mouse
// events pass through it to the canvas.
QWidget* canvasBox(QWidget* parent, const planning::Frame& frame, double parentHeight, const QColor& colour,
                   planning::CanvasX across = {});
// A label at the frame; `pointSize` in pixels (0: 13, the system size); `blackText` for the light boxes of
// the dark appearance.
QLabel* canvasLabel(QWidget* parent, const planning::Frame& frame, double parentHeight, const QString& text,
                    Qt::Alignment alignment, int pointSize, bool bold, bool blackText,
                    planning::CanvasX across = {});
// A week-grid slot or a time-grid box: its colour, and for each session drawn into it the
// kind's image, place, title (bold), start time and description, at the frames of its kind of
// box. Painted in one pass rather than made of labels, so a rebuilt week shows at once.
class SessionBox final : public QWidget {
public:
    SessionBox(QWidget* parent, const planning::BoxLabels& frames, bool rounded);

    struct Content {
        const QPixmap* image = nullptr;
        QString place, title, time, description;
    };
    // A session into the box, which takes the colour of its kind; a second one is drawn over
    // the first.
    void addSession(const sessioninmicro_v5& session, const QString& time);
    void setColour(const QColor& colour);
    void setBlackText(bool black) { blackText_ = black; }
    // The time shown by the last session (a dragged box shows the time of its top edge).
    void setTimeText(const QString& time);
    const std::vector<Content>& contents() const { return contents_; }
    // Every text shown, session by session: place, title, time, description (empty ones left out).
    QStringList texts() const;
    // The texts as they are drawn, a line each, in the box's coordinates: the place, the time and
    // the title (bold) of each session, then its description's lines, each cut at its tail to
    // its frame; the box's tooltip then holds the whole title and description.
    struct DrawnText {
        QString text;
        QRectF frame;
        QFont font;
        Qt::Alignment alignment = Qt::AlignCenter;
    };
    std::vector<DrawnText> drawnTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    planning::BoxLabels frames_;
    bool rounded_;
    bool blackText_ = false;
    QColor colour_;
    std::vector<Content> contents_;
};

}  // namespace gt::planning_ui
