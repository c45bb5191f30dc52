/*
 * Adds a full-screen button, playback controls made on first use and a text message to the base
 * player view. The button and the controls are placed by hand, so a resize and a full-screen
 * change both run placeToggle and placeControls again. For full screen the view itself becomes a
 * top-level window and remembers its parent and geometry for the way back. Wheel events are either
 * passed to the screen or turned into a seek.
 */
#include "kit/playback/pp_player_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>

#include "platform/media/player.h"
#include "platform/media/player_controls.h"

namespace gt::analyzer {

namespace {
// Four white corner brackets: the full-screen sign.
QPixmap fullScreenGlyph() {
    QPixmap p(36, 36);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // a and b are the near and far edges of the sign and l is the length of a bracket's arm; 5 and
    // 31 leave the same margin on both sides of the 36 pixels.
    const int a = 5, b = 31, l = 10;
    painter.drawPolyline(QPolygon({QPoint(a, a + l), QPoint(a, a), QPoint(a + l, a)}));
    painter.drawPolyline(QPolygon({QPoint(b - l, a), QPoint(b, a), QPoint(b, a + l)}));
    painter.drawPolyline(QPolygon({QPoint(a, b - l), QPoint(a, b), QPoint(a + l, b)}));
    painter.drawPolyline(QPolygon({QPoint(b - l, b), QPoint(b, b), QPoint(b, b - l)}));
    return p;
}
}  // namespace

PPPlayerView::PPPlayerView(QWidget* parent) : media::PlayerView(parent) {
    toggle_ = new QToolButton(this);
    toggle_->setObjectName(QStringLiteral("fullScreenToggleB"));
    toggle_->setIcon(QIcon(fullScreenGlyph()));
    toggle_->setIconSize(QSize(18, 18));
    toggle_->setToolTip(QStringLiteral("Full screen"));
    toggle_->setAutoRaise(true);
    // Light on the dark video, whatever the desktop's palette.
    toggle_->setStyleSheet(
        QStringLiteral("QToolButton { background: rgba(0, 0, 0, 110); border: none; border-radius: 4px; }"
                       "QToolButton:hover { background: rgba(255, 255, 255, 60); }"));
    // A click leaves the keyboard focus where it was, so the view goes on receiving its keys,
    // Escape among them.
    toggle_->setFocusPolicy(Qt::NoFocus);
    toggle_->hide();
    connect(toggle_, &QToolButton::clicked, this, &PPPlayerView::toggleFullScreen);
}

void PPPlayerView::setShowsFullScreenToggleButton(bool shows) {
    showsToggle_ = shows;
    toggle_->setVisible(shows);
    placeToggle();
}

void PPPlayerView::setShowsPlaybackControls(bool shows) {
    if (!controls_) {
        if (!shows) return;
        controls_ = new media::PlayerControls(this);
        controls_->setObjectName(QStringLiteral("playerControls"));
        controls_->setAutoFillBackground(true);
        controls_->followView(this);
    }
    // Visibility is set before placing, because placeControls reads it to choose the bottom inset.
    controls_->setVisible(shows);
    placeControls();
}

bool PPPlayerView::showsPlaybackControls() const {
    // isHidden asks only about the controls themselves, so the answer is right even while the view
    // or its window is not yet on screen.
    return controls_ && !controls_->isHidden();
}

void PPPlayerView::placeControls() {
    if (!controls_) return;
    const int h = controls_->sizeHint().height();
    controls_->setGeometry(0, height() - h, width(), h);
    controls_->raise();
    setOverlayBottomInset(controls_->isHidden() ? 0 : h);
}

void PPPlayerView::placeToggle() {
    const int side = 28;
    toggle_->setGeometry(width() - side - 6, 6, side, side);
    toggle_->raise();
}

void PPPlayerView::toggleFullScreen() {
    if (!fullScreen_) {
        // Parent and geometry must be read before setParent detaches the view, or there would be
        // no place to go back to.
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
        // Changing the parent or the window flags hides the widget, so it has to be shown again.
        show();
    }
    placeToggle();
    placeControls();
    emit fullScreenChanged(fullScreen_);
}

void PPPlayerView::setMessage(const QString& message) {
    if (message_ == message) return;
    message_ = message;
    update();
}

void PPPlayerView::wheelEvent(QWheelEvent* event) {
    if (prohibitScrolling && parentWidget()) {
        // The event lives only as long as this call, so a receiver has to use it directly and not
        // through a queued connection.
        emit wheelHandedOn(event);  // the screen moves both players
        event->accept();
        return;
    }
    media::Player* p = player();
    const int dx = event->angleDelta().x();
    // A purely vertical turn is ignored here, so Qt can offer it to the parent, for example to
    // scroll a surrounding area.
    if (!p || !p->hasItem() || dx == 0) {
        event->ignore();
        return;
    }
    // A wheel step is 120 units: an angle of 60 seeks half a second on, and -240 two seconds back.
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
    placeControls();
}

void PPPlayerView::paintEvent(QPaintEvent* event) {
    // The base view paints first, so the message lies over whatever it drew.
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
