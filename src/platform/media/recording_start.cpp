/*
 * Turns date texts from a video's metadata into one start instant, and formats such texts from a
 * date. Each parser checks the whole text against a pattern before converting it; the two date
 * parsers share makeDate, which reads the zone through offsetSeconds. recordingStart moves on to
 * the next source only when no item of the current one parses.
 */
#include "platform/media/recording_start.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace gt::media {

namespace {

// "+0200", "+02:00", "-0530" or "Z" as seconds east of UTC.
std::optional<int> offsetSeconds(const QString& zone) {
    // An absent zone counts as UTC. "-0530" becomes 5 * 3600 + 30 * 60 = 19800, then -19800.
    if (zone.isEmpty() || zone == QLatin1String("Z")) return 0;
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    if (digits.size() != 4) return std::nullopt;
    const int hours = digits.left(2).toInt(), minutes = digits.mid(2).toInt();
    if (hours > 18 || minutes > 59) return std::nullopt;
    const int seconds = hours * 3600 + minutes * 60;
    return zone.startsWith(QLatin1Char('-')) ? -seconds : seconds;
}

// Both date patterns must keep year to second in groups 1 to 6, read here by number. Values that
// fit the digits but not the calendar, such as month 13, give nullopt.
std::optional<QDateTime> makeDate(const QRegularExpressionMatch& m, int msec, const QString& zone) {
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
    const auto offset = offsetSeconds(zone);
    if (!date.isValid() || !time.isValid() || !offset) return std::nullopt;
    return QDateTime(date, time, QTimeZone(*offset));
}

QString offsetText(int seconds) {
    // Taken before abs drops it: -19800 ends as "-0530".
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    seconds = std::abs(seconds);
    return QString::asprintf("%c%02d%02d", sign.toLatin1(), seconds / 3600, (seconds % 3600) / 60);
}

}  // namespace

std::optional<double> parseSecondsNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^[+-]?(\d+(\.\d*)?|\.\d+)$)"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<QDateTime> parseDescriptionDate(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2}) (\d{2}):(\d{2}):(\d{2})\.(\d{2})(Z|[+-]\d{2}:?\d{2})$)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Two digits are hundredths: "07" is 70 ms.
    return makeDate(m, m.captured(7).toInt() * 10, m.captured(8));
}

std::optional<QDateTime> parseCreationDate(const QString& text) {
    static const QRegularExpression re(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|[+-]\d{2}:?\d{2})?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    // Padded, then cut to milliseconds: "5" gives 500, "123456" gives 123, no fraction gives 0.
    const QString fraction = (m.captured(7) + QStringLiteral("000")).left(3);
    return makeDate(m, fraction.toInt(), m.captured(8));
}

std::optional<RecordingStart> recordingStart(const MediaMetadata& metadata) {
    // The loops do not stop at a match, so a later item overwrites an earlier one.
    std::optional<RecordingStart> found;
    for (const QString& text : metadata.copyrights())
        if (auto seconds = parseSecondsNumber(text))
            found = RecordingStart{*seconds, RecordingStart::Source::Copyrights};
    if (found) return found;
    for (const QString& text : metadata.descriptions())
        if (auto date = parseDescriptionDate(text))
            found = RecordingStart{double(date->toMSecsSinceEpoch()) / 1000.0,
                                   RecordingStart::Source::Description};
    if (found) return found;
    for (const QString& text : metadata.creationDates())
        if (auto date = parseCreationDate(text))
            found = RecordingStart{double(date->toMSecsSinceEpoch()) / 1000.0,
                                   RecordingStart::Source::CreationDate};
    return found;
}

// The offset is the zone's at that date, so daylight saving is followed. Milliseconds are cut, not
// rounded: 59 ms is written as .05.
QString descriptionDateText(const QDateTime& date, const QTimeZone& zone) {
    const QDateTime local = date.toTimeZone(zone);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QString::asprintf(".%02d", local.time().msec() / 10) + offsetText(local.offsetFromUtc());
}

QString copyrightsDateText(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

}  // namespace gt::media
