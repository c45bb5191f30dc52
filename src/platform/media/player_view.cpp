#include "platform/media/player_view.h"

#include <QPainter>

namespace gt::media {

PlayerView::PlayerView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 36);
}

void PlayerView::setPlayer(Player* player) {
    if (frameConnection_) disconnect(frameConnection_);
    player_ = player;
    if (player) frameConnection_ = connect(player, &Player::frameChanged, this, [this] {
        layoutOverlays();
        update();
    });
    layoutOverlays();
    update();
}

void PlayerView::setMirrored(bool mirrored) {
    if (mirrored_ == mirrored) return;
    mirrored_ = mirrored;
    update();
}

QRectF PlayerView::videoRect() const {
    QSizeF picture;
    if (player_ && player_->asset()) picture = player_->asset()->displaySize();
    if (picture.isEmpty()) return rect();
    const QSizeF fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PlayerView::addOverlay(QWidget* overlay) {
    if (!overlay) return;
    overlay->setParent(this);
    overlays_.emplace_back(overlay);
    overlay->show();
    layoutOverlays();
}

void PlayerView::layoutOverlays() {
    const QRect r = videoRect().toAlignedRect();
    for (auto& o : overlays_)
        if (o && o->geometry() != r) o->setGeometry(r);
}

void PlayerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutOverlays();
}

void PlayerView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!player_ || player_->currentFrame().image.isNull()) return;
    const QImage& image = player_->currentFrame().image;
    const QRectF target = videoRect();
    const int rotation = player_->asset() ? player_->asset()->rotation : 0;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(target.center());
    if (mirrored_) p.scale(-1, 1);
    p.rotate(rotation);
    // In the rotated frame the picture keeps its stored proportions.
    const bool turned = rotation == 90 || rotation == 270;
    const QSizeF drawn = turned ? target.size().transposed() : target.size();
    p.drawImage(QRectF(QPointF(-drawn.width() / 2, -drawn.height() / 2), drawn), image);
}

}  // namespace gt::media
