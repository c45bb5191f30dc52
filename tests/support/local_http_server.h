#pragma once
// A small HTTP/1.1 server for tests on 127.0.0.1 (port 0, read back). Each path, exactly as it
// comes on the request line (query included), answers as set: a status, headers and a body; or
// the body streamed in chunks at a set pace; after a delay; cut short after n bytes of body;
// or not at all. Any other path gets 404. HEAD gets the headers only. Every request is logged.
// One request per connection ("Connection: close").
//
// By default the server runs on the thread that makes it, answering from that thread's event
// loop as the clients under test do; OwnThread runs it on a thread of its own, for clients
// that block.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QUrl>
#include <chrono>
#include <vector>

class QThread;

namespace gt::test {

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

struct HttpReply {
    int status = 200;
    QByteArray body;
    bool silent = false;  // read the request, never answer; the connection stays open
    QList<QPair<QByteArray, QByteArray>> headers{};  // added to (or replacing) the default ones
    std::chrono::milliseconds delay{0};              // before the first byte is sent
    int chunkSize = 0;                               // > 0: the body in chunks of this size...
    std::chrono::milliseconds chunkInterval{0};      // ...this far apart
    qint64 cutAfter = -1;   // >= 0: close after this many bytes of body (the length says more)
    bool noLength = false;  // no Content-Length: the body ends where the connection closes
};

// A body sent one byte at a time, `interval` apart: a server that keeps a transfer alive without
// ever finishing it in a test's time.
inline HttpReply dripping(QByteArray body,
                          std::chrono::milliseconds interval = std::chrono::milliseconds(20)) {
    HttpReply reply{200, std::move(body)};
    reply.chunkSize = 1;
    reply.chunkInterval = interval;
    return reply;
}

class HttpServerEngine;

class LocalHttpServer {
public:
    enum class Threading { CallingThread, OwnThread };

    explicit LocalHttpServer(Threading threading = Threading::CallingThread);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    quint16 port() const { return port_; }
    QUrl base() const;                       // http://127.0.0.1:<port>
    QUrl url(const QByteArray& path) const;  // the base with the path and query

    void setReply(const QByteArray& path, HttpReply reply);

    // The requests so far, in order of arrival.
    std::vector<HttpRequest> requests() const;
    std::vector<QByteArray> requestedPaths() const;

private:
    friend class HttpServerEngine;
    HttpReply replyFor(const QByteArray& path) const;
    void log(HttpRequest request);

    mutable QMutex mutex_;
    QMap<QByteArray, HttpReply> replies_;
    std::vector<HttpRequest> requests_;
    quint16 port_ = 0;
    QThread* thread_ = nullptr;
    HttpServerEngine* engine_ = nullptr;
};

}  // namespace gt::test
