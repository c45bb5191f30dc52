#pragma once
// The sensor sync correction as the pane shows it and as the coach types it.
#include <QString>
#include <optional>

namespace gt::analyzer {

// Rounded to hundredths (halves away from zero) with " (s)": 0.4 gives "0.40 (s)", -0.125
// gives "-0.13 (s)".
QString syncCorrectionText(double seconds);

// The typed text as a number when the whole text is one ("1.5", "25", "-0.3"); none for text
// with a blank, a unit or anything else ("1.23 (s)").
std::optional<double> parseSyncCorrection(const QString& text);

}  // namespace gt::analyzer
