#pragma once
// The client's one control connection: a single libcurl handle for every operation of a client,
// so that libcurl keeps its connection open between them and never opens a second one while the
// first serves. Each operation is set up afresh on it (login, TLS, the transfer and the commands
// around it), performed, and its failure told in words the coach can act on.
#include <curl/curl.h>

#include <QByteArray>
#include <QString>
#include <mutex>

#include "core/expected.h"
#include "platform/net/ftp_client.h"

namespace gt::net {

struct FtpTransfer;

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

class FtpConnection {
public:
    // A thread holds it for as long as its operations belong together (an upload, its check and
    // its move).
    std::recursive_mutex mutex;

    // Under the server's TLS 1.2 cap: a connection opened before it is closed, since libcurl
    // would reuse it (one made secure by AUTH TLS is not matched by its TLS settings).
    void capTls();
    // One operation with `account`'s login, the calling thread holding `mutex`; `capTls`: at
    // most TLS 1.2. The answer: what a download or a listing received.
    Expected<QByteArray, FtpError> perform(const FtpAccount& account, FtpObserver* observer, bool capTls,
                                           const FtpOperation& op, FtpTransfer& t);

private:
    CurlHandle curl_;
    bool tlsCapped_ = false;
};

// How an operation that libcurl ended with `code` failed, in the coach's words, with `where`
// (" (URL)") where the words name no file; `reason` is libcurl's own text, `reply` the server's
// last reply code.
FtpError failureOf(CURLcode code, const QString& reason, long reply, const FtpTransfer& t,
                   const FtpAccount& account, const QString& where);
// A download or listing stopped at its limit (t.overLimit set).
FtpError overLimitFailure(const QByteArray& urlText, const FtpTransfer& t, const QString& where);

}  // namespace gt::net
