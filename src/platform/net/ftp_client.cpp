#include "platform/net/ftp_client.h"

#include <curl/curl.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "core/byte_sizes.h"
#include "core/log.h"
#include "platform/net/ftp_run_memory.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {
namespace {

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Received {
    CURL* handle = nullptr;
    QByteArray* bytes = nullptr;
    const DownloadSink* sink = nullptr;  // takes the bytes instead, when given
    const qint64* announced = nullptr;   // the size the server answered just before the transfer
    const FileKind* limit = nullptr;     // none: any size
    qint64* overLimit = nullptr;         // set to the size that passed the limit
    bool started = false;
    qint64 total = 0;
};

// A download whose size the server told (SIZE, or the transfer's opening reply) is received into
// a buffer of that size: growing 15 MB by doubling copied it over and over, at a speed that
// depended on what the process had allocated before.
size_t writeToBuffer(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Received*>(user);
    if (r->limit && static_cast<std::uint64_t>(r->total) + size * count > r->limit->maxBytes) {
        *r->overLimit = r->total + static_cast<qint64>(size * count);
        return 0;  // ends the transfer: nothing past the limit is held
    }
    if (!r->started) {
        r->started = true;
        constexpr curl_off_t kMostReserved = curl_off_t(1) << 30;
        curl_off_t length = r->announced ? static_cast<curl_off_t>(*r->announced) : -1;
        if (length > kMostReserved) length = -1;
        if (r->sink)
            r->sink->expect(static_cast<qint64>(length));
        else if (length > 0)
            r->bytes->reserve(static_cast<qsizetype>(length));
    }
    if (r->sink) {
        r->sink->receive(data, size * count);
        if (r->sink->failed && r->sink->failed()) return 0;
    } else
        r->bytes->append(data, static_cast<qsizetype>(size * count));
    r->total += static_cast<qint64>(size * count);
    return size * count;
}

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

}  // namespace

QString temporaryPathBeside(const QString& remotePath) {
    return remotePath +
           QStringLiteral(".%1.part").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

bool isTemporaryName(const QString& name) {
    static const QRegularExpression form(QStringLiteral("^[^/]+\\.[0-9a-f]{8}\\.part$"));
    return form.match(name).hasMatch();
}

Expected<QStringList, QString> parseNameListing(const QByteArray& listing, std::size_t maxNames) {
    QStringList names;
    qsizetype from = 0;
    while (from < listing.size()) {
        qsizetype end = listing.indexOf('\n', from);
        if (end < 0) end = listing.size();
        const QString name = QString::fromUtf8(listing.constData() + from, end - from).trimmed();
        from = end + 1;
        if (name.isEmpty()) continue;
        if (static_cast<std::size_t>(names.size()) >= maxNames)
            return Unexpected(QStringLiteral("The folder lists more than %1 names").arg(maxNames));
        names << name;
    }
    return names;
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
    for (QChar c : remotePath)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    const QStringList parts = remotePath.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == QLatin1String("..") || parts[i] == QLatin1String(".")) return false;
        if (parts[i].isEmpty() && i != parts.size() - 1) return false;  // only a trailing slash
    }
    return !remotePath.isEmpty();
}

