#include "kit/playback/player_step.h"

#include "kit/playback/frame_step.h"
#include "platform/media/player.h"

namespace gt {

void stepPlayerFromShownFrame(media::Player& player, double seconds) {
    if (!player.hasItem()) return;
    const media::MediaTime duration = player.duration();
    const std::int32_t timescale = duration.timescale > 0 ? duration.timescale : 600;
    const double fps = player.asset() ? player.asset()->frameRate.value() : 0.0;
    // Paused between two frame starts (stopped while playing), the frame shown is the one
    // stepped from: its own start, not the nearer of the two starts around the pause.
    const media::MediaTime current = player.currentTime();
    const media::VideoFrame& shown = player.currentFrame();
    const bool covers = shown.isValid() && !(current < shown.time) && current < shown.time + shown.duration;
    const double from = covers ? shown.time.seconds() : current.seconds();
    const double target = frameStepTarget(from, seconds, fps, duration.isValid() ? duration.seconds() : 0.0);
    player.seek(media::MediaTime::fromSeconds(target, timescale));
}

}  // namespace gt
