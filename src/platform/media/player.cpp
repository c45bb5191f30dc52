#include "platform/media/player.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

namespace gt::media {

namespace {
constexpr int tickMs = 4;

// A frame of a stretch [begin, end) of the source, on the stretch's own clock; steps stop at
// its ends (the reader is put back on the frame it left).
// `step`: +1 the next frame, -1 the previous one, 0 the frame at `time`.
MediaResult<VideoFrame> readStretch(FrameReader& reader, int step, MediaTime time, MediaTime begin,
                                    MediaTime end) {
    MediaResult<VideoFrame> frame;
    if (step > 0) {
        frame = reader.nextFrame();
        if (frame && !(frame->time < end)) {
            (void)reader.previousFrame();
            return mediaError(MediaError::Kind::OutOfRange, {}, "the end of the stretch");
        }
    } else if (step < 0) {
        frame = reader.previousFrame();
        if (frame && !(begin < frame->time + frame->duration)) {
            (void)reader.nextFrame();
            return mediaError(MediaError::Kind::OutOfRange, {}, "the start of the stretch");
        }
    } else {
        MediaTime t = (time + begin).convertedTo(begin.timescale);
        if (!(t < end)) t = MediaTime{end.convertedTo(begin.timescale).value - 1, begin.timescale};
        frame = reader.frameAt(t);
    }
    if (!frame) return frame;
    const MediaTime from = std::max(frame->time, begin), to = std::min(frame->time + frame->duration, end);
    frame->time = (from - begin).convertedTo(begin.timescale);
    frame->duration = (to - from).convertedTo(begin.timescale);
    frame->index = -1;
    return frame;
}
}  // namespace

// Lives on the player's thread and owns the reader there. After a step it reads on, in the
// same direction, the frame the next step shows and makes its picture while the coach looks at
// the one shown, so a held key gets each frame without waiting for the reader.
class PlayerWorker : public QObject {
public:
    PlayerWorker(std::unique_ptr<FrameReader> r, MediaTime begin, MediaTime end,
                 std::atomic<int>* servedAhead)
        : reader(std::move(r)), begin_(begin), end_(end), servedAhead_(servedAhead) {
        reader->setCancelFlag(&cancelAhead);
    }

    // Set by the player when it asks for something else than the frame being read ahead (a
    // seek, a step the other way): the reading ahead ends at once rather than keep it waiting.
    std::atomic<bool> cancelAhead{false};

    struct Shown {
        MediaResult<VideoFrame> frame;
        QImage picture;
    };

    // `step`: +1 the next frame, -1 the previous one, 0 the frame at `time`.
    Shown serve(int step, MediaTime time, const PictureForm& form) {
        cancelAhead.store(false);
        // Cut short: the reader still stands on the frame shown.
        if (ahead_ && !ahead_->frame && ahead_->frame.error().kind == MediaError::Kind::Cancelled)
            ahead_.reset();
        if (ahead_) {
            Ahead a = std::move(*ahead_);
            ahead_.reset();
            if (step != 0 && step == a.direction) {
                servedAhead_->fetch_add(1, std::memory_order_relaxed);
                if (a.frame && !(a.form == form)) a.picture = makePicture(a.frame->image, form);
                return {std::move(a.frame), std::move(a.picture)};
            }
            // The reader stands on the frame read ahead: back to the one shown first.
            if (step != 0 && a.frame) (void)read(-a.direction, {});
        }
        MediaResult<VideoFrame> frame = read(step, time);
        // Made here, so the view's paint on the player's thread only copies it.
        QImage picture = frame ? makePicture(frame->image, form) : QImage();
        return {std::move(frame), std::move(picture)};
    }

    void readAhead(int direction, const PictureForm& form) {
        if (cancelAhead.load()) return;
        MediaResult<VideoFrame> frame = read(direction, {});
        QImage picture = frame ? makePicture(frame->image, form) : QImage();
        ahead_ = Ahead{direction, std::move(frame), std::move(picture), form};
    }

    std::unique_ptr<FrameReader> reader;

private:
    MediaResult<VideoFrame> read(int step, MediaTime time) {
        if (begin_.isValid()) return readStretch(*reader, step, time, begin_, end_);
        return step > 0 ? reader->nextFrame() : step < 0 ? reader->previousFrame() : reader->frameAt(time);
    }

    struct Ahead {
        int direction;
        MediaResult<VideoFrame> frame;
        QImage picture;
        PictureForm form;
    };
    MediaTime begin_, end_;  // the stretch in the source, or invalid for a whole file
    std::optional<Ahead> ahead_;
    std::atomic<int>* servedAhead_;
};

Player::Player(QObject* parent) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(tickMs);
    connect(&timer_, &QTimer::timeout, this, &Player::tick);
}

