#pragma once
// The usual controls under a plain player view: play/pause, a frame step back and forward, a
// position slider and the time ("m:ss / m:ss"). Dragging the slider seeks (and seeks exactly
// where it is released); a click on the bar jumps to the point clicked; while playing the slider
// follows the player, at most every 50 ms, without asking for a seek. The controls never take
// the keyboard focus, so a screen's keys still reach the screen.
#include <QPointer>
#include <QWidget>

#include "platform/media/player.h"

class QLabel;
class QSlider;
class QToolButton;

namespace gt::media {

class PlayerView;

class PlayerControls : public QWidget {
    Q_OBJECT
public:
    explicit PlayerControls(QWidget* parent = nullptr);
    ~PlayerControls() override;

    void setPlayer(Player* player);  // not owned
    Player* player() const { return player_; }
    // Drives whatever player `view` shows, now and whenever it shows another one.
    void followView(PlayerView* view);

    QToolButton* playPauseButton() const { return playPauseB_; }
    QToolButton* stepBackButton() const { return stepBackB_; }
    QToolButton* stepForwardButton() const { return stepForwardB_; }
    QSlider* positionSlider() const { return positionS_; }
    QLabel* timeLabel() const { return timeL_; }

    // "m:ss": whole seconds, rounded down.
    static QString formatTime(MediaTime time);

private:
    void togglePlay();
    void step(bool forward);
    void seekToSlider();
    void refreshDuration();
    void showTime(MediaTime time);
    void showPlaying(bool playing);

    QPointer<Player> player_;
    QToolButton* playPauseB_ = nullptr;
    QToolButton* stepBackB_ = nullptr;
    QToolButton* stepForwardB_ = nullptr;
    QSlider* positionS_ = nullptr;
    QLabel* timeL_ = nullptr;
    std::vector<QMetaObject::Connection> connections_;
    QMetaObject::Connection viewConnection_;
    int observer_ = 0;
    MediaTime duration_;
    int lastSought_ = -1;  // slider position of the last seek asked for
};

// A player view with its controls below it: the plain player of the tool windows.
class PlayerPanel : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPanel(QWidget* parent = nullptr);

    void setPlayer(Player* player);  // not owned
    PlayerView* view() const { return view_; }
    PlayerControls* controls() const { return controls_; }

private:
    PlayerView* view_ = nullptr;
    PlayerControls* controls_ = nullptr;
};

}  // namespace gt::media
