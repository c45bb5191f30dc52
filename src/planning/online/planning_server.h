#pragma once
// The planning server, as every part of the planning reaches it: its account (address, user, TLS
// rule and certificate from the installation settings, the password from the secure store, this
// run's memory or the coach), the group files' paths, and the transfers. The only place that
// connects to it: the start-up load, the online save, the group editor, the ranking read and the
// settings' Check all ask a PlanningServer.
//
// The account is settled once per PlanningServer, at its first use, so one load or save asks the
// coach at most once. A password typed during this run that the server refuses is forgotten, so
// the next use asks again. Transfers block: use a PlanningServer off the main thread (one may be
// used from several threads at once).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>

#include "app/installation/installation_settings.h"
#include "core/expected.h"
#include "planning/online/planning_server_password.h"
#include "platform/net/ftp_client.h"

namespace gt {

namespace keychain {
class SecretStore;
}

namespace planning {
class FTPUpload;
}

class PlanningServer {
public:
    // What the account's password is when neither the secure store nor this run knows one.
    enum class MissingPassword {
        Ask,       // the coach is asked (on the main thread; a worker waits for the answer)
        DoNotAsk,  // none: the server refuses the login and says so
    };

    PlanningServer(InstallationSettings installation, std::shared_ptr<keychain::SecretStore> secrets,
                   MissingPassword missing = MissingPassword::Ask);
    // This account exactly: nothing is read from a store, asked or forgotten.
    explicit PlanningServer(net::FtpAccount account);

    // The group's files: "plannings/" + the group's name in lower case + "." + extension; empty
    // for a name that is not a plain file-name stem (refused, never cleaned into another name).
    static QString groupPath(const QString& group, const QString& extension);
    static QString groupFilePath(const QString& group) {
        return groupPath(group, QStringLiteral("planinfo"));
    }
    static QString groupPlanningPath(const QString& group) {
        return groupPath(group, QStringLiteral("planning"));
    }
    // The folder of every group's files, as listed by the group-name checks.
    static QString groupFolder() { return QStringLiteral("plannings"); }

    // Logs in with `typed` instead of the kept password (the settings' field); an empty text
    // changes nothing. Call it before the first use.
    void usePassword(const QString& typed);

    // The account as settled at the first use (may block on the store or on the coach).
    const net::FtpAccount& account();
    // Why the account has no password: the store's reason, else that none is known.
    QString missingPasswordReason();

    // Downloads stop at the limit of the file's kind (fileKindOf), as a local file of the kind
    // is read: refused with its size and the limit, before the bytes are held. A file that
    // changed while it was read (another save moved its upload into place) is read once more
    // after changedFileRetryMs; fetchInto, whose sink took the bytes already, leaves that to
    // its caller.
    Expected<QByteArray, net::FtpError> fetch(const QString& remotePath);
    Expected<void, net::FtpError> fetchInto(const QString& remotePath, const net::DownloadSink& sink);
    static constexpr int changedFileRetryMs = 500;
    // A group file (".planinfo"), a planning (".planning"), else any file of the planning folder
    // (the rankings), which gets a planning's limit.
    static FileKind fileKindOf(const QString& remotePath);
    Expected<QStringList, net::FtpError> list(const QString& remoteFolder);
    Expected<std::optional<qint64>, net::FtpError> modificationTime(const QString& remotePath);
    // Replaces `remotePath` in one step (see FtpClient::uploadAndMove): the bytes go under
    // `temporaryPath` beside it and are moved over it; the answer is the moved file's time.
    Expected<std::optional<qint64>, net::UploadMoveError> uploadAndMove(
        const QByteArray& bytes, const QString& temporaryPath, const QString& remotePath,
        const net::BeforeMove& beforeMove = {});
    Expected<std::optional<qint64>, net::UploadMoveError> uploadFileAndMove(
        const QString& localPath, const QString& temporaryPath, const QString& remotePath,
        const net::GrowingFile* growing = nullptr, const net::BeforeMove& beforeMove = {});
    void sweepTemporaries(const QString& remoteFolder);

    // The group editor's uploader of member files into the group folder, with this account.
    planning::FTPUpload groupFolderUpload();

private:
    net::FtpClient& client();
    void settle();
    // Forgets a password typed this run once the server refused it.
    void noteRefusal(const net::FtpError& error);
    template <class T>
    T checked(T result);

    std::optional<InstallationSettings> installation_;  // none: an account given whole
    std::shared_ptr<keychain::SecretStore> secrets_;
    MissingPassword missing_ = MissingPassword::DoNotAsk;
    QString typed_;

    std::once_flag settled_;
    net::FtpAccount account_;
    ServerPassword known_;
    bool typedThisRun_ = false;  // the password in use is one typed during this run
    std::optional<net::FtpClient> client_;
};

}  // namespace gt
