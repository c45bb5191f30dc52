/*
 * Holds the ranges and starting values of the detection settings and judges typed text against a
 * given range.
 */
#include "boatmotion/sprintcreator/sprint_settings.h"

#include "core/numbers.h"
#include "core/values.h"

namespace gt::boatmotion {

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::array<SprintSetting, 4>& sprintSettings() {
    // The stroke sensitivity starts at the session converter's threshold.
    static const std::array<SprintSetting, 4> settings{{
        {"turnSensibilityTF", "turnSensibilityS", 0.5, 2.5, 0.05, 1.5},
        {"strokeSensibilityTF", "strokeSensibilityS", 0.1, 0.5, 0.05, 0.1},
        {"weightTF", "weightS", 30, 120, 1, 80},
        {"upperLimitTF", "upperLimitS", 0, 500, 5, 500},
    }};
    return settings;
}

QString settingText(double value) {
    return twoDecimalString(value);
}

TypedSettingResult readTypedSetting(const QString& typed, double minimum, double maximum) {
    const auto number = parseDecimalNumber(typed.toStdString());
    if (!number) return {TypedSetting::notANumber, 0, typed};
    // The bounds themselves are accepted. With a range of 0.1 to 0.5, "0.7" shows "0.50", while
    // "0.5" is taken and stays "0.5".
    if (*number > maximum) return {TypedSetting::aboveMaximum, maximum, settingText(maximum)};
    if (*number < minimum) return {TypedSetting::belowMinimum, minimum, settingText(minimum)};
    return {TypedSetting::taken, *number, typed};
}

}  // namespace gt::boatmotion
