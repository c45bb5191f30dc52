#pragma once
// The update check: asks the version endpoint of the installation settings for the newest
// version, tells the user when this one is out of date and offers the installer, which is only
// downloaded into the Downloads folder: the program never opens or runs it. Requests run on
// Qt Network from the main thread; their outcomes arrive there too.
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "app/installation/installation_settings.h"
#include "app/update/update_service.h"
#include "app/update/version_check.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace gt {

class Preferences;
struct InstallerBody;

struct UpdateEnvironment {
    InstallationSettings installation;
    QString preferencesFile;  // the user's preferences when empty
    QString downloadsFolder;  // the user's Downloads folder when empty
    std::function<QString()> processorText = currentProcessorText;
};

class UpdateChecker : public QObject, public UpdateService {
    Q_OBJECT
public:
    explicit UpdateChecker(UpdateEnvironment environment, QObject* parent = nullptr);
    ~UpdateChecker() override;

    void checkForUpdates(bool reportIfCurrent) override;
    void checkForUpdatesIfDue() override;

    const UpdateEnvironment& environment() const { return env_; }

signals:
    // Once per reply, usable or not, after its alert.
    void checkFinished();
    // Once per installer download, after its alert.
    void downloadFinished();

private:
    QString supportMail() const override { return env_.installation.supportMail; }
    // A version reply is a short JSON list.
    static constexpr qint64 maxVersionReplyBytes = 1 << 20;
    void handleVersionReply(QNetworkReply* reply, const QByteArray& body, bool reportIfCurrent);
    void showUpdateAlert(bool outOfDate, const VersionNumber& newest, bool reportIfCurrent);
    void downloadInstaller(const VersionNumber& newest);
    void saveDownloadedInstaller(QNetworkReply* reply, const InstallerBody& body, const QString& partialPath,
                                 const QString& destination, bool cancelled);
    std::unique_ptr<Preferences> openPreferences() const;
    VersionNumber runningVersion() const;

    UpdateEnvironment env_;
    QNetworkAccessManager* network_;
};

// Addresses we fetch from: https, or plain http to this machine only (local test servers).
bool isAllowedDownloadURL(const QUrl& url);

}  // namespace gt
