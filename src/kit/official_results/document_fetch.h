#pragma once
// Fetching one PDF document of the results service whole. Bytes are handed on only when the
// reply succeeded (HTTP 2xx) and they are a PDF; an error page, a redirect to a login page or a
// half-transferred file is a failure, never a document. A reply larger than its kind of document
// may be is refused as soon as its length or its bytes show it, holding no more than that.
#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

#include "core/atomic_file.h"
#include "core/expected.h"
#include "platform/http/transfer_times.h"

class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace gt::official {

struct FetchFailure {
    enum class Kind { network, timeout, httpStatus, notAPdf, tooLarge, cancelled } kind;
    int httpStatus = 0;  // 0 when no reply came
    QString message;
};

using FetchResult = Expected<QByteArray, FetchFailure>;

// Starts the request and returns at once; `done` runs once on `context`'s thread when the
// reply is complete, failed, passed one of `times` or `kind`'s size, or was cancelled
// (http::cancel on the reply handed back). Nothing runs after `context` is destroyed.
QPointer<QNetworkReply> fetchPdfDocument(QNetworkAccessManager& network, const QUrl& url,
                                         const FileKind& kind, const http::TransferTimes& times,
                                         QObject* context, std::function<void(FetchResult)> done);

// The judgement of a finished reply, apart from the network layer.
FetchResult judgeReply(const QByteArray& bytes, int httpStatus, const QString& networkError, bool timedOut);

}  // namespace gt::official
