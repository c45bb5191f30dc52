#pragma once
#include <atomic>
// The inside of FrameReader, shared by the reader's calls (frame_reader.cpp), the caller's side
// of the playhead's decoder (frame_reader_decode.cpp), the reader's share of its budget
// (frame_reader_share.cpp) and its decode-ahead worker (decode_ahead.cpp). Only those include this.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/media/frame_cache.h"
#include "platform/media/frame_reader.h"
#include "platform/media/probed_file.h"
#include "platform/media/stream_decoder.h"

namespace gt::media {

struct FrameReader::Impl {
    // Fixed once open.
    MediaAssetInfo info;
    std::string path;
    Options options;
    bool incomplete = false;
    std::int64_t endPts = INT64_MAX;  // for a file cut short: where its data ends
    // Where the decoders' seeks count as going to the start: the earlier of the container's
    // start time and the first frame's time.
    std::int64_t dataStartPts = 0;

    // The playhead's decoder: the caller's, lent to the worker for decoding forward.
    std::unique_ptr<StreamDecoder> main;
    std::mutex mainMutex;
    std::atomic<bool> mainWanted{false};  // the caller waits for `main`: the worker lets go

    // Guarded by `mutex`.
    mutable std::mutex mutex;
    std::condition_variable changed;
    FrameCache cache{FrameBudget::defaultReaderBytes};
    std::shared_ptr<FrameBudget> budget;
    std::int64_t extraBytes = 0;  // what this reader asked of the budget beyond the default share
    bool joined = false;          // counted among the budget's users (once open)
    bool shown = true;
    bool servedFirst = false;  // the one a short budget serves first
    std::int64_t playhead = 0;
    // The frame the playhead's decoder kept last: where decoding on goes from.
    std::optional<std::int64_t> mainNewest;
    std::int64_t pendingBytes = 0;  // frames the worker holds for its stretch
    int pendingFrames = 0;
    bool streaming = false;                   // in readRange: keep nothing visited
    std::optional<std::int64_t> streamFirst;  // pts of the stream's first frame, once seen
    std::atomic<int> seeks{0};                // the main decoder's seeks
    std::atomic<int> lastSeekThreads{0};      // the threads it took for the last one
    enum class JobKind { None, Backward, Forward };
    struct Job {
        JobKind kind = JobKind::None;
        std::int64_t boundary = 0;  // backward: the oldest cached frame; forward: the newest
        std::uint64_t generation = 0;
    };
    Job job;
    bool jobRunning = false;
    std::optional<std::int64_t> failedBoundary;  // a stretch the worker could not join up
    int aheadThreads = 0;                        // of the worker's decoder, while it has one
    bool refit = false;         // the worker fits the cache to a new share (and frees decoders standing by)
    bool restDecoders = false;  // with refit: the decoders' pictures go while they idle
    bool quit = false;
    std::atomic<std::uint64_t> generation{0};  // a new one cancels the worker's job
    KeyFrameIndex keyIndex;
    bool needsIndex = false;
    std::thread worker;

    // The caller's own.
    ff::ImageConverter converter;
    std::optional<std::int64_t> current;
    const std::atomic<bool>* cancel = nullptr;

    ~Impl();

    bool cancelled() const { return cancel && cancel->load(std::memory_order_relaxed); }
    MediaError error(MediaError::Kind kind, std::string reason) const {
        return {kind, path, std::move(reason)};
    }
    AVStream* st() const { return main->stream(); }
    std::int64_t toPts(MediaTime t) const;
    MediaTime toTime(std::int64_t pts) const;

    // What the decoders' own pictures may take: a player's reader, whose budget counts them,
    // decodes a 4K seek on every core the machine gives it.
    std::int64_t threadPictureBytes() const {
        return options.decodeAhead ? 192ll << 20 : StreamDecoder::defaultThreadPictureBytes;
    }

