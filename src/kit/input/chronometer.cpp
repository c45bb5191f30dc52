/*
 * Turns the current times of one or two videos into elapsed-time texts, counted from a reference
 * for each. start sets the references, read can be called repeatedly and fills in a missing one,
 * and stop forgets both.
 */
#include "kit/input/chronometer.h"

#include "core/numbers.h"
#include "core/values.h"

namespace gt::analyzer {

QString chronometerText(double elapsedSeconds) {
    return shortestDecimalString(roundToHundredths(elapsedSeconds));
}

ChronometerDifference chronometerDifference(double mainElapsed, double comparedElapsed) {
    // Both times are rounded first so that the difference agrees with the texts shown: 1.004 and
    // 0.996 both read 1.0 and differ by "+0.0".
    const double d = roundToHundredths(roundToHundredths(mainElapsed) - roundToHundredths(comparedElapsed));
    if (d >= 0) return {QStringLiteral("+") + shortestDecimalString(d + 0.0), true};  // -0.0 + 0.0 is +0.0
    return {shortestDecimalString(d), false};
}

void Chronometer::start(std::optional<double> mainNow) {
    on_ = true;
    two_ = false;
    mainRef_ = mainNow;
    comparedRef_.reset();
}

void Chronometer::start(std::optional<double> mainNow, std::optional<double> comparedNow) {
    start(mainNow);
    // Must follow the call above, which resets it.
    two_ = true;
    comparedRef_ = comparedNow;
}

void Chronometer::stop() {
    on_ = false;
    two_ = false;
    mainRef_.reset();
    comparedRef_.reset();
}

Chronometer::Reading Chronometer::read(std::optional<double> mainNow, std::optional<double> comparedNow) {
    Reading r;
    if (!on_) return r;
    std::optional<double> e0, e1;
    if (mainNow && std::isfinite(*mainNow)) {
        // Started without a time, the clock begins at the first finite one: readings at 12.5 and
        // 14.0 give 0.0 and 1.5.
        if (!mainRef_) mainRef_ = mainNow;
        e0 = *mainNow - *mainRef_;
        r.main = chronometerText(*e0);
    }
    if (!two_) return r;
    if (comparedNow && std::isfinite(*comparedNow)) {
        if (!comparedRef_) comparedRef_ = comparedNow;
        e1 = *comparedNow - *comparedRef_;
        r.compared = chronometerText(*e1);
    }
    if (e0 && e1) r.difference = chronometerDifference(*e0, *e1);
    return r;
}

}  // namespace gt::analyzer
