/*
 * Turns a video into lists of hip points per person, and turns those lists, fresh or stored in
 * table rows, into the dots and lines an overlay paints. The detection runs as a pipeline: the
 * calling thread decodes frames into a bounded queue, worker threads convert and detect, and
 * finished results wait until their turn so that points leave in frame order. All of its shared
 * state is local to one call and guarded by one mutex, and the threads are joined before the call
 * returns. The drawing, label and layout helpers keep no state and touch no widget, so they depend
 * on their arguments alone.
 */
#include "analyzer/overlays/hip_lines.h"

#include <QThread>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/media/frame_reader.h"
#include "platform/pose/onnx_pose_detector.h"

namespace gt::analyzer {

// Every index other than 1 and 2 becomes one point, including the -1 of a combo box with no
// selection.
LineOption lineOptionOf(int index) {
    return index == 1 ? LineOption::threePoints : index == 2 ? LineOption::arrows : LineOption::onePoint;
}

std::vector<std::vector<QPointF>> collectHipPoints(const std::vector<pose::BodyPoseObservation>& observations,
                                                   QSizeF view) {
    std::vector<std::vector<QPointF>> out;
    for (const pose::BodyPoseObservation& o : observations) {
        if (!o.torso) continue;
        std::vector<QPointF> points;
        for (const auto& joint : *o.torso) {
            // Written as a negated comparison so that a NaN confidence is dropped as well.
            if (!joint || !(joint->confidence > 0)) continue;
            points.emplace_back(std::trunc(joint->normalized.x() * view.width()),
                                std::trunc(joint->normalized.y() * view.height()));
        }
        // A torso whose joints were all dropped still adds an empty list, so users of the result
        // must test a list before taking its first point.
        out.push_back(std::move(points));
    }
    return out;
}

// Example: root (100, 100), hips (90, 80) and (110, 80). The lower corner is (90, 80), the length
// 2 * 22.36 = 44.72 and theta atan(10 / -20), so the line ends at (140, 120).
std::optional<QPointF> directionLineEnd(QPointF p0, QPointF p1, QPointF p2) {
    const double minX = std::min(p1.x(), p2.x()), maxX = std::max(p1.x(), p2.x());
    const double minY = std::min(p1.y(), p2.y()), maxY = std::max(p1.y(), p2.y());
    const double d = std::hypot(p0.x() - minX, p0.y() - minY);
    const double length = 2 * d;
    const double theta = std::atan((maxX - p0.x()) / (maxY - p0.y()));
    const double x = p2.y() < p1.y() ? p0.x() - length * std::cos(theta) : p0.x() + length * std::cos(theta);
    const double y = p1.x() < p2.x() ? p0.y() - length * std::sin(theta) : p0.y() + length * std::sin(theta);
    // A zero divisor alone gives a quarter turn, since atan of infinity is finite. Only 0 / 0
    // yields NaN, which runs through to x and y and is caught here.
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return QPointF(x, y);
}

namespace {

const QColor& pointColour(std::size_t k) {
    static const QColor colours[] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    return colours[std::min<std::size_t>(k, 2)];
}

// The point is the corner of the dot's square with the smallest x and y, not its centre. The gate
// is the place in the list, so it follows whatever order the list was filled in.
void threeDots(LinesPicture& out, const std::vector<QPointF>& list) {
    for (std::size_t k = 0; k < list.size() && k < 3; ++k)
        out.dots.push_back({QRectF(list[k], QSizeF(4, 4)), pointColour(k), int(k)});
}

}  // namespace

LinesPicture freshPointsPicture(const std::vector<std::vector<QPointF>>& pointsPerImage, LineOption option) {
    LinesPicture out;
    for (const auto& list : pointsPerImage) {
        if (option == LineOption::threePoints)
            threeDots(out, list);
        else if (!list.empty())
            out.dots.push_back({QRectF(list.front(), QSizeF(4, 4)), QColor(255, 0, 0), 0});
    }
    return out;
}

LinesPicture storedLinesPicture(const std::vector<lineDecStruct>& rows, LineOption option, double viewWidth) {
    LinesPicture out;
    // For a view 800 wide s is 4 and r is 2: a first point at (100, 50) gives a square from (102,
    // 52) to (106, 56), centred on (104, 54).
    const double s = viewWidth / 200, r = s / 2;
    for (const lineDecStruct& row : rows) {
        if (!row.checked) continue;
        for (const auto& list : row.points) {
            switch (option) {
                case LineOption::onePoint:
                    if (!list.empty())
                        out.dots.push_back(
                            {QRectF(list.front() + QPointF(r, r), QSizeF(s, s)), row.color, 0});
                    break;
                case LineOption::threePoints:
                    threeDots(out, list);
                    break;
                case LineOption::arrows:
                    // A shorter list gets no line, but its dots are still drawn below.
                    if (list.size() >= 3)
                        if (const auto end = directionLineEnd(list[0], list[1], list[2]))
                            out.lines.push_back({list[0], *end, row.color, 0});
                    threeDots(out, list);
                    out.enablesAddButton = true;
                    break;
            }
        }
    }
    return out;
}

// The values follow the field order of JointButtons: hidden, enabled, left, middle, right.
JointButtons jointButtonsFor(LineOption option) {
    if (option == LineOption::threePoints) return {true, true, true, true, true};
    return {false, false, false, true, false};
}

// The clicked row's own tick is left as it is. An index past the end, such as rows.size() for a
// row about to be added, therefore unticks all rows.
void applyOneRowRule(std::vector<lineDecStruct>& rows, int clicked, LineOption option) {
    if (option != LineOption::threePoints) return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (int(i) != clicked) rows[i].checked = false;
}

QString cameraLabel(int selectedFix) {
    // -1 gives "Main", 0 gives "Cam 1".
    return selectedFix + 1 > 0 ? QStringLiteral("Cam ") + QString::number(selectedFix + 1)
                               : QStringLiteral("Main");
}

QString athleteLabel(const analyzerdata& run) {
    return QString::fromStdString(run.name) + QStringLiteral(", ") + QString::fromStdString(run.phase);
}

SummaryLayout summaryLayout(const std::vector<lineDecStruct>& rows) {
    SummaryLayout s;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].checked) s.rows.push_back(int(i));
    // With two ticked rows h is 75: the title sits at y 50, the first text at 25 and the second at
    // 0, each bar 3 higher than its text. As y grows upwards, the rows run down from the title.
    const double h = 25 + 25.0 * double(s.rows.size());
    s.height = h;
    s.title = QRectF(0, h - 25, 225, 21);
    for (std::size_t n = 0; n < s.rows.size(); ++n) {
        const double k = double(n) + 2;
        s.bars.emplace_back(5, h + 3 - 25 * k, 5, 21);
        s.texts.emplace_back(15, h - 25 * k, 200, 21);
    }
    return s;
}

