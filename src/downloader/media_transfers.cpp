/*
 * Fetches videos and lists gate clips on a worker thread. MediaTransfers posts each request to the
 * worker's event loop; the worker streams a reply or copies a local file into a partial file, and
 * both routes end in settle, which renames or removes it. Results travel back through two
 * callbacks that queue them to the MediaTransfers object. The worker's network manager and running
 * transfers are used on its own thread, so they need no lock.
 */
#include "downloader/media_transfers.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>

#include "core/atomic_file.h"
#include "core/regular_file.h"
#include "platform/http/bounded_reply.h"
#include "platform/http/transfer_times.h"
#include "platform/media/frame_reader.h"

namespace gt::downloader {
namespace {
// "<dir>/.<name>.<id>.partial": hidden, unique per transfer, beside the destination so the
// final rename stays on one file system.
QString partialPath(const std::filesystem::path& destination, int id) {
    // Transfer 7 to "/v/a.mp4" writes to "/v/.a.mp4.7.partial".
    const QFileInfo info(QString::fromStdString(destination.string()));
    return info.absolutePath() + "/." + info.fileName() + "." + QString::number(id) + ".partial";
}

// A body that neither announced its length nor came in chunks ends where the connection closed,
// which a cut looks like too: such a file is kept only when it opens as a video whose data
// holds all its index promises and its last frame decodes.
bool decodesToItsEnd(const QString& path) {
    media::FrameReader::Options options;
    options.decodeAhead = false;
    options.rgbImages = false;
    auto reader = media::FrameReader::open(path, options);
    if (!reader || (*reader)->isIncomplete()) return false;
    const media::MediaAssetInfo& info = (*reader)->info();
    const double rate = info.frameRate.value();
    const double frame = rate > 0 ? 1.0 / rate : 0.0;
    // The last frame starts one frame length before the end: 10 seconds at 25 frames a second
    // gives 9.96. Without a positive rate nothing is subtracted, and a clip shorter than one frame
    // is read at 0.
    const double last = std::max(0.0, info.duration.seconds() - frame);
    return bool((*reader)->frameAt(media::MediaTime::fromSeconds(last, info.timescale)));
}

// Keeps the partial file as the destination when it holds a real video; removes it otherwise.
FetchOutcome settle(int id, const QString& partial, const std::filesystem::path& destination, bool complete,
                    int status, qint64 size, const QByteArray& head, const QString& source) {
    FetchOutcome out{id, false, {}};
    if (!isKeepableReply(status, complete, size, head)) {
        QFile::remove(partial);
        out.console = "Not kept (" + std::to_string(status) + ", " + std::to_string(size) + " bytes" +
                      (complete ? "" : ", cut short") + "): " + source.toStdString();
        return out;
    }
    // The destination's name appears only after the checks have passed, so nobody finds a
    // half-written video under it.
    auto renamed = renameNoReplace(partial.toStdString(), destination);
    if (!renamed) {
        QFile::remove(partial);
        out.console = "Not kept, " + destination.string() + " is there already";
        return out;
    }
    out.kept = true;
    return out;
}
}  // namespace

// Lives on the worker thread. Both callbacks must be set before the first request runs, because
// they are called without a test for empty.
class TransferWorker : public QObject {
public:
    // Called once for each fetch that comes to an end; transfers cut off by the destructor report
    // nothing.
    std::function<void(FetchOutcome)> done;
    std::function<void(int, std::vector<GateClip>)> listedFn;

    ~TransferWorker() override {
        // An abort emits finished at once: taken out of the map and cut off from the handlers
        // first, so a window closed mid-download neither walks a changing map nor keeps a
        // partial file.
        auto running = std::move(running_);
        // A moved-from map may still hold entries, so it is emptied explicitly before the aborts.
        running_.clear();
        for (auto& [reply, t] : running) {
            reply->disconnect(this);
            reply->abort();
            t->file.close();
            QFile::remove(t->file.fileName());
        }
    }

