/*
 * Reads a model's input size from text, tolerating spaces and either case of the x.
 */
#include "platform/pose/pose_detector.h"

#include <QRegularExpression>

namespace gt::pose {

std::optional<QSize> parseInputSize(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX×]\\s*(\\d{1,5})\\s*$"));
    const auto m = form.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const int w = m.captured(1).toInt(), h = m.captured(2).toInt();
    // Five digits cannot overflow toInt; "5000x256" matches the form but fails here.
    if (w < 1 || h < 1 || w > 4096 || h > 4096) return std::nullopt;
    return QSize(w, h);
}

}  // namespace gt::pose