namespace {
// An MDTM answer ("20250601080002", maybe with fractions) in seconds since 1970 UTC.
std::optional<qint64> secondsOfFileTime(const QByteArray& reply) {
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
}  // namespace

FtpClient::FtpClient(FtpAccount account, FtpObserver* observer)
    : account_(std::move(account)), observer_(observer), connection_(std::make_unique<Connection>()) {
    initCurlOnce();
}
FtpClient::~FtpClient() = default;
FtpClient::FtpClient(FtpClient&&) noexcept = default;
FtpClient& FtpClient::operator=(FtpClient&&) noexcept = default;

Expected<QUrl, FtpError> FtpClient::urlFor(const QString& remotePath, bool folder) const {
    if (!isSafeRemotePath(remotePath)) return Unexpected(FtpError{QStringLiteral("Refused remote path")});
    QString server = account_.server.trimmed();
    if (!server.contains(QLatin1String("://"))) server.prepend(QLatin1String("ftp://"));
    QUrl base(server);
    if (!base.isValid() || base.host().isEmpty() ||
        (base.scheme() != QLatin1String("ftp") && base.scheme() != QLatin1String("ftps")))
        return Unexpected(FtpError{QStringLiteral("No valid FTP server address")});
    QUrl url;
    url.setScheme(base.scheme());
    url.setHost(base.host());
    url.setPort(base.port());
    QString path = remotePath;
    if (folder && !path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
    url.setPath(QLatin1Char('/') + path);
    return url;
}

Expected<QUrl, FtpError> FtpClient::folderUrlOf(const QString& remotePath) const {
    const QString folder = folderOf(remotePath);
    if (!folder.isEmpty()) return urlFor(folder, true);
    auto url = urlFor(remotePath);
    if (url) url->setPath(QStringLiteral("/"));
    return url;
}

Expected<QByteArray, FtpError> FtpClient::perform(const FtpOperation& op, Transfer& t) {
    std::lock_guard hold(connection_->mutex);
    const bool capTls = FtpRunMemory::instance().tlsCapped(serverKey());
    if (capTls) connection_->capTls();
    CurlHandle& curl = connection_->curl;
    if (!curl.h) return Unexpected(FtpError{QStringLiteral("FTP client could not start")});
    curl_easy_reset(curl.h);  // the connection stays open
    if (curl.postquote) curl_slist_free_all(std::exchange(curl.postquote, nullptr));
    if (curl.prequote) curl_slist_free_all(std::exchange(curl.prequote, nullptr));
    // An upload goes to the operation's destination; everything else reads its source.
    const QByteArray urlText = t.upload ? op.destination.toUtf8() : op.source.toUtf8();
    const QByteArray user = account_.user.toUtf8();
    const QByteArray password = account_.password.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(curl.h, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(curl.h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(curl.h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl.h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl.h, CURLOPT_USE_SSL, account_.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    // libcurl sets one TLS range for the control and the data connections alike.
    if (capTls)
        curl_easy_setopt(
            curl.h, CURLOPT_SSLVERSION,
            static_cast<long>(CURL_SSLVERSION_DEFAULT) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    t.handle = curl.h;
    const QByteArray caFile = account_.caFile.toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(curl.h, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl.h, CURLOPT_CONNECTTIMEOUT, account_.connectTimeoutSeconds);
    curl_easy_setopt(curl.h, CURLOPT_TIMEOUT, account_.transferTimeoutSeconds);
    curl_easy_setopt(curl.h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl.h, CURLOPT_WRITEFUNCTION, writeToBuffer);
    Received received{curl.h, &t.received, t.sink, &t.announcedSize, t.limit, &t.overLimit};
    curl_easy_setopt(curl.h, CURLOPT_WRITEDATA, &received);

    struct ProgressContext {
        FtpClient* self;
        const FtpOperation* op;
        bool upload;
    } progress{this, &op, t.upload};
    if (observer_) {
        curl_easy_setopt(curl.h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl.h, CURLOPT_XFERINFODATA, &progress);
        curl_easy_setopt(
            curl.h, CURLOPT_XFERINFOFUNCTION,
            +[](void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
                auto* p = static_cast<ProgressContext*>(user);
                const curl_off_t total = p->upload ? ultotal : dltotal;
                const curl_off_t now = p->upload ? ulnow : dlnow;
                if (total > 0) p->self->observer_->ftpProgress(*p->op, double(now) / double(total));
                return 0;
            });
    }
    if (t.listOnly) curl_easy_setopt(curl.h, CURLOPT_DIRLISTONLY, 1L);
    if (t.upload) {
        curl_easy_setopt(curl.h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl.h, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(curl.h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.toSend.size()));
        curl_easy_setopt(curl.h, CURLOPT_READDATA, &t);
        curl_easy_setopt(
            curl.h, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* user) -> size_t {
                auto* tr = static_cast<Transfer*>(user);
                if (tr->sent == 0) tr->tlsVersion = tlsVersionInUse(tr->handle);
                const size_t n = std::min(size * count, static_cast<size_t>(tr->toSend.size() - tr->sent));
                std::memcpy(buffer, tr->toSend.constData() + tr->sent, n);
                tr->sent += static_cast<qsizetype>(n);
                return n;
            });
    }
    if (t.source) {
        // Read as it is written: what is written so far goes, then the reader waits for more; the
        // end only once the writer finished the file (the server takes a closed data connection
        // for a whole file), a stop when it abandoned it or the file reads short.
        curl_easy_setopt(curl.h, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(t.growing ? -1 : t.source->size()));
        curl_easy_setopt(
            curl.h, CURLOPT_READFUNCTION, +[](char* buffer, size_t size, size_t count, void* user) -> size_t {
                auto* tr = static_cast<Transfer*>(user);
                if (tr->sentFromFile == 0) tr->tlsVersion = tlsVersionInUse(tr->handle);
                qint64 want = static_cast<qint64>(size * count);
                if (tr->growing) {
                    const GrowingFile::Ready ready = tr->growing->waitBeyond(tr->sentFromFile);
                    if (ready.state == GrowingFile::State::Abandoned) return CURL_READFUNC_ABORT;
                    if (ready.bytes <= tr->sentFromFile)
                        return ready.bytes == tr->sentFromFile ? 0 : CURL_READFUNC_ABORT;  // finished
                    want = std::min(want, ready.bytes - tr->sentFromFile);
                }
                const qint64 n = tr->source->read(buffer, want);
                if (n < 0 || (n == 0 && tr->growing)) return CURL_READFUNC_ABORT;
                tr->sentFromFile += n;
                return static_cast<size_t>(n);
            });
    }
    // The server's replies come as header lines: the MDTM answer after a move is kept, and the
    // last refusal, whose words say why a command failed.
    curl_easy_setopt(curl.h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(
        curl.h, CURLOPT_HEADERFUNCTION, +[](char* data, size_t size, size_t count, void* user) -> size_t {
            auto* tr = static_cast<Transfer*>(user);
            const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
            if (line.startsWith("350 ")) tr->afterStarted = true;  // the answer to RNFR
            if (line.startsWith("150") || line.startsWith("125")) tr->dataStarted = true;
            if (tr->afterStarted && line.startsWith("213 ")) tr->afterTime = line.mid(4).trimmed();
            if (!tr->afterStarted && tr->announcedSize < 0 && line.startsWith("213 ")) {
                bool ok = false;
                const qint64 size = line.mid(4).trimmed().toLongLong(&ok);
                if (ok && size >= 0) tr->announcedSize = size;
                // Over the limit: stopped before the transfer is asked for.
                if (ok && tr->limit && static_cast<std::uint64_t>(size) > tr->limit->maxBytes) {
                    tr->overLimit = size;
                    return 0;
                }
            }
            if (line.size() >= 4 && (line[0] == '4' || line[0] == '5') && line.size() <= 300) {
                tr->lastRefusal = line;
                tr->refusalAfterData = tr->dataStarted;
            }
            return size * count;
        });
    if (!t.after.empty()) {
        for (const QByteArray& command : t.after)
            curl.postquote = curl_slist_append(curl.postquote, command.constData());
        curl_easy_setopt(curl.h, CURLOPT_POSTQUOTE, curl.postquote);
    }
    if (t.infoOnly) curl_easy_setopt(curl.h, CURLOPT_NOBODY, 1L);
    // A download asks the size itself, just before its RETR. Left to curl, the SIZE answer also
    // ends the transfer at that many bytes: a file replaced between the two commands by a longer
    // one came as a cut copy of the new file, of the old one's length, and passed for whole.
    const bool plainDownload = !t.upload && !t.listOnly && !t.infoOnly;
    if (plainDownload) {
        curl_easy_setopt(curl.h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        const QByteArray name = QUrl(QString::fromUtf8(urlText)).fileName(QUrl::FullyDecoded).toUtf8();
        if (!name.isEmpty()) {
            curl.prequote = curl_slist_append(curl.prequote,
                                              ("*SIZE " + name).constData());  // '*': a refusal is no failure
            curl_easy_setopt(curl.h, CURLOPT_PREQUOTE, curl.prequote);
        }
    }

    CURLcode code = curl_easy_perform(curl.h);
    // A server that counts connections per address may not have counted our last one out yet
    // when the next one comes (a failed transfer closes it): a 421 before anything was
    // transferred is asked again, twice, a little later.
    for (const int waitMs : {250, 1000}) {
        if (code == CURLE_OK || !t.lastRefusal.startsWith("421") || received.total > 0 || t.sent > 0 ||
            t.sentFromFile > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        t.lastRefusal.clear();
        errorBuffer[0] = 0;
        code = curl_easy_perform(curl.h);
    }
    const QString where = QStringLiteral(" (") + QString::fromUtf8(urlText) + QLatin1Char(')');
    if (t.limit && t.overLimit >= 0) {
        if (t.listOnly)
            return Unexpected(FtpError{QStringLiteral("The folder's listing passed the %1 MB a listing may "
                                                      "have: it was not read further")
                                               .arg(maxListingBytes >> 20) +
                                           where,
                                       FtpErrorKind::TooLarge});
        return Unexpected(
            FtpError{overLimitText(urlText, *t.limit, t.announcedSize, t.overLimit), FtpErrorKind::TooLarge});
    }
    if (code != CURLE_OK) {
        const QString reason =
            errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
        long reply = 0;
        curl_easy_getinfo(curl.h, CURLINFO_RESPONSE_CODE, &reply);
        const QString refusal = QString::fromUtf8(t.lastRefusal);
        // How the server ended a transfer it broke off ("426 Failure reading network stream.").
        const QString transferReply = t.refusalAfterData ? refusal : QString();
        auto failed = [&](QString message, FtpErrorKind kind) {
            return Unexpected(FtpError{std::move(message), kind, refusal});
        };
        // A server that takes no more connections says so before anything else (vsftpd
        // max_per_ip, pure-ftpd -C); libcurl may only see the connection end.
        if (refusal.startsWith(QLatin1String("421")))
            return failed(QStringLiteral("The planning server refused the connection: too many connections "
                                         "from this computer's address (%1).")
                              .arg(refusal),
                          FtpErrorKind::Busy);
        switch (code) {
            case CURLE_LOGIN_DENIED:
                return Unexpected(
                    FtpError{QStringLiteral("The server refused the login (%1).").arg(reply ? reply : 530),
                             FtpErrorKind::LoginRefused});
            case CURLE_USE_SSL_FAILED: {
                QString why = QStringLiteral("The server offers no TLS, so the password was not sent.");
                if (!account_.requireTlsSetting.isEmpty())
                    why +=
                        QStringLiteral(" Plain FTP is allowed only where the installation sets %1 to false.")
                            .arg(account_.requireTlsSetting);
                return Unexpected(FtpError{why + where, FtpErrorKind::NoTls});
            }
            case CURLE_PEER_FAILED_VERIFICATION:
            case CURLE_SSL_CACERT_BADFILE: {
                // "SSL certificate problem: self-signed certificate": the words after the colon.
                QString problem = reason.section(QLatin1String("problem: "), 1).trimmed();
                if (problem.isEmpty()) problem = reason;
                if (code == CURLE_SSL_CACERT_BADFILE)
                    return failed(QStringLiteral("The certificate file %1 chosen for the planning server "
                                                 "could not be read: choose the club's certificate file "
                                                 "again in the online settings.")
                                      .arg(account_.caFile),
                                  FtpErrorKind::Untrusted);
                return failed(QStringLiteral("The planning server's certificate is not trusted (%1): ask the "
                                             "club for its certificate file and choose it in the online "
                                             "settings.")
                                  .arg(problem),
                              FtpErrorKind::Untrusted);
            }
            case CURLE_REMOTE_FILE_NOT_FOUND:
                // 550 is also what a server answers for a file it does not let this account read.
                if (refusal.contains(QLatin1String("denied"), Qt::CaseInsensitive) ||
                    refusal.contains(QLatin1String("permission"), Qt::CaseInsensitive))
                    return failed(reason + where, FtpErrorKind::Denied);
                return Unexpected(FtpError{reason + where, FtpErrorKind::Absent});
            case CURLE_PARTIAL_FILE:
                return Unexpected(FtpError{reason + where, FtpErrorKind::Short, transferReply});
            case CURLE_OPERATION_TIMEDOUT:
                return Unexpected(FtpError{reason + where, FtpErrorKind::Timeout});
            case CURLE_QUOTE_ERROR:
                if (!t.lastRefusal.isEmpty())
                    return failed(QStringLiteral("The server refused: ") + refusal + where,
                                  FtpErrorKind::Refused);
                return failed(reason + where, FtpErrorKind::Refused);
            case CURLE_UPLOAD_FAILED:
            case CURLE_REMOTE_ACCESS_DENIED:
            case CURLE_REMOTE_DISK_FULL:
                return failed(reason + where, FtpErrorKind::Refused);
            case CURLE_COULDNT_RESOLVE_HOST:
            case CURLE_COULDNT_CONNECT:
                return Unexpected(FtpError{reason + where, FtpErrorKind::Unreachable});
            case CURLE_RECV_ERROR:
            case CURLE_SEND_ERROR:
            case CURLE_GOT_NOTHING:
            case CURLE_FTP_ACCEPT_FAILED:
            case CURLE_FTP_ACCEPT_TIMEOUT:
            case CURLE_FTP_CANT_GET_HOST:
                return Unexpected(FtpError{reason + where, FtpErrorKind::Lost, transferReply});
            default:
                break;
        }
        return failed(reason + where, FtpErrorKind::Other);
    }
    // A download is used only whole: as many bytes as the server announced (SIZE), when it did.
    // More came: the file was replaced by a longer one meanwhile. Fewer may be a cut transfer or a
    // shorter replacement, which the caller tells apart by asking the size again.
    if (plainDownload && t.announcedSize >= 0 && t.announcedSize != received.total) {
        t.cameShortWhole = received.total < t.announcedSize;
        return Unexpected(FtpError{QStringLiteral("The server sent %1 of the %2 bytes it announced")
                                           .arg(received.total)
                                           .arg(t.announcedSize) +
                                       where,
                                   t.cameShortWhole ? FtpErrorKind::Short : FtpErrorKind::Changed});
    }
    return std::move(t.received);
}

template <class T>
T FtpClient::report(const FtpOperation& op, T result) {
    if (!observer_) return result;
    if (result)
        observer_->ftpSucceeded(op);
    else
        observer_->ftpFailed(op, result.error());
    return result;
}
// Also told from the downloads, in a file of their own.
template Expected<void, FtpError> FtpClient::report(const FtpOperation&, Expected<void, FtpError>);
template Expected<QByteArray, FtpError> FtpClient::report(const FtpOperation&,
                                                          Expected<QByteArray, FtpError>);

Expected<QStringList, FtpError> FtpClient::list(const QString& remoteFolder) {
    auto url = urlFor(remoteFolder, true);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::List, url->toString(), {}};
    static constexpr FileKind listing{"listing", maxListingBytes};
    Transfer t;
    t.listOnly = true;
    t.limit = &listing;
    auto bytes = perform(op, t);
    Expected<QStringList, FtpError> result = [&]() -> Expected<QStringList, FtpError> {
        if (!bytes) return Unexpected(bytes.error());
        auto names = parseNameListing(*bytes);
        if (!names)
            return Unexpected(FtpError{names.error() + QStringLiteral(": it was not read further (") +
                                           url->toString() + QLatin1Char(')'),
                                       FtpErrorKind::TooLarge});
        return std::move(*names);
    }();
    return report(op, std::move(result));
}

Expected<QByteArray, FtpError> FtpClient::download(const QString& remotePath) {
    return download(remotePath, anyServerFileKind);
}

Expected<void, FtpError> FtpClient::downloadInto(const QString& remotePath, const DownloadSink& sink) {
    return downloadInto(remotePath, sink, anyServerFileKind);
}

Expected<void, FtpError> FtpClient::downloadInto(const QString& remotePath, const DownloadSink& sink,
                                                 const FileKind& kind) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Download, url->toString(), {}};
    return report(op, receiveInto(op, sink, kind));
}

Expected<void, FtpError> FtpClient::receiveInto(const FtpOperation& op, const DownloadSink& sink,
                                                const FileKind& kind) {
    Transfer t;
    t.sink = &sink;
    t.limit = &kind;
    auto done = perform(op, t);
    if (done) return {};
    // `op`'s source is the file's URL: its path, less the leading slash, is the remote path.
    if (t.cameShortWhole &&
        sizeChangedSince(QUrl(op.source).path(QUrl::FullyDecoded).mid(1), t.announcedSize))
        done.error().kind = FtpErrorKind::Changed;
    return Unexpected(done.error());
}

Expected<void, FtpError> FtpClient::upload(const QByteArray& bytes, const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Upload, {}, url->toString()};
    Transfer t;
    t.upload = true;
    t.toSend = bytes;
    auto sent = perform(op, t);
    Expected<void, FtpError> result;
    if (!sent) result = Unexpected(sent.error());
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::uploadFile(const QString& localPath, const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Copy, QUrl::fromLocalFile(localPath).toString(), url->toString()};
    Expected<void, FtpError> result;
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result = Unexpected(FtpError{localPath + QStringLiteral(": ") + file.errorString()});
    } else {
        Transfer t;  // read as it goes, never held whole
        t.upload = true;
        t.source = &file;
        if (auto sent = perform(op, t); !sent) result = Unexpected(sent.error());
    }
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::copy(const QString& fromRemotePath, const QString& toRemotePath) {
    auto from = urlFor(fromRemotePath);
    auto to = urlFor(toRemotePath);
    if (!from) return Unexpected(from.error());
    if (!to) return Unexpected(to.error());
    const FtpOperation op{FtpOperationKind::Copy, from->toString(), to->toString()};
    Expected<void, FtpError> result;
    auto bytes = download(fromRemotePath, anyServerFileKind, FtpOperationKind::Copy);
    if (!bytes) {
        result = Unexpected(bytes.error());
    } else {
        Transfer up;
        up.upload = true;
        up.toSend = *bytes;
        if (auto sent = perform(op, up); !sent) result = Unexpected(sent.error());
    }
    return report(op, std::move(result));
}

Expected<void, FtpError> FtpClient::remove(const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::Remove, url->toString(), {}};
    auto folder = folderUrlOf(remotePath);
    if (!folder) return Unexpected(folder.error());
    // Sent in the file's folder: commands before the operation would go in whatever folder the
    // connection's last operation left it in.
    Transfer t;
    t.infoOnly = true;
    t.after = {"DELE " + nameOf(remotePath).toUtf8()};
    const FtpOperation session{FtpOperationKind::Remove, folder->toString(), {}};
    auto done = perform(session, t);
    Expected<void, FtpError> result;
    if (!done) result = Unexpected(done.error());
    return report(op, std::move(result));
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
    if (!observer_) return result;
    if (result)
        observer_->ftpSucceeded(op);
    else
        observer_->ftpFailed(op, result.error().error);
    return result;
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
    if (!observer_) return result;
    if (result)
        observer_->ftpSucceeded(op);
    else
        observer_->ftpFailed(op, result.error().error);
    return result;
}

std::size_t FtpClient::sweepTemporaries(const QString& remoteFolder, qint64 maxAgeSeconds,
                                        std::size_t maxNames) {
    if (remoteFolder.isEmpty()) return 0;
    std::lock_guard hold(connection_->mutex);  // the sweep's commands go one after the other
    auto names = list(remoteFolder);
    if (!names) {
        log(names.error().message);
        return 0;
    }
    auto folder = urlFor(remoteFolder, true);
    if (!folder) return 0;
    const QSet<QString> listed(names->cbegin(), names->cend());
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    FtpRunMemory& memory = FtpRunMemory::instance();
    const QStringList left = memory.left(), inFlight = memory.inFlight();
    // This run's own first, then the stale ones by age (oldest first), then those never asked.
    std::vector<std::pair<qint64, QString>> stale;
    QStringList unknown;
    memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) {
        // Names no longer listed are forgotten: what is remembered stays within one listing.
        const QString prefix = remoteFolder + QLatin1Char('/');
        for (auto it = times.lower_bound(prefix); it != times.end() && it->first.startsWith(prefix);) {
            if (!listed.contains(nameOf(it->first)))
                it = times.erase(it);
            else
                ++it;
        }
        for (const QString& name : *names) {
            if (!isTemporaryName(name)) continue;
            const QString path = prefix + name;
            if (inFlight.contains(path) || left.contains(path)) continue;
            const auto known = times.find(path);
            if (known == times.end())
                unknown << path;
            else if (known->second && now - *known->second > maxAgeSeconds)
                stale.emplace_back(*known->second, path);
        }
    });
    std::sort(stale.begin(), stale.end());
    QStringList gone;  // removed now, or no longer listed
    for (const QString& path : left)
        if (folderOf(path) == remoteFolder && !listed.contains(nameOf(path))) gone << path;
    std::size_t used = 0;  // names asked about or deleted
    auto command = [&](const QByteArray& line, Transfer& t) {
        t.infoOnly = true;
        t.afterStarted = true;
        t.after = {line};
        const FtpOperation op{FtpOperationKind::Remove, folder->toString(), {}};
        return perform(op, t);
    };
    auto drop = [&](const QString& path) {
        Transfer t;
        if (auto removed = command("DELE " + nameOf(path).toUtf8(), t); !removed) {
            log(removed.error().message);
            return;
        }
        gone << path;
        memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) { times.erase(path); });
        memory.deletesWorkAgain(serverKey(), remoteFolder);  // a later refusal is told again
    };
    for (const QString& path : left)
        if (used < maxNames && folderOf(path) == remoteFolder && listed.contains(nameOf(path))) {
            ++used;
            drop(path);
        }
    for (const auto& entry : stale)
        if (used < maxNames) {
            ++used;
            drop(entry.second);
        }
    for (const QString& path : unknown) {
        if (used >= maxNames) break;
        ++used;
        Transfer t;
        if (auto asked = command("*MDTM " + nameOf(path).toUtf8(), t); !asked) {
            log(asked.error().message);
            continue;
        }
        const std::optional<qint64> time = secondsOfFileTime(t.afterTime);
        memory.withKnownTimes([&](FtpRunMemory::KnownTimes& times) { times[path] = time; });
        if (time && now - *time > maxAgeSeconds) drop(path);
    }
    memory.forgetLeft([&](const QString& path) { return gone.contains(path); });
    return used;
}

Expected<std::optional<qint64>, FtpError> FtpClient::modificationTime(const QString& remotePath) {
    auto url = urlFor(remotePath);
    if (!url) return Unexpected(url.error());
    const FtpOperation op{FtpOperationKind::ModificationTime, url->toString(), {}};
    auto folder = folderUrlOf(remotePath);
    if (!folder) return Unexpected(folder.error());
    // Asked as a command in the folder, as after a move: libcurl's own file time is not asked
    // again on a connection it reuses. "*": no answer when the file is absent.
    Transfer t;
    t.infoOnly = true;
    t.afterStarted = true;
    t.after = {"*MDTM " + nameOf(remotePath).toUtf8()};
    const FtpOperation asking{FtpOperationKind::ModificationTime, folder->toString(), {}};
    auto done = perform(asking, t);
    Expected<std::optional<qint64>, FtpError> result = std::optional<qint64>();
    if (!done)
        result = Unexpected(done.error());
    else
        result = secondsOfFileTime(t.afterTime);
    return report(op, std::move(result));
}

}  // namespace gt::net
