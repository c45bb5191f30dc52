// What every operation of the client shares: the names of operations, the remote paths it
// accepts and the URLs it makes of them, and the way onto the one connection.
#include "platform/net/ftp_client.h"

#include <curl/curl.h>

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTime>
#include <QTimeZone>
#include <mutex>
#include <utility>

#include "platform/net/ftp_connection.h"
#include "platform/net/ftp_run_memory.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {
namespace {

void initCurlOnce() {
    // Clients may be built on several threads; call_once lets one of them run the global set-up
    // while the others wait for it to end.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

QString temporaryPathBeside(const QString& remotePath) {
    // Eight hex digits, padded with zeros: 0x2a turns "a.txt" into "a.txt.0000002a.part". That is
    // 14 bytes more, which temporarySuffixBytes and the pattern in isTemporaryName must match.
    return remotePath +
           QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression form(QStringLiteral("^[^/]+\\.[0-9a-f]{8}\\.part$"));
    return form.match(name).hasMatch();
}

QString FtpOperation::description() const {
    switch (kind) {
        case FtpOperationKind::List:
            return QStringLiteral("list");
        case FtpOperationKind::Download:
            return QStringLiteral("download");
        case FtpOperationKind::Upload:
            return QStringLiteral("upload");
        case FtpOperationKind::Copy:
            return QStringLiteral("copy");
        case FtpOperationKind::Remove:
            return QStringLiteral("remove");
        case FtpOperationKind::ModificationTime:
            return QStringLiteral("modification time");
    }
    return {};
}

bool isSafeRemotePath(const QString& remotePath) {
    // FTP commands are lines, so a CR or LF in a name could end one command and start another.
    for (QChar c : remotePath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    const QStringList parts = remotePath.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String("..") || parts[i] == QLatin1String(".")) return false;
        // "a/" splits into "a" and "" and passes; "/a" and "a//b" have an empty part earlier and
        // are refused. An empty path is a single, last part, so it gets through the loop and needs
        // the check below.
        if (parts[i].isEmpty() && i != parts.size() - 1) return false;  // only a trailing slash
    }
    return !remotePath.isEmpty();
}

std::optional<qint64> secondsOfFileTime(const QByteArray& reply) {
    // The form is YYYYMMDDhhmmss in UTC; whatever follows the 14th character, such as a fraction,
    // is ignored. "19700102000001.5" gives 86401.
    if (reply.size() < 14) return std::nullopt;
    auto number = [&](int from, int length) {
        bool ok = false;
        const int n = reply.mid(from, length).toInt(&ok);
        return ok ? n : -1;
    };
    const QDate day(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(8, 2), number(10, 2), number(12, 2));
    if (!day.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(day, time, QTimeZone::utc()).toSecsSinceEpoch();
}

FtpClient::FtpClient(FtpAccount account, FtpObserver* observer)
    : account_(std::move(account)), observer_(observer), connection_(std::make_unique<Connection>()) {
    initCurlOnce();
}
// Defaulted here and not in the header, because unique_ptr needs the complete Connection type to
// delete it.
FtpClient::~FtpClient() = default;
FtpClient::FtpClient(FtpClient&&) noexcept = default;
FtpClient& FtpClient::operator=(FtpClient&&) noexcept = default;

Expected<QUrl, FtpError> FtpClient::urlFor(const QString& remotePath, bool folder) const {
    if (!isSafeRemotePath(remotePath)) return Unexpected(FtpError{QStringLiteral("Refused remote path")});
    QString server = account_.server.trimmed();
    // Without a scheme, QUrl would read the "host" of "host:2121" as the scheme.
    if (!server.contains(QLatin1String("://"))) server.prepend(QLatin1String("ftp://"));
    QUrl base(server);
    if (!base.isValid() || base.host().isEmpty() ||
        (base.scheme() != QLatin1String("ftp") && base.scheme() != QLatin1String("ftps")))
        return Unexpected(FtpError{QStringLiteral("No valid FTP server address")});
    // Built anew from scheme, host and port, so that a user part or path in the account's server
    // text is dropped.
    QUrl url;
    url.setScheme(base.scheme());
    url.setHost(base.host());
    url.setPort(base.port());
    QString path = remotePath;
    // libcurl takes an FTP URL ending in a slash as a folder to list, and one without as a file.
    if (folder && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(QLatin1Char('/') + path);
    return url;
}

Expected<QUrl, FtpError> FtpClient::folderUrlOf(const QString& remotePath) const {
    const QString folder = folderOf(remotePath);
    if (!folder.isEmpty()) return urlFor(folder, true);
    // urlFor refuses an empty path, so the bare name stands in to get the checks and the server
    // part; its path is then replaced.
    auto url = urlFor(remotePath);
    if (url) url->setPath(QStringLiteral("/"));
    return url;
}

QString FtpClient::serverKey() const {
    // "x" is just a path that passes the check. With the default port filled in, "host" and
    // "host:21" share the key "host:21".
    auto url = urlFor(QStringLiteral("x"));
    if (!url) return account_.server.trimmed();
    return url->host() + QLatin1Char(':') + QString::number(url->port(21));
}

Expected<QByteArray, FtpError> FtpClient::perform(const FtpOperation& op, Transfer& transfer) {
    std::lock_guard hold(connection_->mutex);
    // Looked up for each operation, as the cap is remembered per server outside this client and
    // may have been set since the last one.
    const bool capTls = FtpRunMemory::instance().tlsCapped(serverKey());
    if (capTls) connection_->capTls();
    return connection_->perform(account_, observer_, capTls, op, transfer);
}

}  // namespace gt::net
