/*
 * Paints a player's frame into a widget and keeps that player told which picture form to prepare
 * and whether it is shown. Changes of player, size, mirror or visibility and new frames all go
 * through tellPlayerTheForm; paintEvent then draws the player's picture if its form fits, or one
 * made and kept here. Overlays follow videoRect directly, the painted picture follows its rounded
 * form in pictureRect.
 */
#include "platform/media/player_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace gt::media {

PlayerView::PlayerView(QWidget* parent) : QWidget(parent) {
    // Qt no longer clears the background, so paintEvent has to cover the whole region it is given,
    // with black or with the picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 36);
}

void PlayerView::setPlayer(Player* player) {
    if (frameConnection_) disconnect(frameConnection_);
    const bool changed = player_ != player;
    player_ = player;
    // The kept picture is matched by serial and form, not by player, so it must not outlive a
    // change of player.
    ownPicture_ = {};
    if (player) frameConnection_ = connect(player, &Player::frameChanged, this, &PlayerView::frameChanged);
    tellPlayerTheForm();
    layoutOverlays();
    update();
    if (changed) emit playerChanged(player);
}

void PlayerView::setMirrored(bool mirrored) {
    if (mirrored_ == mirrored) return;
    mirrored_ = mirrored;
    tellPlayerTheForm();
    update();
}

// A 1920x1080 video in an 800x600 view gives 800x450 at (0, 75); without a known size the whole
// view is the rectangle.
QRectF PlayerView::videoRect() const {
    QSizeF picture;
    if (player_ && player_->asset()) picture = player_->asset()->displaySize();
    if (picture.isEmpty()) return rect();
    const QSizeF fitted = picture.scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

// The picture's rectangle in whole pixels: a copy of the picture lands on it exactly.
QRect PlayerView::pictureRect() const {
    const QRectF r = videoRect();
    const int left = int(std::lround(r.left())), top = int(std::lround(r.top()));
    // QRect's corner points are inclusive, hence the - 1: edges at 0.5 and 800.5 round to 1 and
    // 801, giving pixels 1 to 800, a width of 800.
    return QRect(QPoint(left, top),
                 QPoint(int(std::lround(r.right())) - 1, int(std::lround(r.bottom())) - 1));
}

PictureForm PlayerView::pictureForm() const {
    if (!player_ || !player_->asset()) return {};
    const qreal ratio = devicePixelRatioF();
    const QSize logical = pictureRect().size();
    PictureForm form;
    form.size = QSize(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
    form.rotation = player_->asset()->rotation;
    form.mirrored = mirrored_;
    form.devicePixelRatio = ratio;
    return form;
}

void PlayerView::tellPlayerTheForm() {
    if (!player_) return;
    // A hidden view needs no pictures made.
    const PictureForm form = isVisible() ? pictureForm() : PictureForm{};
    // Reached on each new frame too, so an unchanged form is not set again.
    if (!(player_->pictureForm() == form)) player_->setPictureForm(form);
    player_->setShown(isVisible());
}

void PlayerView::addOverlay(QWidget* overlay) {
    if (!overlay) return;
    overlay->setParent(this);
    overlays_.emplace_back(overlay);
    overlay->show();
    layoutOverlays();
}

void PlayerView::setOverlayBottomInset(int pixels) {
    if (overlayBottomInset_ == pixels) return;
    overlayBottomInset_ = pixels;
    layoutOverlays();
}

void PlayerView::layoutOverlays() {
    // In an 800x600 view with the picture from y 75 to 525, an inset of 100 cuts the overlays off
    // at 500, leaving them 425 high.
    const QRect r = videoRect().toAlignedRect() & rect().adjusted(0, 0, 0, -overlayBottomInset_);
    for (auto& o : overlays_)
        if (o && o->geometry() != r) o->setGeometry(r);
}

void PlayerView::frameChanged() {
    ownPicture_ = {};
    // A new video may have another size or turn.
    tellPlayerTheForm();
    layoutOverlays();
    // The black around the picture stays as it is unless the picture moved.
    if (pictureRect() == shownRect_)
        update(shownRect_);
    else
        update();
}

void PlayerView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    tellPlayerTheForm();
}

void PlayerView::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    tellPlayerTheForm();
}

void PlayerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tellPlayerTheForm();
    layoutOverlays();
}

// The player's picture when it is in the view's form; else one made here once for this frame.
const QImage* PlayerView::pictureToShow() {
    if (!player_ || player_->currentFrame().image.isNull()) return nullptr;
    const PictureForm form = pictureForm();
    if (form.isEmpty()) return nullptr;
    if (isVisible() && !(player_->pictureForm() == form))
        player_->setPictureForm(form);  // e.g. on another screen
    if (!player_->picture().isNull() && player_->pictureMadeIn() == form) {
        ownPicture_ = {};
        return &player_->picture();
    }
    // Remade only when frame or form differs, so repeated paints of a paused frame cost one
    // conversion.
    if (ownPicture_.isNull() || ownSerial_ != player_->frameSerial() || !(ownForm_ == form)) {
        ownPicture_ = makePicture(player_->currentFrame().image, form);
        ownSerial_ = player_->frameSerial();
        ownForm_ = form;
        ++picturesMadeHere_;
    }
    return ownPicture_.isNull() ? nullptr : &ownPicture_;
}

void PlayerView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QImage* picture = pictureToShow();
    const QRect target = picture ? pictureRect() : QRect();
    shownRect_ = target;
    // At a fractional pixel ratio the picture may fall short of its rectangle by a pixel.
    const bool covers = picture && picture->deviceIndependentSize() == QSizeF(target.size());
    // A rectangle 101 wide at ratio 1.5 asks for 152 pixels, which is 101.33 logical and not 101,
    // so black goes under the whole region first.
    const QRegion black = covers ? event->region() - QRegion(target) : event->region();
    for (const QRect& r : black) p.fillRect(r, Qt::black);
    if (picture) p.drawImage(target.topLeft(), *picture);
}

}  // namespace gt::media
