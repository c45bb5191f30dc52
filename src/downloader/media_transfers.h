#pragma once
// The session's transfers: a QNetworkAccessManager on a worker thread for http(s) and plain
// copies there for a mounted media folder. A body streams into a private partial file beside
// its destination; the transfer times of a video (http::transferTimes) end a transfer that is
// silent or slow too long; a complete video is renamed into place
// without ever replacing a file, anything else is removed. Outcomes are queued back to the
// thread that made the object.
#include <QObject>
#include <optional>

#include "downloader/download_session.h"
#include "downloader/media_service.h"

class QThread;

namespace gt::downloader {

class TransferWorker;

class MediaTransfers final : public QObject, public Transfers {
public:
    explicit MediaTransfers(std::optional<MediaService> service, QObject* parent = nullptr);
    ~MediaTransfers() override;

    void setService(std::optional<MediaService> service);
    void fetch(const FetchJob& job) override;
    void listGateClips(int requestId) override;

    // Limits of a gate index page.
    static constexpr qint64 maxIndexBytes = 4 << 20;
    static constexpr std::size_t maxIndexEntries = 20000;
    // The most of a video's body held in memory ahead of its file.
    static constexpr qint64 maxBufferedBytes = 16 << 20;

private:
    void deliverFetched(FetchOutcome outcome);
    void deliverListed(int requestId, std::vector<GateClip> clips);

    QThread* thread_ = nullptr;
    TransferWorker* worker_ = nullptr;
    std::optional<MediaService> service_;
};

}  // namespace gt::downloader
