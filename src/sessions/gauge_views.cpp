#include "sessions/gauge_views.h"

#include <QLabel>

namespace gt {

GaugeViewo::GaugeViewo(const QSize& size, QWidget* parent) : QWidget(parent) {
    resize(size);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("gt--GaugeViewo { background: rgb(255, 0, 0); }"));
    txt_ = new QLabel(QStringLiteral("-"), this);
    txt_->setObjectName(QStringLiteral("txt"));
    txt_->setAlignment(Qt::AlignCenter);
    txt_->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    const int w = size.width(), h = size.height();
    // Upward y of the label's bottom edge is h/2 - 50; its top edge in widget coordinates is h/2.
    txt_->setGeometry(w / 3, h / 2, w / 3, 50);
    // The font shrinks to fit the frame, a point at a time.
    QFont f = txt_->font();
    for (int step = 0; step < 15 && f.pointSizeF() >= 3 && QFontMetrics(f).height() > 50; ++step)
        f.setPointSizeF(f.pointSizeF() - 1);
    txt_->setFont(f);
}

QRectF GaugeViewo::labelFrame() const {
    const QRect g = txt_->geometry();
    return QRectF(g.x(), height() - g.y() - g.height(), g.width(), g.height());
}

}  // namespace gt
