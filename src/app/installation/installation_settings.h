#pragma once
// The settings of an installation: the planning FTP server and its account user, the
// update-check and results-service addresses, the contact addresses and the names the team
// reports use. One INI file beside the executable ("gatetracer.ini"); a test points
// installationSettingsPath elsewhere. No password is ever kept there: the account password is in
// the secure store.
#include <QString>

#include "core/expected.h"

namespace gt {

struct InstallationSettings {
    QString ftpServer;  // [planningServer] address: "host", "host:port" or "ftp://host:port"
    QString ftpUser;    // [planningServer] user
    bool ftpRequireTls =
        true;           // [planningServer] requireTls: false allows plain FTP where a server offers no TLS
    QString ftpCaFile;  // [planningServer] caFile: PEM certificate(s) of a server's own CA
    QString versionCheckURL;     // [update] versionURL
    QString installerFolderURL;  // [update] installerFolderURL
    QString downloadPageURL;     // [update] downloadPageURL
    QString resultsServiceURL;   // [results] serviceURL
    QString liveResultsURL;      // [results] liveURL: the live-results service
    QString webSiteURL;          // [contact] webSite
    QString supportMail;         // [contact] supportMail
    QString profilePageURL;      // [contact] profilePage: the maker's social-network page
    QString reportFederationLabel = QStringLiteral("Team");  // [teamReports] federationLabel
    QString extraResultAthlete;  // [teamReports] extraResultAthlete: roster name, none when empty
    QString mediaServiceURL;     // [downloader] mediaServiceURL: http(s) host or a mounted folder
};

QString installationSettingsPath();
void setInstallationSettingsPath(const QString& path);  // empty: back to the file beside the executable

// Where the coach sets a key of the file: "Set serviceURL under [results] in /opt/gt/gatetracer.ini."
QString installationSettingAdvice(const QString& section, const QString& key);

// A missing file gives empty settings. A password written into the file is ignored, with a
// notice that names the key only.
InstallationSettings loadInstallationSettings(const QString& path = installationSettingsPath());

// Writes the planning server's TLS rule and trusted certificate file (as chosen in the online
// settings) into the file, leaving every other key as it is; why not, when it could not.
Expected<void, QString> saveInstallationServerTls(bool requireTls, const QString& caFile,
                                                  const QString& path = installationSettingsPath());

// Names of the secure-store items.
inline constexpr char planningServerSecretService[] = "GateTracer planning server";
inline constexpr char planningGroupSecretService[] = "GateTracer planning group";
QString planningServerSecretAccount(const InstallationSettings& settings);      // "user@server"
QString planningGroupSecretAccount(const QString& group, const QString& user);  // "group/user"

}  // namespace gt
