/*
 * Finds the installation's INI file, reads it into one struct and writes back the two TLS keys. An
 * override path, when set, replaces the file beside the executable for reading, saving and the
 * advice text alike, because all three ask installationSettingsPath unless the caller names a
 * path. A key that is missing falls back to an empty text or to the default given here or in the
 * struct.
 */
#include "app/installation/installation_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <mutex>

#include "core/log.h"

namespace gt {
namespace {
// Guards g_pathOverride: one thread may set the path while another copies it.
std::mutex g_pathMutex;
QString g_pathOverride;
}  // namespace

QString installationSettingsPath() {
    {
        std::lock_guard lock(g_pathMutex);
        if (!g_pathOverride.isEmpty()) return g_pathOverride;
    }
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gatetracer.ini"));
}

QString installationSettingAdvice(const QString& section, const QString& key) {
    // The three-text arg() fills all places in one pass, so a "%1" inside the path is not replaced
    // in turn.
    return QStringLiteral("Set %1 under [%2] in %3.")
        .arg(key, section, QDir::toNativeSeparators(installationSettingsPath()));
}

void setInstallationSettingsPath(const QString& path) {
    std::lock_guard lock(g_pathMutex);
    g_pathOverride = path;
}

InstallationSettings loadInstallationSettings(const QString& path) {
    InstallationSettings out;
    QSettings ini(path, QSettings::IniFormat);
    auto text = [&](const char* key) { return ini.value(QLatin1String(key)).toString().trimmed(); };
    out.ftpServer = text("planningServer/address");
    out.ftpUser = text("planningServer/user");
    // Without the key TLS is required. Qt reads "false", "0" and an empty text as false, and other
    // text, even "no", as true.
    out.ftpRequireTls = ini.value(QStringLiteral("planningServer/requireTls"), true).toBool();
    // A relative certificate file lies beside the settings file.
    if (const QString ca = text("planningServer/caFile"); !ca.isEmpty())
        out.ftpCaFile = QFileInfo(ca).isAbsolute() ? ca : QFileInfo(path).absoluteDir().filePath(ca);
    out.versionCheckURL = text("update/versionURL");
    out.installerFolderURL = text("update/installerFolderURL");
    out.downloadPageURL = text("update/downloadPageURL");
    out.resultsServiceURL = text("results/serviceURL");
    out.liveResultsURL = text("results/liveURL");
    out.webSiteURL = text("contact/webSite");
    out.supportMail = text("contact/supportMail");
    out.profilePageURL = text("contact/profilePage");
    // An empty label leaves the struct's "Team" in place.
    if (const QString label = text("teamReports/federationLabel"); !label.isEmpty())
        out.reportFederationLabel = label;
    out.extraResultAthlete = text("teamReports/extraResultAthlete");
    out.mediaServiceURL = text("downloader/mediaServiceURL");
    // The keys come with their section, as in "planningServer/password", and the search ignores
    // case. Only the key goes to the log, not its value.
    for (const QString& key : ini.allKeys())
        if (key.contains(QLatin1String("password"), Qt::CaseInsensitive))
            log(QStringLiteral("Installation settings: the key ") + key +
                QStringLiteral(" is ignored; passwords belong in the secure store"));
    return out;
}

Expected<void, QString> saveInstallationServerTls(bool requireTls, const QString& caFile,
                                                  const QString& path) {
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue(QStringLiteral("planningServer/requireTls"), requireTls);
    // Stored as given: a relative path is resolved against the settings file's folder at the next
    // load.
    ini.setValue(QStringLiteral("planningServer/caFile"), caFile);
    // QSettings writes lazily; sync() forces the write now, so that status() below can report its
    // failure.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        return Unexpected(QStringLiteral("The installation settings %1 could not be written").arg(path));
    return {};
}

// The address is part of the name, so a changed address or user looks up a different secure-store
// item.
QString planningServerSecretAccount(const InstallationSettings& settings) {
    return settings.ftpUser + QLatin1Char('@') + settings.ftpServer;
}

QString planningGroupSecretAccount(const QString& group, const QString& user) {
    return group + QLatin1Char('/') + user;
}

}  // namespace gt
