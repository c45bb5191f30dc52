/*
 * Pure arithmetic behind the two-player controls: it computes targets from the times passed in and
 * moves no player itself.
 */
#include "analyzer/playback/slider_math.h"

namespace gt::analyzer {

double sliderDelta(double value, double reference, double mainSeconds) {
    // With slider value 12, no reference yet and the main player at 10 s, both players move by 2
    // s.
    return value - (reference == 0 ? mainSeconds : reference);
}

bool withinClipSpan(double startdate, double sliderValue, double startfixdate, double clipSeconds) {
    const double t = startdate + sliderValue;
    return startfixdate <= t && t <= startfixdate + clipSeconds;
}

SliderMove sliderMove(double sliderValue, double delta, double mainSeconds, double secondSeconds,
                      bool multi21, bool hasfixdate, double startdate, double startfixdate,
                      double clipSeconds) {
    SliderMove m{mainSeconds + delta, secondSeconds + delta, true};
    if (multi21 && hasfixdate)
        m.moveSecond = withinClipSpan(startdate, sliderValue, startfixdate, clipSeconds);
    return m;
}

Alignment multi21Alignment(double startdate, double mainSeconds, double startfixdate) {
    // With a start date of 1000 and the main player at 5 s, a clip from 1003 is put at 2 s; for
    // one from 1008 the main player goes to 8 s.
    const double moment = startdate + mainSeconds;
    if (moment >= startfixdate) return {Alignment::Moves::clip, moment - startfixdate};
    return {Alignment::Moves::main, startfixdate - startdate};
}

double wheelSeconds(QPoint angleDelta) {
    return angleDelta.x() / 120.0;
}

}  // namespace gt::analyzer
