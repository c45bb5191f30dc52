// Drawing over the players: the drawing area, the drawing mode, the tools, the colour, the
// 1/60 s drawing timer that samples the pointer, drags and the end of a stroke, clearing, undo
// and redo, and the picture of the drawings for exported frames.
#include <QColorDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <algorithm>

#include "analyzer/drawing/drawing_layers.h"
#include "analyzer/mainAnalyzerVC.h"
#include "app/helpers/key_event_views.h"
#include "core/log.h"
#include "kit/drawing/drawing_geometry.h"
#include "kit/drawing/drawing_views.h"

namespace gt {

using namespace analyzer;

namespace {

// Hands the container's mouse moves to the screen: the drawing timer reads the pointer from
// them (the window system may not tell a program where the pointer is otherwise).
class PointerWatch : public QObject {
public:
    PointerWatch(QWidget* watched, std::function<void(QPointF)> moved)
        : QObject(watched), moved_(std::move(moved)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) moved_(static_cast<QMouseEvent*>(event)->position());
        return false;
    }

private:
    std::function<void(QPointF)> moved_;
};

void paintWell(QPushButton* well, const QColor& colour) {
    well->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 2px solid rgb(90, 90, 90); "
                       "border-radius: 5px; }")
            .arg(colour.name()));
    well->setProperty("gtColour", colour);
}

}  // namespace