    // Under `mutex`.
    // While the budget serves another reader first, this one decodes nothing ahead; the one
    // served first takes the room and threads the others leave.
    bool standingBy() const { return shown && !servedFirst && budget->servesFirst(); }
    bool servedFirstNow() const { return shown && servedFirst && budget->servesFirst(); }
    std::int64_t shareLocked() const;
    // The bytes the cache may take: the reader's share less the pictures the working decoder
    // holds itself (one per thread, and two more) and the RGB ones being shown, at least half
    // the share.
    std::int64_t limitLocked() const;
    void keepLocked(DecodedFrame&& f, std::optional<std::int64_t> previous);
    void cancelJobLocked();
    void scheduleLocked();
    // The worker lets the decoders' pictures go once they idle (restDecoders).
    void restLocked();
    // Standing by, the decoders let go of their pictures once a seek has its frame.
    void restWhileStandingBy();

    // The caller's side, with `main` held.
    void keep(DecodedFrame&& f, std::optional<std::int64_t> previous);
    void noteEnd();
    MediaResult<std::int64_t> locate(std::int64_t target);
    MediaResult<std::optional<std::int64_t>> locateFrom(std::int64_t target, bool skipUnkept);
    // A stretch decoded up to `end` of which only the last part fits the cache: kept from
    // `keepFrom`; before `skipBefore`, frames no other refers to need not be decoded at all.
    // Under the lock; nullopt while the frame size or rate is not known.
    struct KeptStretch {
        std::int64_t keepFrom, skipBefore;
    };
    std::optional<KeptStretch> keptStretchLocked(std::int64_t end) const;
    // Frames decoded in full before the first one a stretch may keep.
    static constexpr int fullyDecodedBeforeKept = 8;
    MediaResult<std::optional<std::int64_t>> after(std::int64_t pts);
    // Frames before `skipBefore` that no other refers to are not decoded, until the caller
    // says otherwise (StreamDecoder::skipUnreferencedBefore).
    MediaResult<std::optional<DecodedFrame>> seekMain(std::int64_t target,
                                                      std::optional<std::int64_t> skipBefore = std::nullopt);
    void learnSuccessor(std::int64_t pts);

    MediaResult<VideoFrame> deliver(std::int64_t pts);
    void findFirst();
    // Standing by, a reader seeks only to catch up with the one served first, whose decoders
    // then idle: the readers catching up share the machine's cores, each at least an even part
    // and more the more frames its seek decodes (from the keyframe before `target`), up to twice
    // that part for a whole group of pictures (the last player shown is the one with the most to
    // decode). 0: the usual share.
    int catchUpThreadsLocked(std::int64_t target) const;
    // The longest keyframe interval in the index, in stream time; 0 when it does not tell.
    std::int64_t longestGopPts() const;
    // The share that holds one group of pictures (at most two seconds of them) decoded, with
    // the decoder's own pictures; 0 when the index does not tell.
    std::int64_t bytesForOneGop() const;
    // The longest keyframe interval of the index as it was at `gopIndexEntries` entries (under
    // the lock, as every caller is).
    mutable int gopIndexEntries = -1;
    mutable std::int64_t longestGop = 0;
    std::int64_t ownBudgetBytes() const;
    std::int64_t extraForGop() const;  // beyond the default share, for a shared budget
    void fitLocked();                  // the cache to the reader's share now
    MediaResult<void> findEnd();

    // The worker (decode_ahead.cpp).
    void startWorker();
    void runWorker();
    void decodeBackward(const Job& job, std::unique_ptr<StreamDecoder>& ahead);
    void decodeForward(const Job& job);

    // Holds the playhead's decoder for the caller: the worker stops decoding forward first.
    class MainLock {
    public:
        explicit MainLock(Impl& d) : d_(d) {
            d_.mainWanted = true;
            d_.mainMutex.lock();
            d_.mainWanted = false;
        }
        ~MainLock() { d_.mainMutex.unlock(); }
        MainLock(const MainLock&) = delete;
        MainLock& operator=(const MainLock&) = delete;

    private:
        Impl& d_;
    };
};

}  // namespace gt::media
