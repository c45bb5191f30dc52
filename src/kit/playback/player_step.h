#pragma once
// The A and D keys on a player: one step of the screen's length from the frame shown.

namespace gt {

namespace media {
class Player;
}

// Seeks `player` to the frame one step of `seconds` (negative: back) away from the frame it
// shows, within the video. Nothing happens without a video.
void stepPlayerFromShownFrame(media::Player& player, double seconds);

}  // namespace gt
