#pragma once
// A planning server for the group and online-save tests: pyftpdlib on 127.0.0.1 serving
// <root>/plannings, the installation settings pointing at it, and the account's password in an
// in-memory secure store. Optionally with TLS, on a certificate made by the openssl command line.
#include <QDir>
#include <QFile>
#include <QSettings>
#include <filesystem>
#include <memory>
#include <string>

#include "app/installation/installation_settings.h"
#include "ftp_server.h"
#include "platform/keychain/secret_store.h"
#include "records/coding/coding.h"
#include "support/temp_dir.h"

namespace gt::test {

inline const QString kServerUser = QStringLiteral("planner");
inline const QString kServerPassword = QStringLiteral("srv-Account-Secret-73");
inline const QString kMemberPassword = QStringLiteral("member-Secret-58");

class PlanningServer {
public:
    // `root` gets a "plannings" folder; the server's home is `root`.
    explicit PlanningServer(const QString& root, const LocalFtpServer::Tls* tls = nullptr) : root_(root) {
        QDir().mkpath(root + "/plannings");
        server_ = tls ? std::make_unique<LocalFtpServer>(root, kServerUser, kServerPassword, *tls)
                      : std::make_unique<LocalFtpServer>(root, kServerUser, kServerPassword);
    }
    // A server whose faults the test switches with setFtpFaults(faulty.controlFile, ...).
    PlanningServer(const QString& root, const LocalFtpServer::Faulty& faulty) : root_(root) {
        QDir().mkpath(root + "/plannings");
        server_ = std::make_unique<LocalFtpServer>(root, kServerUser, kServerPassword, faulty);
    }
    bool running() const { return server_ && server_->running(); }
    QString output() const { return server_ ? server_->output() : QString(); }
    QString address() const { return server_->address(); }
    void stop() { server_.reset(); }

    // The installation settings file and the secure store the program reads.
    void install(const QString& iniPath, keychain::SecretStore& secrets, bool requireTls = false,
                 const QString& caFile = {}) const {
        {
            QSettings ini(iniPath, QSettings::IniFormat);
            ini.setValue("planningServer/address", address());
            ini.setValue("planningServer/user", kServerUser);
            ini.setValue("planningServer/requireTls", requireTls);
            ini.setValue("planningServer/caFile", caFile);
        }
        setInstallationSettingsPath(iniPath);
        InstallationSettings settings = loadInstallationSettings(iniPath);
        (void)secrets.write(QLatin1String(planningServerSecretService), planningServerSecretAccount(settings),
                            kServerPassword);
    }

    std::filesystem::path path(const std::string& name) const {
        return std::filesystem::path(root_.toStdString()) / "plannings" / name;
    }
    bool has(const std::string& name) const { return std::filesystem::exists(path(name)); }
    std::string read(const std::string& name) const { return readFile(path(name)); }
    template <class R>
    void put(const std::string& name, const R& record) const {
        auto json = encodeDocument(record);
        if (json) writeFile(path(name), *json);
    }
    // Every file of the folder, for "nothing changed" checks.
    QStringList files() const {
        return QDir(root_ + "/plannings").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

private:
    QString root_;
    std::unique_ptr<LocalFtpServer> server_;
};

}  // namespace gt::test
