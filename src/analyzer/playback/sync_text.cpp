/*
 * Formats the sync correction with its unit and parses typed numbers without one, so the displayed
 * text does not parse back as it stands.
 */
#include "analyzer/playback/sync_text.h"

#include "core/numbers.h"
#include "core/values.h"

namespace gt::analyzer {

QString syncCorrectionText(double seconds) {
    return twoDecimalString(seconds) + QStringLiteral(" (s)");
}

std::optional<double> parseSyncCorrection(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return parseDecimalNumber(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace gt::analyzer
