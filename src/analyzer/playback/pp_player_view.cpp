/*
 * Extends the media player view with a full-screen button, a centred message and scrubbing by
 * horizontal wheel. Going full screen turns the same widget into a top-level window and later puts
 * it back under its remembered parent and geometry. When scrolling is prohibited, wheel events are
 * handed on by signal instead of moving this player.
 */
#include "analyzer/playback/pp_player_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/media/player.h"

namespace gt::analyzer {

PPPlayerView::PPPlayerView(QWidget* parent) : media::PlayerView(parent) {
    toggle_ = new QToolButton(this);
    toggle_->setObjectName(QStringLiteral("fullScreenToggleB"));
    toggle_->setText(QStringLiteral("⛶"));
    toggle_->setToolTip(QStringLiteral("Full screen"));
    toggle_->setAutoRaise(true);
    // The button takes no focus, so a click on it does not pull the keyboard away from the view,
    // which handles Escape.
    toggle_->setFocusPolicy(Qt::NoFocus);
    toggle_->hide();
    connect(toggle_, &QToolButton::clicked, this, &PPPlayerView::toggleFullScreen);
}

void PPPlayerView::setShowsFullScreenToggleButton(bool shows) {
    showsToggle_ = shows;
    toggle_->setVisible(shows);
    placeToggle();
}

void PPPlayerView::placeToggle() {
    const int side = 28;
    toggle_->setGeometry(width() - side - 6, 6, side, side);
    toggle_->raise();
}

void PPPlayerView::toggleFullScreen() {
    if (!fullScreen_) {
        // Parent and geometry must be saved before setParent, which detaches the view and would
        // lose both.
        homeParent_ = parentWidget();
        homeGeometry_ = geometry();
        fullScreen_ = true;
        setParent(nullptr, Qt::Window);
        showFullScreen();
        setFocus(Qt::OtherFocusReason);
    } else {
        fullScreen_ = false;
        setParent(homeParent_);
        setWindowFlags(Qt::Widget);
        setGeometry(homeGeometry_);
        // Changing the parent hides a widget, so it has to be shown again.
        show();
    }
    placeToggle();
    emit fullScreenChanged(fullScreen_);
}

void PPPlayerView::setMessage(const QString& message) {
    if (message_ == message) return;
    message_ = message;
    update();
}

void PPPlayerView::wheelEvent(QWheelEvent* event) {
    if (prohibitScrolling && parentWidget()) {
        emit wheelHandedOn(event);  // the screen moves both players
        event->accept();
        return;
    }
    media::Player* p = player();
    const int dx = event->angleDelta().x();
    if (!p || dx == 0) {
        // An ignored event goes on to the parent widget, so plain vertical scrolling still reaches
        // what lies around the player.
        event->ignore();
        return;
    }
    // One wheel step of 120 seeks one second, and a finer movement of 60 seeks half a second.
    p->seekBy(media::MediaTime::fromSeconds(dx / 120.0, p->asset()->timescale));
    event->accept();
}

void PPPlayerView::keyPressEvent(QKeyEvent* event) {
    if (fullScreen_ && event->key() == Qt::Key_Escape) {
        toggleFullScreen();
        event->accept();
        return;
    }
    media::PlayerView::keyPressEvent(event);
}

void PPPlayerView::resizeEvent(QResizeEvent* event) {
    media::PlayerView::resizeEvent(event);
    placeToggle();
}

void PPPlayerView::paintEvent(QPaintEvent* event) {
    // The base class paints first so that the message lies on top.
    media::PlayerView::paintEvent(event);
    if (message_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(Qt::white);
    QFont f = font();
    f.setPointSize(14);
    painter.setFont(f);
    painter.drawText(rect().adjusted(10, 10, -10, -10), Qt::AlignCenter | Qt::TextWordWrap, message_);
}

}  // namespace gt::analyzer
