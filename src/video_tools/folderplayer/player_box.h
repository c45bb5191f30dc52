#pragma once
// The player of the video utilities: the run analysis's player view (with its full-screen
// toggle) showing the shared controls along its bottom edge, over the picture as a platform player
// shows them. The player itself is the screen's; it is muted, as every player here is.
#include "kit/playback/pp_player_view.h"
#include "platform/media/player_controls.h"

namespace gt::video_tools {

class ControlledPlayerView : public analyzer::PPPlayerView {
    Q_OBJECT
public:
    explicit ControlledPlayerView(QWidget* parent = nullptr);

    // Shows `player` (not owned) and drives it with the controls; null shows nothing.
    void showPlayer(media::Player* player);
    media::PlayerControls* controls() const { return playbackControls(); }
};

}  // namespace gt::video_tools