Player::~Player() {
    if (thread_) {
        thread_->quit();
        thread_->wait();
        delete worker_;
    }
}

MediaResult<void> Player::open(const QString& path) {
    return openReader(path, {}, {});
}

namespace {
// The one stretch of one video a player plays of a composition.
MediaResult<const CompositionSegment*> stretchOf(const Composition& composition) {
    if (composition.tracks.size() != 1 || composition.tracks.front().segments.size() != 1)
        return mediaError(MediaError::Kind::OpenFailed, {}, "a player plays one stretch of one video");
    const CompositionSegment& segment = composition.tracks.front().segments.front();
    if (!segment.sourceStart.isValid() || !segment.duration.isValid() ||
        segment.duration <= MediaTime::zero())
        return mediaError(MediaError::Kind::OpenFailed, segment.source.toStdString(),
                          "the stretch has no length");
    return &segment;
}
}  // namespace

MediaResult<void> Player::open(const Composition& composition) {
    const auto segment = stretchOf(composition);
    if (!segment) return gt::Unexpected(segment.error());
    return openReader((*segment)->source, (*segment)->sourceStart, (*segment)->duration);
}

void Player::clearForOpen() {
    stopClock();
    ++token_;
    opening_ = false;
    inFlight_ = false;
    queue_.clear();
    pendingTarget_.reset();
    show({}, {}, {});
    asset_.reset();
}

void Player::clear() {
    clearForOpen();
    releaseWorker();
    emit frameChanged();
}

void Player::releaseWorker() {
    if (!thread_) return;
    thread_->quit();
    thread_->wait();
    delete worker_;
    delete thread_;
    worker_ = nullptr;
    thread_ = nullptr;
}

FrameReader::Options Player::readerOptions() const {
    FrameReader::Options options;
    options.budget = budget_;
    options.shown = shown_;
    return options;
}

MediaResult<void> Player::openReader(const QString& path, MediaTime start, MediaTime length) {
    clearForOpen();
    return adoptReader(FrameReader::open(path, readerOptions()), path, start, length);
}

void Player::openInBackground(const QString& path) {
    openReaderInBackground(path, {}, {});
}

MediaResult<void> Player::openInBackground(const Composition& composition) {
    const auto segment = stretchOf(composition);
    if (!segment) return gt::Unexpected(segment.error());
    openReaderInBackground((*segment)->source, (*segment)->sourceStart, (*segment)->duration);
    return {};
}

void Player::openReaderInBackground(const QString& path, MediaTime start, MediaTime length) {
    clearForOpen();
    opening_ = true;
    using Opened = MediaResult<std::unique_ptr<FrameReader>>;
    QThreadPool::globalInstance()->start(
        [self = QPointer<Player>(this), token = token_, path, start, length, options = readerOptions()] {
            auto reader = std::make_shared<Opened>(FrameReader::open(path, options));
            // Back on the main thread, where the player lives; a player gone or opening another
            // file meanwhile lets the reader go.
            QMetaObject::invokeMethod(
                qApp,
                [self, token, path, start, length, reader] {
                    if (!self || self->token_ != token) return;
                    self->opening_ = false;
                    if (auto adopted = self->adoptReader(std::move(*reader), path, start, length); !adopted) {
                        emit self->openFailed(path, QString::fromStdString(adopted.error().reason));
                        emit self->settled();
                        return;
                    }
                    emit self->opened();
                },
                Qt::QueuedConnection);
        });
}

MediaResult<void> Player::adoptReader(MediaResult<std::unique_ptr<FrameReader>> reader, const QString& path,
                                      MediaTime start, MediaTime length) {
    if (!reader) {
        emit frameChanged();
        return gt::Unexpected(reader.error());
    }
    asset_ = (*reader)->info();
    stretchStart_ = {};
    stretchEnd_ = {};
    if (start.isValid()) {
        const std::int32_t scale = asset_->timescale;
        const MediaTime begin =
            std::clamp(start.convertedTo(scale), MediaTime::zero(scale), asset_->duration);
        const MediaTime end = std::min((start + length).convertedTo(scale), asset_->duration);
        if (!(begin < end)) {
            asset_.reset();
            emit frameChanged();
            return mediaError(MediaError::Kind::OutOfRange, path.toStdString(),
                              "the stretch lies outside the video");
        }
        stretchStart_ = begin;
        stretchEnd_ = end;
        asset_->duration = end - begin;
        asset_->frameCountHint = 0;
    }
    releaseWorker();
    if (servedFirst_) (*reader)->setServedFirst(true);
    thread_ = new QThread(this);
    worker_ = new PlayerWorker(std::move(*reader), stretchStart_, stretchEnd_, &stepsServedAhead_);
    aheadDirection_ = 0;
    worker_->moveToThread(thread_);
    thread_->start();
    anchorTime_ = MediaTime::zero(asset_->timescale);
    enqueue({Op::At, anchorTime_});
    return {};
}

