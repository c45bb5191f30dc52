/*
 * Holds the table of preference keys with their types and defaults, and turns what QSettings
 * returns into typed values. The table only describes defaults: the reads never consult it, so a
 * key nobody has written gives the empty value of its type. The setters and reads must agree on
 * the stored form, since an INI file can return numbers and booleans as texts. Dates in lists
 * travel as seconds since 2001.
 */
#include "app/preferences/preferences.h"

#include <QCoreApplication>

#include "records/lists/team_lists.h"

namespace gt {
namespace {

// An invalid QVariant, which createIfMissing takes as nothing to write; it lets the location keys
// have a callable default.
QVariant noDefault() {
    return {};
}

// A failed encoding becomes the same invalid value as noDefault, so broken data is never offered
// as a default.
QVariant encodedOrNone(const Expected<std::string, EncodeError>& json) {
    if (!json) return {};
    return QByteArray(json->data(), static_cast<qsizetype>(json->size()));
}

}  // namespace

// Built at the first call and kept for the rest of the run, so references and pointers into it
// stay valid. The entries' order is the order in which missing keys are created.
const std::vector<PreferenceSpec>& preferenceTable() {
    using T = PrefType;
    static const std::vector<PreferenceSpec> table = {
        {pref::LastVersionCheck, T::Date, [] { return QVariant(QDateTime::currentDateTimeUtc()); }},
        {pref::planningOnline, T::TextList,
         [] {
             // Four empty texts, not an empty list.
             return QVariant(QStringList{{}, {}, {}, {}});
         }},
        {pref::watchedfiles, T::DateList, [] { return QVariant(QVariantList{}); }},
        {pref::autoplaynext, T::Bool, [] { return QVariant(false); }},
        {pref::startinCMTime, T::Bool, [] { return QVariant(false); }},
        {pref::playonclick, T::Bool, [] { return QVariant(false); }},
        {pref::penaltiesVisible, T::Bool, [] { return QVariant(false); }},
        {pref::penaltiesIncluded, T::Bool, [] { return QVariant(false); }},
        {pref::colorMode, T::Text, [] { return QVariant(QStringLiteral("Race")); }},
        {pref::comtagIndex, T::Int, [] { return QVariant(0); }},
        {pref::coachswordvisible, T::Bool, [] { return QVariant(true); }},
        {pref::tagmodeplaysjustpart, T::Bool, [] { return QVariant(true); }},
        {pref::lastdatatype, T::Int, [] { return QVariant(0); }},
        {pref::fullscreenBMRoll, T::Bool, [] { return QVariant(true); }},
        {pref::fullscreenBMPitch, T::Bool, [] { return QVariant(true); }},
        {pref::fullscreenHR, T::Bool, [] { return QVariant(true); }},
        {pref::fullscreenBMScatter, T::Bool, [] { return QVariant(false); }},
        {pref::normalizedBMvalues, T::Bool, [] { return QVariant(false); }},
        {pref::gaugeImpulse, T::Bool, [] { return QVariant(true); }},
        {pref::gaugeStrokerate, T::Bool, [] { return QVariant(true); }},
        {pref::poseModelFile, T::Text, [] { return QVariant(QString()); }},
        {pref::poseModelInputSize, T::Text, [] { return QVariant(QStringLiteral("192x256")); }},
        {pref::predeterminatedsplits, T::Int, [] { return QVariant(7); }},
        {pref::savedtags, T::TextList, [] { return QVariant(QStringList{}); }},
        {pref::savedTLreasons, T::TextList, [] { return QVariant(QStringList{}); }},
        {pref::autoloadPlanning, T::Bool, [] { return QVariant(false); }},
        {pref::autoloadPlanningOnline, T::Bool, [] { return QVariant(false); }},
        {pref::autoloadPlanningURL, T::Url, noDefault},
        {pref::savetoCSV, T::Bool, [] { return QVariant(false); }},
        {pref::savetoPDF, T::Bool, [] { return QVariant(false); }},
        {pref::autoloadMainFolderURL, T::Url, noDefault},
        {pref::autoloadTestTracer, T::Bool, [] { return QVariant(false); }},
        {pref::mtPoI, T::Data,
         [] { return encodedOrNone(encodeAthletesOfInterest(defaultAthletesOfInterest())); }},
        {pref::mt, T::Data, [] { return encodedOrNone(encodeTeamRoster(defaultTeamRoster())); }},
    };
    return table;
}

// Gives null for a key outside the table, such as calendarFolder, which is read but never created.
const PreferenceSpec* findPreference(std::string_view key) {
    for (const PreferenceSpec& spec : preferenceTable())
        if (key == spec.key) return &spec;
    return nullptr;
}

Preferences::Preferences() : settings_(QStringLiteral("GateTracer"), QStringLiteral("GateTracer")) {}

Preferences::Preferences(const QString& iniPath) : settings_(iniPath, QSettings::IniFormat) {}

bool Preferences::boolValue(const char* key) const {
    const QVariant v = rawValue(key);
    // An INI file returns a boolean as text. QVariant's own conversion would take any text but an
    // empty one, "0" and "false" as true; here " Yes " and "2" are true, while "no" and "on" are
    // false because toInt gives 0.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        return s == QLatin1String("true") || s == QLatin1String("yes") || s.toInt() != 0;
    }
    return v.toBool();
}

