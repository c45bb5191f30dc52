/*
 * Asks the version endpoint for the newest version, compares it with the running one and, if the
 * user chooses so, fetches the installer archive. Control runs through callbacks: checkForUpdates
 * posts the request, its finished handler hands the collected body to handleVersionReply, and
 * showUpdateAlert may start downloadInstaller, whose completion callback calls
 * saveDownloadedInstaller. A version reply that fails is only logged, while a transfer that fails
 * is told in a dialog. The reply body, partial file, progress window and cancel flag sit in shared
 * pointers because the functions that create them return before the reply finishes.
 */
#include "app/update/update_checker.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>

#include "app/app_state.h"
#include "app/helpers/workspace.h"
#include "app/preferences/preferences.h"
#include "app/update/installer_download.h"
#include "core/atomic_file.h"
#include "core/file_names.h"
#include "core/log.h"
#include "platform/http/bounded_reply.h"
#include "platform/http/transfer_times.h"

namespace gt {

bool isAllowedDownloadURL(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    if (url.scheme() != QLatin1String("http")) return false;
    const QString host = url.host();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
           host == QLatin1String("::1");
}

// The access manager is a child of this object and is deleted with it. An empty processorText is
// filled in here because downloadInstaller calls it unchecked, and calling an empty std::function
// throws.
UpdateChecker::UpdateChecker(UpdateEnvironment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)), network_(new QNetworkAccessManager(this)) {
    if (!env_.processorText) env_.processorText = currentProcessorText;
}

UpdateChecker::~UpdateChecker() = default;

// Each caller gets its own Preferences object and must sync it after writing.
std::unique_ptr<Preferences> UpdateChecker::openPreferences() const {
    if (env_.preferencesFile.isEmpty()) return std::make_unique<Preferences>();
    return std::make_unique<Preferences>(env_.preferencesFile);
}

// Without an application state the version is 0 v0.0, which compares older than a newest version
// such as 2023 v1.0.
VersionNumber UpdateChecker::runningVersion() const {
    if (!hasAppState()) return {};
    const AppState& s = appState();
    return {s.versionMajor, s.versionMinor, s.versionPatch};
}

void UpdateChecker::checkForUpdates(bool reportIfCurrent) {
    const QUrl endpoint(env_.installation.versionCheckURL);
    if (!isAllowedDownloadURL(endpoint)) {
        log(QStringLiteral("Update check: no usable version address in the installation settings"));
        // Queued rather than emitted here, so checkFinished arrives after this call has returned,
        // as it does when a request is really sent.
        QMetaObject::invokeMethod(this, &UpdateChecker::checkFinished, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferNetwork);
    QNetworkReply* reply = http::send(*network_, request, http::transferTimes().versionCheck,
                                      http::Verb::post, QByteArrayLiteral("table=version"));
    // Shared between the collector and the finished handler; the handler reads it only once the
    // reply has ended.
    auto body = std::make_shared<http::BoundedBody>();
    http::collectBoundedBody(reply, maxVersionReplyBytes, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply, body, reportIfCurrent] {
        // Deletion waits for the event loop, so the reply can still be read in the rest of this
        // handler.
        reply->deleteLater();
        // A body over the limit is never parsed, not even the part that was collected.
        if (body->overLimit())
            log(http::tooLargeReplyText(QStringLiteral("version reply"), *body, maxVersionReplyBytes));
        else
            handleVersionReply(reply, body->bytes, reportIfCurrent);
        emit checkFinished();
    });
}

