/*
 * Settles the server account once, builds the FTP client from it, and passes each transfer through
 * that client. Every public call that needs the account or the client goes through settle(), so
 * the first one may block on the store or the coach while calls from other threads wait. The
 * transfers that return a result pass it through checked(), which watches for a refused login, so
 * that a wrong password typed in this run is not offered again.
 */
#include "planning/online/planning_server.h"

#include <chrono>
#include <thread>
#include <type_traits>

#include "core/log.h"
#include "formats/planning/planning.h"
#include "formats/planning/planning_server_files.h"
#include "planning/group_membership.h"
#include "planning/online/ftp_upload.h"

namespace gt {

PlanningServer::PlanningServer(InstallationSettings installation,
                               std::shared_ptr<keychain::SecretStore> secrets, MissingPassword missing)
    : installation_(std::move(installation)), secrets_(std::move(secrets)), missing_(missing) {}

// Leaves `installation_` empty, and that alone makes settle() keep the account as given and
// noteRefusal() forget nothing.
PlanningServer::PlanningServer(net::FtpAccount account) : account_(std::move(account)) {}

QString PlanningServer::groupPath(const QString& group, const QString& extension) {
    return planning::groupRemotePath(group, extension);
}

void PlanningServer::usePassword(const QString& typed) {
    typed_ = typed;
}

void PlanningServer::settle() {
    // call_once makes late threads wait until the first has finished, so none sees a half-filled
    // account or an empty client.
    std::call_once(settled_, [this] {
        if (installation_) {
            account_.server = installation_->ftpServer;
            account_.user = installation_->ftpUser;
            account_.requireTls = installation_->ftpRequireTls;
            account_.requireTlsSetting = QStringLiteral("planningServer/requireTls");
            account_.caFile = installation_->ftpCaFile;
            // A text from usePassword wins and the store is not read. `typedThisRun_` then stays
            // false, so a refusal of this text does not forget a password remembered for the run.
            if (!typed_.isEmpty()) {
                account_.password = typed_;
            } else if (secrets_) {
                known_ = readPlanningServerPassword(*installation_, *secrets_);
                account_.password = known_.password;
                typedThisRun_ = known_.typedThisRun;
                // Without a server address there is nothing to log in to, so the coach is not
                // asked.
                if (account_.password.isEmpty() && !account_.server.isEmpty() &&
                    missing_ == MissingPassword::Ask)
                    if (auto asked = askPlanningServerPassword(*installation_, secrets_, known_)) {
                        account_.password = *asked;
                        typedThisRun_ = true;
                    }
            }
        }
        // Built last, when the account is complete, and built even without a password, so client()
        // can rely on it after settle().
        client_.emplace(account_);
    });
}

const net::FtpAccount& PlanningServer::account() {
    settle();
    return account_;
}

QString PlanningServer::missingPasswordReason() {
    settle();
    // `known_` is filled only when the store was consulted, so with a typed password or a whole
    // account the general text is given.
    if (!known_.storeProblem.isEmpty()) return known_.storeProblem;
    return QStringLiteral("No password for the planning server.");
}

net::FtpClient& PlanningServer::client() {
    settle();
    return *client_;
}

void PlanningServer::noteRefusal(const net::FtpError& error) {
    // Forgets only for later uses: this object's account and client are left as they are, so
    // another PlanningServer is needed to ask again.
    if (error.kind == net::FtpErrorKind::LoginRefused && typedThisRun_ && installation_)
        forgetTypedPlanningServerPassword(*installation_);
}

// Passes the result through unchanged. The branch is chosen at compile time because an
// UploadMoveError carries the client's error inside it, while the other calls return that error
// itself.
template <class T>
T PlanningServer::checked(T result) {
    if (!result) {
        if constexpr (std::is_same_v<typename T::error_type, net::UploadMoveError>)
            noteRefusal(result.error().error);
        else
            noteRefusal(result.error());
    }
    return result;
}

// The match is case-sensitive and on the end of the path; any other name gets the size limit of a
// planning.
FileKind PlanningServer::fileKindOf(const QString& remotePath) {
    if (remotePath.endsWith(QLatin1String(".planinfo"))) return planningGroupFileKind;
    if (remotePath.endsWith(QLatin1String(".planning"))) return planningFileKind;
    return FileKind{"planning server", planningFileKind.maxBytes};
}

Expected<QByteArray, net::FtpError> PlanningServer::fetch(const QString& remotePath) {
    auto bytes = checked(client().download(remotePath, fileKindOf(remotePath)));
    // A save moved a new file into place while it was read: the move is one step, so a moment
    // later the new file reads whole.
    if (!bytes && bytes.error().kind == net::FtpErrorKind::Changed) {
        log(bytes.error().message);
        std::this_thread::sleep_for(std::chrono::milliseconds(changedFileRetryMs));
        // The second answer is final, even if it is Changed again, so a file that is replaced
        // often cannot hold the caller in a loop.
        bytes = checked(client().download(remotePath, fileKindOf(remotePath)));
    }
    return bytes;
}

Expected<void, net::FtpError> PlanningServer::fetchInto(const QString& remotePath,
                                                        const net::DownloadSink& sink) {
    return checked(client().downloadInto(remotePath, sink, fileKindOf(remotePath)));
}

Expected<QStringList, net::FtpError> PlanningServer::list(const QString& remoteFolder) {
    return checked(client().list(remoteFolder));
}

Expected<std::optional<qint64>, net::FtpError> PlanningServer::modificationTime(const QString& remotePath) {
    return checked(client().modificationTime(remotePath));
}

Expected<std::optional<qint64>, net::UploadMoveError> PlanningServer::uploadAndMove(
    const QByteArray& bytes, const QString& temporaryPath, const QString& remotePath,
    const net::BeforeMove& beforeMove) {
    return checked(client().uploadAndMove(bytes, temporaryPath, remotePath, beforeMove));
}

Expected<std::optional<qint64>, net::UploadMoveError> PlanningServer::uploadFileAndMove(
    const QString& localPath, const QString& temporaryPath, const QString& remotePath,
    const net::GrowingFile* growing, const net::BeforeMove& beforeMove) {
    return checked(client().uploadFileAndMove(localPath, temporaryPath, remotePath, growing, beforeMove));
}

void PlanningServer::sweepTemporaries(const QString& remoteFolder) {
    // Not passed through checked(): no result comes back from here, so a refused login in the
    // sweep forgets no password.
    client().sweepTemporaries(remoteFolder);
}

planning::FTPUpload PlanningServer::groupFolderUpload() {
    const net::FtpAccount& a = account();
    // The folder is passed as "plannings/", with its slash. The uploader keeps its own copies of
    // the account's texts, so it may outlive this PlanningServer, but a login refused there does
    // not reach noteRefusal().
    planning::FTPUpload upload(a.server, a.user, a.password, groupFolder() + QLatin1Char('/'), a.requireTls);
    upload.caFile = a.caFile;
    upload.requireTlsSetting = a.requireTlsSetting;
    return upload;
}

}  // namespace gt