int Preferences::intValue(const char* key) const {
    bool ok = false;
    const int v = rawValue(key).toInt(&ok);
    // A text such as "12x" fails to convert and reads as 0, so a caller cannot tell it from a
    // stored 0.
    return ok ? v : 0;
}

QString Preferences::textValue(const char* key) const {
    const QVariant v = rawValue(key);
    return v.canConvert<QString>() ? v.toString() : QString();
}

QStringList Preferences::textList(const char* key) const {
    const QVariant v = rawValue(key);
    if (!v.isValid()) return {};
    // QSettings hands back a one-element list as a plain text and an empty list as nothing.
    if (v.typeId() == QMetaType::QString) return {v.toString()};
    return v.toStringList();
}

QDateTime Preferences::dateValue(const char* key) const {
    return rawValue(key).toDateTime();
}

namespace {
const QDateTime reference2001(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
}

// Accepts both forms an item can have, a date or a number of seconds. Items that are neither are
// dropped, so the result can be shorter than the stored list and positions may shift.
std::vector<double> Preferences::dateList(const char* key) const {
    std::vector<double> out;
    const QVariant v = rawValue(key);
    // A lone text is not split or parsed as a date; it counts as an empty list.
    if (!v.isValid() || v.typeId() == QMetaType::QString) return out;
    for (const QVariant& item : v.toList()) {
        if (item.typeId() == QMetaType::QDateTime) {
            // Milliseconds are divided as reals to keep fractions: 2001-01-02 00:00:01.500 UTC
            // becomes 86401.5.
            out.push_back(static_cast<double>(reference2001.msecsTo(item.toDateTime())) / 1000.0);
            continue;
        }
        bool ok = false;
        // Also parses numbers that come back as texts.
        const double seconds = item.toDouble(&ok);
        if (ok) out.push_back(seconds);
    }
    return out;
}

std::optional<QUrl> Preferences::urlValue(const char* key) const {
    const QVariant v = rawValue(key);
    // setUrl stores encoded text, so that is the usual branch; a value held as a QUrl is taken as
    // it is.
    const QUrl url = v.typeId() == QMetaType::QUrl ? v.toUrl() : QUrl(v.toString());
    if (url.isEmpty() || !url.isValid()) return std::nullopt;
    return url;
}

QByteArray Preferences::dataValue(const char* key) const {
    const QVariant v = rawValue(key);
    // Only a real byte array passes. A text under the key gives empty data instead of being
    // converted, and the decoders then see no bytes.
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

void Preferences::setDateList(const char* key, const std::vector<double>& seconds2001) {
    QVariantList list;
    // Stored as plain reals, not QDateTime, which dateList reads back without going through a
    // calendar date.
    for (double s : seconds2001) list << s;
    set(key, list);
}

}  // namespace gt