QRectF summaryFrame(QSizeF parent, double height) {
    return {parent.width() - 225 - 20, parent.height() - height - 20, 225, height};
}

// A few workers (four on 12 cores or more): the decoder keeps most cores for its frame threads,
// and each worker holds a model of its own.
int detectionWorkers() {
    // Eight cores give 2 workers; two cores give 0, which the clamp lifts to 1.
    return std::clamp(QThread::idealThreadCount() / 3, 1, 4);
}

media::MediaResult<void> detectHipLinesInVideo(const QString& video, const QString& model, QSize inputSize,
                                               QSizeF view, std::vector<std::vector<QPointF>>& out,
                                               const std::atomic<bool>& cancel,
                                               const media::ProgressFn& progress) {
    auto first = pose::OnnxPoseDetector::open(model, inputSize);
    if (!first)
        return media::mediaError(media::MediaError::Kind::OpenFailed, {},
                                 first.error().message.toStdString());
    // The first detector, opened here to tell a bad model at once, goes to the first worker.
    std::unique_ptr<pose::PoseDetector> opened = std::move(*first);
    std::mutex taking;
    const DetectorFactory make = [&]() -> Expected<std::unique_ptr<pose::PoseDetector>, pose::PoseError> {
        {
            // The workers call this at the same time. The lock covers only the handover of the
            // first detector, so the other models load in parallel; once moved out, `opened` is
            // null and later callers open their own.
            std::lock_guard lock(taking);
            if (opened) return std::move(opened);
        }
        auto more = pose::OnnxPoseDetector::open(model, inputSize);
        if (!more) return Unexpected(more.error());
        return std::unique_ptr<pose::PoseDetector>(std::move(*more));
    };
    return detectHipLinesInVideo(video, make, inputSize, view, out, cancel, progress, detectionWorkers());
}

