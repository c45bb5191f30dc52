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
    // Shows `player` reading `path` off the window's thread, with the full-screen toggle. A file
    // that does not open leaves the view saying "<cannotPlay>: <the reason>".
    void openVideo(media::Player* player, const QString& path, const QString& cannotPlay);
    media::PlayerControls* controls() const { return playbackControls(); }

private:
    QMetaObject::Connection failure_;  // to the last player asked to open
};

}  // namespace gt::video_tools