void Player::setFrameBudget(std::shared_ptr<FrameBudget> budget) {
    budget_ = budget;
    if (!worker_) return;
    PlayerWorker* worker = worker_;
    // The reader belongs to the worker's thread.
    QMetaObject::invokeMethod(
        worker, [worker, budget = std::move(budget)] { worker->reader->setFrameBudget(budget); },
        Qt::QueuedConnection);
}

void Player::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    if (!worker_) return;
    PlayerWorker* worker = worker_;
    QMetaObject::invokeMethod(
        worker, [worker, shown] { worker->reader->setShown(shown); }, Qt::QueuedConnection);
}

void Player::setServedFirst(bool first) {
    servedFirst_ = first;
    if (!worker_) return;
    PlayerWorker* worker = worker_;
    // Standing by for another: what it reads ahead is of no use until it catches up.
    if (!first && budget_ && budget_->servesFirst()) worker->cancelAhead.store(true);
    // At once, not on the player's thread: the group marks the one served first before the budget
    // serves it, so that no reader ever counts with a share it is not given.
    worker->reader->setServedFirst(first);
}

void Player::restIdleDecoders() {
    if (worker_) worker_->reader->restIdleDecoders();
}

std::optional<RecordingStart> Player::recordingStart() const {
    return asset_ ? gt::media::recordingStart(asset_->metadata) : std::nullopt;
}

MediaTime Player::clockTime() const {
    if (!asset_) return {};
    const double elapsed = std::chrono::duration<double>(Clock::now() - anchor_).count() * rate_;
    MediaTime t = (anchorTime_ + MediaTime::fromSeconds(std::max(0.0, elapsed), asset_->timescale))
                      .floorTo(asset_->timescale);
    return std::clamp(t, MediaTime::zero(asset_->timescale), asset_->duration);
}

MediaTime Player::currentTime() const {
    if (!asset_) return {};
    if (rate_ > 0) return clockTime();
    if (pendingTarget_) return *pendingTarget_;
    return anchorTime_;
}

void Player::pauseAt(Clock::time_point instant) {
    if (!asset_ || rate_ <= 0) return;
    const double elapsed = std::chrono::duration<double>(instant - anchor_).count() * rate_;
    anchorTime_ = std::clamp((anchorTime_ + MediaTime::fromSeconds(std::max(0.0, elapsed), asset_->timescale))
                                 .floorTo(asset_->timescale),
                             MediaTime::zero(asset_->timescale), asset_->duration);
    stopClock();
    enqueue({Op::PlayTo, anchorTime_});  // the frame of the instant it stopped
    emit rateChanged(0);
    notifyObservers();
}

void Player::setRate(double rate) {
    if (!asset_) return;
    if (rate <= 0) {
        pauseAt(Clock::now());
        return;
    }
    if (rate_ > 0) {
        anchorTime_ = clockTime();
        anchor_ = Clock::now();
        rate_ = rate;
        emit rateChanged(rate);
        return;
    }
    startAt(rate, Clock::now());
}

void Player::startAt(double rate, Clock::time_point anchor) {
    if (!asset_ || rate <= 0) return;
    anchorTime_ = currentTime();
    pendingTarget_.reset();
    anchor_ = anchor;
    rate_ = rate;
    for (auto& [id, o] : observers_) o.lastSlot = -1;
    timer_.start();
    emit rateChanged(rate);
    tick();
}

void Player::stopClock() {
    rate_ = 0;
    timer_.stop();
}

void Player::seek(MediaTime time) {
    if (!asset_ || !time.isValid()) return;
    const MediaTime t =
        std::clamp(time.convertedTo(asset_->timescale), MediaTime::zero(asset_->timescale), asset_->duration);
    if (rate_ > 0) {
        anchorTime_ = t;
        anchor_ = Clock::now();
    } else {
        anchorTime_ = t;
        pendingTarget_ = t;
    }
    enqueue({Op::At, t});
}

void Player::seekBy(MediaTime delta) {
    if (!asset_ || !delta.isValid()) return;
    seek(currentTime() + delta);
}

void Player::stepForward() {
    if (!asset_) return;
    setRate(0);
    enqueue({Op::Next, {}});
}

void Player::stepBackward() {
    if (!asset_) return;
    setRate(0);
    enqueue({Op::Previous, {}});
}

void Player::enqueue(Request request) {
    if (request.op == Op::At || request.op == Op::PlayTo) {
        // A new target supersedes targets not yet started; steps already asked for stay.
        std::erase_if(queue_, [](const Request& r) { return r.op == Op::At || r.op == Op::PlayTo; });
    }
    queue_.push_back(request);
    dispatch();
}

