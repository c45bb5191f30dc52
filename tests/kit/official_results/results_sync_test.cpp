/*
 * These tests run a results synchronisation against a local HTTP server and check which signals
 * come back, in what order and with what content. The fixture's run() connects to the signals,
 * starts one synchronisation and spins an event loop until finished arrives, so each test sets its
 * server replies first and compares the recorded steps afterwards. The cancel test handles the
 * object itself, because it has to step in halfway. The last two tests go below the
 * synchronisation: one fetches single documents around a size limit, the other judges finished
 * replies without any network.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <optional>

#include "kit/official_results/document_fetch.h"
#include "kit/official_results/results_sync.h"
#include "local_http_server.h"
#include "results_pdf_fixture.h"
#include "support/waits.h"

namespace gt::official {
namespace {

// Both paths must agree with what request() asks for: race code "ABC 1" with its space as %201,
// category MK1 and phase H2 as HEAT0002. A path the server has no reply for ends in a 404, so a
// change in request() needs the same change here.
const QByteArray resultsPath =
    "/canoe/CS_2024/siwidata/ABC%201/CSLMK1----------------HEAT000200--@Results.pdf";
const QByteArray analysisPath =
    "/canoe/CS_2024/siwidata/ABC%201/CSLMK1----------------HEAT000200--@Race%20Analysis.pdf";

// Built afresh on each call, and tests compare the received bytes with a second call, so the
// builder has to give identical bytes for identical lines. In the first row 85.23 and a penalty of
// 2 make 87.23, and the last column is the gap to that total: 88.10 - 87.23 = 0.87.
QByteArray resultsPdf() {
    return test::makeResultsPdf(
        {test::linesFrom(160, 20,
                         {"1 12 SMITH John GBR 85.23 2 87.23 +0.00", "2 7 JONES Tom GBR 86.10 2 88.10 +0.87",
                          "3 31 NOVAK Petr CZE 88.00 0 88.00 +0.77"})});
}

// What the screen would be handed, in the order it is handed.
struct Received {
    // One word per signal, pushed by the handlers in run(); a signal that never came leaves no
    // word, which is how tests tell "handed over empty" from "not handed over".
    std::vector<std::string> steps;
    std::vector<resultsData> rows;
    std::vector<double> resultsOfInterest;
    QString problem;
    QByteArray results, analysis;
};

class ResultsSync : public ::testing::Test {
protected:
    // The server is on this machine, so a proxy set up on the system must not get between it and
    // the requests.
    ResultsSync() { network_.setProxy(QNetworkProxy::NoProxy); }

    // Passing std::nullopt gives the request of a session without runs.
    ResultsSyncRequest request(std::optional<std::string> phase = "H2") const {
        ResultsSyncRequest r;
        r.serviceBase = server_.base();
        r.year = 2024;
        r.raceCode = "ABC 1";
        r.category = "MK1";
        r.firstRunPhase = std::move(phase);
        r.countries = {"GBR", "CZE"};
        // First the longest silence allowed, then the longest a whole document may take. The short
        // first limit keeps the silent-service test quick, while the second is too long to
        // interfere.
        r.times = {std::chrono::milliseconds(300), std::chrono::seconds(60)};
        return r;
    }

    // Blocks until the synchronisation reports its end or the guard gives up, and returns whatever
    // was recorded by then.
    Received run(const ResultsSyncRequest& r) {
        Received got;
        ResultsSynchronisation sync(&network_);
        QObject::connect(&sync, &ResultsSynchronisation::resultsRead,
                         [&](const std::vector<resultsData>& rows, const std::vector<double>& roi,
                             const QString& problem) {
                             got.steps.push_back("rows");
                             got.rows = rows;
                             got.resultsOfInterest = roi;
                             got.problem = problem;
                         });
        QObject::connect(&sync, &ResultsSynchronisation::officialResultsDownloaded, [&](const QByteArray& b) {
            got.steps.push_back("results");
            got.results = b;
        });
        QObject::connect(&sync, &ResultsSynchronisation::officialAnalysisDownloaded,
                         [&](const QByteArray& b) {
                             got.steps.push_back("analysis");
                             got.analysis = b;
                         });
        QEventLoop loop;
        // quit() has no effect on a loop that is not running yet, so this relies on finished being
        // emitted after start() has returned, even when there is nothing to fetch.
        QObject::connect(&sync, &ResultsSynchronisation::finished, [&] {
            got.steps.push_back("finished");
            loop.quit();
        });
        // Turns a synchronisation that never finishes into a failed test after 10 s instead of a
        // hanging one.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, [&] {
            ADD_FAILURE() << "no end of the synchronisation";
            loop.quit();
        });
        guard.start(10000);
        sync.start(r);
        loop.exec();
        return got;
    }

    // Declared before the network manager, so the manager and its connections are destroyed while
    // the server still exists.
    test::LocalHttpServer server_;
    QNetworkAccessManager network_;
};

using Steps = std::vector<std::string>;

TEST_F(ResultsSync, FetchesBothDocumentsAndReadsTheRows) {
    // Different bytes from the results document, so that handing over the wrong one of the two
    // would show.
    const QByteArray analysisPdf = test::makeResultsPdf({test::linesFrom(200, 20, {"Race analysis"})});
    server_.setReply(resultsPath, {200, resultsPdf()});
    server_.setReply(analysisPath, {200, analysisPdf});
    const auto got = run(request());

    // The order matters as well: the results document is asked for before the analysis.
    EXPECT_EQ(server_.requestedPaths(), (std::vector<QByteArray>{resultsPath, analysisPath}));
    EXPECT_EQ(got.steps, (Steps{"rows", "results", "analysis", "finished"}));
    ASSERT_EQ(got.rows.size(), 3u);
    EXPECT_EQ(got.rows[2].name, "NOVAK Petr");
    // One total for each requested country: 87.23 is the lower of the two GBR totals (87.23 and
    // 88.10), and 88.00 is the one CZE total.
    EXPECT_EQ(got.resultsOfInterest, (std::vector<double>{87.23, 88.0}));
    EXPECT_TRUE(got.problem.isEmpty());
    EXPECT_EQ(got.results, resultsPdf());
    EXPECT_EQ(got.analysis, analysisPdf);
}

TEST_F(ResultsSync, AMissingResultsDocumentKeepsTheOldOne) {
    // The analysis reply holds the three result rows on purpose. The rows must still come back
    // empty, since the analysis is attached but not read for them.
    server_.setReply(analysisPath, {200, resultsPdf()});
    const auto got = run(request());
    // The rows signal comes even after a failure, because it carries the problem text.
    EXPECT_EQ(got.steps, (Steps{"rows", "analysis", "finished"}));
    EXPECT_TRUE(got.rows.empty());
    EXPECT_TRUE(got.resultsOfInterest.empty());
    EXPECT_TRUE(got.problem.contains("404")) << got.problem.toStdString();
}

TEST_F(ResultsSync, AnAnswerThatIsNoPdfIsNoDocument) {
    // Status 200 alone is not enough: a login page sent in place of the document must be
    // recognised by its bytes.
    server_.setReply(resultsPath, {200, "<html><body>Please log in</body></html>"});
    server_.setReply(analysisPath, {200, "%PDF"});  // cut short before the version
    const auto got = run(request());
    EXPECT_EQ(got.steps, (Steps{"rows", "finished"}));
    EXPECT_TRUE(got.problem.contains("not a PDF")) << got.problem.toStdString();
}

TEST_F(ResultsSync, ADocumentWithoutTextIsAttachedButGivesNoRows) {
    const QByteArray scanned =
        test::makeResultsPdf({test::linesFrom(160, 20, {"1 12 SMITH John GBR 85.23 2 87.23"})},
                             /*withText=*/false);
    server_.setReply(resultsPath, {200, scanned});
    const auto got = run(request());
    // No analysis reply is set, so only the results document is attached. It is kept although
    // reading it failed, since a person can still look at the scanned pages.
    EXPECT_EQ(got.steps, (Steps{"rows", "results", "finished"}));
    EXPECT_TRUE(got.rows.empty());
    EXPECT_TRUE(got.problem.contains("no text")) << got.problem.toStdString();
    EXPECT_EQ(got.results, scanned);
}

