#pragma once
// A small HTTP server on 127.0.0.1 for the tests: it answers each path with a canned reply
// (404 for any path not set), or holds the connection open without a word, and records the
// paths asked for, as they came on the request line.
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <vector>

namespace gt::test {

class LocalHttpServer : public QObject {
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        bool silent = false;  // never answer
    };

    LocalHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    void setReply(const QByteArray& path, Reply reply) { replies_[path] = reply; }
    const std::vector<QByteArray>& requestedPaths() const { return paths_; }

private:
    void serve(QTcpSocket* socket) {
        QByteArray& pending = pending_[socket];
        pending += socket->readAll();
        if (!pending.contains("\r\n\r\n")) return;
        const QList<QByteArray> requestLine = pending.left(pending.indexOf("\r\n")).split(' ');
        const QByteArray path = requestLine.size() > 1 ? requestLine[1] : QByteArray();
        pending.clear();
        paths_.push_back(path);
        const Reply reply = replies_.value(path, Reply{404, "Not found", false});
        if (reply.silent) return;
        const QByteArray reason = reply.status == 200 ? "OK" : "Not Found";
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " " + reason + "\r\nContent-Length: " +
                      QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QByteArray, Reply> replies_;
    QMap<QTcpSocket*, QByteArray> pending_;
    std::vector<QByteArray> paths_;
};

}  // namespace gt::test
