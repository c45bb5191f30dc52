#pragma once
// The video a boat-motion screen follows: a player in a view with the shared controls and a
// full-screen toggle, and the one 0.05 s timer that keeps the screen's chart on the video.
//
// - open() replaces the video, read off the window's thread: the shown one stays until the new one
//   is open (videoOpened), or for good when it fails to open (openFailed, with the reason). A
//   later open supersedes one under way. The recording start is the video's recordingStart()
//   (the one rule of every screen); a video without one keeps the previous start.
// - The timer is started once: by the first video opened, or when the screen asks
//   (startFollowing). Opening another video never starts a second one. It stops when the
//   screen's window closes, and with the screen.
// - tick() is emitted on every timeout while a video is open.
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

class QToolButton;

namespace gt::media {
class Player;
class PlayerPanel;
class PlayerView;
class PlayerControls;
}  // namespace gt::media

namespace gt::boatmotion {

class VideoFollower : public QWidget {
    Q_OBJECT
public:
    static constexpr int intervalMs = 50;

    // `screen`: the window whose closing stops the timer (the parent unless given).
    explicit VideoFollower(QWidget* parent, QWidget* screen = nullptr);
    ~VideoFollower() override;

    void open(const QString& path);
    // True from open() until its videoOpened or openFailed.
    bool isOpening() const { return next_ != nullptr; }
    bool hasVideo() const;
    QString path() const;
    // The player's current time in seconds; nothing without a video.
    std::optional<double> currentSeconds() const;

    // Seconds since 1970 of the video's recording start; nothing before any start was known.
    std::optional<double> start() const { return start_; }
    void setStart(double secondsSince1970) { start_ = secondsSince1970; }

    void startFollowing();
    void stop();
    bool isFollowing() const { return timer_.isActive(); }
    const QTimer& timer() const { return timer_; }
    int timersStarted() const { return started_; }  // how often the timer was started

    media::Player* player() const { return player_; }
    media::PlayerView* view() const;
    media::PlayerControls* controls() const;
    QToolButton* fullScreenButton() const { return fullScreenB_; }

    void toggleFullScreen();
    bool isFullScreen() const { return fullScreen_; }

signals:
    void tick();
    void videoOpened(const QString& path);  // shown, its first frame following
    void openFailed(const QString& path, const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    media::Player* player_ = nullptr;
    media::Player* next_ = nullptr;  // opening, to replace player_
    media::PlayerPanel* panel_ = nullptr;
    QToolButton* fullScreenB_ = nullptr;
    QPointer<QWidget> screen_;
    QTimer timer_;
    int started_ = 0;
    bool fullScreen_ = false;
    std::optional<double> start_;
};

}  // namespace gt::boatmotion