TEST_F(ResultsSync, AServiceThatNeverAnswersTimesOut) {
    server_.setReply(resultsPath, {200, {}, /*silent=*/true});
    server_.setReply(analysisPath, {200, {}, /*silent=*/true});
    const auto got = run(request());
    // Two requests show that a timeout on the first document does not stop the second from being
    // tried.
    EXPECT_EQ(server_.requestedPaths().size(), 2u);
    EXPECT_EQ(got.steps, (Steps{"rows", "finished"}));
    // The limit was 300 ms, but the message speaks of 1 s and not of 0 s.
    EXPECT_EQ(got.problem, "The service sent nothing for 1 s.");
}

// A service that answers and then drips its documents a byte at a time is held to the whole
// time a document may take, though it is never silent for long.
TEST_F(ResultsSync, AServiceThatDripsItsDocumentsPassesTheirDeadline) {
    server_.setReply(resultsPath, test::dripping(resultsPdf()));
    server_.setReply(analysisPath, test::dripping(resultsPdf()));
    auto r = request();
    // The limits are swapped around: silence may last 60 s, so only the 400 ms for the whole
    // document can end these transfers.
    r.times = {std::chrono::seconds(60), std::chrono::milliseconds(400)};
    const auto got = run(r);
    EXPECT_EQ(server_.requestedPaths().size(), 2u);
    EXPECT_EQ(got.steps, (Steps{"rows", "finished"}));
    EXPECT_EQ(got.problem, "The service took longer than the 1 s it may take.");
    EXPECT_TRUE(got.results.isEmpty());
    EXPECT_TRUE(got.analysis.isEmpty());
}