void Player::dispatch() {
    if (inFlight_ || queue_.empty() || !worker_) return;
    const Request request = queue_.front();
    queue_.pop_front();
    inFlight_ = true;
    const quint64 token = token_;
    PlayerWorker* worker = worker_;
    const PictureForm form = pictureForm_;
    const int step = request.op == Op::Next ? 1 : request.op == Op::Previous ? -1 : 0;
    // The frame read ahead after the last step serves only a step on the same way.
    if (step != aheadDirection_) worker->cancelAhead.store(true);
    aheadDirection_ = step;
    QMetaObject::invokeMethod(
        worker,
        [this, worker, token, request, step, form] {
            PlayerWorker::Shown shown = worker->serve(step, request.time, form);
            const bool stepped = step != 0 && shown.frame;
            QMetaObject::invokeMethod(
                this,
                [this, token, op = int(request.op), frame = std::move(shown.frame),
                 picture = std::move(shown.picture),
                 form]() mutable { deliver(token, op, std::move(frame), std::move(picture), form); },
                Qt::QueuedConnection);
            // Shown: now the frame the next step in this direction shows.
            if (stepped) worker->readAhead(step, form);
        },
        Qt::QueuedConnection);
}

void Player::show(VideoFrame frame, QImage picture, PictureForm form) {
    frame_ = std::move(frame);
    ++frameSerial_;
    // A picture made for a form the view has left since is of no use to it.
    const bool usable = !picture.isNull() && form == pictureForm_;
    picture_ = usable ? std::move(picture) : QImage();
    pictureMadeIn_ = usable ? form : PictureForm{};
}

void Player::deliver(quint64 token, int op, MediaResult<VideoFrame> frame, QImage picture, PictureForm form) {
    if (token != token_) return;  // from a file opened before
    inFlight_ = false;
    const bool seekLike = Op(op) != Op::PlayTo;
    const bool morePending =
        std::any_of(queue_.begin(), queue_.end(), [](const Request& r) { return r.op != Op::PlayTo; });
    // The clock stopped since this was asked for (a pause, the end): the time it stopped at
    // stands, and the frame of that moment follows.
    const bool stoppedSince =
        std::any_of(queue_.begin(), queue_.end(), [](const Request& r) { return r.op == Op::PlayTo; });
    if (frame) {
        show(std::move(*frame), std::move(picture), form);
        emit frameChanged();
        if (seekLike && !morePending) {
            pendingTarget_.reset();
            if (rate_ <= 0 && !stoppedSince) anchorTime_ = frame_.time;
            emit seekFinished(frame_.time);
            notifyObservers();
        }
    } else {
        if (seekLike && !morePending) pendingTarget_.reset();
        const auto kind = frame.error().kind;
        if (kind != MediaError::Kind::OutOfRange && kind != MediaError::Kind::Cancelled)
            emit failed(QString::fromStdString(frame.error().message()));
    }
    dispatch();
    if (!isBusy()) emit settled();
}

void Player::tick() {
    if (rate_ <= 0 || !asset_) return;
    const MediaTime t = clockTime();
    if (!(t < asset_->duration)) {
        anchorTime_ = asset_->duration;
        stopClock();
        enqueue({Op::PlayTo, asset_->duration});
        emit rateChanged(0);
        notifyObservers();
        emit didPlayToEnd();
        return;
    }
    const bool shown = frame_.isValid() && !(t < frame_.time) && t < frame_.time + frame_.duration;
    if (!shown && !inFlight_ && queue_.empty()) enqueue({Op::PlayTo, t});
    for (auto& [id, o] : observers_) {
        const std::int64_t slot =
            (t.convertedTo(o.interval.timescale).value) / std::max<std::int64_t>(1, o.interval.value);
        if (slot != o.lastSlot) {
            o.lastSlot = slot;
            o.callback(t);
        }
    }
}

int Player::addPeriodicTimeObserver(MediaTime interval, std::function<void(MediaTime)> observer) {
    if (!interval.isValid() || interval.value <= 0) return 0;
    const int id = nextObserverId_++;
    observers_[id] = Observer{interval, std::move(observer), -1};
    return id;
}

void Player::removeTimeObserver(int id) {
    observers_.erase(id);
}

void Player::notifyObservers() {
    const MediaTime t = currentTime();
    // Copied: an observer may remove itself.
    std::vector<std::function<void(MediaTime)>> callbacks;
    for (const auto& [id, o] : observers_) callbacks.push_back(o.callback);
    for (const auto& c : callbacks) c(t);
}

}  // namespace gt::media
