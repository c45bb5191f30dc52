#pragma once
// The program's preferences: one typed table of every key with its default, over QSettings
// (organisation and application "GateTracer"). Screens read the keys through Preferences, whose
// typed reads give false, 0, an empty text or nothing for a missing or mistyped value.
#include <QByteArray>
#include <QDateTime>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <optional>
#include <string_view>
#include <vector>

namespace gt {

namespace pref {
inline constexpr char LastVersionCheck[] = "LastVersionCheck";
inline constexpr char planningOnline[] = "planningOnline";
inline constexpr char watchedfiles[] = "watchedfiles";
inline constexpr char autoplaynext[] = "autoplaynext";
inline constexpr char startinCMTime[] = "startinCMTime";
inline constexpr char playonclick[] = "playonclick";
inline constexpr char penaltiesVisible[] = "penaltiesVisible";
inline constexpr char penaltiesIncluded[] = "penaltiesIncluded";
inline constexpr char colorMode[] = "colorMode";
inline constexpr char comtagIndex[] = "comtagIndex";
inline constexpr char coachswordvisible[] = "coachswordvisible";
inline constexpr char tagmodeplaysjustpart[] = "tagmodeplaysjustpart";
inline constexpr char lastdatatype[] = "lastdatatype";
inline constexpr char fullscreenBMRoll[] = "fullscreenBMRoll";
inline constexpr char fullscreenBMPitch[] = "fullscreenBMPitch";
inline constexpr char fullscreenHR[] = "fullscreenHR";
inline constexpr char fullscreenBMScatter[] = "fullscreenBMScatter";
inline constexpr char normalizedBMvalues[] = "normalizedBMvalues";
inline constexpr char gaugeImpulse[] = "gaugeImpulse";
inline constexpr char gaugeStrokerate[] = "gaugeStrokerate";
inline constexpr char poseModelFile[] = "poseModelFile";            // the ONNX body-pose model, a path
inline constexpr char poseModelInputSize[] = "poseModelInputSize";  // its input, width x height
inline constexpr char predeterminatedsplits[] = "predeterminatedsplits";
inline constexpr char savedtags[] = "savedtags";
inline constexpr char savedTLreasons[] = "savedTLreasons";
inline constexpr char autoloadPlanning[] = "autoloadPlanning";
inline constexpr char autoloadPlanningOnline[] = "autoloadPlanningOnline";
inline constexpr char autoloadPlanningURL[] = "autoloadPlanningURL";
inline constexpr char savetoCSV[] = "savetoCSV";
inline constexpr char savetoPDF[] = "savetoPDF";
inline constexpr char autoloadMainFolderURL[] = "autoloadMainFolderURL";
inline constexpr char autoloadTestTracer[] = "autoloadTestTracer";
inline constexpr char mtPoI[] = "mtPoI";
inline constexpr char mt[] = "mt";
// Read elsewhere but never created, so a missing value reads as false.
inline constexpr char autoloadMainFolder[] = "autoloadMainFolder";
inline constexpr char fullscreenBMAcce[] = "fullscreenBMAcce";
// The folder of the calendar files the week planner exports to; unset: <AppDataLocation>/calendars.
inline constexpr char calendarFolder[] = "calendarFolder";
// The run analysis's players' width where the coach left the border to the tables; unset (0):
// the width they are drawn at.
inline constexpr char analyzerPlayerWidth[] = "analyzerPlayerWidth";
}  // namespace pref

// How a key is stored. Dates are QDateTime; a date list holds seconds since 2001 as reals, the
// form the session records use, so comparisons with recording dates stay exact.
enum class PrefType { Date, TextList, DateList, Bool, Int, Text, Url, Data };

struct PreferenceSpec {
    const char* key;
    PrefType type;
    QVariant (*makeDefault)();  // null for keys that are never written with a default
};

// Every key that createMissingPreferences writes or checks, in the order it does so. The two
// location keys carry no default; "mtPoI" and "mt" get theirs from the team-list coding.
const std::vector<PreferenceSpec>& preferenceTable();
const PreferenceSpec* findPreference(std::string_view key);

class Preferences {
public:
    Preferences();  // the user's store: organisation and application "GateTracer"
    explicit Preferences(const QString& iniPath);  // a given file (tests, tools)

    bool contains(const char* key) const { return settings_.contains(QLatin1String(key)); }
    void remove(const char* key) { settings_.remove(QLatin1String(key)); }

    bool boolValue(const char* key) const;
    int intValue(const char* key) const;
    QString textValue(const char* key) const;
    QStringList textList(const char* key) const;
    QDateTime dateValue(const char* key) const;
    std::vector<double> dateList(const char* key) const;
    std::optional<QUrl> urlValue(const char* key) const;
    QByteArray dataValue(const char* key) const;

    void setBool(const char* key, bool value) { set(key, value); }
    void setInt(const char* key, int value) { set(key, value); }
    void setText(const char* key, const QString& value) { set(key, value); }
    void setTextList(const char* key, const QStringList& value) { set(key, value); }
    void setDate(const char* key, const QDateTime& value) { set(key, value); }
    void setDateList(const char* key, const std::vector<double>& seconds2001);
    void setUrl(const char* key, const QUrl& value) { set(key, value.toString(QUrl::FullyEncoded)); }
    void setData(const char* key, const QByteArray& value) { set(key, value); }

    QVariant rawValue(const char* key) const { return settings_.value(QLatin1String(key)); }
    void sync() { settings_.sync(); }

private:
    void set(const char* key, const QVariant& value) { settings_.setValue(QLatin1String(key), value); }
    mutable QSettings settings_;
};

}  // namespace gt
