#pragma once
// How the two-player controls move the players: the comparison slider moves both by the same
// amount from a reference that follows every value the slider was given; in the multi-21 view
// the fixed-camera clip follows only while the slider's moment lies within the clip; the
// multi-21 alignment puts the clip at the moment the main player shows.
#include <QPoint>

namespace gt::analyzer {

// The amount a slider move to `value` moves both players: from the slider's last value
// (`reference`), or from the main player's time when the slider has none yet (0).
double sliderDelta(double value, double reference, double mainSeconds);

// Whether the moment `startdate` + `sliderValue` lies within the clip recorded from
// `startfixdate` for `clipSeconds`, ends included.
bool withinClipSpan(double startdate, double sliderValue, double startfixdate, double clipSeconds);

struct SliderMove {
    double mainTarget = 0;
    double secondTarget = 0;
    bool moveSecond = true;
};
// Both targets from the players' times before either moves. In the multi-21 view with a known
// clip start the second player follows only within the clip's span.
SliderMove sliderMove(double sliderValue, double delta, double mainSeconds, double secondSeconds,
                      bool multi21, bool hasfixdate, double startdate, double startfixdate,
                      double clipSeconds);

// Where the multi-21 alignment puts a player: the clip to the moment the main player shows, or,
// when the clip starts after that moment, the main player to the clip's start.
struct Alignment {
    enum class Moves { clip, main };
    Moves moves = Moves::clip;
    double seconds = 0;
};
Alignment multi21Alignment(double startdate, double mainSeconds, double startfixdate);

// Seconds a wheel event moves the locked players: its horizontal angle in wheel steps (120
// eighths of a degree per step), positive forward.
double wheelSeconds(QPoint angleDelta);

}  // namespace gt::analyzer
