// The test HTTP server, seen from Qt's own client: headers only for HEAD, a body streamed in
// several pieces, a reply cut short, a path that never answers, and the log of requests.
#include "local_http_server.h"
#include "support/waits.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {

using gt::test::HttpReply;
using gt::test::LocalHttpServer;

// What is left of one transfer after its reply object is gone. The status stays 0 when no response
// headers came.
struct Fetched {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    int reads = 0;  // pieces the body arrived in
    QByteArray contentLength;
};

// Sends one request and runs the event loop until it finishes. That loop also drives a server
// living on the calling thread, so a blocking wait here would keep it from answering. `data` is
// not used for HEAD.
Fetched fetch(QNetworkAccessManager& manager, QNetworkRequest request, const QByteArray& verb = "GET",
              const QByteArray& data = {}) {
    QNetworkReply* reply =
        verb == "HEAD" ? manager.head(request) : manager.sendCustomRequest(request, verb, data);
    Fetched out;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&out, reply] {
        out.body += reply->readAll();
        ++out.reads;
    });
    // Created before the loop runs, so the signal cannot be missed. If the wait times out, the
    // test is marked failed but the fields are still filled in.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    EXPECT_TRUE(finished.wait(gt::test::hangMs));
    // Takes bytes that no readyRead handler has read, without counting them in `reads`. An aborted
    // reply is already closed and is not read.
    if (reply->isOpen()) out.body += reply->readAll();
    out.error = reply->error();
    out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    out.contentLength = reply->rawHeader("Content-Length");
    reply->deleteLater();
    return out;
}

TEST(LocalHttpServer, AnswersPathsHeadAndLogsEveryRequest) {
    LocalHttpServer server;
    // Content-Type replaces the server's default, while X-Extra is added to the list.
    server.setReply("/version?table=1",
                    {200, "hello", false, {{"Content-Type", "text/plain"}, {"X-Extra", "1"}}});
    QNetworkAccessManager manager;

    QNetworkRequest post(server.url("/version?table=1"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    const Fetched got = fetch(manager, post, "POST", "table=version");
    EXPECT_EQ(got.status, 200);
    EXPECT_EQ(got.body, "hello");

    QNetworkRequest head(server.url("/version?table=1"));
    const Fetched headers = fetch(manager, head, "HEAD");
    EXPECT_EQ(headers.error, QNetworkReply::NoError);
    EXPECT_EQ(headers.status, 200);
    // The length of "hello", announced although no body follows.
    EXPECT_EQ(headers.contentLength, "5");
    EXPECT_TRUE(headers.body.isEmpty());

    const Fetched missing =
        fetch(manager, QNetworkRequest(server.url("/version")));  // no query: another path
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, QNetworkReply::ContentNotFoundError);

    const auto log = server.requests();
    // Stops the test here on a wrong count, since the lines below index into the log.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, "/version?table=1");
    EXPECT_EQ(log[0].headers.value("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(log[0].body, "table=version");
    EXPECT_EQ(log[1].method, "HEAD");
    EXPECT_EQ(server.requestedPaths(),
              (std::vector<QByteArray>{"/version?table=1", "/version?table=1", "/version"}));
}

TEST(LocalHttpServer, StreamsCutsDelaysAndKeepsSilent) {
    LocalHttpServer server;
    const QByteArray big(6000, 'v');
    // Six chunks, 30 ms apart. The client may get several chunks in one readyRead, so the check
    // further down asks for at least three reads, not six.
    HttpReply streamed{200, big};
    streamed.chunkSize = 1000;
    streamed.chunkInterval = std::chrono::milliseconds(30);
    server.setReply("/stream", streamed);
    HttpReply cut{200, big};
    cut.cutAfter = 100;
    server.setReply("/cut", cut);
    server.setReply("/silent", {200, {}, true});
    HttpReply late{200, "late"};
    // Long enough for the test to see the request in the log while the reply is still unfinished.
    late.delay = std::chrono::milliseconds(1500);
    server.setReply("/late", late);
    QNetworkAccessManager manager;

    const Fetched s = fetch(manager, QNetworkRequest(server.url("/stream")));
    EXPECT_EQ(s.error, QNetworkReply::NoError);
    EXPECT_EQ(s.body, big);
    EXPECT_GE(s.reads, 3);

    const Fetched c = fetch(manager, QNetworkRequest(server.url("/cut")));
    // The connection closes after 100 of the 6000 announced bytes, which the client must report as
    // an error. Which error, and how many of those bytes it hands over, is left open.
    EXPECT_NE(c.error, QNetworkReply::NoError);
    EXPECT_EQ(c.contentLength, "6000");
    EXPECT_LE(c.body.size(), 100);

    QNetworkRequest timed(server.url("/silent"));
    // The server will not end this transfer, so the client's own timeout has to: it aborts after
    // 300 ms and the reply finishes as cancelled.
    timed.setTransferTimeout(300);
    const Fetched quiet = fetch(manager, timed);
    EXPECT_EQ(quiet.error, QNetworkReply::OperationCanceledError);
    EXPECT_EQ(server.requestedPaths().back(), "/silent");

    // The delayed reply is logged at once and answered later.
    QNetworkReply* reply = manager.get(QNetworkRequest(server.url("/late")));
    // Waiting this way keeps the event loop running, which the server needs to read the request.
    // The log already holds the three earlier requests, so back() has an element.
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestedPaths().back() == "/late"; }, gt::test::hangMs));
    EXPECT_FALSE(reply->isFinished());
    QSignalSpy finished(reply, &QNetworkReply::finished);
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    EXPECT_EQ(reply->readAll(), "late");
    delete reply;
}

// The waitFor calls block this thread without running its event loop. A server on the same thread
// could not answer here.
TEST(LocalHttpServer, OnItsOwnThreadItServesAClientThatBlocks) {
    LocalHttpServer server(LocalHttpServer::Threading::OwnThread);
    server.setReply("/ping", {200, "pong"});
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", server.port());
    ASSERT_TRUE(socket.waitForConnected(gt::test::hangMs));
    socket.write("GET /ping HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    // The loop gathers pieces until the server closes the connection, which makes waitForReadyRead
    // return false; the timeout matters just when nothing comes.
    QByteArray answer;
    while (socket.waitForReadyRead(5000)) answer += socket.readAll();
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200 OK\r\n")) << answer.toStdString();
    // The blank line right before "pong" shows that the headers end properly and that nothing
    // follows the body.
    EXPECT_TRUE(answer.endsWith("\r\n\r\npong")) << answer.toStdString();
    EXPECT_EQ(server.requestedPaths(), std::vector<QByteArray>{"/ping"});
}

}  // namespace
