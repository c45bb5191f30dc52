/*
 * Sends a HEAD request, has the status or the error text judged, then prints the judgement and
 * passes it to the callback.
 */
#include "downloader/host_status.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <cstdio>

#include "platform/http/transfer_times.h"

namespace gt::downloader {

HostStatusCheck::HostStatusCheck(QObject* parent) : QObject(parent), nam_(new QNetworkAccessManager(this)) {}

void HostStatusCheck::check(const QUrl& base) {
    // Counted before the address is tested, so an invalid base also makes the reply of an earlier
    // check stale.
    const int number = ++latest_;
    if (!base.isValid() || base.host().isEmpty()) return;
    QNetworkReply* reply =
        http::send(*nam_, QNetworkRequest(base), http::transferTimes().hostCheck, http::Verb::head);
    connect(reply, &QNetworkReply::finished, this, [this, reply, number] {
        reply->deleteLater();
        if (number != latest_) return;  // a later check is under way
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // No status means no HTTP answer came, so the error text is judged in its place.
        HostJudgement j = status.isValid() ? judgeHostReply(status.toInt(), {})
                                           : judgeHostReply(std::nullopt, reply->errorString().toStdString());
        for (const std::string& line : j.console) std::puts(line.c_str());
        if (onJudged) onJudged(j);
    });
}

}  // namespace gt::downloader