// Cancelled while the results document drips in: nothing is handed back, the analysis is not
// asked for, and finished still comes once.
TEST_F(ResultsSync, ACancelledSynchronisationHandsBackNothing) {
    server_.setReply(resultsPath, test::dripping(resultsPdf()));
    server_.setReply(analysisPath, {200, resultsPdf()});
    ResultsSynchronisation sync(&network_);
    std::vector<std::string> steps;
    QObject::connect(&sync, &ResultsSynchronisation::resultsRead, [&] { steps.push_back("rows"); });
    QObject::connect(&sync, &ResultsSynchronisation::officialResultsDownloaded,
                     [&] { steps.push_back("results"); });
    QSignalSpy finished(&sync, &ResultsSynchronisation::finished);
    sync.start(request());
    EXPECT_TRUE(sync.isRunning());
    // Waits until the request has reached the server, so that cancel() meets a transfer under way
    // and not one still to be sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server_.requestedPaths().empty(); }, test::hangMs));
    sync.cancel();
    // The spy's wait() counts only signals that arrive while it waits, so finished has to come
    // from the event loop after cancel() has returned.
    ASSERT_TRUE(finished.wait(test::hangMs));
    EXPECT_FALSE(sync.isRunning());
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(server_.requestedPaths(), (std::vector<QByteArray>{resultsPath}));
    // Gives a second finished that might still be queued the chance to arrive before counting.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
}

// A service announcing a document larger than any results PDF is cut off at its headers: the
// rows say why and neither document is attached.
TEST_F(ResultsSync, DocumentsLargerThanAPdfMayBeAreRefused) {
    // The body is only a few bytes, so nothing but the announced length can cause the refusal.
    // 300000000 / 1048576 is about 286, the figure in the message.
    const test::HttpReply huge{200, "%PDF-1.7 ...", false, {{"Content-Length", "300000000"}}};
    server_.setReply(resultsPath, huge);
    server_.setReply(analysisPath, huge);
    const auto got = run(request());
    EXPECT_EQ(got.steps, (Steps{"rows", "finished"}));
    EXPECT_EQ(got.problem, "The reply is too large to be a PDF (286 MB announced; at most 256 MB).");
}

TEST_F(ResultsSync, ASessionWithoutRunsFetchesNothing) {
    server_.setReply(resultsPath, {200, resultsPdf()});
    const auto got = run(request(std::nullopt));
    EXPECT_TRUE(server_.requestedPaths().empty());
    // Not even the rows signal comes, so rows already on the screen would not be replaced by an
    // empty list.
    EXPECT_EQ(got.steps, (Steps{"finished"}));
}