void DrawingLayers::setUpDrawingOptions() {
    // The panel holds the eight tools, the colour well and the remove, undo and redo buttons.
    Frame panel = vc_.frameOf(vc_.drawingopcionV);
    panel.h = 590;
    panel.y = (vc_.backgroundV->height() - panel.h) / 2;
    vc_.setFrame(vc_.drawingopcionV, panel);
    for (std::size_t k = 0; k < vc_.drawingbuttons.size(); ++k) {
        QPushButton* b = vc_.drawingbuttons[k];
        vc_.setButtonTag(b, int(k));
        vc_.setFrame(b, {6, 542.0 - double(k) * 46, 60, 40});
        connect(b, &QPushButton::clicked, this, [this, b] { selectDrawingTool(b); });
    }
    auto add = [this](const char* name, const QString& title, double y) {
        auto* b = new QPushButton(title, vc_.drawingopcionV);
        b->setObjectName(QLatin1String(name));
        b->setFocusPolicy(Qt::NoFocus);
        vc_.setFrame(b, {6, y, 60, 40});
        return b;
    };
    drawingColorWell = add("drawingColorWell", QString(), 176);
    paintWell(drawingColorWell, vc_.state().currentDrawingColor);
    connect(drawingColorWell, &QPushButton::clicked, this, [this] {
        // Not modal: the screen keeps working while the coach picks.
        auto* dialog = new QColorDialog(vc_.state().currentDrawingColor, &vc_);
        dialog->setObjectName(QStringLiteral("drawingColorDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QColorDialog::colorSelected, this, [this](const QColor& c) { choosecolorA(c); });
        dialog->open();
    });
    removeDrawingsB = add("removeDrawingsB", QStringLiteral("Clear"), 130);
    connect(removeDrawingsB, &QPushButton::clicked, this, [this] { resetDrawingViews(); });
    undoB = add("undoB", QStringLiteral("Undo"), 84);
    vc_.setButtonTag(undoB, 0);
    connect(undoB, &QPushButton::clicked, this, [this] { undoredoA(0); });
    redoB = add("redoB", QStringLiteral("Redo"), 38);
    vc_.setButtonTag(redoB, 1);
    connect(redoB, &QPushButton::clicked, this, [this] { undoredoA(1); });

    // Undone shapes wait here, hidden, until redone or replaced by a new one.
    redoShelf_ = new QWidget(&vc_);
    redoShelf_->setObjectName(QStringLiteral("redoShelf"));
    redoShelf_->hide();
    vc_.drawingV->setMouseTracking(true);
    new PointerWatch(vc_.drawingV,
                     [this](QPointF p) { drawingPointer_ = QPointF(p.x(), vc_.drawingV->height() - p.y()); });
    vc_.fakedrawing->setAttribute(Qt::WA_TransparentForMouseEvents);
    vc_.fakedrawing->setStyleSheet(
        QStringLiteral("QLabel { background: transparent; border: 1px solid rgb(120, 120, 120); }"));
    vc_.drawingTimer.setTimerType(Qt::PreciseTimer);
    vc_.drawingTimer.setInterval(16);
    connect(&vc_.drawingTimer, &QTimer::timeout, this, &DrawingLayers::drawingTimerTick);
}

// ---- the mode, the tools and the colour ------------------------------------------------------------

void DrawingLayers::toggleDrawingView() {
    const bool show = vc_.drawingV->isHidden();
    vc_.drawingV->setVisible(show);
    vc_.fakedrawing->setVisible(show);
    if (show) {
        vc_.fakedrawing->setGeometry(vc_.drawingV->geometry());
        vc_.drawingV->raise();
        vc_.fakedrawing->raise();
        vc_.drawingopcionV->raise();
    }
    // The panel slides in from the left edge over a second, and out again.
    auto* slide = vc_.drawingopcionV->findChild<QPropertyAnimation*>(QStringLiteral("slideDrawingOptions"));
    if (!slide) {
        slide = new QPropertyAnimation(vc_.drawingopcionV, "pos", vc_.drawingopcionV);
        slide->setObjectName(QStringLiteral("slideDrawingOptions"));
        slide->setDuration(1000);
    }
    // Centred on the screen as it is now, not as it was built: the captions at the players' top
    // and bottom edges stay clear of it.
    if (show && slide->state() != QAbstractAnimation::Running)
        vc_.drawingopcionV->move(
            vc_.drawingopcionV->x(),
            std::max(0, (vc_.drawingopcionV->parentWidget()->height() - vc_.drawingopcionV->height()) / 2));
    const QPoint from = vc_.drawingopcionV->pos();
    const QPoint base = slide->state() == QAbstractAnimation::Running ? slide->endValue().toPoint() : from;
    slide->stop();
    slide->setStartValue(from);
    slide->setEndValue(base + QPoint(show ? 72 : -72, 0));
    slide->start();
}

drawingView* DrawingLayers::latestDrawingView() const {
    const auto children = vc_.drawingV->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* v = qobject_cast<drawingView*>(*it)) return v;
    return nullptr;
}

// ---- where drawings go ------------------------------------------------------------------------------

void DrawingLayers::setDrawingArea(const Frame& frame) {
    vc_.setFrame(vc_.drawingV, frame);
    if (vc_.fakedrawing) vc_.fakedrawing->setGeometry(vc_.drawingV->geometry());
}

void DrawingLayers::placeDrawingArea() {
    if (vc_.state().isfullview) return;  // the full view draws over the whole video
    const PlayerFrames home = vc_.homePlayerFrames();
    const Frame main = home.main;
    if (!vc_.state().iscomparing || vc_.compPV->isHidden()) return setDrawingArea(main);
    const Frame comp = home.comparison;
    const double x = std::min(main.x, comp.x), y = std::min(main.y, comp.y);
    setDrawingArea({x, y, std::max(main.maxX(), comp.maxX()) - x, std::max(main.maxY(), comp.maxY()) - y});
}

const QWidget* DrawingLayers::playerAt(QPointF containerPoint) const {
    if (!vc_.state().iscomparing || vc_.compPV->isHidden() || vc_.state().isfullview) return vc_.mainPV;
    // The second player lies above the main one where they meet.
    const QPointF inParent = vc_.drawingV->geometry().topLeft() +
                             QPointF(containerPoint.x(), vc_.drawingV->height() - containerPoint.y());
    return QRectF(vc_.compPV->geometry()).contains(inParent) ? static_cast<const QWidget*>(vc_.compPV)
                                                             : vc_.mainPV;
}

QPointF DrawingLayers::pointOnLayer(const drawingView* layer, QPointF containerPoint) const {
    if (!layer) return containerPoint;
    const double bottom = vc_.drawingV->height() - (layer->y() + layer->height());
    return {containerPoint.x() - layer->x(), containerPoint.y() - bottom};
}

drawingView* DrawingLayers::addDrawingView(int anglePhase, const QWidget* player) {
    auto* v = new drawingView(vc_.drawingV);
    if (!player) player = vc_.mainPV;
    // Alone, the main player is the container; in a comparison each player has its place in it.
    const bool wholeArea = player == vc_.mainPV &&
                           (!vc_.state().iscomparing || vc_.compPV->isHidden() || vc_.state().isfullview);
    v->setGeometry(
        wholeArea ? vc_.drawingV->rect()
                  : QRect(player->geometry().topLeft() - vc_.drawingV->geometry().topLeft(), player->size()));
    v->color = vc_.state().currentDrawingColor;
    // The origin of the player the layer covers, in the screen's bottom-left coordinates.
    const Frame area = vc_.frameOf(vc_.drawingV);
    v->correctionPoint = QPointF(area.x + v->x(), area.y + vc_.drawingV->height() - (v->y() + v->height()));
    v->anglePhase = anglePhase;
    v->show();
    v->raise();
    // A new shape ends what could be redone.
    qDeleteAll(redoShelf_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    return v;
}

void DrawingLayers::selectDrawingTool(QPushButton* sender) {
    for (QPushButton* b : vc_.drawingbuttons) b->setStyleSheet(QString());
    drawingView* v = addDrawingView();
    const int tag = vc_.buttonTag(sender);
    if (vc_.state().drawingStyle != tag) {
        sender->setStyleSheet(
            QStringLiteral("QPushButton { background-color: rgb(255, 240, 100); border-radius: 10px; }"));
        vc_.state().drawingStyle = tag;
        if (tag != 0) v->drawingstyle = tag;
        v->isFreePath = tag == 0;
        v->isStraightLine = tag == 1;
        v->isAngle = tag == 2;
        v->isArrow = tag == 3;
    } else {
        vc_.state().drawingStyle = -1;
    }
}

void DrawingLayers::choosecolorA(const QColor& colour) {
    if (!colour.isValid()) return;
    vc_.state().currentDrawingColor = colour;
    paintWell(drawingColorWell, colour);
}

void DrawingLayers::resetDrawingViews() {
    qDeleteAll(vc_.drawingV->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    addDrawingView();
}

void DrawingLayers::undoredoA(int tag) {
    // Undo takes the latest shape away, redo puts it back; a new shape ends the redo list.
    if (tag == 0) {
        const auto children = vc_.drawingV->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto* v = qobject_cast<drawingView*>(*it);
            if (!v || (v->layers().empty() && !v->angleLabel())) continue;
            v->setParent(redoShelf_);
            return;
        }
    } else if (const auto shelved = redoShelf_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
               !shelved.isEmpty()) {
        QWidget* v = shelved.back();
        // Back under the empty layer the next stroke draws into.
        drawingView* latest = latestDrawingView();
        v->setParent(vc_.drawingV);
        if (latest && latest->layers().empty()) v->stackUnder(latest);
        v->show();
    }
}

// ---- strokes ---------------------------------------------------------------------------------------

void DrawingLayers::startDrawingTimer() {
    if (vc_.drawingV->isHidden() || vc_.drawingTimer.isActive()) return;
    vc_.drawingTimer.start();
}

void DrawingLayers::drawStep(drawingView* layer) {
    AnalyzerState& st = vc_.state();
    if (!layer || !st.endpoint) return;
    const QPointF end = *st.endpoint;
    switch (st.drawingStyle) {
        case 0:
            if (st.previousPoint) layer->drawPathSegment(*st.previousPoint, end);
            break;
        case 1:
        case 6:
        case 7:
            if (st.startpoint) layer->drawStraightLine(*st.startpoint, end);
            break;
        case 2:
            if (layer->anglePhase == 0) {
                layer = addDrawingView(1);
                layer->didFinish = false;
            }
            layer->drawAngle(end);
            break;
        case 3:
            if (st.startpoint) layer->drawArrow(*st.startpoint, end);
            break;
        case 4:
            if (st.startpoint) layer->drawRectangle(spannedRect(*st.startpoint, end));
            break;
        case 5:
            if (st.startpoint) layer->drawOval(spannedRect(*st.startpoint, end));
            break;
        default:
            break;
    }
}

void DrawingLayers::drawingTimerTick() {
    AnalyzerState& st = vc_.state();
    const QPointF pointer = drawingPointer_;
    if (!st.endpoint) {
        // A stroke gets a layer of its own over the player it starts on; an angle's second leg
        // stays on the layer of its first.
        if (drawingView* latest = latestDrawingView())
            if (!(latest->anglePhase != 0 && st.drawingStyle == 2)) addDrawingView(0, playerAt(pointer));
        const QPointF p = pointOnLayer(latestDrawingView(), pointer);
        if (!st.startpoint) st.startpoint = p;
        st.previousPoint = p;
        const int tool = st.drawingStyle;
        if (tool == 1 || (tool >= 3 && tool <= 7)) {
            st.startpoint = p;
            if (drawingView* v = latestDrawingView()) v->point1 = p;
        } else if (tool == 2) {
            st.startpoint = p;
            drawingView* v = latestDrawingView();
            if (v && v->anglePhase == 0) {
                v->anglePoints[0] = p;
                log("adding start point");
                v->anglePhase = 1;
                v->didFinish = false;
            }
            if (v) v->point1 = p;
        }
    } else {
        st.previousPoint = st.endpoint;
    }
    st.endpoint = pointOnLayer(latestDrawingView(), pointer);
    drawStep(latestDrawingView());
}

void DrawingLayers::handleDrawingDrag(QPointF windowPos) {
    AnalyzerState& st = vc_.state();
    st.previousPoint = st.endpoint ? st.endpoint : st.startpoint;
    const QPointF local = vc_.drawingV->mapFrom(&vc_, windowPos);
    st.endpoint = pointOnLayer(latestDrawingView(), QPointF(local.x(), vc_.drawingV->height() - local.y()));
    drawStep(latestDrawingView());
}

void DrawingLayers::handleDrawingMouseUp() {
    log("Mouse up 1");
    finishStroke();
}

void DrawingLayers::finishStroke() {
    AnalyzerState& st = vc_.state();
    vc_.drawingTimer.stop();
    if (vc_.drawingV->isHidden()) {
        st.endpoint.reset();
        return;
    }
    if (st.drawingStyle == -1) return;
    if (drawingView* layer = latestDrawingView()) {
        layer->didFinish = true;
        if (st.startpoint && st.endpoint) {
            if (st.drawingStyle == 7) layer->drawExtendedLine(*st.startpoint, *st.endpoint);
            if (st.drawingStyle == 6) layer->drawLineToTopAndBottom(*st.startpoint, *st.endpoint);
        }
        if (st.drawingStyle == 2) layer->anglePhase = 2;
    }
    st.endpoint.reset();
}

void DrawingLayers::renderDrawingLayer(QPainter& painter, const QRectF& target) const {
    if (vc_.drawingV->width() <= 0 || vc_.drawingV->height() <= 0) return;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / vc_.drawingV->width(), target.height() / vc_.drawingV->height());
    vc_.drawingV->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

}  // namespace gt