void UpdateChecker::handleVersionReply(QNetworkReply* reply, const QByteArray& body, bool reportIfCurrent) {
    if (reply->error() != QNetworkReply::NoError) {
        const QString ended = http::endingText(reply);
        log(ended.isEmpty() ? reply->errorString()
                            : QStringLiteral("Update check: the version address ") + ended);
        return;
    }
    auto newest = parseVersionReply(body);
    if (!newest) {
        log(newest.error());
        return;
    }
    {
        // Only a reply that parsed moves the date. After a network error or an unreadable list the
        // old date stays, so a check that was due is still due at the next start. The date is
        // synced before the alert, so it does not depend on when the user answers.
        auto prefs = openPreferences();
        prefs->setDate(pref::LastVersionCheck, QDateTime::currentDateTime());
        prefs->sync();
    }
    showUpdateAlert(isOutOfDate(runningVersion(), *newest), *newest, reportIfCurrent);
}

void UpdateChecker::showUpdateAlert(bool outOfDate, const VersionNumber& newest, bool reportIfCurrent) {
    Dialogs& dialogs = appState().dialogs();
    if (!outOfDate) {
        if (reportIfCurrent)
            dialogs.message(QString::fromUtf8(updatetext::latestMessage),
                            QString::fromUtf8(updatetext::latestInformative));
        return;
    }
    // The answer is the index of the button in the list below: 0 downloads, 1 opens the download
    // page, and anything else leaves things as they are until another check.
    const int choice =
        dialogs.alert({QString::fromUtf8(updatetext::outOfDateMessage),
                       outOfDateInformative(runningVersion(), newest, env_.installation.webSiteURL),
                       {QStringLiteral("Download directly"), QStringLiteral("Download from website"),
                        QStringLiteral("Maybe later")}});
    if (choice == 0)
        downloadInstaller(newest);
    else if (choice == 1)
        openWithWorkspace(QUrl(env_.installation.downloadPageURL));
}

void UpdateChecker::downloadInstaller(const VersionNumber& newest) {
    const QString processor = env_.processorText();
    const QString name = sanitizeFileName(installerArchiveName(newest, processor));
    // Folder address and name are joined as they stand, so the configured folder address has to
    // end in a slash. StrictMode makes an address with illegal characters invalid instead of
    // repairing it.
    const QUrl url(env_.installation.installerFolderURL + name, QUrl::StrictMode);
    // A processor text with blanks ("error in CPU type") forms no address: nothing is fetched.
    if (!isAllowedDownloadURL(url) || name.contains(QLatin1Char(' '))) {
        log(QStringLiteral("Update check: no usable installer address"));
        return;
    }
    QString folder = env_.downloadsFolder;
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    // The result is not needed here: if the folder cannot be made, opening the partial file below
    // fails and its error text reaches the user.
    QDir().mkpath(folder);
    const QString destination = QDir(folder).filePath(name);

    // The body goes straight into a private partial file beside the destination; only a
    // complete download is renamed to the installer's name.
    auto partial =
        std::make_shared<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".gk-installer-XXXXXX.part")));
    if (!partial->open()) {
        appState().dialogs().message(
            QString::fromUtf8(updatetext::failedMessage),
            QString::fromUtf8(updatetext::failedInformative) + partial->errorString());
        emit downloadFinished();
        return;
    }
    const QStorageInfo volume(folder);
    // -1 stands for unknown free space, which InstallerDownload takes as no limit from the volume.
    const qint64 freeBytes = volume.isValid() ? volume.bytesAvailable() : -1;
    QNetworkReply* reply = http::send(*network_, QNetworkRequest(url), http::transferTimes().installer);
    // The body is held no further ahead of its file than this, however fast the network.
    reply->setReadBufferSize(qint64{16} << 20);
    // The coach asked for this download: its progress stays in view with Cancel until it ends.
    auto cancelled = std::make_shared<bool>(false);
    // A shared holder around the window's owner: the progress handler, the completion callback and
    // this function see the same window, and resetting it once closes it for all of them.
    auto progress = std::make_shared<std::unique_ptr<ProgressWindow>>();
    // Cancel holds the reply only weakly, since the window's callback must not touch a reply that
    // has been deleted.
    const QPointer<QNetworkReply> running(reply);
    *progress =
        appState().dialogs().showProgress({QString::fromUtf8(updatetext::downloadingMessage),
                                           QDir::toNativeSeparators(destination), [running, cancelled] {
                                               *cancelled = true;
                                               // The flag is set before abort() because abort()
                                               // emits finished at once, and the completion
                                               // callback reads the flag to tell a cancel from a
                                               // failure.
                                               if (running) running->abort();
                                           }});
    // The holder is empty once the download has ended, so a late progress signal does nothing.
    connect(reply, &QNetworkReply::downloadProgress, this, [progress](qint64 received, qint64 total) {
        if (*progress) (*progress)->setProgress(received, total);
    });
    // Not kept in a variable because the object belongs to the reply; the deleteLater in the
    // callback ends both.
    new InstallerDownload(
        reply, partial, freeBytes,
        [this, partial, destination, cancelled, progress](QNetworkReply* done, const InstallerBody& body) {
            done->deleteLater();
            // The progress window goes first, so it does not stand beside the dialog that tells
            // the outcome.
            progress->reset();
            const QString partialPath = partial->fileName();
            saveDownloadedInstaller(done, body, partialPath, destination, *cancelled);
            // A moved partial file is gone already; any other is removed now.
            partial->setAutoRemove(false);
            // Removed here rather than when the shared file object dies, so that no partial file
            // is left beside the destination when downloadFinished is emitted.
            if (QFile::exists(partialPath)) QFile::remove(partialPath);
            emit downloadFinished();
        });
}

