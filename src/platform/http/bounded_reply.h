#pragma once
// Every HTTP body the program holds has a limit from the kind of what it fetches (a PDF, a
// start list, a version reply): a reply that announces more, or sends more, is cut off at
// once, so a hostile or broken server can make the program hold no more than that limit.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "core/held_bytes.h"

class QNetworkReply;

namespace gt::http {

struct BoundedBody {
    QByteArray bytes;        // the whole body, once the reply finished
    qint64 refusedSize = 0;  // > 0: the reply was cut off; its announced size, or what had come
    bool announced = false;  // refusedSize is the length the reply announced
    QString holdError{};     // the body could not be held (its temporary file failed): no bytes
    bool overLimit() const { return refusedSize > 0; }
    HeldBytes arriving{};  // what came so far: never held twice, a length told or not
};

// Collects `reply`'s body into `body` as it arrives, never more than `maxBytes`; past that the
// reply is aborted (its finished signal follows from the event loop) with `body` saying why. Call right
// after the request is made, before connecting to finished: the last bytes are taken before
// the caller's handler of finished runs.
void collectBoundedBody(QNetworkReply* reply, qint64 maxBytes, std::shared_ptr<BoundedBody> body);

// "The reply is too large to be a start list (300 MB announced; at most 16 MB)." for the kind
// "start list".
QString tooLargeReplyText(const QString& kind, const BoundedBody& body, qint64 maxBytes);

}  // namespace gt::http
