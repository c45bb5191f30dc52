/*
 * Downloads a document into a size-limited buffer and turns the way the transfer ended into either
 * its bytes or one kind of failure. When the reply finishes, the handler rules out the size limit,
 * a buffer error, cancelling and timeouts, in that order, and leaves the rest to judgeReply, which
 * looks only at plain values.
 */
#include "kit/official_results/document_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <memory>

#include "platform/http/bounded_reply.h"

namespace gt::official {

// The status is tested before the network error because Qt reports a status such as 404 as an
// error too, and the caller would then see network where httpStatus says more. An error text
// beside a 2xx status means the transfer broke off, so the bytes are not used.
FetchResult judgeReply(const QByteArray& bytes, int httpStatus, const QString& networkError, bool timedOut) {
    using Kind = FetchFailure::Kind;
    if (timedOut)
        return Unexpected(FetchFailure{Kind::timeout, httpStatus, QStringLiteral("The request timed out.")});
    if (httpStatus != 0 && (httpStatus < 200 || httpStatus > 299))
        return Unexpected(
            FetchFailure{Kind::httpStatus, httpStatus,
                         QStringLiteral("The service answered with status %1.").arg(httpStatus)});
    if (!networkError.isEmpty()) return Unexpected(FetchFailure{Kind::network, httpStatus, networkError});
    if (httpStatus == 0)
        return Unexpected(FetchFailure{Kind::network, 0, QStringLiteral("The service sent no HTTP reply.")});
    if (!bytes.startsWith("%PDF-"))
        return Unexpected(
            FetchFailure{Kind::notAPdf, httpStatus, QStringLiteral("The document sent is not a PDF file.")});
    return bytes;
}

QPointer<QNetworkReply> fetchPdfDocument(QNetworkAccessManager& network, const QUrl& url,
                                         const FileKind& kind, const http::TransferTimes& times,
                                         QObject* context, std::function<void(FetchResult)> done) {
    QNetworkRequest request(url);
    // Redirects are followed, except from https to http. A login page reached this way can arrive
    // with status 200, and then only the "%PDF-" test refuses it.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = http::send(network, request, times);
    auto body = std::make_shared<http::BoundedBody>();
    // Capped before the cast, as a limit above INT64_MAX would turn negative in the signed type.
    const auto maxBytes = static_cast<qint64>(std::min<std::uint64_t>(kind.maxBytes, INT64_MAX));
    http::collectBoundedBody(reply, maxBytes, body);
    // Copied into the handler, which runs after this function has returned, when the caller's
    // `kind` may be gone.
    const QString kindName = QString::fromUtf8(kind.name.data(), qsizetype(kind.name.size()));
    QObject::connect(
        reply, &QNetworkReply::finished, context, [reply, body, maxBytes, kindName, done = std::move(done)] {
            // Deletion waits for the event loop, so the reply can still be read below. The pointer
            // handed to the caller turns null after that and has to be tested before use.
            reply->deleteLater();
            if (body->overLimit()) {
                done(Unexpected(
                    FetchFailure{FetchFailure::Kind::tooLarge,
                                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                 http::tooLargeReplyText(kindName, *body, maxBytes)}));
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (!body->holdError.isEmpty()) {
                done(Unexpected(
                    FetchFailure{FetchFailure::Kind::network, status,
                                 QStringLiteral("The document could not be held: ") + body->holdError}));
                return;
            }
            switch (http::endingOf(reply)) {
                case http::Ending::cancelled:
                    done(Unexpected(FetchFailure{FetchFailure::Kind::cancelled, status,
                                                 QStringLiteral("The download was cancelled.")}));
                    return;
                case http::Ending::idle:
                case http::Ending::deadline:
                    done(Unexpected(FetchFailure{
                        FetchFailure::Kind::timeout, status,
                        QStringLiteral("The service ") + http::endingText(reply) + QLatin1Char('.')}));
                    return;
                case http::Ending::ran:
                    break;
            }
            // errorString() can hold a text even without an error, and judgeReply takes any text
            // as a failure.
            const QString error = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
            done(judgeReply(body->bytes, status, error, false));
        });
    // A reply whose context went away is not left running.
    QObject::connect(context, &QObject::destroyed, reply, [reply = QPointer<QNetworkReply>(reply)] {
        if (!reply) return;
        reply->abort();
        reply->deleteLater();
    });
    return reply;
}

}  // namespace gt::official