// Tells the outcome in exactly one dialog and moves the file only when every check has passed. The
// order matters: an aborted reply also carries an error, so the cancel is tested first, or the
// user's own choice would be shown as a failure.
void UpdateChecker::saveDownloadedInstaller(QNetworkReply* reply, const InstallerBody& body,
                                            const QString& partialPath, const QString& destination,
                                            bool cancelled) {
    Dialogs& dialogs = appState().dialogs();
    if (cancelled) {
        log(QStringLiteral("Update check: the installer download was cancelled"));
        dialogs.message(QString::fromUtf8(updatetext::cancelledMessage),
                        QStringLiteral("Nothing was kept in %1.")
                            .arg(QDir::toNativeSeparators(QFileInfo(destination).absolutePath())));
        return;
    }
    auto fail = [&dialogs](const QString& description) {
        log(description);
        dialogs.message(QString::fromUtf8(updatetext::failedMessage),
                        QString::fromUtf8(updatetext::failedInformative) + description);
    };
    // The body's own problem comes before the reply's error because it is the more exact reason;
    // it is empty when the reply itself failed.
    if (!body.problem.isEmpty()) return fail(body.problem);
    // An error page is no installer: a failed download is told, never saved.
    if (reply->error() != QNetworkReply::NoError) {
        const QString ended = http::endingText(reply);
        return fail(ended.isEmpty() ? reply->errorString() : QStringLiteral("The server ") + ended + '.');
    }
    // Reached when the reply reports no error and no problem was noted, yet the body was not found
    // whole.
    if (!body.whole) return fail(QStringLiteral("The download is not complete."));
    // Never replaces a file already there, and never marks the archive executable.
    auto moved = renameNoReplace(partialPath.toStdString(), destination.toStdString());
    if (!moved) return fail(QString::fromStdString(moved.error().reason));
    // QTemporaryFile creates its file for the owner alone, and the rename keeps that mode. This
    // widens it to 0644: the owner reads and writes, group and others read.
    QFile::setPermissions(destination, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadGroup | QFileDevice::ReadOther);
    dialogs.message(QString::fromUtf8(updatetext::latestMessage),
                    QString::fromUtf8(updatetext::downloadedInformative));
}

// Passes false, so an automatic check that finds this version current shows no dialog. Without a
// stored date the check is due at once.
void UpdateChecker::checkForUpdatesIfDue() {
    auto prefs = openPreferences();
    if (isCheckDue(prefs->dateValue(pref::LastVersionCheck), QDateTime::currentDateTime())) {
        log("did check for updates");
        checkForUpdates(false);
    }
}

}  // namespace gt