// The calling thread only decodes; each worker turns a frame into the model's picture (scaled
// down in its colour conversion, then upright) and detects on it with a detector of its own, so
// the model runs on several frames at once. The frames in hand are bounded (twice the workers),
// and the points are appended in the frames' order whatever order the workers finish in.
media::MediaResult<void> detectHipLinesInVideo(const QString& video, const DetectorFactory& makeDetector,
                                               QSize inputSize, QSizeF view,
                                               std::vector<std::vector<QPointF>>& out,
                                               const std::atomic<bool>& cancel,
                                               const media::ProgressFn& progress, int workers) {
    // With no worker the limit below would be 0 and the reading would wait for room for ever.
    workers = std::max(1, workers);
    media::FrameReader::Options options;
    options.decodeAhead = false;
    options.rgbImages = false;
    auto reader = media::FrameReader::open(video, options);
    if (!reader) return Unexpected(reader.error());
    const media::MediaAssetInfo info = (*reader)->info();
    const double duration = info.duration.seconds();
    // For a quarter turn the frame is scaled to the swapped size first, so that turning it upright
    // gives the model's size: 192x256 is converted as 256x192 and then rotated.
    const QSize stored = info.rotation == 90 || info.rotation == 270 ? inputSize.transposed() : inputSize;
    QTransform upright;
    upright.rotate(info.rotation);

    struct Done {
        std::vector<std::vector<QPointF>> points;
        double time = 0;
    };
    // Guards the queue, the finished results, the counters, `finished`, `failed` and the appending
    // to `out`.
    std::mutex m;
    std::condition_variable frameReady, roomFree;  // for the workers, for the reading
    std::deque<std::pair<std::int64_t, media::VideoFrame>> waiting;
    std::map<std::int64_t, Done> done;  // finished ahead of an earlier frame
    std::int64_t nextOut = 0;           // the next frame whose points go out
    int inHand = 0;                     // frames read and not yet given out
    // A frame counts as in hand while queued, in detection or finished but waiting for an earlier
    // one, so one slow frame cannot let `done` grow without bound. Four workers allow 8 frames.
    const int limit = 2 * workers;
    bool finished = false;
    std::atomic<bool> stop{false};  // the detection failed or was cancelled: the reading ends too
    std::optional<QString> failed;
    // Keeps the first message only. The flag is set under the lock so that no thread can test its
    // condition, miss the change and then sleep through the wake-up.
    auto fail = [&](const QString& message) {
        std::lock_guard lock(m);
        if (!failed) failed = message;
        stop = true;
        frameReady.notify_all();
        roomFree.notify_all();
    };

    auto work = [&](std::unique_ptr<pose::PoseDetector> detector) {
        media::PictureConverter converter;
        for (;;) {
            std::int64_t seq = 0;
            media::VideoFrame frame;
            {
                std::unique_lock lock(m);
                frameReady.wait(lock, [&] { return !waiting.empty() || finished || stop; });
                // After the last frame the workers still empty the queue, since `finished` alone
                // does not end them; `stop` ends them at once and leaves queued frames undone.
                if (waiting.empty() || stop) return;
                seq = waiting.front().first;
                frame = std::move(waiting.front().second);
                waiting.pop_front();
            }
            // Setting `cancel` signals neither condition, so the worker that notices it wakes the
            // reading and the other workers through fail().
            if (cancel) return fail(QStringLiteral("cancelled"));
            QImage picture = converter.toImage(*frame.picture, stored);
            frame.picture.reset();  // the decoder's picture goes as soon as the small one is made
            if (picture.isNull())
                return fail(QStringLiteral("A frame could not be converted for the model."));
            if (info.rotation) picture = picture.transformed(upright);
            auto found = detector->detect(picture);
            if (!found) return fail(found.error().message);
            Done result{collectHipPoints(*found, view), frame.time.seconds()};
            std::lock_guard lock(m);
            done.emplace(seq, std::move(result));
            const int before = inHand;
            // If frames 1 and 2 finish before 0 they stay in `done`; when 0 arrives all three go
            // out in order and inHand drops by 3.
            for (auto next = done.find(nextOut); next != done.end(); next = done.find(nextOut)) {
                for (auto& list : next->second.points) out.push_back(std::move(list));
                // Runs on a worker with the lock held: calls come one at a time in frame order,
                // but a slow callback holds up the whole detection.
                if (progress && duration > 0) progress(next->second.time / duration);
                done.erase(next);
                ++nextOut;
                --inHand;
            }
            if (inHand < before) roomFree.notify_one();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(workers));
    for (int k = 0; k < workers; ++k)
        threads.emplace_back([&] {
            // Made on the worker's own thread so that slow model loads overlap. One failure ends
            // the whole detection, even if other workers have their detector.
            auto detector = makeDetector();
            if (!detector) return fail(detector.error().message);
            work(std::move(*detector));
        });

    (*reader)->setCancelFlag(&cancel);
    std::int64_t seq = 0;
    const auto read = (*reader)->readRange(
        media::MediaTime::zero(info.timescale), info.duration, [&](const media::VideoFrame& frame) {
            std::unique_lock lock(m);
            roomFree.wait(lock, [&] { return inHand < limit || stop || cancel; });
            // Returning false ends the reading.
            if (stop || cancel) return false;
            waiting.emplace_back(seq++, frame);
            ++inHand;
            lock.unlock();
            frameReady.notify_one();
            return true;
        });
    {
        std::lock_guard lock(m);
        finished = true;
    }
    frameReady.notify_all();
    // The threads use this function's locals by reference, so they must end before any return.
    // Afterwards `failed` can be read without the lock.
    for (auto& t : threads) t.join();
    // Checked first because a cancel also records a failure in `failed`. A worker's failure comes
    // next, as it is what cut the reading short. On an error `out` keeps the points appended so
    // far.
    if (cancel)
        return media::mediaError(media::MediaError::Kind::Cancelled, video.toStdString(), "cancelled");
    if (failed) return media::mediaError(media::MediaError::Kind::DecodeFailed, {}, failed->toStdString());
    if (!read) return Unexpected(read.error());
    if (*read == 0)
        return media::mediaError(media::MediaError::Kind::NoVideo, video.toStdString(),
                                 "no frame could be read");
    return {};
}

}  // namespace gt::analyzer
