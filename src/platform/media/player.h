#pragma once
// Plays one video, muted (video only). Decoding runs on the player's own worker thread with a
// FrameReader; frames come back to the player's thread by queued signal. Requests are
// coalesced: a seek supersedes seeks not yet started, steps are each carried out, and while
// playing a frame is only asked for once the one before it has arrived, so a slow display
// drops frames instead of falling behind. After a step the player's thread reads on to the
// frame the next step in that direction shows, so a held key is answered at once.
//
// currentTime(): while playing, the playback clock; after a seek or a step, the presentation
// time of the frame shown (while the seek is under way, the time asked for); after a pause,
// the moment it stopped at, also when the frame of a seek asked before comes later. Always in
// the asset's timescale.
#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/media/composition.h"
#include "platform/media/frame_reader.h"
#include "platform/media/media_asset.h"
#include "platform/media/picture_form.h"
#include "platform/media/recording_start.h"
#include "platform/media/transport.h"

class QThread;

namespace gt::media {

class PlayerWorker;

class Player : public QObject, public Transport {
    Q_OBJECT
public:
    using Clock = std::chrono::steady_clock;

    explicit Player(QObject* parent = nullptr);
    ~Player() override;

    // The budget the player's reader keeps its decoded frames within (a player group shares
    // one); null: a budget of the reader's own. Applies to the open video and the next ones.
    void setFrameBudget(std::shared_ptr<FrameBudget> budget);
    // Whether the player's pictures are on screen (its view tells it); a hidden player keeps a
    // small share of the budget, and a group does not wait for it. Shown until told otherwise.
    void setShown(bool shown);
    bool isShown() const { return shown_; }
    // Whether a group whose budget is short serves this player first (FrameReader::
    // setServedFirst); the reader takes the budget's present split at once.
    void setServedFirst(bool first);
    // The reader's idle decoders let their pictures go (FrameReader::restIdleDecoders).
    void restIdleDecoders();

    // Opens a video as open(path) does, the file read on a thread of its own: the caller goes on
    // at once (isBusy() meanwhile), and opened() or openFailed() follows. An open asked later, or
    // clear(), supersedes it. Screens open their videos this way only: a 4K file takes a few
    // hundred milliseconds to read, which the window would otherwise stand still for.
    void openInBackground(const QString& path);
    // A stretch of a video, read as openInBackground(path) reads a file: the composition's one
    // segment of its one track as a video of its own (time 0 the segment's start in its source,
    // its duration the segment's; the asset's facts the source's). Any other composition is
    // refused at once.
    MediaResult<void> openInBackground(const Composition& composition);
    // True from openInBackground until its opened() or openFailed().
    bool isOpening() const { return opening_; }
    // Lets the item go and shows nothing (an open under way is superseded).
    void clear();
    // True when the item is a stretch opened from a composition.
    bool isStretch() const { return stretchStart_.isValid(); }
    // Where the stretch's time 0 lies in its source (invalid for a whole file).
    MediaTime stretchStart() const { return stretchStart_; }
    bool hasItem() const { return asset_.has_value(); }
    const MediaAssetInfo* asset() const { return asset_ ? &*asset_ : nullptr; }
    QString path() const { return asset_ ? asset_->path : QString(); }
    MediaTime duration() const { return asset_ ? asset_->duration : MediaTime{}; }
    std::optional<RecordingStart> recordingStart() const;

    MediaTime currentTime() const;
    const VideoFrame& currentFrame() const { return frame_; }
    // Counts the frames shown: changes whenever currentFrame() does.
    quint64 frameSerial() const { return frameSerial_; }

    // The form the player's view shows pictures in. From then on the player's thread makes each
    // frame's picture in that form beside the frame, so the view only copies it. An empty form
    // (the default) makes none.
    void setPictureForm(const PictureForm& form) { pictureForm_ = form; }
    const PictureForm& pictureForm() const { return pictureForm_; }
    // The current frame's picture and the form it was made in (null when none was made: no form
    // was set, or the form changed after the frame was asked for).
    const QImage& picture() const { return picture_; }
    const PictureForm& pictureMadeIn() const { return pictureMadeIn_; }

    // Transport
    void setRate(double rate) override;
    double rate() const override { return rate_; }
    void seek(MediaTime time) override;
    void seekBy(MediaTime delta) override;
    void stepForward() override;
    void stepBackward() override;

    // Starts at `rate` with the playback clock anchored at `anchor`, so that several players
    // started with one anchor run in step.
    void startAt(double rate, Clock::time_point anchor);
    // Stops with the clock read at `instant` (one instant for a whole group).
    void pauseAt(Clock::time_point instant);

