// An upload that replaces a file: each try (the upload under a temporary name, the check before
// the move, the move, the temporary taken away when it fails), the tries after a server broke
// one off, and what the client learns of a server from them: a TLS 1.3 session that breaks
// uploads off, a folder whose temporaries stay.
#include <openssl/ssl.h>

#include <QFile>
#include <algorithm>
#include <mutex>
#include <utility>

#include "core/log.h"
#include "platform/net/ftp_client.h"
#include "platform/net/ftp_connection.h"
#include "platform/net/ftp_run_memory.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {

int tlsVersionInUse(CURL* handle) {
    curl_tlssessioninfo* info = nullptr;
    if (!handle || curl_easy_getinfo(handle, CURLINFO_TLS_SSL_PTR, &info) != CURLE_OK || !info) return 0;
    if (info->backend != CURLSSLBACKEND_OPENSSL || !info->internals) return 0;
    return SSL_version(static_cast<const SSL*>(info->internals));
}

bool isTls13(int tlsVersion) {
    return tlsVersion == TLS1_3_VERSION;
}

namespace {
// The server broke the upload off while its bytes went: a 426 ("Failure reading network
// stream"), or the data connection closed before the server's reply. vsftpd does this to a
// share of the uploads whose data connection speaks TLS 1.3, whatever their bytes.
bool brokeOff(const UploadMoveError& e, bool dataStarted) {
    if (e.declined || e.atMove || !dataStarted) return false;
    if (e.error.reply.startsWith(QLatin1String("426"))) return true;
    return e.error.kind == FtpErrorKind::Lost || e.error.kind == FtpErrorKind::Short;
}
}  // namespace

Expected<std::optional<qint64>, UploadMoveError> FtpClient::replace(
    const FtpOperation& op, const std::function<void(Transfer&)>& fill, const QString& temporaryPath,
    const QString& remotePath, const BeforeMove& beforeMove) {
    std::lock_guard hold(connection_->mutex);  // the tries follow one another on the connection
    QString temporary = temporaryPath;
    for (int attempt = 1;; ++attempt) {
        Transfer upload;
        fill(upload);
        auto result = replaceOnce(op, upload, temporary, remotePath, beforeMove);
        if (result || !brokeOff(result.error(), upload.dataStarted)) return result;
        const bool capped =
            isTls13(upload.tlsVersion) && FtpRunMemory::instance().noteTls13Break(serverKey());
        // Sent once more; and once more again when this break is what capped the server's TLS.
        if (attempt >= 3 || (attempt == 2 && !capped)) return result;
        const QString why =
            result.error().error.reply.isEmpty() ? result.error().error.message : result.error().error.reply;
        log(QStringLiteral("The server broke off the upload of %1 (%2): it is sent again under a new "
                           "temporary name%3.")
                .arg(remotePath, why,
                     capped ? QStringLiteral(", with TLS 1.2 from now on for this server") : QString()));
        temporary = temporaryPathBeside(remotePath);
    }
}

void FtpClient::noteDeleteRefused(UploadMoveError& error, const QString& remoteFolder) {
    error.deleteRefused = true;
    if (!FtpRunMemory::instance().firstDeleteRefusal(serverKey(), remoteFolder)) return;
    error.temporariesHeld = 0;  // how many: unknown unless the folder lists them
    if (remoteFolder.isEmpty()) return;
    auto names = list(remoteFolder);
    if (!names) {
        log(names.error().message);
        return;
    }
    error.temporariesHeld =
        static_cast<std::size_t>(std::count_if(names->cbegin(), names->cend(), isTemporaryName));
}

