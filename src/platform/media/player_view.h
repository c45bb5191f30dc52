#pragma once
// Shows a player's current frame, aspect-fit on black and turned upright by the video's
// rotation, mirrored on request. Overlay widgets added with addOverlay always cover the
// picture's rectangle, so drawings stay on the video whatever the view's size.
//
// The view tells its player the form it shows pictures in (size in device pixels, turn,
// mirror), and the player's thread makes each frame's picture in that form: a paint is a plain
// copy. When the form has just changed (a resize, full screen, the mirror) the view makes the
// current frame's picture once itself and keeps it until the next frame.
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/media/player.h"

namespace gt::media {

class PlayerView : public QWidget {
    Q_OBJECT
public:
    explicit PlayerView(QWidget* parent = nullptr);

    void setPlayer(Player* player);  // not owned
    Player* player() const { return player_; }

    void setMirrored(bool mirrored);
    bool isMirrored() const { return mirrored_; }

    // The rectangle the picture fills, in the view's coordinates.
    QRectF videoRect() const;
    // The overlay becomes a child of the view, kept on the picture's rectangle.
    void addOverlay(QWidget* overlay);
    // The strip at the view's bottom the overlays leave free (the playback controls there).
    void setOverlayBottomInset(int pixels);

    // The form the view shows its pictures in now (empty without a video).
    PictureForm pictureForm() const;
    // Pictures the view had to make itself on its own thread since it was made (tests).
    int picturesMadeHere() const { return picturesMadeHere_; }

signals:
    // The view shows another player (or none): controls that follow the view follow it.
    void playerChanged(gt::media::Player* player);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void layoutOverlays();
    void frameChanged();
    void tellPlayerTheForm();
    QRect pictureRect() const;
    const QImage* pictureToShow();

    QPointer<Player> player_;
    QMetaObject::Connection frameConnection_;
    bool mirrored_ = false;
    std::vector<QPointer<QWidget>> overlays_;
    int overlayBottomInset_ = 0;
    QRect shownRect_;    // where the last paint put the picture
    QImage ownPicture_;  // made here for ownSerial_ in ownForm_
    quint64 ownSerial_ = 0;
    PictureForm ownForm_;
    int picturesMadeHere_ = 0;
};

}  // namespace gt::media