    void fetch(const FetchJob& job) {
        // Made on first use, when this already runs on the worker thread; a network manager must
        // be used from the thread it lives in.
        if (!nam_) nam_ = new QNetworkAccessManager(this);
        const QString partial = partialPath(job.destination, job.id);
        auto t = std::make_unique<Running>();
        t->job = job;
        t->file.setFileName(partial);
        // NewOnly refuses a name that already exists, so a file there is neither overwritten nor
        // removed; the fetch ends with the reason.
        if (!t->file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            done({job.id, false,
                  "Cannot write " + partial.toStdString() + ": " + t->file.errorString().toStdString()});
            return;
        }
        if (job.url.isEmpty()) {
            // The copy runs to its end inside this call, so requests queued behind it wait, and
            // the transfer never enters the map.
            copyLocal(*t);
            return;
        }
        QNetworkReply* reply = http::send(*nam_, QNetworkRequest(job.url), http::transferTimes().video);
        // Qt stops reading the socket while this much waits unwritten: however fast the network,
        // a body is held in memory no further ahead of the disk than this.
        reply->setReadBufferSize(MediaTransfers::maxBufferedBytes);
        // Moving the owner into the map leaves the object where it is, so this pointer holds as
        // long as the entry does.
        Running* raw = t.get();
        running_[reply] = std::move(t);
        connect(reply, &QNetworkReply::readyRead, this, [raw, reply] {
            const QByteArray chunk = reply->readAll();
            // An abort emits finished at once, which removes the entry and destroys the transfer,
            // so raw must not be used after it.
            if (!raw->take(chunk)) reply->abort();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    }

    void list(int requestId, const std::optional<MediaService>& service) {
        std::vector<GateClip> clips;
        if (!service) {
            // Every request gets an answer, if only an empty list, so the requester is not left
            // waiting.
            listedFn(requestId, clips);
            return;
        }
        if (service->isFolder()) {
            // Walks subfolders too, unlike the index page, whose links to sub-indexes are skipped.
            QDirIterator it(gateFolder(*service), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext() && clips.size() < MediaTransfers::maxIndexEntries) {
                it.next();
                clips.push_back({{}, it.filePath(), it.fileName().toStdString()});
            }
            listedFn(requestId, std::move(clips));
            return;
        }
        if (!nam_) nam_ = new QNetworkAccessManager(this);
        const QUrl page = gateIndexUrl(*service);
        QNetworkReply* reply = http::send(*nam_, QNetworkRequest(page), http::transferTimes().indexPage);
        auto body = std::make_shared<http::BoundedBody>();
        http::collectBoundedBody(reply, MediaTransfers::maxIndexBytes, body);
        connect(reply, &QNetworkReply::finished, this, [this, reply, body, page, requestId] {
            reply->deleteLater();
            // Stays empty when the page is over its limit or the reply failed: a page cut short
            // yields no clips rather than some of them.
            std::vector<GateClip> found;
            if (body->overLimit())
                std::puts(http::tooLargeReplyText(QStringLiteral("gate index page"), *body,
                                                  MediaTransfers::maxIndexBytes)
                              .toStdString()
                              .c_str());
            else if (reply->error() == QNetworkReply::NoError)
                for (const QUrl& url : indexLinks(body->bytes, page, MediaTransfers::maxIndexEntries))
                    found.push_back({url, {}, url.fileName(QUrl::FullyDecoded).toStdString()});
            listedFn(requestId, std::move(found));
        });
    }

private:
    // One transfer: its open partial file and the figures settle judges it by.
    struct Running {
        FetchJob job;
        QFile file;
        QByteArray head;
        qint64 size = 0;
        bool writeFailed = false;
        std::string writeError;  // why the partial file could not take more ("the disk is full")

        // Writes a piece of the body; false, with the reason kept, when the file took less.
        bool take(const QByteArray& piece) {
            if (piece.isEmpty()) return true;
            // The first eight bytes may arrive in several pieces: after one of 3 bytes, the next
            // gives only 5.
            if (head.size() < 8) head += piece.left(8 - head.size());
            // Cleared so that failed() cannot take an older error for the reason of this write.
            errno = 0;
            if (file.write(piece) != piece.size()) return failed();
            size += piece.size();
            return true;
        }
        // Written data may still sit in QFile's buffer, so a full disk can show up only here; it
        // then counts as a failed write.
        bool flush() {
            errno = 0;
            return file.flush() || failed();
        }
        bool failed() {
            // Read first, before another call can change it. Returning false lets callers pass the
            // result straight on.
            const int error = errno;
            writeFailed = true;
            writeError = error != 0 ? systemErrorText(error) : file.errorString().toStdString();
            return false;
        }
    };

    void finished(QNetworkReply* reply) {
        // This runs inside a signal of the reply, so the reply may not be deleted directly.
        reply->deleteLater();
        // The extracted node owns the transfer until this function returns; a reply no longer in
        // the map is ignored.
        auto node = running_.extract(reply);
        if (node.empty()) return;
        Running& t = *node.mapped();
        // Takes the bytes that came after the last readyRead. After a failed write nothing more is
        // added, and the first reason is kept.
        if (!t.writeFailed) t.take(reply->readAll());
        const bool flushed = t.writeFailed || t.flush();
        t.file.close();
        // Without an HTTP answer this is 0, which settle refuses.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        bool complete = reply->error() == QNetworkReply::NoError && !t.writeFailed && flushed;
        // Complete means the whole body: as long as its Content-Length, or a chunked body that
        // ended with its last chunk (Qt reports a cut one as an error); with neither, the video
        // itself has to show it is whole.
        bool hasLength = false;
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&hasLength);
        const bool chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
        // Content-Length counts the encoded bytes while Qt hands over decoded ones, so the two are
        // compared only for a plain body: 5000 announced and 4200 written is a cut.
        if (complete && hasLength && reply->rawHeader("Content-Encoding").isEmpty())
            complete = t.size == announced;
        else if (complete && !hasLength && !chunked)
            complete = decodesToItsEnd(t.file.fileName());
        // The file is closed by now, so the probe above and the rename here work on everything
        // that was written.
        FetchOutcome out = settle(t.job.id, t.file.fileName(), t.job.destination, complete, status, t.size,
                                  t.head, t.job.url.toString());
        // At most one reason is added. A failed write comes first, because the abort it causes
        // would otherwise read as a network error. Error codes from ContentAccessDenied up stem
        // from the HTTP status, which the text already shows.
        if (t.writeFailed)
            out.console += " (" + t.writeError + ")";
        else if (const QString ended = http::endingText(reply); !ended.isEmpty())
            out.console += " (the server " + ended.toStdString() + ")";
        else if (reply->error() != QNetworkReply::NoError &&
                 reply->error() < QNetworkReply::ContentAccessDenied)
            out.console += " (" + reply->errorString().toStdString() + ")";
        done(std::move(out));
    }

    void copyLocal(Running& t) {
        QFile source(t.job.localSource);
        // Tested before the file is opened, since opening something like a named pipe could block
        // the thread.
        const auto refusal = notARegularFile(QFile::encodeName(t.job.localSource).toStdString());
        bool complete = !refusal && source.open(QIODevice::ReadOnly);
        while (complete && !source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            // An empty read is a failure only when the file reports an error; clearing the flag
            // ends the loop.
            if (chunk.isEmpty() && source.error() != QFile::NoError) complete = false;
            complete = complete && t.take(chunk);
        }
        complete = complete && t.flush();
        t.file.close();
        // A copy has no HTTP status, so 200 or 0 stands in and settle applies the same size and
        // box rules as to a download.
        FetchOutcome out = settle(t.job.id, t.file.fileName(), t.job.destination, complete,
                                  complete ? 200 : 0, t.size, t.head, t.job.localSource);
        if (t.writeFailed)
            out.console += " (" + t.writeError + ")";
        else if (!source.isOpen())
            out.console = "not working: " + (refusal ? *refusal : source.errorString().toStdString());
        done(std::move(out));
    }

    QNetworkAccessManager* nam_ = nullptr;
    std::map<QNetworkReply*, std::unique_ptr<Running>> running_;
};

MediaTransfers::MediaTransfers(std::optional<MediaService> service, QObject* parent)
    : QObject(parent), service_(std::move(service)) {
    thread_ = new QThread(this);
    thread_->setObjectName("downloader transfers");
    // Created without a parent, because an object that has one cannot be moved to another thread.
    worker_ = new TransferWorker;
    worker_->moveToThread(thread_);
    QPointer<MediaTransfers> self(this);
    // Runs on the worker thread and only posts; the inner function runs later on this object's
    // thread.
    worker_->done = [self](FetchOutcome o) {
        QMetaObject::invokeMethod(
            self,
            [self, o = std::move(o)] {
                if (self) self->deliverFetched(o);
            },
            Qt::QueuedConnection);
    };
    worker_->listedFn = [self](int id, std::vector<GateClip> clips) {
        QMetaObject::invokeMethod(
            self,
            [self, id, clips = std::move(clips)] {
                if (self) self->deliverListed(id, clips);
            },
            Qt::QueuedConnection);
    };
    // The worker is deleted on its own thread as that thread ends, so its aborts and file removals
    // happen there.
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_->start();
}

MediaTransfers::~MediaTransfers() {
    // The loop stops once the current call returns, so closing during a local copy waits for that
    // copy.
    thread_->quit();
    thread_->wait();
}

void MediaTransfers::setService(std::optional<MediaService> service) {
    // Affects later listings only: one already posted carries its own copy, and a fetch job names
    // its source itself.
    service_ = std::move(service);
}

void MediaTransfers::fetch(const FetchJob& job) {
    // The job is copied, because the caller's reference may be gone when the worker gets to it.
    QMetaObject::invokeMethod(
        worker_, [w = worker_, job] { w->fetch(job); }, Qt::QueuedConnection);
}

void MediaTransfers::listGateClips(int requestId) {
    QMetaObject::invokeMethod(
        worker_, [w = worker_, requestId, s = service_] { w->list(requestId, s); }, Qt::QueuedConnection);
}

void MediaTransfers::deliverFetched(FetchOutcome outcome) {
    if (onFetched) onFetched(outcome);
}

void MediaTransfers::deliverListed(int requestId, std::vector<GateClip> clips) {
    if (onListed) onListed(requestId, std::move(clips));
}

}  // namespace gt::downloader
