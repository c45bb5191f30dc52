#include "video_tools/folderplayer/player_box.h"

#include <QResizeEvent>

namespace gt::video_tools {

ControlledPlayerView::ControlledPlayerView(QWidget* parent)
    : analyzer::PPPlayerView(parent), controls_(new media::PlayerControls(this)) {
    controls_->setObjectName(QStringLiteral("playerControls"));
    controls_->setAutoFillBackground(true);
    controls_->setEnabled(false);
    placeControls();
}

void ControlledPlayerView::showPlayer(media::Player* player) {
    setPlayer(player);
    controls_->setPlayer(player);
    controls_->setEnabled(player != nullptr);
}

void ControlledPlayerView::resizeEvent(QResizeEvent* event) {
    analyzer::PPPlayerView::resizeEvent(event);
    placeControls();
}

void ControlledPlayerView::placeControls() {
    const int h = controls_->sizeHint().height();
    controls_->setGeometry(0, height() - h, width(), h);
    controls_->raise();
}

}  // namespace gt::video_tools
