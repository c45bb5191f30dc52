#pragma once
// The media service's host check: a HEAD request on the bare base address, within the times of
// a host check. Checks are numbered; the reply of a check superseded by a later one is ignored, so
// a late 404 never shows "Connected" after a newer check.
#include <QObject>
#include <QUrl>
#include <functional>

#include "downloader/media_service.h"

class QNetworkAccessManager;

namespace gt::downloader {

class HostStatusCheck : public QObject {
public:
    explicit HostStatusCheck(QObject* parent = nullptr);

    // Starts a check; any earlier one still waiting no longer counts. An invalid address
    // judges nothing (the screen stays offline).
    void check(const QUrl& base);
    int checksStarted() const { return latest_; }

    std::function<void(const HostJudgement&)> onJudged;

private:
    QNetworkAccessManager* nam_ = nullptr;
    int latest_ = 0;
};

}  // namespace gt::downloader
