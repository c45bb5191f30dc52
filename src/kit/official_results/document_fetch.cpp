#include "kit/official_results/document_fetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <memory>

#include "platform/http/bounded_reply.h"

namespace gt::official {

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

void fetchPdfDocument(QNetworkAccessManager& network, const QUrl& url, const FileKind& kind,
                      std::chrono::milliseconds timeout, QObject* context,
                      std::function<void(FetchResult)> done) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(timeout.count()));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    auto body = std::make_shared<http::BoundedBody>();
    const auto maxBytes = static_cast<qint64>(std::min<std::uint64_t>(kind.maxBytes, INT64_MAX));
    http::collectBoundedBody(reply, maxBytes, body);
    const QString kindName = QString::fromUtf8(kind.name.data(), qsizetype(kind.name.size()));
    QObject::connect(
        reply, &QNetworkReply::finished, context, [reply, body, maxBytes, kindName, done = std::move(done)] {
            reply->deleteLater();
            if (body->overLimit()) {
                done(Unexpected(
                    FetchFailure{FetchFailure::Kind::tooLarge,
                                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                 http::tooLargeReplyText(kindName, *body, maxBytes)}));
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A transfer time-out aborts the reply as "cancelled"; nothing else here cancels.
            const bool timedOut = reply->error() == QNetworkReply::OperationCanceledError ||
                                  reply->error() == QNetworkReply::TimeoutError;
            const QString error = reply->error() == QNetworkReply::NoError ? QString() : reply->errorString();
            done(judgeReply(body->bytes, status, error, timedOut));
        });
    // A reply whose context went away is not left running.
    QObject::connect(context, &QObject::destroyed, reply, [reply = QPointer<QNetworkReply>(reply)] {
        if (!reply) return;
        reply->abort();
        reply->deleteLater();
    });
}

}  // namespace gt::official
