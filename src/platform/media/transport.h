#pragma once
// The transport controls that a single player and a group of players share, so one control
// (a key, a button, the comparison slider) drives either the same way.
#include "platform/media/media_time.h"

namespace gt::media {

class Transport {
public:
    virtual ~Transport() = default;

    // The rate: 0 is paused; 1, 0.75, 0.5 and 0.25 are the rates the screens offer. Setting a
    // rate above 0 starts playing at it.
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;
    void play(double atRate = 1.0) { setRate(atRate); }
    void pause() { setRate(0); }
    bool isPlaying() const { return rate() > 0; }

    // Seeks with zero tolerance: the frame on screen at `time` is shown.
    virtual void seek(MediaTime time) = 0;
    // Moves by `delta` from where it stands.
    virtual void seekBy(MediaTime delta) = 0;
    // One frame forward or back, by the frames' own times.
    virtual void stepForward() = 0;
    virtual void stepBackward() = 0;
    // The key or button that stepped was let go: no step follows soon. A group that stepped
    // one player first brings the others to it at once.
    virtual void stepsEnded() {}
};

}  // namespace gt::media
