/*
 * Serves preset replies over plain TCP sockets. The engine takes each new connection, gathers its
 * bytes until the request is whole, asks the owning LocalHttpServer for the reply to that path,
 * logs the request there and then answers at once, after a delay or piece by piece from a timer.
 * The reply table and the log belong to LocalHttpServer and are used under its mutex, since the
 * engine may run on another thread. The constructor returns with the port already read back.
 */
#include "local_http_server.h"

#include <QHostAddress>
#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <memory>

namespace gt::test {

namespace {

QByteArray reasonFor(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 201:
            return "Created";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

// Content-Length counts the whole body, also for HEAD and for a reply that is cut short. A header
// set twice in the reply goes out once, with the last value, because the search also covers fields
// already added.
QByteArray headBlock(const HttpReply& reply) {
    QList<QPair<QByteArray, QByteArray>> fields = {{"Content-Type", "application/octet-stream"},
                                                   {"Content-Length", QByteArray::number(reply.body.size())},
                                                   {"Connection", "close"}};
    // Index 1 is Content-Length in the list above, so this depends on that order and must come
    // before the merge.
    if (reply.noLength) fields.removeAt(1);
    for (const auto& [name, value] : reply.headers) {
        bool replaced = false;
        for (auto& field : fields)
            if (field.first.compare(name, Qt::CaseInsensitive) == 0) {
                field.second = value;
                replaced = true;
            }
        if (!replaced) fields.push_back({name, value});
    }
    QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " " + reasonFor(reply.status) + "\r\n";
    for (const auto& [name, value] : fields) out += name + ": " + value + "\r\n";
    return out + "\r\n";
}

}  // namespace

// Lives on the server's thread: accepts connections, reads one request from each, answers it.
class HttpServerEngine : public QObject {
public:
    // The listening socket is a child, so that it moves to the server's thread with the engine.
    explicit HttpServerEngine(LocalHttpServer& owner) : owner_(owner), server_(this) {
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    quint16 listen() {
        server_.listen(QHostAddress::LocalHost, 0);
        return server_.serverPort();
    }

private:
    // Runs on each readyRead, which may bring just part of a request; an early return keeps the
    // bytes for the next call.
    void readFrom(QTcpSocket* socket) {
        if (socket->property("answered").toBool()) {
            socket->readAll();
            return;
        }
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        HttpRequest request;
        // Splitting at the line feed leaves a carriage return on the lines, which the trimming
        // below removes.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        // A missing or unreadable length counts as 0. With "table=version" the buffer must hold 13
        // bytes beyond the blank line before the request is taken.
        const qint64 length = request.headers.value("content-length", "0").toLongLong();
        if (buffer.size() < end + 4 + length) return;
        request.body = buffer.mid(end + 4, length);
        // This ends the life of what `buffer` refers to; everything needed has been copied out by
        // now.
        buffers_.remove(socket);
        socket->setProperty("answered", true);

        // The reply is a copy, so a later setReply does not change an answer still waiting for its
        // delay. Logging comes before sending, so a client that has its answer also finds its
        // request in the log.
        const HttpReply reply = owner_.replyFor(request.path);
        const bool head = request.method == "HEAD";
        owner_.log(std::move(request));
        if (reply.silent) return;
        // The socket deletes itself on disconnection; the guard is then null and nothing is
        // written.
        QPointer<QTcpSocket> guarded(socket);
        const auto send = [this, guarded, reply, head] {
            if (guarded) answer(guarded, reply, head);
        };
        if (reply.delay.count() > 0)
            QTimer::singleShot(reply.delay, socket, send);
        else
            send();
    }

    void answer(QTcpSocket* socket, const HttpReply& reply, bool head) {
        socket->write(headBlock(reply));
        const QByteArray body = head                  ? QByteArray()
                                : reply.cutAfter >= 0 ? reply.body.left(reply.cutAfter)
                                                      : reply.body;
        // An empty body, as for HEAD, ends here even when a chunk size is set. disconnectFromHost
        // sends what is still queued before it closes.
        if (reply.chunkSize <= 0 || body.isEmpty()) {
            socket->write(body);
            socket->disconnectFromHost();
            return;
        }
        // As a child of the socket, the timer goes when the client leaves. The headers go out at
        // once and the first chunk one interval later; 6000 bytes in chunks of 1000 take six
        // ticks, and the sixth closes the connection.
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket,
                         [socket, timer, body, sent, size = reply.chunkSize] {
                             socket->write(body.mid(*sent, size));
                             *sent += size;
                             if (*sent >= body.size()) {
                                 timer->stop();
                                 socket->disconnectFromHost();
                             }
                         });
        timer->start(reply.chunkInterval);
    }

    LocalHttpServer& owner_;
    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

LocalHttpServer::LocalHttpServer(Threading threading) {
    engine_ = new HttpServerEngine(*this);
    if (threading == Threading::OwnThread) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("LocalHttpServer"));
        engine_->moveToThread(thread_);
        thread_->start();
        // Blocks until the engine listens on its own thread, so that port_ is set before any
        // caller can read it.
        QMetaObject::invokeMethod(
            engine_, [this] { port_ = engine_->listen(); }, Qt::BlockingQueuedConnection);
    } else {
        port_ = engine_->listen();
    }
}

LocalHttpServer::~LocalHttpServer() {
    if (thread_) {
        // The sockets and timers must be destroyed on the thread they live on. This needs its
        // event loop still running, so quit comes afterwards.
        QMetaObject::invokeMethod(
            engine_, [this] { delete engine_; }, Qt::BlockingQueuedConnection);
        thread_->quit();
        thread_->wait();
        delete thread_;
    } else {
        delete engine_;
    }
}

QUrl LocalHttpServer::base() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port_));
}

// The path is appended as it stands and needs its leading slash. Strict parsing keeps Qt from
// repairing a malformed path into a different one.
QUrl LocalHttpServer::url(const QByteArray& path) const {
    return QUrl(base().toString() + QString::fromLatin1(path), QUrl::StrictMode);
}

void LocalHttpServer::setReply(const QByteArray& path, HttpReply reply) {
    QMutexLocker lock(&mutex_);
    replies_[path] = std::move(reply);
}

std::vector<HttpRequest> LocalHttpServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

std::vector<QByteArray> LocalHttpServer::requestedPaths() const {
    QMutexLocker lock(&mutex_);
    std::vector<QByteArray> paths;
    for (const HttpRequest& r : requests_) paths.push_back(r.path);
    return paths;
}

HttpReply LocalHttpServer::replyFor(const QByteArray& path) const {
    QMutexLocker lock(&mutex_);
    const auto it = replies_.find(path);
    if (it != replies_.end()) return *it;
    HttpReply notFound;
    notFound.status = 404;
    notFound.body = "Not found";
    return notFound;
}

void LocalHttpServer::log(HttpRequest request) {
    QMutexLocker lock(&mutex_);
    requests_.push_back(std::move(request));
}

}  // namespace gt::test
