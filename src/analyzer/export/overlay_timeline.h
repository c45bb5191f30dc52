#pragma once
// The timing of the overlays drawn over exported videos, in seconds on the exported video's
// timeline (0 is its first frame). Everything here is evaluated per frame: an overlay keeps its
// samples as plain numbers and asks, for the frame at time t, which of them show and how.
//
// - Display lengths: a sample lasts until the next one of its stream; the last lasts as long as
//   the first interval, and a lone sample until the end of the clip.
// - Fades: a timed overlay is hidden before its begin, fades in linearly, holds, and from its
//   fade-out time fades out linearly and stays hidden; a fade-out that starts before the fade-in
//   ends takes over at once (it was set last).
// - Turns: a picture turned by a chain of eased animations, one per sample, each from the
//   previous angle to its own; outside every animation the picture rests at angle 0.
// - The heart pulse: 0.8 to 1.2 and back, 0.5 s each way, eased, from the first heart sample.
#include <limits>
#include <vector>

namespace gt::analyzer {

struct Fade {
    double fadeIn = 0;                                           // length of the fade-in, from the begin
    double fadeOutAt = std::numeric_limits<double>::infinity();  // from the begin
    double fadeOut = 0;                                          // length of the fade-out

    double opacityAt(double begin, double t) const;
    // The first time from which the overlay stays hidden.
    double hiddenFrom(double begin) const { return begin + fadeOutAt + fadeOut; }
};

// Heart rate, rotation and impulse panels: in over 0.1 s, out over 0.1 s from begin + duration.
Fade shortFade(double duration);
// A label under the left picture: in over a quarter, out over a quarter from three quarters.
Fade leftLabelFade(double duration);
// A label under the right picture: in over an eighth, out over a quarter from three quarters.
Fade rightLabelFade(double duration);
// The acceleration target: in over a quarter, gone at once at three quarters.
Fade targetFade(double duration);
// A pair of the full comparison: in over 0.01 s, then to the end.
Fade pairFade();

// How long each sample of a stream shows, given its times in order; `clipEnd` is the end of the
// exported clip on the same timeline (for a lone sample).
std::vector<double> displayLengths(const std::vector<double>& times, double clipEnd);

// The media framework's ease-in-ease-out timing curve (cubic Bezier 0.42, 0, 0.58, 1) at the
// fraction u of an animation's length.
double easeInEaseOut(double u);

// The heart picture's scale at time t when the pulse starts at `begin` (1 before it).
double heartScaleAt(double begin, double t);

// Which timed items show at a time: items begin at `begins[i]` and stay until `ends[i]`
// (exclusive). Built once; each lookup is a binary search plus the few items still showing.
class SpanIndex {
public:
    SpanIndex() = default;
    SpanIndex(const std::vector<double>& begins, const std::vector<double>& ends);
    // The items showing at t, in item order.
    std::vector<int> aliveAt(double t) const;
    int size() const { return int(order_.size()); }

private:
    std::vector<int> order_;      // items sorted by begin
    std::vector<double> begins_;  // in that order
    std::vector<double> ends_;    // in that order
    std::vector<double> maxEnd_;  // running maximum of ends_ along that order
};

// A chain of turn animations: each begins at its time, lasts its length and goes eased from
// `from` to `to` (radians, as the layer's rotation takes them). The last animation added that
// runs at a time sets the angle then.
class TurnTimeline {
public:
    void add(double begin, double length, double from, double to);
    // Builds the lookup; call once all animations are added (angleAt scans until then).
    void finish();
    double angleAt(double t) const;
    bool empty() const { return turns_.empty(); }

private:
    struct Turn {
        double begin, length, from, to;
    };
    std::vector<Turn> turns_;  // in the order added
    std::vector<double> begins_, ends_;
    SpanIndex index_;
    bool finished_ = false;
};

}  // namespace gt::analyzer