Expected<std::optional<qint64>, UploadMoveError> FtpClient::replaceOnce(const FtpOperation& op,
                                                                        Transfer& upload,
                                                                        const QString& temporaryPath,
                                                                        const QString& remotePath,
                                                                        const BeforeMove& beforeMove) {
    auto temporary = urlFor(temporaryPath);
    auto to = urlFor(remotePath);
    if (!temporary) return Unexpected(UploadMoveError{temporary.error()});
    if (!to) return Unexpected(UploadMoveError{to.error()});
    auto folder = folderUrlOf(remotePath);
    if (!folder) return Unexpected(UploadMoveError{folder.error()});
    // The commands after the upload are sent in the folder the upload went to.
    if (folderOf(temporaryPath) != folderOf(remotePath) || !isTemporaryName(nameOf(temporaryPath)))
        return Unexpected(UploadMoveError{
            FtpError{QStringLiteral("The temporary name is not one of ours beside the file")}});
    const QByteArray temporaryName = nameOf(temporaryPath).toUtf8();
    const QByteArray name = nameOf(remotePath).toUtf8();

    // The upload, its check and its move on one connection, which no other operation takes meanwhile.
    std::lock_guard hold(connection_->mutex);
    const FtpRunMemory::InFlight inFlight(temporaryPath);
    // What arrived under the temporary name goes, on the same connection when it still stands.
    // Its size asked after the DELE tells whether it is still there: a 550 to the DELE is also
    // how a server refuses to delete a file. (A server may tell sizes only in binary mode, which a
    // fresh connection is not in.)
    auto dropTemporary = [&](UploadMoveError error) -> Expected<std::optional<qint64>, UploadMoveError> {
        Transfer drop;
        drop.infoOnly = true;
        drop.after = {"*DELE " + temporaryName, "*TYPE I", "*SIZE " + temporaryName};
        const FtpOperation removing{FtpOperationKind::Remove, folder->toString(), {}};
        // Remembered even when it went: a server still busy with the failed transfer may write it
        // afterwards. The next sweep removes it if it is there.
        FtpRunMemory::instance().rememberLeft(temporaryPath);
        const auto removed = perform(removing, drop);
        // Not reached again: left only when the server took the upload's STOR (a certificate or
        // login refused before it leaves nothing).
        if (removed ? drop.announcedSize >= 0 : upload.dataStarted) {
            error.temporaryLeft = true;
            error.temporaryReply = removed ? QString::fromUtf8(drop.lastRefusal) : removed.error().reply;
            if (removed && drop.lastRefusal.startsWith('5'))
                noteDeleteRefused(error, folderOf(temporaryPath));
        }
        return Unexpected(std::move(error));
    };

    const FtpOperation sending{FtpOperationKind::Copy, op.source, temporary->toString()};
    upload.upload = true;
    if (auto sent = perform(sending, upload); !sent) return dropTemporary(UploadMoveError{sent.error()});
    if (beforeMove) {
        // Asked as a command in the folder: libcurl's own file time is not told again on a
        // connection it reuses. "*": no answer when the file is absent.
        Transfer time;
        time.infoOnly = true;
        time.afterStarted = true;
        time.after = {"*MDTM " + name};
        const FtpOperation asking{FtpOperationKind::ModificationTime, folder->toString(), {}};
        if (auto asked = perform(asking, time); !asked) return dropTemporary(UploadMoveError{asked.error()});
        if (!beforeMove(secondsOfFileTime(time.afterTime)))
            return dropTemporary(
                UploadMoveError{FtpError{QStringLiteral("Not moved over the file: declined")}, true});
    }
    Transfer move;
    move.infoOnly = true;
    // "*": a server that does not tell the time still moved the file.
    move.after = {"RNFR " + temporaryName, "RNTO " + name, "*MDTM " + name};
    const FtpOperation moving{FtpOperationKind::Copy, folder->toString(), {}};
    if (auto moved = perform(moving, move); !moved) {
        UploadMoveError error{moved.error()};
        error.atMove = true;
        return dropTemporary(std::move(error));
    }
    return secondsOfFileTime(move.afterTime);
}

Expected<std::optional<qint64>, UploadMoveError> FtpClient::uploadFileAndMove(const QString& localPath,
                                                                              const QString& temporaryPath,
                                                                              const QString& remotePath,
                                                                              const GrowingFile* growing,
                                                                              const BeforeMove& beforeMove) {
    auto to = urlFor(remotePath);
    if (!to) return Unexpected(UploadMoveError{to.error()});
    const FtpOperation op{FtpOperationKind::Copy, QUrl::fromLocalFile(localPath).toString(), to->toString()};
    Expected<std::optional<qint64>, UploadMoveError> result = std::optional<qint64>();
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = Unexpected(UploadMoveError{FtpError{localPath + QStringLiteral(": ") + file.errorString()}});
    } else {
        const auto fromTheStart = [&](Transfer& t) {
            file.seek(0);
            t.source = &file;
            t.growing = growing;
        };
        result = replace(op, fromTheStart, temporaryPath, remotePath, beforeMove);
    }
    return report(op, std::move(result));
}

Expected<std::optional<qint64>, UploadMoveError> FtpClient::uploadAndMove(const QByteArray& bytes,
                                                                          const QString& temporaryPath,
                                                                          const QString& remotePath,
                                                                          const BeforeMove& beforeMove) {
    auto to = urlFor(remotePath);
    if (!to) return Unexpected(UploadMoveError{to.error()});
    const FtpOperation op{FtpOperationKind::Upload, {}, to->toString()};
    auto result = replace(
        op, [&](Transfer& t) { t.toSend = bytes; }, temporaryPath, remotePath, beforeMove);
    return report(op, std::move(result));
}

}  // namespace gt::net
