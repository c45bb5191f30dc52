#include "video_tools/folderplayer/player_box.h"

namespace gt::video_tools {

ControlledPlayerView::ControlledPlayerView(QWidget* parent) : analyzer::PPPlayerView(parent) {
    setShowsPlaybackControls(true);
    controls()->setEnabled(false);
}

void ControlledPlayerView::showPlayer(media::Player* player) {
    setPlayer(player);
    controls()->setEnabled(player != nullptr);
}

}  // namespace gt::video_tools