// A reply larger than its kind of document is refused as soon as its announced length or its
// bytes pass the limit, whether it announces a length, comes chunked or just streams until
// the connection closes; a document at the limit is kept, its length told or not.
TEST_F(ResultsSync, AReplyLargerThanItsKindIsRefused) {
    // 2 << 20 is 2097152 bytes, small enough to send whole documents on both sides of the limit.
    const FileKind kind{"start list", std::uint64_t{2} << 20};
    QByteArray atLimit = "%PDF-1.7 ";
    // The heading takes 9 bytes, so 2097143 fill bytes bring the document to exactly the limit;
    // one more makes it too large.
    atLimit.append(QByteArray(int(kind.maxBytes) - atLimit.size(), 'x'));
    const QByteArray over = atLimit + "x";
    QByteArray chunked;  // the same bytes in HTTP chunks of 64 KB
    for (int at = 0; at < over.size(); at += 65536) {
        const QByteArray piece = over.mid(at, 65536);
        // HTTP writes chunk sizes in hexadecimal. The 2097153 bytes make 32 chunks marked 10000
        // and a last one marked 1; the chunk of size 0 added after the loop ends the body.
        chunked += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    chunked += "0\r\n\r\n";
    const QString streamed = "The reply is too large to be a start list (more than the 2 MB it may have).";
    // The announced case adds 1 MB less one byte to a document one byte over 2 MB, which makes
    // exactly the 3 MB its message names. Without an announced length the size is unknown when the
    // transfer is cut off, so that message gives only the limit.
    const struct {
        const char* label;
        test::HttpReply reply;
        QString refusal;  // empty: kept
    } cases[] = {
        {"at the limit", {200, atLimit}, {}},
        {"at the limit, no length", {200, atLimit, false, {}, {}, 65536, {}, -1, true}, {}},
        {"length announced",
         {200, over + QByteArray((1 << 20) - 1, 'x')},
         "The reply is too large to be a start list (3 MB announced; at most 2 MB)."},
        {"streamed until closed", {200, over, false, {}, {}, 65536, {}, -1, true}, streamed},
        {"chunked",
         {200, chunked, false, {{"Transfer-Encoding", "chunked"}}, {}, 65536, {}, -1, true},
         streamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a path of its own, made from its label, so no case can be answered with
        // another's reply.
        const QByteArray path = QByteArray("/") + QByteArray(c.label).replace(' ', '_');
        server_.setReply(path, c.reply);
        std::optional<FetchResult> got;
        fetchPdfDocument(network_, server_.url(path), kind,
                         {std::chrono::seconds(20), std::chrono::seconds(60)}, &network_,
                         [&](FetchResult r) { got = std::move(r); });
        QEventLoop loop;
        // The callback only stores the result; this timer looks for it every 5 ms and leaves the
        // loop, which also works if the callback ran before the loop started.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (got) loop.quit();
        });
        poll.start(5);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_TRUE(got);
        if (c.refusal.isEmpty()) {
            // Two layers: got says whether the callback came at all, *got whether it brought a
            // document or an error.
            ASSERT_TRUE(*got) << got->error().message.toStdString();
            EXPECT_EQ(got->value().size(), atLimit.size());
            continue;
        }
        ASSERT_FALSE(*got);
        EXPECT_EQ(got->error().kind, FetchFailure::Kind::tooLarge);
        EXPECT_EQ(got->error().message, c.refusal);
    }
}

// The cases fix which finding wins when several apply. A bad status comes before the error text,
// an error comes before the bytes even with status 200, and the bytes count only once the transfer
// succeeded. The PDF mark is matched with its capitals, so "%pdf" is refused.
TEST(JudgeReply, KeepsOnlySuccessfulPdfReplies) {
    using Kind = FetchFailure::Kind;
    EXPECT_TRUE(judgeReply("%PDF-1.7 ...", 200, {}, false));
    EXPECT_TRUE(judgeReply("%PDF-1.7 ...", 204, {}, false));
    const struct {
        QByteArray bytes;
        int status;
        QString error;
        bool timedOut;
        Kind kind;
    } failures[] = {{"%PDF-1.7", 404, "Not found", false, Kind::httpStatus},
                    {"%PDF-1.7", 302, {}, false, Kind::httpStatus},
                    {"%PDF-1.7", 500, "Server error", false, Kind::httpStatus},
                    {"%PDF-1.7", 200, "Connection closed", false, Kind::network},  // cut off mid-transfer
                    {{}, 0, "Connection refused", false, Kind::network},
                    {{}, 0, {}, true, Kind::timeout},
                    {"<html>", 200, {}, false, Kind::notAPdf},
                    {"%pdf-1.7", 200, {}, false, Kind::notAPdf}};
    for (const auto& f : failures) {
        const auto r = judgeReply(f.bytes, f.status, f.error, f.timedOut);
        ASSERT_FALSE(r) << f.status;
        EXPECT_EQ(r.error().kind, f.kind) << f.status;
    }
}

}  // namespace
}  // namespace gt::official
