/*
 * Serves prepared replies over real sockets, so a client under test goes through its whole network
 * path. Bytes collect in a buffer for each connection until the header block and the announced
 * body are complete; then the request is recorded, answered and the connection closed. The test
 * must wait by running the event loop, since blocking the thread would stop the server too.
 */
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (port 0, read back) for the update check: each path
// answers with the status and body set for it; every request is recorded. Runs on the thread's
// event loop, as the client does.
#include <QByteArray>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <vector>

namespace gt::test {

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;  // names in lower case
    QByteArray body;
};

class LocalHttpServer : public QObject {
public:
    LocalHttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting connections, so the queue is
            // emptied.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port()); }

    void answer(const QByteArray& path, int status, const QByteArray& body) { answers_[path] = {status, body}; }

    std::vector<HttpRequest> requests;

private:
    struct Answer {
        int status;
        QByteArray body;
    };

    void readFrom(QTcpSocket* socket) {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0) return;
        HttpRequest request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.path = first.value(1);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) request.headers[lines[i].left(colon).trimmed().toLower()] = lines[i].mid(colon + 1).trimmed();
        }
        const qsizetype length = request.headers.value("content-length", "0").toLongLong();
        // Waits for more data: with the blank line found at 100 and a length of 13, 117 bytes are
        // needed.
        if (buffer.size() < end + 4 + length) return;
        request.body = buffer.mid(end + 4, length);
        // Ends the life of what buffer refers to, so the body is copied out first.
        buffers_.remove(socket);
        requests.push_back(request);

        const Answer a = answers_.value(request.path, Answer{404, "not found"});
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(a.status) + (a.status < 400 ? " OK" : " Error") +
                           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                           QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n" + a.body;
        socket->write(reply);
        // Closes only after the written reply has been sent.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QByteArray, Answer> answers_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

}  // namespace gt::test
