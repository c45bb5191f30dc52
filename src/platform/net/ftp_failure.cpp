// What a failed operation tells the coach: the server's refusal where it gave one, the words
// libcurl has for the rest, and for each kind of failure what can be done about it.
#include <QUrl>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/byte_sizes.h"
#include "platform/net/ftp_connection.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {
namespace {

// "<name> is too large to be a <kind> file (N MB), more than the M MB a <kind> file may have: it
// was not downloaded"; when the server did not tell the size, that it passed the limit.
QString overLimitText(const QByteArray& urlText, const FileKind& kind, qint64 announced, qint64 reached) {
    const std::string name = QUrl(QString::fromUtf8(urlText)).fileName(QUrl::FullyDecoded).toStdString();
    const std::string limit = megabytesText(kind.maxBytes);
    const std::string kindName(kind.name);
    const bool vowel =
        !kindName.empty() && std::string_view("aeiouAEIOU").find(kindName.front()) != std::string_view::npos;
    const std::string article = vowel ? "an " : "a ";
    // A server that announced less than it sent is told with what arrived.
    if (announced >= 0 && reached > announced)
        return QString::fromStdString(
            name + " is too large to be " + article + kindName + " file: " + std::to_string(reached) +
            " bytes arrived though the server announced " + std::to_string(announced) + ", more than the " +
            limit + " " + article + kindName + " file may have: it was not downloaded further");
    if (announced >= 0)
        return QString::fromStdString(tooLargeText(name, kind, static_cast<std::uint64_t>(announced)) +
                                      ", more than the " + limit + " " + article + kindName +
                                      " file may have: it was not downloaded");
    return QString::fromStdString(name + " is too large to be " + article + kindName +
                                  " file: it passed the " + limit + " " + article + kindName +
                                  " file may have and was not downloaded further");
}

// The server's certificate refused, or the club's certificate file unreadable.
FtpError untrusted(CURLcode code, const QString& reason, const QString& refusal, const FtpAccount& account) {
    // "SSL certificate problem: self-signed certificate": the words after the colon.
    QString problem = reason.section(QLatin1String("problem: "), 1).trimmed();
    if (problem.isEmpty()) problem = reason;
    if (code == CURLE_SSL_CACERT_BADFILE)
        return FtpError{
            QStringLiteral("The certificate file %1 chosen for the planning server could not be "
                           "read: choose the club's certificate file again in the online settings.")
                .arg(account.caFile),
            FtpErrorKind::Untrusted, refusal};
    return FtpError{QStringLiteral("The planning server's certificate is not trusted (%1): ask the club for "
                                   "its certificate file and choose it in the online settings.")
                        .arg(problem),
                    FtpErrorKind::Untrusted, refusal};
}

}  // namespace

FtpError overLimitFailure(const QByteArray& urlText, const FtpTransfer& t, const QString& where) {
    if (t.listOnly)
        return FtpError{QStringLiteral("The folder's listing passed the %1 MB a listing may have: it was not "
                                       "read further")
                                .arg(maxListingBytes >> 20) +
                            where,
                        FtpErrorKind::TooLarge};
    return FtpError{overLimitText(urlText, *t.limit, t.announcedSize, t.overLimit), FtpErrorKind::TooLarge};
}

FtpError failureOf(CURLcode code, const QString& reason, long reply, const FtpTransfer& t,
                   const FtpAccount& account, const QString& where) {
    const QString refusal = QString::fromUtf8(t.lastRefusal);
    // How the server ended a transfer it broke off ("426 Failure reading network stream.").
    const QString transferReply = t.refusalAfterData ? refusal : QString();
    // A server that takes no more connections says so before anything else (vsftpd max_per_ip,
    // pure-ftpd -C); libcurl may only see the connection end.
    if (refusal.startsWith(QLatin1String("421")))
        return FtpError{QStringLiteral("The planning server refused the connection: too many connections "
                                       "from this computer's address (%1).")
                            .arg(refusal),
                        FtpErrorKind::Busy, refusal};
    switch (code) {
        case CURLE_LOGIN_DENIED:
            return FtpError{QStringLiteral("The server refused the login (%1).").arg(reply ? reply : 530),
                            FtpErrorKind::LoginRefused};
        case CURLE_USE_SSL_FAILED: {
            QString why = QStringLiteral("The server offers no TLS, so the password was not sent.");
            if (!account.requireTlsSetting.isEmpty())
                why += QStringLiteral(" Plain FTP is allowed only where the installation sets %1 to false.")
                           .arg(account.requireTlsSetting);
            return FtpError{why + where, FtpErrorKind::NoTls};
        }
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
            return untrusted(code, reason, refusal, account);
        case CURLE_REMOTE_FILE_NOT_FOUND:
            // 550 is also what a server answers for a file it does not let this account read.
            if (refusal.contains(QLatin1String("denied"), Qt::CaseInsensitive) ||
                refusal.contains(QLatin1String("permission"), Qt::CaseInsensitive))
                return FtpError{reason + where, FtpErrorKind::Denied, refusal};
            return FtpError{reason + where, FtpErrorKind::Absent};
        case CURLE_PARTIAL_FILE:
            return FtpError{reason + where, FtpErrorKind::Short, transferReply};
        case CURLE_OPERATION_TIMEDOUT:
            return FtpError{reason + where, FtpErrorKind::Timeout};
        case CURLE_QUOTE_ERROR:
            if (!t.lastRefusal.isEmpty())
                return FtpError{QStringLiteral("The server refused: ") + refusal + where,
                                FtpErrorKind::Refused, refusal};
            return FtpError{reason + where, FtpErrorKind::Refused, refusal};
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_REMOTE_DISK_FULL:
            return FtpError{reason + where, FtpErrorKind::Refused, refusal};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT:
            return FtpError{reason + where, FtpErrorKind::Unreachable};
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_FTP_CANT_GET_HOST:
            return FtpError{reason + where, FtpErrorKind::Lost, transferReply};
        default:
            break;
    }
    return FtpError{reason + where, FtpErrorKind::Other, refusal};
}

}  // namespace gt::net
