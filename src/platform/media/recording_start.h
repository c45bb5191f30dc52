#pragma once
// When a video's recording started, from its own metadata. Every screen uses this one rule:
//   1. the last copyrights item whose text is, as a whole, a decimal number: seconds since 1970
//      (the fixed-camera clips and the gate-recording service write it);
//   2. else the last description item that parses as "yyyy-MM-dd HH:mm:ss.SSZ";
//   3. else the last creation date that parses ("yyyy-MM-ddTHH:mm:ssZ", fractions and a
//      "+hh:mm" offset allowed, no offset meaning UTC).
// Earlier screens ordered 2 and 3 differently in places; one order everywhere keeps the sensor
// overlays, the fixed-camera alignment and the clip cutter agreeing on the same instant.
#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <optional>

#include "platform/media/media_asset.h"

namespace gt::media {

struct RecordingStart {
    enum class Source { Copyrights, Description, CreationDate };
    double secondsSince1970 = 0;
    Source source = Source::Copyrights;

    // The numeric copyrights item is the exact start that the fixed-camera tools rely on.
    bool isFixDate() const { return source == Source::Copyrights; }
};

std::optional<RecordingStart> recordingStart(const MediaMetadata& metadata);
inline std::optional<RecordingStart> recordingStart(const MediaAsset& asset) {
    return recordingStart(asset.metadata());
}

// The text forms: each returns nullopt when the text does not match as a whole.
std::optional<double> parseSecondsNumber(const QString& text);
std::optional<QDateTime> parseDescriptionDate(const QString& text);  // yyyy-MM-dd HH:mm:ss.SSZ
std::optional<QDateTime> parseCreationDate(const QString& text);     // yyyy-MM-ddTHH:mm:ssZ

// The two texts a cut clip carries for its start: the description date in the given zone's
// offset ("2024-05-01 12:00:05.00+0200") and the copyrights date in UTC
// ("2024-05-01 10:00:05 +0000").
QString descriptionDateText(const QDateTime& date, const QTimeZone& zone = QTimeZone::systemTimeZone());
QString copyrightsDateText(const QDateTime& date);

}  // namespace gt::media
