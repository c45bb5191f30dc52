// One operation on the client's connection, in steps: the handle set up afresh, the login and
// the TLS choice, where received bytes go and where sent ones come from, the server's replies
// read as they come, the commands around the transfer, the transfer itself (asked again when a
// busy server turned it away), and what came of it.
#include "platform/net/ftp_connection.h"

#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <utility>

#include "core/atomic_file.h"
#include "platform/net/ftp_transfer.h"

namespace gt::net {
namespace {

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

struct ProgressContext {
    FtpObserver* observer;
    const FtpOperation* op;
    bool upload;
};

int tellProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow) {
    auto* p = static_cast<ProgressContext*>(user);
    const curl_off_t total = p->upload ? ultotal : dltotal;
    const curl_off_t now = p->upload ? ulnow : dlnow;
    if (total > 0) p->observer->ftpProgress(*p->op, double(now) / double(total));
    return 0;
}

size_t sendBytes(char* buffer, size_t size, size_t count, void* user) {
    auto* tr = static_cast<FtpTransfer*>(user);
    if (tr->sent == 0) tr->tlsVersion = tlsVersionInUse(tr->handle);
    const size_t n = std::min(size * count, static_cast<size_t>(tr->toSend.size() - tr->sent));
    std::memcpy(buffer, tr->toSend.constData() + tr->sent, n);
    tr->sent += static_cast<qsizetype>(n);
    return n;
}

// Read as it is written: what is written so far goes, then the reader waits for more; the end
// only once the writer finished the file (the server takes a closed data connection for a whole
// file), a stop when it abandoned it or the file reads short.
size_t sendFromFile(char* buffer, size_t size, size_t count, void* user) {
    auto* tr = static_cast<FtpTransfer*>(user);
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
}

// The server's replies come as header lines: the MDTM answer after a move is kept, and the last
// refusal, whose words say why a command failed.
size_t readReply(char* data, size_t size, size_t count, void* user) {
    auto* tr = static_cast<FtpTransfer*>(user);
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    if (line.startsWith("350 ")) tr->afterStarted = true;  // the answer to RNFR
    if (line.startsWith("150") || line.startsWith("125")) tr->dataStarted = true;
    if (tr->afterStarted && line.startsWith("213 ")) tr->afterTime = line.mid(4).trimmed();
    if (!tr->afterStarted && tr->announcedSize < 0 && line.startsWith("213 ")) {
        bool ok = false;
        const qint64 announced = line.mid(4).trimmed().toLongLong(&ok);
        if (ok && announced >= 0) tr->announcedSize = announced;
        // Over the limit: stopped before the transfer is asked for.
        if (ok && tr->limit && static_cast<std::uint64_t>(announced) > tr->limit->maxBytes) {
            tr->overLimit = announced;
            return 0;
        }
    }
    if (line.size() >= 4 && (line[0] == '4' || line[0] == '5') && line.size() <= 300) {
        tr->lastRefusal = line;
        tr->refusalAfterData = tr->dataStarted;
    }
    return size * count;
}

// Every option back to its default and the last operation's commands gone; the connection
// stays open.
void startAfresh(CurlHandle& curl) {
    curl_easy_reset(curl.h);
    if (curl.postquote) curl_slist_free_all(std::exchange(curl.postquote, nullptr));
    if (curl.prequote) curl_slist_free_all(std::exchange(curl.prequote, nullptr));
}

// The address and the login, the time limits and where libcurl writes its own error text. The
// password goes only through libcurl's password option.
void setUpLogin(CURL* h, const QByteArray& urlText, const FtpAccount& account, char* errorBuffer) {
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    curl_easy_setopt(h, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp,ftps");
    curl_easy_setopt(h, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, account.connectTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_TIMEOUT, account.transferTimeoutSeconds);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
}

void chooseTls(CURL* h, const FtpAccount& account, bool capTls) {
    curl_easy_setopt(h, CURLOPT_USE_SSL, account.requireTls ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    // libcurl sets one TLS range for the control and the data connections alike.
    if (capTls)
        curl_easy_setopt(
            h, CURLOPT_SSLVERSION,
            static_cast<long>(CURL_SSLVERSION_DEFAULT) | static_cast<long>(CURL_SSLVERSION_MAX_TLSv1_2));
    const QByteArray caFile = account.caFile.toLocal8Bit();
    if (!caFile.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, caFile.constData());
}

// Where the bytes of a download or listing go, and who hears of the progress (none: nobody).
void setUpReceiving(CURL* h, Received& received, ProgressContext* progress) {
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeToBuffer);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &received);
    if (!progress) return;
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, progress);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, tellProgress);
}

// Where an upload's bytes come from: the transfer's own, or a file as it is written.
void setUpSending(CURL* h, FtpTransfer& t) {
    if (t.upload) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR));
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.toSend.size()));
        curl_easy_setopt(h, CURLOPT_READDATA, &t);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, sendBytes);
    }
    if (t.source) {
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE,
                         static_cast<curl_off_t>(t.growing ? -1 : t.source->size()));
        curl_easy_setopt(h, CURLOPT_READFUNCTION, sendFromFile);
    }
}

