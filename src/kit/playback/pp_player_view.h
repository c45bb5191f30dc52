#pragma once
// The player view of the run-analysis screen and of the screens built on it: a PlayerView with
// a full-screen toggle button and a switch that hands scroll-wheel events on. While
// `prohibitScrolling` is off the wheel scrubs the view's own video (its horizontal angle, one
// second per wheel step); while it is on the event is handed on unchanged (wheelHandedOn), so
// the screen moves both players of a comparison together.
#include <QPointer>
#include <QRect>

#include "platform/media/player_view.h"

class QToolButton;
class QWheelEvent;

namespace gt::media {
class PlayerControls;
}

namespace gt::analyzer {

class PPPlayerView : public media::PlayerView {
    Q_OBJECT
public:
    explicit PPPlayerView(QWidget* parent = nullptr);

    bool prohibitScrolling = false;

    // The button in the view's top-right corner that takes the view to full screen and back.
    void setShowsFullScreenToggleButton(bool shows);
    bool showsFullScreenToggleButton() const { return showsToggle_; }
    QToolButton* fullScreenToggleButton() const { return toggle_; }

    // The platform's transport along the view's bottom edge, over the picture: play/pause, frame
    // steps and the scrub bar, driving whatever player the view shows. Off unless asked for
    // (the run analysis draws its own).
    void setShowsPlaybackControls(bool shows);
    bool showsPlaybackControls() const;
    media::PlayerControls* playbackControls() const { return controls_; }

    // The view fills the screen in a window of its own, or goes back to its place.
    void toggleFullScreen();
    bool isShowingFullScreen() const { return fullScreen_; }

    // What the view shows instead of a picture (an unreadable or missing video); empty: nothing.
    void setMessage(const QString& message);
    const QString& message() const { return message_; }

signals:
    void fullScreenChanged(bool fullScreen);
    // A wheel event over the view while prohibitScrolling is set (position in the view).
    void wheelHandedOn(QWheelEvent* event);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void placeToggle();
    void placeControls();

    QToolButton* toggle_ = nullptr;
    media::PlayerControls* controls_ = nullptr;
    bool showsToggle_ = false;
    bool fullScreen_ = false;
    QPointer<QWidget> homeParent_;
    QRect homeGeometry_;
    QString message_;
};

}  // namespace gt::analyzer
