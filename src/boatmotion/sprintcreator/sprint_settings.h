#pragma once
// The four settings of the sprint-test detection, each a stepper that holds the value and a
// field that shows it with two decimals. Typed text is read whole as a decimal number: over the
// stepper's maximum the field shows the maximum, under its minimum the minimum, and the stepper
// keeps its value either way; within the range the stepper takes the number unrounded and the
// field keeps the typed text. Text that is no number (a comma, a blank, "nan") is refused.
#include <QString>
#include <array>
#include <string_view>

namespace gt::boatmotion {

struct SprintSetting {
    const char* field;    // the text field's outlet
    const char* stepper;  // the stepper's outlet
    double minimum;
    double maximum;
    double step;
    double initial;
};

// Turn sensitivity, stroke sensitivity, weight, upper limit: the order fields are matched in.
const std::array<SprintSetting, 4>& sprintSettings();

enum class TypedSetting { notANumber, aboveMaximum, belowMinimum, taken };

struct TypedSettingResult {
    TypedSetting outcome = TypedSetting::notANumber;
    double value = 0;  // taken: the number; above or below: the bound to show
    QString text;      // what the field shows afterwards (taken: the typed text)
};

TypedSettingResult readTypedSetting(const QString& typed, double minimum, double maximum);

// "%.02f" of the value rounded to hundredths: 1.5 -> "1.50", 80 -> "80.00".
QString settingText(double value);

}  // namespace gt::boatmotion
