/*
 * Turns a step in seconds into whole frames, and from those into a target time or the help text.
 * Both come from framesPerStep, so the words name the distance the step really moves.
 */
#include "kit/playback/frame_step.h"

#include <algorithm>
#include <cmath>

namespace gt {

int framesPerStep(double seconds, double fps) {
    if (!(fps > 0) || !std::isfinite(fps) || !std::isfinite(seconds)) return 0;
    return std::max(1, int(std::lround(std::fabs(seconds) * fps)));
}

double frameStepTarget(double shown, double seconds, double fps, double duration) {
    double target = shown + seconds;
    // The shown time is first rounded to a frame number, so the target lies on the frame grid:
    // back 0.05 s from 1.00 s at 50 fps is (50 - 3) / 50 = 0.94 s.
    if (const int frames = framesPerStep(seconds, fps); frames > 0)
        target = (std::round(shown * fps) + std::copysign(double(frames), seconds)) / fps;
    target = std::max(target, 0.0);
    return duration > 0 ? std::min(target, duration) : target;
}

QString frameStepText(double seconds, double fps) {
    const QString sign = QStringLiteral("\u2212 / + ");
    const int frames = framesPerStep(seconds, fps);
    if (frames == 0) return sign + QString::number(std::fabs(seconds), 'f', 2) + QStringLiteral(" s");
    return sign + QString::number(frames) +
           (frames == 1 ? QStringLiteral(" frame (") : QStringLiteral(" frames (")) +
           QString::number(frames / fps, 'f', 2) + QStringLiteral(" s)");
}

}  // namespace gt
