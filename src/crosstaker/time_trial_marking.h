#pragma once
// One key press of the time-trial timing: the player's time goes to the point of the gate row
// that comes next. The start resets the run's marks; an upstream gate and the roll take two
// presses (in and out) on the same button; after the finish the start comes again.
#include <QString>
#include <cstdint>
#include <vector>

#include "crosstaker/gate_row.h"
#include "records/analysis/crossdata030.h"

namespace gt::crosstaker {

// The empty run the screen starts from.
ttdata030 emptyTimeTrialRun();

// A mark not taken: the zero media time (in any timescale).
bool isUnmarked(const CMTime& t);

struct MarkStep {
    bool recorded = false;  // a time was stored
    bool roll = false;      // the step was on the roll button
    bool last = false;      // the finish was passed: the start is next
    bool refused = false;   // the time lies before the point marked before it: nothing stored
    double before = 0;      // when refused: the seconds of that earlier point
};

// One marking step at `time` (kept exactly as the player gives it) on the button `curSection`,
// which then moves on. A time before the run's previous point (the video stepped back too far)
// is refused, as it would make a section that ends before it starts. An upstream gate's exit goes to the
// newest record of that same gate, and the roll's end to the roll: the exit or end is set, or replaced when
// there is one already.
MarkStep markNextGate(ttdata030& run, std::int64_t& curSection, const std::vector<GateButton>& row,
                      CMTime time);

// The seconds from the start to the last marked point: every positive step between
// consecutive times of the split entries, the first entry's times not counted.
double accumulatedTime(const ttdata030& run);

}  // namespace gt::crosstaker
