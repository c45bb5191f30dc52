#pragma once
// The client's connection and one operation's transfer state, shared by the files of FtpClient
// (not part of its interface).
#include <curl/curl.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <mutex>
#include <vector>

#include "platform/net/ftp_client.h"

namespace gt::net {

struct CurlHandle {
    CURL* h = curl_easy_init();
    curl_slist* postquote = nullptr;
    curl_slist* prequote = nullptr;
    ~CurlHandle() {
        if (prequote) curl_slist_free_all(prequote);
        if (postquote) curl_slist_free_all(postquote);
        if (h) curl_easy_cleanup(h);
    }
};

// One easy handle for every operation of a client: libcurl keeps its connection open between
// them, and never opens a second one while the first serves. A thread holds the lock for as long
// as its operations belong together (an upload, its check and its move).
struct FtpClient::Connection {
    std::recursive_mutex mutex;
    CurlHandle curl;
    bool tlsCapped = false;
    // Under the server's TLS 1.2 cap: a connection opened before it is closed, since libcurl
    // would reuse it (one made secure by AUTH TLS is not matched by its TLS settings).
    void capTls() {
        if (tlsCapped) return;
        tlsCapped = true;
        if (curl.h) curl_easy_cleanup(curl.h);
        curl.h = curl_easy_init();
    }
};

struct FtpClient::Transfer {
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

// The TLS version (OpenSSL's number, TLS1_3_VERSION...) of the connection `handle` is transferring
// on now, 0 when it is not TLS or the TLS library does not tell.
int tlsVersionInUse(CURL* handle);
bool isTls13(int tlsVersion);

}  // namespace gt::net
