#pragma once
// Shows a player's current frame, aspect-fit on black and turned upright by the video's
// rotation, mirrored on request. Overlay widgets added with addOverlay always cover the
// picture's rectangle, so drawings stay on the video whatever the view's size.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutOverlays();

    QPointer<Player> player_;
    QMetaObject::Connection frameConnection_;
    bool mirrored_ = false;
    std::vector<QPointer<QWidget>> overlays_;
};

}  // namespace gt::media
