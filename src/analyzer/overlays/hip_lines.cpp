#include "analyzer/overlays/hip_lines.h"

#include <algorithm>
#include <QTransform>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/media/frame_reader.h"
#include "platform/pose/onnx_pose_detector.h"

namespace gt::analyzer {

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
            if (!joint || !(joint->confidence > 0)) continue;
            points.emplace_back(std::trunc(joint->normalized.x() * view.width()),
                                std::trunc(joint->normalized.y() * view.height()));
        }
        out.push_back(std::move(points));
    }
    return out;
}

std::optional<QPointF> directionLineEnd(QPointF p0, QPointF p1, QPointF p2) {
    const double minX = std::min(p1.x(), p2.x()), maxX = std::max(p1.x(), p2.x());
    const double minY = std::min(p1.y(), p2.y()), maxY = std::max(p1.y(), p2.y());
    const double d = std::hypot(p0.x() - minX, p0.y() - minY);
    const double length = 2 * d;
    const double theta = std::atan((maxX - p0.x()) / (maxY - p0.y()));
    const double x = p2.y() < p1.y() ? p0.x() - length * std::cos(theta) : p0.x() + length * std::cos(theta);
    const double y = p1.x() < p2.x() ? p0.y() - length * std::sin(theta) : p0.y() + length * std::sin(theta);
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return QPointF(x, y);
}

namespace {

const QColor& pointColour(std::size_t k) {
    static const QColor colours[] = {QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};
    return colours[std::min<std::size_t>(k, 2)];
}

void threeDots(LinesPicture& out, const std::vector<QPointF>& list) {
    for (std::size_t k = 0; k < list.size() && k < 3; ++k)
        out.dots.push_back({QRectF(list[k], QSizeF(4, 4)), pointColour(k), int(k)});
}

}  // namespace

LinesPicture freshPointsPicture(const std::vector<std::vector<QPointF>>& pointsPerImage, LineOption option) {
    LinesPicture out;
    for (const auto& list : pointsPerImage) {
        if (option == LineOption::threePoints) threeDots(out, list);
        else if (!list.empty()) out.dots.push_back({QRectF(list.front(), QSizeF(4, 4)), QColor(255, 0, 0), 0});
    }
    return out;
}

LinesPicture storedLinesPicture(const std::vector<lineDecStruct>& rows, LineOption option, double viewWidth) {
    LinesPicture out;
    const double s = viewWidth / 200, r = s / 2;
    for (const lineDecStruct& row : rows) {
        if (!row.checked) continue;
        for (const auto& list : row.points) {
            switch (option) {
            case LineOption::onePoint:
                if (!list.empty())
                    out.dots.push_back({QRectF(list.front() + QPointF(r, r), QSizeF(s, s)), row.color, 0});
                break;
            case LineOption::threePoints:
                threeDots(out, list);
                break;
            case LineOption::arrows:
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

JointButtons jointButtonsFor(LineOption option) {
    if (option == LineOption::threePoints) return {true, true, true, true, true};
    return {false, false, false, true, false};
}

void applyOneRowRule(std::vector<lineDecStruct>& rows, int clicked, LineOption option) {
    if (option != LineOption::threePoints) return;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (int(i) != clicked) rows[i].checked = false;
}

QString cameraLabel(int selectedFix) {
    return selectedFix + 1 > 0 ? QStringLiteral("Cam ") + QString::number(selectedFix + 1) : QStringLiteral("Main");
}

QString athleteLabel(const analyzerdata& run) {
    return QString::fromStdString(run.name) + QStringLiteral(", ") + QString::fromStdString(run.phase);
}

SummaryLayout summaryLayout(const std::vector<lineDecStruct>& rows) {
    SummaryLayout s;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].checked) s.rows.push_back(int(i));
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

// Frames are decoded on the calling thread and detected on a second one, four frames at most
// in between, so the detection costs little more than the decoding; the points keep the
// frames' order. The reader converts each frame straight to the model's input size (turned
// back for a clip stored on its side), sparing the full-size picture and its scaling.
media::MediaResult<void> detectHipLinesInVideo(const QString& video, const QString& model, QSize inputSize, QSizeF view,
                                               std::vector<std::vector<QPointF>>& out, const std::atomic<bool>& cancel,
                                               const media::ProgressFn& progress) {
    auto detector = pose::OnnxPoseDetector::open(model, inputSize);
    if (!detector) return media::mediaError(media::MediaError::Kind::OpenFailed, {}, detector.error().message.toStdString());
    const auto asset = media::MediaAsset::open(video);
    if (!asset) return Unexpected(asset.error());
    const int turn = asset->rotation();
    media::FrameReader::Options options;
    options.decodeAhead = false;
    options.pictureSize = turn == 90 || turn == 270 ? inputSize.transposed() : inputSize;
    auto reader = media::FrameReader::open(video, options);
    if (!reader) return Unexpected(reader.error());
    const media::MediaAssetInfo info = (*reader)->info();
    const double duration = info.duration.seconds();
    QTransform upright;
    upright.rotate(info.rotation);

    std::mutex m;
    std::condition_variable changed;
    std::deque<media::VideoFrame> waiting;
    bool finished = false;
    std::atomic<bool> stop{false};  // the detection failed or was cancelled: the reading ends too
    std::optional<QString> failed;
    std::thread detecting([&] {
        for (;;) {
            media::VideoFrame frame;
            {
                std::unique_lock lock(m);
                changed.wait(lock, [&] { return !waiting.empty() || finished; });
                if (waiting.empty()) return;
                frame = std::move(waiting.front());
                waiting.pop_front();
            }
            changed.notify_all();
            if (cancel || stop) continue;
            const QImage picture = info.rotation ? frame.image.transformed(upright) : frame.image;
            frame.image = QImage();  // the frame goes as soon as its picture is made
            auto found = (*detector)->detect(picture);
            if (!found) {
                std::lock_guard lock(m);
                failed = found.error().message;
                stop = true;
                continue;
            }
            for (auto& list : collectHipPoints(*found, view)) out.push_back(std::move(list));
            if (progress && duration > 0) progress(frame.time.seconds() / duration);
        }
    });
    (*reader)->setCancelFlag(&cancel);
    const auto read = (*reader)->readRange(media::MediaTime::zero(info.timescale), info.duration,
                                           [&](const media::VideoFrame& frame) {
                                               std::unique_lock lock(m);
                                               changed.wait(lock, [&] { return waiting.size() < 4 || stop || cancel; });
                                               if (stop || cancel) return false;
                                               waiting.push_back(frame);
                                               lock.unlock();
                                               changed.notify_all();
                                               return true;
                                           });
    {
        std::lock_guard lock(m);
        finished = true;
    }
    changed.notify_all();
    detecting.join();
    if (cancel) return media::mediaError(media::MediaError::Kind::Cancelled, video.toStdString(), "cancelled");
    if (failed) return media::mediaError(media::MediaError::Kind::DecodeFailed, {}, failed->toStdString());
    if (!read) return Unexpected(read.error());
    if (*read == 0) return media::mediaError(media::MediaError::Kind::NoVideo, video.toStdString(), "no frame could be read");
    return {};
}

}  // namespace gt::analyzer
