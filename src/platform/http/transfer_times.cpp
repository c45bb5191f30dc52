/*
 * Sends HTTP requests under two time limits and records on the reply why it was ended. send starts
 * both clocks through holdToTimes; a clock that runs out, or cancel, stores an Ending as a
 * property of the reply and aborts it. endingOf and endingText read those properties back. The
 * table of times is shared by the program and copied in and out under a mutex.
 */
#include "platform/http/transfer_times.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <memory>

namespace gt::http {
namespace {

QMutex tableMutex;
TransferTimeTable& table() {
    static TransferTimeTable times;
    return times;
}

// Kept as properties, these values live exactly as long as the reply and need no table beside it.
constexpr char endingProperty[] = "gtTransferEnding";
constexpr char idleProperty[] = "gtTransferIdleMs";
constexpr char allowedProperty[] = "gtTransferAllowedMs";

QString secondsText(qint64 ms) {
    // Rounds up: 1500 ms reads "2 s", and 0 still reads "1 s".
    const qint64 seconds = (ms + 999) / 1000;
    return QString::number(std::max<qint64>(1, seconds)) + QStringLiteral(" s");
}

int timerMs(qint64 ms) {
    return static_cast<int>(std::clamp<qint64>(ms, 0, INT_MAX));
}

// Two clocks from the request on: one restarted by every sign of life, one for the whole
// transfer, put off while the body's size earns more time. Either ends the reply, saying which.
void holdToTimes(QNetworkReply* reply, const TransferTimes& times) {
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    auto alive = [idle] {
        // Restarts with the same interval, but not once the timer has fired.
        if (idle->isActive()) idle->start();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, idle, alive);
    QObject::connect(reply, &QNetworkReply::readyRead, idle, alive);
    QObject::connect(reply, &QNetworkReply::uploadProgress, idle, alive);
    QObject::connect(idle, &QTimer::timeout, reply, [reply] {
        // The timer belongs to the reply, which can outlive its own finish; a late timeout must
        // not mark a completed transfer.
        if (reply->isFinished()) return;
        // Set before the abort, which can emit finished before it returns; handlers of that signal
        // may ask for the ending.
        reply->setProperty(endingProperty, int(Ending::idle));
        reply->abort();
    });
    reply->setProperty(idleProperty, qint64(times.idle.count()));
    idle->start(timerMs(times.idle.count()));

    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto bodyBytes = std::make_shared<qint64>(0);
    // Keeps the largest size seen, announced or received. An unknown total comes as -1 and so
    // changes nothing.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [bodyBytes](qint64 received, qint64 total) {
                         *bodyBytes = std::max({*bodyBytes, received, total});
                     });
    auto* whole = new QTimer(reply);
    whole->setSingleShot(true);
    reply->setProperty(allowedProperty, qint64(times.total.count()));
    // `times` is captured by value, since the caller's object may be gone when the timer fires.
    QObject::connect(whole, &QTimer::timeout, reply, [reply, whole, clock, bodyBytes, times] {
        if (reply->isFinished()) return;
        const qint64 allowed = times.totalFor(*bodyBytes).count();
        reply->setProperty(allowedProperty, allowed);
        // With a total of 30 s, 100000 bytes per second and a body of 5000000 bytes, 80 s are
        // allowed: the timer fires at 30 s and is set for another 50. This check also continues a
        // wait that timerMs had to shorten.
        if (clock->elapsed() < allowed) {
            whole->start(timerMs(allowed - clock->elapsed()));
            return;
        }
        reply->setProperty(endingProperty, int(Ending::deadline));
        reply->abort();
    });
    whole->start(timerMs(times.total.count()));
}

}  // namespace

std::chrono::milliseconds TransferTimes::totalFor(qint64 bodyBytes) const {
    if (slowestBytesPerSecond <= 0 || bodyBytes <= 0) return total;
    // Whole seconds and the remainder are scaled apart, so that a large size is not multiplied by
    // 1000 and overflows. 2500 bytes at 1000 per second give 2000 + 500 ms.
    const qint64 extra = bodyBytes / slowestBytesPerSecond * 1000 +
                         bodyBytes % slowestBytesPerSecond * 1000 / slowestBytesPerSecond;
    return total + std::chrono::milliseconds(extra);
}

TransferTimeTable transferTimes() {
    QMutexLocker lock(&tableMutex);
    // The copy is made before the lock is released.
    return table();
}

void setTransferTimes(const TransferTimeTable& times) {
    QMutexLocker lock(&tableMutex);
    // Transfers already under way keep the times they were sent with.
    table() = times;
}

QNetworkReply* send(QNetworkAccessManager& network, QNetworkRequest request, const TransferTimes& times,
                    Verb verb, const QByteArray& body) {
    // The clocks here tell an idle reply from one ended for its size or its writer.
    request.setTransferTimeout(0);
    QNetworkReply* reply = verb == Verb::post   ? network.post(request, body)
                           : verb == Verb::head ? network.head(request)
                                                : network.get(request);
    holdToTimes(reply, times);
    return reply;
}

Ending endingOf(const QNetworkReply* reply) {
    const QVariant marked = reply->property(endingProperty);
    // No mark means that neither a clock nor cancel ended the reply; it may still have failed in
    // another way.
    return marked.isValid() ? static_cast<Ending>(marked.toInt()) : Ending::ran;
}

void cancel(QNetworkReply* reply) {
    // A finished reply keeps the ending it has.
    if (!reply || reply->isFinished()) return;
    reply->setProperty(endingProperty, int(Ending::cancelled));
    reply->abort();
}

QString endingText(const QNetworkReply* reply) {
    switch (endingOf(reply)) {
        case Ending::idle:
            return QStringLiteral("sent nothing for ") +
                   secondsText(reply->property(idleProperty).toLongLong());
        case Ending::deadline:
            return QStringLiteral("took longer than the ") +
                   secondsText(reply->property(allowedProperty).toLongLong()) +
                   QStringLiteral(" it may take");
        case Ending::ran:
        case Ending::cancelled:
            break;
    }
    // Empty text tells the caller that no time limit was the cause.
    return {};
}

}  // namespace gt::http
