/*
 * Reads boat-motion recordings, either in the current layout or converted from several layouts
 * into one DatedRecording, directly or on the thread pool. readDatedRecording tries the older
 * layouts first and falls back to readRecording. The two async functions run the same readers
 * through runAsync, which delivers the result on the context's thread.
 */
#include "boatmotion/common/recording_reader.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>
#include <memory>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/sensors/sensors.h"

namespace gt::boatmotion {

Expected<RecordingRead, RecordingError> readRecording(const std::filesystem::path& path) {
    RecordingRead read;
    auto recording = readBoatMotionFile(path, &read.note);
    if (!recording) return Unexpected(RecordingError{recording.error().message});
    read.recording = std::move(*recording);
    return read;
}

// Moves the time origin from 1970 to 2001 and copies the other fields unchanged: a sample taken
// one second into 2001 gets the date 1.
std::vector<boatmotionrawdata> datedSamples(const bmrawdata_v5& recording) {
    std::vector<boatmotionrawdata> samples;
    samples.reserve(recording.boatmotion.size());
    for (const boatmotionrawdata_v5& s : recording.boatmotion)
        samples.push_back({s.timestamp - secondsFrom1970To2001, s.acceleration, s.rotationRate, s.attitude, s.gravity});
    return samples;
}

// Tries the layouts in a fixed order and logs each failed decode before going on. If the file
// cannot be read at all, both attempts are skipped and the caller gets the error from
// readRecording.
Expected<DatedRecording, RecordingError> readDatedRecording(const std::filesystem::path& path) {
    {
        const auto bytes = readWholeFile(path);
        if (bytes) {
            if (auto v4 = decodeDocument<bmrawdata_v4>(*bytes, bytes->capacity())) {
                // The parser's memory is released on each way out of the decoding attempts,
                // whether one succeeded or both failed.
                coding::releaseLargeParserMemory();
                DatedRecording dated;
                dated.layout = DatedRecording::Layout::version4;
                dated.boatmotion = std::move(v4->boatmotion);
                dated.gps = std::move(v4->gps);
                dated.heart = std::move(v4->heart);
                return dated;
            } else {
                log(v4.error().message());
            }
            if (auto fixes = decodeDocument<bmdata>(*bytes, bytes->capacity())) {
                coding::releaseLargeParserMemory();
                DatedRecording dated;
                dated.layout = DatedRecording::Layout::withFixes;
                dated.boatmotion.reserve(fixes->boatmotion.size());
                // One location is stored per sample, so locations[i] belongs to boatmotion[i].
                // This layout fills neither gps nor heart.
                dated.locations.reserve(fixes->boatmotion.size());
                for (const boatmotiondata& s : fixes->boatmotion) {
                    dated.boatmotion.push_back({s.date, s.acceleration, s.rotationRate, s.attitude, s.gravity});
                    dated.locations.push_back(s.location);
                }
                return dated;
            } else {
                log(fixes.error().message());
            }
            coding::releaseLargeParserMemory();
        }
    }
    auto current = readRecording(path);
    if (!current) return Unexpected(current.error());
    DatedRecording dated;
    dated.layout = DatedRecording::Layout::current;
    dated.boatmotion = datedSamples(current->recording);
    dated.gps = std::move(current->recording.gps);
    dated.heart = std::move(current->recording.heart);
    dated.note = current->note;
    return dated;
}

namespace {

template <class Result, class Reader>
void runAsync(const std::filesystem::path& path, QObject* context, std::function<void(Result)> apply, Reader reader) {
    // The result travels in a shared pointer: a future needs results it can default-construct.
    using Shared = std::shared_ptr<Result>;
    // As a child of the context, the watcher goes away with it, and apply is then not called. The
    // job itself still runs to its end and its result is dropped.
    auto* watcher = new QFutureWatcher<Shared>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, apply = std::move(apply)] {
        Shared result = watcher->result();
        // Deletion waits for the event loop because the watcher is still emitting its finished
        // signal here.
        watcher->deleteLater();
        apply(std::move(*result));
    });
    // Started only after the connection is made, so a quick job cannot finish unnoticed. The path
    // is captured by value because the caller's reference may be gone when the job runs.
    watcher->setFuture(QtConcurrent::run([path, reader] { return std::make_shared<Result>(reader(path)); }));
}

}  // namespace

void readRecordingAsync(const std::filesystem::path& path, QObject* context,
                        std::function<void(RecordingReadResult)> apply) {
    runAsync<RecordingReadResult>(path, context, std::move(apply),
                                  [](const std::filesystem::path& p) { return readRecording(p); });
}

void readDatedRecordingAsync(const std::filesystem::path& path, QObject* context,
                             std::function<void(DatedRecordingResult)> apply) {
    runAsync<DatedRecordingResult>(path, context, std::move(apply),
                                   [](const std::filesystem::path& p) { return readDatedRecording(p); });
}

}  // namespace gt::boatmotion
