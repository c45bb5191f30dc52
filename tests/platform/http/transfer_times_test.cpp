// The two clocks of every HTTP transfer against a local server that drips its body a byte at a
// time, goes silent, or sends at once; and a transfer cancelled half-way.
#include "platform/http/transfer_times.h"

#include <gtest/gtest.h>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>

#include "local_http_server.h"
#include "support/waits.h"

namespace gt::http {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// Checks first the arithmetic of the deadline, then real transfers against a local server, where
// the idle clock, the deadline or a cancel ends the reply. Each case gives the server path a
// scripted answer, sends a request with its own times and waits for finished. The reply is then
// asked how it ended, in which words, and whether Qt reports an error.
TEST(TransferTimes, TheDeadlineGrowsWithTheBodyAtTheSlowestRate) {
    // In order: the longest silence, the base of the deadline, and the bytes per second that earn
    // extra time.
    const TransferTimes installer{seconds(60), seconds(120), qint64{256} << 10};
    // An unknown length, -1, earns nothing. 128 KiB at 256 KiB a second adds half a second, and
    // 3000 MiB, more than a signed 32-bit count holds, adds 12000 seconds.
    const struct {
        qint64 bytes;
        milliseconds total;
    } cases[] = {{-1, seconds(120)},
                 {0, seconds(120)},
                 {qint64{256} << 10, seconds(121)},
                 {qint64{128} << 10, milliseconds(120500)},
                 {qint64{1} << 30, seconds(120 + 4096)},
                 {qint64{3000} << 20, seconds(120 + 12000)}};
    for (const auto& c : cases) EXPECT_EQ(installer.totalFor(c.bytes), c.total) << c.bytes;
    // Without a rate the deadline stays at its base, even for 1 GiB.
    const TransferTimes document{seconds(30), seconds(30)};
    EXPECT_EQ(document.totalFor(qint64{1} << 30), seconds(30));
}

class Transfer : public ::testing::Test {
protected:
    // A proxy configured on the machine must not come between the test and the local server.
    Transfer() { network_.setProxy(QNetworkProxy::NoProxy); }

    // Sends and waits for the reply's end; the reply stays to be asked.
    QNetworkReply* finish(const QByteArray& path, const TransferTimes& times, Verb verb = Verb::get) {
        QNetworkReply* reply =
            send(network_, QNetworkRequest(server_.url(path)), times, verb, "table=version");
        // The manager frees the reply, so callers can still question it and must not delete it.
        reply->setParent(&network_);
        QSignalSpy done(reply, &QNetworkReply::finished);
        EXPECT_TRUE(done.wait(test::hangMs));
        return reply;
    }

    // Declared before the manager, so the server is destroyed after it.
    test::LocalHttpServer server_;
    QNetworkAccessManager network_;
};

TEST_F(Transfer, ASlowOrSilentServerEndsWithTheClockThatPassed) {
    test::HttpReply late{200, "never"};
    late.delay = std::chrono::minutes(10);  // not a byte, headers neither, in a test's time
    test::HttpReply silent{200, {}, true};
    test::HttpReply sized = test::dripping(QByteArray(20, 'x'), milliseconds(100));
    // In the cases meant to time out, the other clock has 60 seconds, so the ending shows which
    // one fired. Texts count up to whole seconds: 300 ms reads as 1 s.
    const struct {
        const char* label;
        test::HttpReply reply;
        Verb verb;
        TransferTimes times;
        Ending ending;
        QString text;
    } cases[] = {
        {"dripped GET",
         test::dripping(QByteArray(100000, 'x')),
         Verb::get,
         {seconds(60), milliseconds(300)},
         Ending::deadline,
         "took longer than the 1 s it may take"},
        {"dripped POST",
         test::dripping(QByteArray(100000, 'x')),
         Verb::post,
         {seconds(60), milliseconds(300)},
         Ending::deadline,
         "took longer than the 1 s it may take"},
        {"HEAD never answered",
         late,
         Verb::head,
         {seconds(60), milliseconds(300)},
         Ending::deadline,
         "took longer than the 1 s it may take"},
        {"silent", silent, Verb::get, {milliseconds(300), seconds(60)}, Ending::idle, "sent nothing for 1 s"},
        // 20 bytes at 20 a second earn one second beyond the half second: 2 s, counted up.
        {"dripped with its length",
         sized,
         Verb::get,
         {seconds(60), milliseconds(500), 20},
         Ending::deadline,
         "took longer than the 2 s it may take"},
        {"at once",
         test::HttpReply{200, QByteArray(100000, 'x')},
         Verb::get,
         {seconds(60), seconds(60)},
         Ending::ran,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Gives each case its own path, such as /dripped_GET, so no case meets another's reply.
        const QByteArray path = QByteArray("/") + QByteArray(c.label).replace(' ', '_');
        server_.setReply(path, c.reply);
        QNetworkReply* reply = finish(path, c.times, c.verb);
        EXPECT_EQ(endingOf(reply), c.ending);
        EXPECT_EQ(endingText(reply), c.text);
        // An error must be set exactly when the transfer did not run to its end.
        EXPECT_EQ(reply->error() == QNetworkReply::NoError, c.ending == Ending::ran)
            << reply->errorString().toStdString();
    }
}

TEST_F(Transfer, ACancelledTransferEndsAtOnceAndSaysSo) {
    server_.setReply("/drip", test::dripping(QByteArray(100000, 'x')));
    QNetworkReply* reply = send(network_, QNetworkRequest(server_.url("/drip")), {seconds(60), seconds(60)});
    reply->setParent(&network_);
    // Waiting for the first bytes makes sure the cancel falls in the middle of the body.
    QSignalSpy arrived(reply, &QNetworkReply::readyRead);
    ASSERT_TRUE(arrived.wait(test::hangMs));
    // Attached before the cancel, which may emit finished at once; waiting alone would then miss
    // the signal, so the check below also accepts a count of 1.
    QSignalSpy done(reply, &QNetworkReply::finished);
    cancel(reply);
    EXPECT_TRUE(done.count() == 1 || done.wait(test::hangMs));
    EXPECT_EQ(endingOf(reply), Ending::cancelled);
    EXPECT_TRUE(endingText(reply).isEmpty());
    cancel(reply);  // a finished reply is left alone
    EXPECT_EQ(done.count(), 1);
}

}  // namespace
}  // namespace gt::http
