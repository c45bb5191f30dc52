/*
 * Shows a video and ticks at a fixed interval while one is loaded, so that a screen can follow its
 * position. Opening is asynchronous: a second player loads in the background and replaces the
 * shown one only once it reports success, which also starts the timer. The timer runs until stop
 * is called, the watched screen closes or the object is destroyed. For full screen the panel
 * leaves this widget and becomes a window of its own, which changes who must delete it.
 */
#include "kit/boatmotion/video_follower.h"

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/media/player.h"
#include "platform/media/player_controls.h"
#include "platform/media/player_view.h"

namespace gt::boatmotion {

// Without a `screen` the parent is watched for closing; with neither, nothing is watched.
VideoFollower::VideoFollower(QWidget* parent, QWidget* screen)
    : QWidget(parent), screen_(screen ? screen : parent) {
    player_ = new media::Player(this);
    panel_ = new media::PlayerPanel(this);
    panel_->setObjectName(QStringLiteral("bmPlayerV"));
    panel_->setPlayer(player_);
    fullScreenB_ = new QToolButton(this);
    fullScreenB_->setObjectName(QStringLiteral("fullScreenB"));
    fullScreenB_->setText(QStringLiteral("Full screen"));
    fullScreenB_->setToolTip(QStringLiteral("Full screen"));
    fullScreenB_->setFocusPolicy(Qt::NoFocus);
    connect(fullScreenB_, &QToolButton::clicked, this, &VideoFollower::toggleFullScreen);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(panel_, 1);
    layout->addWidget(fullScreenB_, 0, Qt::AlignRight);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // The timer may run with no video loaded, so a listener can count on one being there at
        // each tick.
        if (hasVideo()) emit tick();
    });
    if (screen_) screen_->installEventFilter(this);
}

VideoFollower::~VideoFollower() {
    timer_.stop();
    // In full screen the panel has no parent, so Qt's deletion of children would not reach it.
    if (fullScreen_ && panel_) delete panel_;  // a top-level panel is not our child then
}

media::PlayerView* VideoFollower::view() const {
    return panel_->view();
}
media::PlayerControls* VideoFollower::controls() const {
    return panel_->controls();
}

// At most one load is pending. The player on show and its timer are left alone until the new one
// has opened.
void VideoFollower::open(const QString& path) {
    // A player of its own, so a video that fails to open leaves the one shown as it was.
    delete next_;  // superseded: its answer never comes
    auto* next = new media::Player(this);
    next_ = next;
    connect(next, &media::Player::opened, this, [this, next, path] {
        // Cleared first, because this player is about to be the shown one and the next open
        // deletes whatever next_ holds.
        next_ = nullptr;
        // The panel moves to the new player before the old one is deleted, so it never holds a
        // deleted player.
        panel_->setPlayer(next);
        delete player_;
        player_ = next;
        // start_ changes only when the recording gives a start time; otherwise it keeps its
        // earlier value.
        if (const auto start = player_->recordingStart()) start_ = start->secondsSince1970;
        // Following starts before the signal, so a slot that calls stop in answer has the last
        // word.
        startFollowing();
        emit videoOpened(path);
    });
    connect(next, &media::Player::openFailed, this, [this, next](const QString& path, const QString& reason) {
        next_ = nullptr;
        next->deleteLater();  // it is still answering
        emit openFailed(path, reason);
    });
    next->openInBackground(path);
}

bool VideoFollower::hasVideo() const {
    return player_->hasItem();
}
QString VideoFollower::path() const {
    return player_->path();
}

// nullopt means that no video is loaded, which keeps it apart from a video standing at 0 seconds.
std::optional<double> VideoFollower::currentSeconds() const {
    if (!hasVideo()) return std::nullopt;
    return player_->currentTime().seconds();
}

void VideoFollower::startFollowing() {
    // A call while already running neither restarts the interval nor counts, so started_ counts
    // real starts only.
    if (timer_.isActive()) return;
    timer_.start();
    ++started_;
}

void VideoFollower::stop() {
    timer_.stop();
}

void VideoFollower::toggleFullScreen() {
    if (!fullScreen_) {
        fullScreen_ = true;
        // Only a top-level widget can fill the screen, so the panel is taken out of its parent
        // first; this also drops it from the layout.
        panel_->setParent(nullptr);
        panel_->installEventFilter(this);
        panel_->showFullScreen();
    } else {
        fullScreen_ = false;
        panel_->removeEventFilter(this);
        // The full-screen state is cleared while the panel is still a window, before it becomes a
        // child again.
        panel_->showNormal();
        panel_->setParent(this);
        // Index 0 with stretch 1 puts the panel back above the button, as the constructor laid it
        // out.
        static_cast<QVBoxLayout*>(layout())->insertWidget(0, panel_, 1);
        // Changing the parent hides a widget, so it has to be shown again.
        panel_->show();
    }
}

bool VideoFollower::eventFilter(QObject* watched, QEvent* event) {
    // The close event is only observed and still goes on to the screen.
    if (watched == screen_ && event->type() == QEvent::Close) stop();
    if (watched == panel_ && fullScreen_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        toggleFullScreen();
        // Escape is consumed here, so the panel does not handle it as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gt::boatmotion
