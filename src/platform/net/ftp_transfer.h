#pragma once
// One operation's transfer state and the small pieces the files of FtpClient share (not part of
// its interface).
#include <curl/curl.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

#include "platform/net/ftp_client.h"

namespace gt::net {

struct FtpTransfer {
    QByteArray received;
    QByteArray toSend;
    qsizetype sent = 0;
    bool upload = false;
    bool listOnly = false;
    const DownloadSink* sink = nullptr;
    // An upload read from a file, which may still be being written.
    QFile* source = nullptr;
    const GrowingFile* growing = nullptr;
    qint64 sentFromFile = 0;
    std::vector<QByteArray> after;  // sent after the operation (in its folder), on its connection
    QByteArray afterTime;           // the server's answer to an MDTM among them ("213 ...")
    bool afterStarted = false;
    bool infoOnly = false;            // no transfer: only the commands
    bool dataStarted = false;         // the server answered the transfer command (150, 125)
    QByteArray lastRefusal;           // the server's last 4xx/5xx reply, for the message
    bool refusalAfterData = false;    // that reply came once the transfer had started
    qint64 announcedSize = -1;        // a download's SIZE answer, when the server gave one
    const FileKind* limit = nullptr;  // a download's largest size; none: any
    qint64 overLimit = -1;            // the size announced or reached past the limit
    bool cameShortWhole = false;      // ended as whole with fewer bytes than announced
    CURL* handle = nullptr;           // while the operation runs
    int tlsVersion = 0;               // the control connection's, once an upload's bytes went
};

// "plannings" of "plannings/slalom.planning" (empty for a bare name), and "slalom.planning".
inline QString folderOf(const QString& remotePath) {
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : remotePath.left(slash);
}
inline QString nameOf(const QString& remotePath) {
    return remotePath.mid(remotePath.lastIndexOf(QLatin1Char('/')) + 1);
}

// An MDTM answer ("20250601080002", maybe with fractions) in seconds since 1970 UTC.
std::optional<qint64> secondsOfFileTime(const QByteArray& reply);

// The TLS version (OpenSSL's number, TLS1_3_VERSION...) of the connection `handle` is transferring
// on now, 0 when it is not TLS or the TLS library does not tell.
int tlsVersionInUse(CURL* handle);
bool isTls13(int tlsVersion);

// What an observer is told of a failed operation.
inline const FtpError& ftpErrorOf(const FtpError& error) {
    return error;
}
inline const FtpError& ftpErrorOf(const UploadMoveError& error) {
    return error.error;
}

template <class T>
T FtpClient::report(const FtpOperation& op, T result) {
    if (!observer_) return result;
    if (result)
        observer_->ftpSucceeded(op);
    else
        observer_->ftpFailed(op, ftpErrorOf(result.error()));
    return result;
}

}  // namespace gt::net
