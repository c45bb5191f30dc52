// The tries of an upload that replaces a file, and what the client learns of a server from a
// failed transfer: a TLS 1.3 session that breaks uploads off, a folder whose temporaries stay,
// a file replaced while it was read.
#include <openssl/ssl.h>

#include <algorithm>

#include "core/log.h"
#include "platform/net/ftp_client.h"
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

QString FtpClient::serverKey() const {
    auto url = urlFor(QStringLiteral("x"));
    if (!url) return account_.server.trimmed();
    return url->host() + QLatin1Char(':') + QString::number(url->port(21));
}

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

bool FtpClient::sizeChangedSince(const QString& remotePath, qint64 announced) {
    auto folder = folderUrlOf(remotePath);
    if (!folder) return false;
    Transfer size;
    size.infoOnly = true;
    size.after = {"*TYPE I", "*SIZE " + nameOf(remotePath).toUtf8()};
    const FtpOperation asking{FtpOperationKind::Download, folder->toString(), {}};
    if (!perform(asking, size)) return false;
    return size.announcedSize != announced;  // none now: it went, which is a change too
}

}  // namespace gt::net
