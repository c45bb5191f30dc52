/*
 * Gathers a reply's body under a size limit and words the refusal. The limit is applied twice: to
 * the announced length when the headers arrive, and to the bytes themselves as they are read. Both
 * ways end in `refuse`, which marks the shared BoundedBody, and that mark stops all later reading.
 */
#include "platform/http/bounded_reply.h"

#include <QNetworkReply>
#include <algorithm>

#include "core/byte_sizes.h"

namespace gt::http {
namespace {
// What Qt may read ahead of the handler: a small window, so the limit counts nearly all the
// memory a reply holds.
constexpr qint64 readWindow = 1 << 20;

QString megabytes(qint64 bytes) {
    return QString::fromStdString(megabytesText(static_cast<std::uint64_t>(std::max<qint64>(0, bytes))));
}
}  // namespace

void collectBoundedBody(QNetworkReply* reply, qint64 maxBytes, std::shared_ptr<BoundedBody> body) {
    // The extra byte lets an excess show under a small limit: with 100 allowed, 101 can be
    // waiting. It also keeps a limit of 0 from becoming a buffer size of 0, which Qt takes as
    // unlimited.
    reply->setReadBufferSize(std::min(readWindow, maxBytes + 1));
    auto refuse = [reply, body](qint64 size, bool announced) {
        body->refusedSize = size;
        body->announced = announced;
        body->arriving.clear();
        // From the event loop: an abort inside the reply's own signal is reported twice.
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    // The length, when told, sizes the buffer before the first byte; without one the body waits
    // in a temporary file.
    auto expected = std::make_shared<bool>(false);
    // Runs once, before the first piece is appended. The flag is shared because `take` is copied
    // into two connections.
    auto expect = [reply, body, expected, maxBytes] {
        if (*expected) return;
        *expected = true;
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        body->arriving.expect(known && length <= maxBytes ? length : -1);
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes, body, refuse] {
        bool known = false;
        const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && length > maxBytes && !body->overLimit()) refuse(length, true);
    });
    auto take = [reply, maxBytes, body, refuse, expect] {
        while (!body->overLimit() && reply->bytesAvailable() > 0) {
            const qint64 room = maxBytes - body->arriving.size();
            // With 100 allowed, 90 held and 15 waiting, room is 10 and the reply is refused with a
            // size of 105.
            if (reply->bytesAvailable() > room) {
                refuse(body->arriving.size() + reply->bytesAvailable(), false);
                return;
            }
            const QByteArray piece = reply->read(std::min(reply->bytesAvailable(), readWindow));
            // Without this, a read that gives nothing while bytes are reported would loop for
            // ever.
            if (piece.isEmpty()) return;
            expect();
            body->arriving.append(piece.constData(), piece.size());
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, take);
    QObject::connect(reply, &QNetworkReply::finished, reply, [body, take] {
        // Takes what is left after the last readyRead. The reply's error is not looked at here, so
        // judging it is up to the caller.
        take();
        if (body->overLimit()) return;
        if (auto bytes = body->arriving.take())
            body->bytes = std::move(*bytes);
        else
            body->holdError = bytes.error();
    });
}

QString tooLargeReplyText(const QString& kind, const BoundedBody& body, qint64 maxBytes) {
    const QString limit = megabytes(maxBytes);
    // Goes by the first letter: "an image", "a start list". An empty kind gets "a".
    const bool vowel = !kind.isEmpty() && QStringLiteral("aeiouAEIOU").contains(kind.front());
    const QString what = (vowel ? QStringLiteral("an ") : QStringLiteral("a ")) + kind;
    if (body.announced)
        return QStringLiteral("The reply is too large to be %1 (%2 announced; at most %3).")
            .arg(what, megabytes(body.refusedSize), limit);
    return QStringLiteral("The reply is too large to be %1 (more than the %2 it may have).").arg(what, limit);
}

}  // namespace gt::http
