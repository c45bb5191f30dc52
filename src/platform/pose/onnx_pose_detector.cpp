/*
 * Finds the hips of at most one person in a picture with a neural network. open() checks the path
 * and size, loads the network and only then builds the detector, so a detector that exists has a
 * loaded network. detect() shrinks the picture, spreads its pixels into colour planes, runs the
 * network, checks the output's shape and reads two heat maps. OpenCV exceptions from loading and
 * running become error values.
 */
#include "platform/pose/onnx_pose_detector.h"

#include <QFile>
#include <QFileInfo>
#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>
#include <opencv2/imgproc.hpp>

namespace gt::pose {

namespace {

constexpr int rightHipChannel = 12;
constexpr int leftHipChannel = 11;

Unexpected<PoseError> failure(const QString& message) {
    return Unexpected(PoseError{message});
}

struct Peak {
    QPointF normalized;
    float score = 0;
};

// The maximum of one channel of a 1×K×h×w blob, at its cell's centre, y flipped.
Peak peakOf(const cv::Mat& blob, int channel) {
    const int h = blob.size[2], w = blob.size[3];
    // A view on the blob's own memory, not a copy; the cast only satisfies the constructor, the
    // plane is just read.
    const cv::Mat plane(h, w, CV_32F, const_cast<float*>(blob.ptr<float>(0, channel)));
    double maxValue = 0;
    cv::Point at;
    cv::minMaxLoc(plane, nullptr, &maxValue, nullptr, &at);
    // Half a cell is added to reach the centre: on a map 48 wide and 64 high, a maximum at column
    // 23, row 31 gives x = 23.5 / 48 = 0.490 and y = 1 - 31.5 / 64 = 0.508.
    return {QPointF((at.x + 0.5) / w, 1.0 - (at.y + 0.5) / h), static_cast<float>(maxValue)};
}

}  // namespace

struct OnnxPoseDetector::Impl {
    cv::dnn::Net net;
    QSize inputSize;
    // Kept between calls so that pictures of one size reuse the memory. detect() overwrites both,
    // so one detector serves one call at a time.
    cv::Mat resized, blob;
};

OnnxPoseDetector::OnnxPoseDetector(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}
OnnxPoseDetector::~OnnxPoseDetector() = default;

Expected<std::unique_ptr<OnnxPoseDetector>, PoseError> OnnxPoseDetector::open(const QString& path,
                                                                              QSize inputSize) {
    const QFileInfo info(path);
    if (path.isEmpty()) return failure(QStringLiteral("No body-pose model is chosen."));
    if (!info.exists())
        return failure(QStringLiteral("The body-pose model \"%1\" does not exist.").arg(path));
    if (!info.isFile()) return failure(QStringLiteral("The body-pose model \"%1\" is not a file.").arg(path));
    QFile probe(path);
    // Opened once just to get the system's reason when reading is refused, before OpenCV sees the
    // path.
    if (!probe.open(QIODevice::ReadOnly))
        return failure(
            QStringLiteral("The body-pose model \"%1\" cannot be read: %2").arg(path, probe.errorString()));
    probe.close();
    if (!inputSize.isValid() || inputSize.isEmpty())
        return failure(QStringLiteral("The body-pose model's input size is not valid."));
    auto impl = std::make_unique<Impl>();
    impl->inputSize = inputSize;
    try {
        impl->net = cv::dnn::readNetFromONNX(QFile::encodeName(path).toStdString());
        if (impl->net.empty())
            return failure(QStringLiteral("\"%1\" holds no network.").arg(info.fileName()));
        impl->net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
        impl->net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
    } catch (const cv::Exception& e) {
        return failure(QStringLiteral("\"%1\" is not an ONNX model that can be read: %2")
                           .arg(info.fileName(), QString::fromStdString(e.msg).trimmed()));
    } catch (const std::exception& e) {
        return failure(
            QStringLiteral("\"%1\" cannot be read: %2").arg(info.fileName(), QString::fromUtf8(e.what())));
    }
    return std::unique_ptr<OnnxPoseDetector>(new OnnxPoseDetector(std::move(impl)));
}

Expected<std::vector<BodyPoseObservation>, PoseError> OnnxPoseDetector::detect(const QImage& frame) {
    if (frame.isNull()) return failure(QStringLiteral("The picture is empty."));
    // The code below counts on four bytes per pixel; other formats are converted first. The fourth
    // byte is ignored.
    const QImage bgra = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32
                            ? frame
                            : frame.convertToFormat(QImage::Format_RGB32);
    cv::Mat out;
    try {
        // Qt's 32-bit pixels lie in memory as B, G, R, A on this machine's byte order.
        const cv::Mat view(bgra.height(), bgra.width(), CV_8UC4, const_cast<uchar*>(bgra.constBits()),
                           static_cast<std::size_t>(bgra.bytesPerLine()));
        // Exact halvings average 2 × 2 blocks cheaply; the last step to the model's size is
        // linear. (One area resize by an uneven factor costs more than decoding the frame.)
        const cv::Size target(d->inputSize.width(), d->inputSize.height());
        cv::Mat from = view;
        // A 1920 x 1080 frame for a 192 x 256 model is halved to 960 x 540 and 480 x 270, then
        // stops, as 135 rows would be too few. The linear step then goes to 192 x 256. Proportions
        // are not kept, but normalised places still fit the frame because each axis scales by
        // itself.
        while (from.cols % 2 == 0 && from.rows % 2 == 0 && from.cols / 2 >= target.width &&
               from.rows / 2 >= target.height) {
            cv::Mat half;
            cv::resize(from, half, cv::Size(from.cols / 2, from.rows / 2), 0, 0, cv::INTER_AREA);
            from = half;
        }
        // Skipped when the size already matches; `from` may then still be the view on the frame's
        // own pixels.
        if (from.size() != target) {
            cv::resize(from, d->resized, target, 0, 0, cv::INTER_LINEAR);
            from = d->resized;
        }
        // The model's planes R, G, B of 0..1, in one pass over the B, G, R, A pixels.
        const int planeSize[] = {1, 3, from.rows, from.cols};
        // Allocates only when the shape changes. The blob is one continuous block, so the three
        // planes follow each other and plain pointers can walk them.
        d->blob.create(4, planeSize, CV_32F);
        const std::size_t plane = std::size_t(from.rows) * std::size_t(from.cols);
        float* red = d->blob.ptr<float>();
        float* green = red + plane;
        float* blue = green + plane;
        constexpr float scale = 1.0f / 255.0f;
        for (int y = 0; y < from.rows; ++y) {
            // Fetched anew for each row, since a row of the frame may be longer in memory than its
            // pixels.
            const uchar* p = from.ptr<uchar>(y);
            for (int x = 0; x < from.cols; ++x, p += 4) {
                *blue++ = float(p[0]) * scale;
                *green++ = float(p[1]) * scale;
                *red++ = float(p[2]) * scale;
            }
        }
        d->net.setInput(d->blob);
        out = d->net.forward();
    } catch (const cv::Exception& e) {
        return failure(QStringLiteral("The body-pose model failed on a picture: %1")
                           .arg(QString::fromStdString(e.msg).trimmed()));
    }
    QString shape;
    for (int i = 0; i < out.dims; ++i)
        shape += (i ? QStringLiteral("×") : QString()) + QString::number(out.size[i]);
    // The dimension count is tested first, as the sizes after it exist only with four. Past this
    // check peakOf can read channels 11 and 12 as floats within bounds.
    if (out.dims != 4 || out.size[0] != 1 || out.size[1] <= rightHipChannel || out.size[2] < 1 ||
        out.size[3] < 1 || out.type() != CV_32F)
        return failure(QStringLiteral("The body-pose model gives an output of %1; a model of joint heat maps "
                                      "1×K×h×w with at least 13 joints is needed.")
                           .arg(shape.isEmpty() ? QStringLiteral("no shape") : shape));
    const Peak right = peakOf(out, rightHipChannel);
    const Peak left = peakOf(out, leftHipChannel);
    // An empty list is a success with nobody found, not an error. One recognised hip is enough to
    // go on.
    if (right.score < recognisedScore && left.score < recognisedScore)
        return std::vector<BodyPoseObservation>{};
    // A weak joint keeps its place but gets confidence 0.
    auto joint = [](QPointF p, float score) { return JointPoint{p, score < recognisedScore ? 0.0f : score}; };
    BodyPoseObservation person;
    // With scores 0.8 right and 0.2 left, the right hip keeps 0.8, while the left hip and the
    // root, which takes the smaller score, both get 0.
    person.torso = std::array<std::optional<JointPoint>, 3>{
        joint((right.normalized + left.normalized) / 2, std::min(right.score, left.score)),
        joint(right.normalized, right.score), joint(left.normalized, left.score)};
    return std::vector<BodyPoseObservation>{person};
}

}  // namespace gt::pose