void setUpReplies(CURL* h, FtpTransfer& t) {
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, readReply);
}

// The commands around the transfer: a listing of names only, the commands after it, none at all
// for an operation of commands only, and a download's own SIZE before its RETR.
void setUpCommands(CurlHandle& curl, const FtpTransfer& t, const QByteArray& urlText, bool plainDownload) {
    if (t.listOnly) curl_easy_setopt(curl.h, CURLOPT_DIRLISTONLY, 1L);
    if (!t.after.empty()) {
        for (const QByteArray& command : t.after)
            curl.postquote = curl_slist_append(curl.postquote, command.constData());
        curl_easy_setopt(curl.h, CURLOPT_POSTQUOTE, curl.postquote);
    }
    if (t.infoOnly) curl_easy_setopt(curl.h, CURLOPT_NOBODY, 1L);
    // A download asks the size itself, just before its RETR. Left to curl, the SIZE answer also
    // ends the transfer at that many bytes: a file replaced between the two commands by a longer
    // one came as a cut copy of the new file, of the old one's length, and passed for whole.
    if (!plainDownload) return;
    curl_easy_setopt(curl.h, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    const QByteArray name = QUrl(QString::fromUtf8(urlText)).fileName(QUrl::FullyDecoded).toUtf8();
    if (!name.isEmpty()) {
        curl.prequote =
            curl_slist_append(curl.prequote, ("*SIZE " + name).constData());  // '*': a refusal is no failure
        curl_easy_setopt(curl.h, CURLOPT_PREQUOTE, curl.prequote);
    }
}

// A server that counts connections per address may not have counted our last one out yet when
// the next one comes (a failed transfer closes it): a 421 before anything was transferred is
// asked again, twice, a little later.
CURLcode performTaking421(CURL* h, FtpTransfer& t, const Received& received, char* errorBuffer) {
    CURLcode code = curl_easy_perform(h);
    for (const int waitMs : {250, 1000}) {
        if (code == CURLE_OK || !t.lastRefusal.startsWith("421") || received.total > 0 || t.sent > 0 ||
            t.sentFromFile > 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        t.lastRefusal.clear();
        errorBuffer[0] = 0;
        code = curl_easy_perform(h);
    }
    return code;
}

// A download is used only whole: as many bytes as the server announced (SIZE), when it did.
// More came: the file was replaced by a longer one meanwhile. Fewer may be a cut transfer or a
// shorter replacement, which the caller tells apart by asking the size again.
Expected<QByteArray, FtpError> takeWhole(FtpTransfer& t, qint64 total, bool plainDownload,
                                         const QString& where) {
    if (plainDownload && t.announcedSize >= 0 && t.announcedSize != total) {
        t.cameShortWhole = total < t.announcedSize;
        return Unexpected(FtpError{QStringLiteral("The server sent %1 of the %2 bytes it announced")
                                           .arg(total)
                                           .arg(t.announcedSize) +
                                       where,
                                   t.cameShortWhole ? FtpErrorKind::Short : FtpErrorKind::Changed});
    }
    return std::move(t.received);
}

}  // namespace

void FtpConnection::capTls() {
    if (tlsCapped_) return;
    tlsCapped_ = true;
    if (curl_.h) curl_easy_cleanup(curl_.h);
    curl_.h = curl_easy_init();
}

Expected<QByteArray, FtpError> FtpConnection::perform(const FtpAccount& account, FtpObserver* observer,
                                                      bool capTls, const FtpOperation& op, FtpTransfer& t) {
    if (!curl_.h) return Unexpected(FtpError{QStringLiteral("FTP client could not start")});
    startAfresh(curl_);
    // An upload goes to the operation's destination; everything else reads its source.
    const QByteArray urlText = t.upload ? op.destination.toUtf8() : op.source.toUtf8();
    char errorBuffer[CURL_ERROR_SIZE] = {};
    setUpLogin(curl_.h, urlText, account, errorBuffer);
    chooseTls(curl_.h, account, capTls);
    t.handle = curl_.h;
    Received received{curl_.h, &t.received, t.sink, &t.announcedSize, t.limit, &t.overLimit};
    ProgressContext progress{observer, &op, t.upload};
    setUpReceiving(curl_.h, received, observer ? &progress : nullptr);
    setUpSending(curl_.h, t);
    setUpReplies(curl_.h, t);
    const bool plainDownload = !t.upload && !t.listOnly && !t.infoOnly;
    setUpCommands(curl_, t, urlText, plainDownload);

    const CURLcode code = performTaking421(curl_.h, t, received, errorBuffer);
    const QString where = QStringLiteral(" (") + QString::fromUtf8(urlText) + QLatin1Char(')');
    if (t.limit && t.overLimit >= 0) return Unexpected(overLimitFailure(urlText, t, where));
    if (code != CURLE_OK) {
        const QString reason =
            errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(code));
        long reply = 0;
        curl_easy_getinfo(curl_.h, CURLINFO_RESPONSE_CODE, &reply);
        return Unexpected(failureOf(code, reason, reply, t, account, where));
    }
    return takeWhole(t, received.total, plainDownload, where);
}

}  // namespace gt::net
