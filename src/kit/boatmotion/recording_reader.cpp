/*
 * Turns a recording file into samples, trying one layout after another until one decodes. The
 * dated reader parses the file once and decodes that parse up to three times, then falls back to
 * the plain reader, which opens the file again. Failures travel back as values, and the note is
 * filled only on the path through readBoatMotionFile. The asynchronous forms wrap the same two
 * functions in a pool task and a watcher that belongs to the context object.
 */
#include "kit/boatmotion/recording_reader.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>
#include <memory>
#include <optional>

#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/sensors/sensors.h"

namespace gt::boatmotion {

// The note is written through the pointer while the file is read, and it reaches the caller only
// with a recording; on an error just the message is passed on.
Expected<RecordingRead, RecordingError> readRecording(const std::filesystem::path& path) {
    RecordingRead read;
    auto recording = readBoatMotionFile(path, &read.note);
    if (!recording) return Unexpected(RecordingError{recording.error().message});
    read.recording = std::move(*recording);
    return read;
}

// Order and count are kept, so sample i here is sample i of the recording. Only the time changes,
// from an offset counted from 1970 to one counted from 2001.
std::vector<boatmotionrawdata> datedSamples(const bmrawdata_v5& recording) {
    std::vector<boatmotionrawdata> samples;
    samples.reserve(recording.boatmotion.size());
    for (const boatmotionrawdata_v5& s : recording.boatmotion)
        samples.push_back(
            {s.timestamp - secondsFrom1970To2001, s.acceleration, s.rotationRate, s.attitude, s.gravity});
    return samples;
}

namespace {

// One parsed document decoded as a layout: the parse is the costly part, so every layout tried
// reads the same parse.
template <class T>
std::optional<T> decodeParsed(coding::TapeValue root, std::string& failure) {
    // Each attempt starts with a new trail and a new T, so nothing half decoded by one layout
    // leaks into the next.
    coding::FailureTrail trail;
    T out{};
    bool ok = false;
    try {
        ok = coding::decodeValue(root, out, trail);
    } catch (const std::bad_alloc&) {
        trail.failDocument("not enough memory to decode it");
    }
    if (ok) return out;
    // `failure` is written only here; after a success it keeps whatever it held before.
    failure = DecodeError{trail.path(), trail.reason()}.message();
    return std::nullopt;
}

}  // namespace

// The order of the attempts decides the result, since the first layout that decodes wins. The
// inner block ends before readRecording is called, so the file's bytes are freed before the file
// is read a second time.
Expected<DatedRecording, RecordingError> readDatedRecording(const std::filesystem::path& path) {
    {
        const auto bytes = readWholeFile(path, boatMotionFileKind);
        coding::TapeValue root;
        coding::FailureTrail parse;
        // An unreadable file or a failed parse skips all three attempts and is not reported here;
        // the error the caller sees then comes from readRecording.
        if (bytes && coding::parseDocument(*bytes, root, parse, bytes->capacity())) {
            std::string why;
            if (auto v4 = decodeParsed<bmrawdata_v4>(root, why)) {
                // The decoded value owns what is used from here on, so the parser's memory can go.
                // Doing this before a later layout had been tried would take away the parse that
                // layout reads.
                coding::releaseLargeParserMemory();
                DatedRecording dated;
                dated.layout = DatedRecording::Layout::version4;
                dated.boatmotion = std::move(v4->boatmotion);
                dated.gps = std::move(v4->gps);
                dated.heart = std::move(v4->heart);
                dated.athlete = v4->info.name;
                dated.location = v4->info.location;
                return dated;
            }
            log(why);
            if (auto fixes = decodeParsed<bmdata>(root, why)) {
                coding::releaseLargeParserMemory();
                DatedRecording dated;
                dated.layout = DatedRecording::Layout::withFixes;
                dated.boatmotion.reserve(fixes->boatmotion.size());
                dated.locations.reserve(fixes->boatmotion.size());
                // Both lists grow together, so locations[i] is the fix of boatmotion[i]. GPS,
                // heart, athlete and location stay empty for this layout.
                for (const boatmotiondata& s : fixes->boatmotion) {
                    dated.boatmotion.push_back(
                        {s.date, s.acceleration, s.rotationRate, s.attitude, s.gravity});
                    dated.locations.push_back(s.location);
                }
                return dated;
            }
            log(why);
            // The current layout from the same parse, as readRecording would decode it first.
            if (auto current = decodeParsed<bmrawdata_v5>(root, why)) {
                coding::releaseLargeParserMemory();
                DatedRecording dated;
                dated.layout = DatedRecording::Layout::current;
                dated.boatmotion = datedSamples(*current);
                dated.gps = std::move(current->gps);
                dated.heart = std::move(current->heart);
                dated.athlete = current->athleteinfo.name;
                dated.location = current->info.location;
                return dated;
            }
        }
        // Reached when no layout was returned above; the large parser memory is given back before
        // the fallback reads the file again.
        coding::releaseLargeParserMemory();
    }
    // The only path that sets the note, and the only one that can return an error.
    auto current = readRecording(path);
    if (!current) return Unexpected(current.error());
    DatedRecording dated;
    dated.layout = DatedRecording::Layout::current;
    dated.boatmotion = datedSamples(current->recording);
    dated.gps = std::move(current->recording.gps);
    dated.heart = std::move(current->recording.heart);
    dated.athlete = current->recording.athleteinfo.name;
    dated.location = current->recording.info.location;
    dated.note = current->note;
    return dated;
}

namespace {

// Call it on the thread of `context`, because the watcher is created as its child and a QObject
// must share its parent's thread. The task copies the path and the reader, so the caller's path
// may go away at once.
template <class Result, class Reader>
void runAsync(const std::filesystem::path& path, QObject* context, std::function<void(Result)> apply,
              Reader reader) {
    // The result travels in a shared pointer: a future needs results it can default-construct.
    using Shared = std::shared_ptr<Result>;
    auto* watcher = new QFutureWatcher<Shared>(context);
    // Connected before setFuture, so a task that ends very quickly is not missed. With `context`
    // as receiver the lambda runs on its thread and is disconnected when it is destroyed.
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, apply = std::move(apply)] {
        Shared result = watcher->result();
        // The watcher is emitting the signal being handled, so it is deleted later, not here. This
        // is asked for before `apply`, which may destroy the context and the watcher with it; the
        // local shared pointer keeps the result alive meanwhile.
        watcher->deleteLater();
        apply(std::move(*result));
    });
    watcher->setFuture(QtConcurrent::run([path, reader] { return std::make_shared<Result>(reader(path)); }));
}

}  // namespace

// A failed read also arrives through `apply`, as the error side of the result.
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
