/*
 * Couples a video view with its playback controls, which are enabled only while a player is
 * attached. openVideo starts the background read, attaches the player and turns a later failure
 * into a message on the view.
 */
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

void ControlledPlayerView::openVideo(media::Player* player, const QString& path, const QString& cannotPlay) {
    // Only the last open asked of a player answers, so one connection serves.
    disconnect(failure_);
    // The old connection is dropped first, or a failure would also be reported under an earlier
    // file's text. cannotPlay is captured by value because the signal can arrive after this call
    // has returned.
    failure_ = connect(player, &media::Player::openFailed, this,
                       [this, cannotPlay](const QString&, const QString& reason) {
                           setMessage(cannotPlay + QStringLiteral(": ") + reason);
                       });
    player->openInBackground(path);
    setShowsFullScreenToggleButton(true);
    showPlayer(player);
    setMessage({});
}

}  // namespace gt::video_tools
