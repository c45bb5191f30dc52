#pragma once
// Fetching one PDF document of the results service whole. Bytes are handed on only when the
// reply succeeded (HTTP 2xx) and they are a PDF; an error page, a redirect to a login page or a
// half-transferred file is a failure, never a document.
#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <functional>

#include "core/expected.h"

class QNetworkAccessManager;
class QObject;

namespace gt::official {

inline constexpr std::chrono::milliseconds defaultFetchTimeout{30000};

struct FetchFailure {
    enum class Kind { network, timeout, httpStatus, notAPdf } kind;
    int httpStatus = 0;  // 0 when no reply came
    QString message;
};

using FetchResult = Expected<QByteArray, FetchFailure>;

// Starts the request and returns at once; `done` runs once on `context`'s thread when the
// reply is complete, failed, or has sent nothing for `timeout`. Nothing runs after `context`
// is destroyed.
void fetchPdfDocument(QNetworkAccessManager& network, const QUrl& url, std::chrono::milliseconds timeout,
                      QObject* context, std::function<void(FetchResult)> done);

// The judgement of a finished reply, apart from the network layer.
FetchResult judgeReply(const QByteArray& bytes, int httpStatus, const QString& networkError, bool timedOut);

}  // namespace gt::official
