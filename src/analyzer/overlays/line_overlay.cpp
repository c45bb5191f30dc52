/*
 * Keeps dots and direction lines in bottom-left coordinates and paints them over the video, and
 * builds the small panel that lists detected lines. The add methods and clear change two lists and
 * ask for a repaint; paintEvent alone turns those lists into pixels. The panel shares none of that
 * state: makeSmallLineView turns a ready layout into child widgets once and hands the view back
 * hidden.
 */
#include "analyzer/overlays/line_overlay.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "core/colors.h"
#include "platform/fonts/font_table.h"

namespace gt::analyzer {

LineOverlayView::LineOverlayView(QWidget* parent) : QWidget(parent) {
    // Clicks pass through to the widgets underneath, and no background is filled, so the picture
    // below stays visible between the marks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void LineOverlayView::addDot(const QRectF& rect, const QColor& fill) {
    dots_.emplace_back(rect, fill);
    update();
}

void LineOverlayView::addLine(QPointF from, QPointF to, const QColor& colour) {
    lines_.push_back({from, to, colour, 0});
    update();
}

void LineOverlayView::addPicture(const LinesPicture& picture, const std::array<bool, 3>& gates) {
    // A gate outside 0 to 2 counts as closed, so the array is never read out of range. Gates are
    // tested only here, while adding; switching one later needs clear and a fresh addPicture.
    auto open = [&](int gate) { return gate >= 0 && gate < 3 && gates[std::size_t(gate)]; };
    for (const DirectionLine& l : picture.lines)
        if (open(l.gate)) lines_.push_back(l);
    for (const LineDot& d : picture.dots)
        if (open(d.gate)) dots_.emplace_back(d.rect, d.fill);
    update();
}

void LineOverlayView::clear() {
    dots_.clear();
    lines_.clear();
    update();
}

void LineOverlayView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Flips the y axis: in a view 200 high, y = 10 is drawn at 200 - 10 = 190.
    p.translate(0, height());
    p.scale(1, -1);
    for (const DirectionLine& l : lines_) {
        QPen pen(l.colour, 3);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawLine(l.from, l.to);
    }
    // Without this the dots would be outlined in the last line's pen. They are drawn after the
    // lines so that they lie on top.
    p.setPen(Qt::NoPen);
    for (const auto& [rect, fill] : dots_) {
        p.setBrush(fill);
        p.drawEllipse(rect);
    }
}

namespace {

// Our own drawing of a down arrow in a filled circle.
QIcon closeIcon() {
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2, 2, 36, 36));
    p.setPen(QPen(darkGoldColor(), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(20, 10), QPointF(20, 29));
    p.drawPolyline(QPolygonF({QPointF(12, 22), QPointF(20, 30), QPointF(28, 22)}));
    return QIcon(pm);
}

// Bottom-left rectangles of a parent `h` high to Qt's.
QRect qtRect(const QRectF& r, double h) {
    // With h = 100, a rectangle at y = 10 and 20 high gets its top at 100 - 10 - 20 = 70.
    return QRectF(r.x(), h - r.y() - r.height(), r.width(), r.height()).toRect();
}

QLabel* whiteText(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    return l;
}

}  // namespace

QWidget* makeSmallLineView(QWidget* parent, const std::vector<lineDecStruct>& rows,
                           const SummaryLayout& layout, std::function<void()> onClose) {
    const QRectF frame = summaryFrame(parent->size(), layout.height);
    // The children are placed against the panel's own height, the panel itself against its
    // parent's.
    const double h = layout.height;
    auto* view = new QWidget(parent);
    view->setObjectName(QStringLiteral("smallLineView"));
    view->setGeometry(qtRect(frame, parent->height()));
    view->setAttribute(Qt::WA_StyledBackground, true);
    const QColor gold = darkGoldColor();
    view->setStyleSheet(
        QStringLiteral("#smallLineView { background-color: rgb(%1, %2, %3); border: 1px solid white; }")
            .arg(gold.red())
            .arg(gold.green())
            .arg(gold.blue()));
    QLabel* title = whiteText(view, QStringLiteral("Detected lines"), qtRect(layout.title, h));
    title->setObjectName(QStringLiteral("smallLineTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(fonts::productFont(QStringLiteral("Copperplate"), 18));
    for (std::size_t n = 0; n < layout.rows.size(); ++n) {
        // layout.rows holds indices into `rows`; bars and texts run parallel to layout.rows and
        // must be at least as long.
        const lineDecStruct& row = rows[std::size_t(layout.rows[n])];
        auto* bar = new QWidget(view);
        bar->setObjectName(QStringLiteral("smallLineBar%1").arg(n));
        bar->setGeometry(qtRect(layout.bars[n], h));
        bar->setAutoFillBackground(true);
        QPalette p = bar->palette();
        p.setColor(QPalette::Window, row.color);
        bar->setPalette(p);
        whiteText(view, row.athlete, qtRect(layout.texts[n], h))
            ->setObjectName(QStringLiteral("smallLineText%1").arg(n));
    }
    auto* close = new QPushButton(view);
    close->setObjectName(QStringLiteral("smallLineCloseB"));
    close->setFlat(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setIcon(closeIcon());
    close->setIconSize(QSize(18, 18));
    // Sits 4 pixels from the right edge and, once flipped, h - (h - 24) - 20 = 4 pixels from the
    // top.
    close->setGeometry(qtRect(QRectF(frame.width() - 24, h - 24, 20, 20), h));
    // With the view as context the connection ends when the view is destroyed. A click only runs
    // onClose, which has to put the panel away itself; an empty one is ignored.
    QObject::connect(close, &QPushButton::clicked, view, [onClose = std::move(onClose)] {
        if (onClose) onClose();
    });
    view->hide();
    return view;
}

}  // namespace gt::analyzer