    // Calls `observer` every `interval` of media time while playing, and after every seek,
    // step, start and stop. Returns an id for removeTimeObserver.
    int addPeriodicTimeObserver(MediaTime interval, std::function<void(MediaTime)> observer);
    void removeTimeObserver(int id);

    // Steps whose frame was read ahead while the one before was shown (tests).
    int stepsServedAhead() const { return stepsServedAhead_.load(std::memory_order_relaxed); }

    // True while requests are being decoded (for tests and busy indicators).
    bool isBusy() const { return opening_ || inFlight_ || !queue_.empty(); }

signals:
    void frameChanged();                           // currentFrame() holds a new picture
    void seekFinished(gt::media::MediaTime time);  // the frame of a seek or a step is shown
    void didPlayToEnd();
    void rateChanged(double rate);
    void failed(QString message);  // a frame could not be decoded
    void settled();                // every request asked of it is done (isBusy() is false)
    void opened();                 // the video of openInBackground is open; its first frame follows
    void openFailed(QString path, QString reason);  // the video of openInBackground could not be opened

private:
    enum class Op { At, Next, Previous, PlayTo };
    struct Request {
        Op op;
        MediaTime time;
    };
    void enqueue(Request request);
    void dispatch();
    void deliver(quint64 token, int op, MediaResult<VideoFrame> frame, QImage picture, PictureForm form);
    void show(VideoFrame frame, QImage picture, PictureForm form);
    void tick();
    MediaTime clockTime() const;
    void notifyObservers();
    void stopClock();

    MediaResult<void> openReader(const QString& path, MediaTime start, MediaTime length);
    void openReaderInBackground(const QString& path, MediaTime start, MediaTime length);
    // Forgets the item and every request, ready for the next; a background open under way is
    // superseded.
    void clearForOpen();
    FrameReader::Options readerOptions() const;
    // Ends the worker's thread and lets its reader go.
    void releaseWorker();
    // Plays what FrameReader::open gave (or, for an error, holds no item).
    MediaResult<void> adoptReader(MediaResult<std::unique_ptr<FrameReader>> reader, const QString& path,
                                  MediaTime start, MediaTime length);

    std::optional<MediaAssetInfo> asset_;
    bool opening_ = false;
    MediaTime stretchStart_;  // in the source: where time 0 lies (invalid for a whole file)
    MediaTime stretchEnd_;    // in the source: where the item ends
    std::shared_ptr<FrameBudget> budget_;
    bool shown_ = true;
    bool servedFirst_ = false;
    QThread* thread_ = nullptr;
    PlayerWorker* worker_ = nullptr;
    std::atomic<int> stepsServedAhead_{0};
    int aheadDirection_ = 0;  // the way of the last step asked of the worker, 0 after a seek
    quint64 token_ = 0;
    bool inFlight_ = false;
    std::deque<Request> queue_;
    std::optional<MediaTime> pendingTarget_;  // asked for, not shown yet

    VideoFrame frame_;
    quint64 frameSerial_ = 0;
    PictureForm pictureForm_;
    QImage picture_;
    PictureForm pictureMadeIn_;
    double rate_ = 0;
    Clock::time_point anchor_;
    MediaTime anchorTime_;  // media time at anchor_
    QTimer timer_;

    struct Observer {
        MediaTime interval;
        std::function<void(MediaTime)> callback;
        std::int64_t lastSlot = -1;
    };
    std::map<int, Observer> observers_;
    int nextObserverId_ = 1;

#ifdef GT_BLOCKING_PLAYER_OPEN
    // The opens on the calling thread, seen only by the media layer and the test and benchmark
    // programs (GT_BLOCKING_OPEN_LIBRARIES in cmake/GtLayers.cmake): a screen calling one would
    // stand still while a 4K file is read, so the build stops there. (Last in the class: a
    // conditional before inline members makes the formatter unfold them.)
public:
    // Opens a video and shows its first frame, on the calling thread. On failure the player holds
    // no item and shows nothing; the error says why.
    MediaResult<void> open(const QString& path);
    // Opens the one segment of a composition's one track as a video of its own: time 0 is the
    // segment's start in its source, its duration the segment's, and the end of the item its
    // end. The asset's facts (metadata included) are the source's, with that duration. Any other
    // composition is refused. On the calling thread, as open(path).
    MediaResult<void> open(const Composition& composition);
#endif
};

}  // namespace gt::media
