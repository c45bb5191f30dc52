/*
 * Walks the preference table once, writing defaults for absent keys and filling the program state
 * from the stored ones. Four keys take their own path because the state keeps their values; the
 * others go through createIfMissing. The store is synced before the old settings files are
 * deleted.
 */
#include "app/preferences/create_missing_preferences.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "app/app_state.h"
#include "app/preferences/preferences.h"
#include "core/log.h"
#include "records/lists/team_lists.h"

namespace gt {
namespace {

// A key that is present is left alone, whatever its value. makeDefault is called unchecked, so
// each table entry that gets here needs a function.
void createIfMissing(Preferences& prefs, const PreferenceSpec& spec) {
    if (prefs.contains(spec.key)) return;
    const QVariant value = spec.makeDefault();
    // An invalid default means there is nothing to store: no write and no console line.
    if (!value.isValid()) return;
    switch (spec.type) {
        case PrefType::Bool:
            prefs.setBool(spec.key, value.toBool());
            break;
        case PrefType::Int:
            prefs.setInt(spec.key, value.toInt());
            break;
        case PrefType::Text:
            prefs.setText(spec.key, value.toString());
            break;
        case PrefType::Date:
            prefs.setDate(spec.key, value.toDateTime());
            break;
        case PrefType::TextList:
            prefs.setTextList(spec.key, value.toStringList());
            break;
        case PrefType::DateList:
            // Writes an empty list whatever the default holds, so a non-empty default in the table
            // would need a conversion here.
            prefs.setDateList(spec.key, {});
            break;
        case PrefType::Url:
            prefs.setUrl(spec.key, value.toUrl());
            break;
        case PrefType::Data:
            prefs.setData(spec.key, value.toByteArray());
            break;
    }
    log(QStringLiteral("Creating ") + QLatin1String(spec.key));
}

// The locations: read back into the state, or reported as created (nothing is stored, as there
// is no location to store).
std::optional<QUrl> readLocation(Preferences& prefs, const char* key) {
    // A stored but empty or invalid location also counts as missing, so the console line returns
    // at each start until a usable one is stored.
    if (auto url = prefs.urlValue(key)) return url;
    log(QStringLiteral("Creating ") + QLatin1String(key));
    return std::nullopt;
}

QByteArray toBytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}
// Borrows the array's bytes, so the array must outlive the view; the loaders keep it in a local
// for that reason.
std::string_view view(const QByteArray& b) {
    return {b.constData(), static_cast<std::size_t>(b.size())};
}

void loadAthletesOfInterest(Preferences& prefs, AppState& state) {
    if (!prefs.contains(pref::mtPoI)) {
        state.myPoIList = defaultAthletesOfInterest();
        // If encoding fails nothing is stored, and the next start finds the key missing again.
        if (auto json = encodeAthletesOfInterest(state.myPoIList)) prefs.setData(pref::mtPoI, toBytes(*json));
        return;
    }
    const QByteArray stored = prefs.dataValue(pref::mtPoI);
    // Data that cannot be decoded leaves both the state's list and the stored bytes as they were.
    if (auto list = decodeAthletesOfInterest(view(stored))) state.myPoIList = std::move(*list);
}

void loadTeam(Preferences& prefs, AppState& state) {
    if (!prefs.contains(pref::mt)) {
        state.myTeamList.clear();
        if (auto json = encodeTeamRoster(state.myTeamList)) prefs.setData(pref::mt, toBytes(*json));
        return;
    }
    const QByteArray stored = prefs.dataValue(pref::mt);
    auto team = decodeTeamRoster(view(stored));
    // Tells an unreadable roster from an empty one: the stored bytes stay, and the state keeps the
    // list it had.
    state.myTeamListUnreadable = !team;
    if (team) state.myTeamList = std::move(*team);
}

void deleteLegacySettings(const QString& libraryFolder) {
    const QString base = libraryFolder.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                             : libraryFolder;
    if (base.isEmpty()) return;
    for (const char* name : {"GateTracer/settings2020.gks", "GateTracer/settings.gks"}) {
        QFile file(QDir(base).filePath(QLatin1String(name)));
        if (!file.exists()) continue;
        // A failed removal is only logged; the file still exists, so the next start tries again.
        if (!file.remove()) log(file.fileName() + QStringLiteral(": ") + file.errorString());
    }
}

}  // namespace

void createMissingPreferences(Preferences& prefs, AppState& state, const QString& libraryFolder) {
    for (const PreferenceSpec& spec : preferenceTable()) {
        // As a string_view the key compares by its characters; two plain char pointers would
        // compare by address.
        const std::string_view key = spec.key;
        if (key == pref::autoloadPlanningURL) {
            state.planningFileURL = readLocation(prefs, spec.key);
        } else if (key == pref::autoloadMainFolderURL) {
            state.mainFolderURL = readLocation(prefs, spec.key);
        } else if (key == pref::mtPoI) {
            loadAthletesOfInterest(prefs, state);
        } else if (key == pref::mt) {
            loadTeam(prefs, state);
        } else {
            createIfMissing(prefs, spec);
        }
    }
    prefs.sync();
    deleteLegacySettings(libraryFolder);
}

}  // namespace gt
