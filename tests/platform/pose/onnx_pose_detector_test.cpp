// The ONNX body-pose detector on a tiny model made at test time: hips where the red and green
// blocks are, nobody in black, no joint when dim, colours in the right order, and clear errors.
#include <gtest/gtest.h>
#include <QFile>

#include "platform/pose/onnx_pose_detector.h"
#include "platform/pose/tiny_pose_model.h"
#include "support/temp_dir.h"

namespace gt::pose {
namespace {

class OnnxPoseDetectorTest : public gt::test::TempDirTest {
protected:
    void SetUp() override {
        gt::test::TempDirTest::SetUp();
        QString error;
        model = gt::test::makeTinyPoseModel(qdir(), 64, 64, 17, &error);
        ASSERT_FALSE(model.isEmpty()) << error.toStdString();
    }
    std::unique_ptr<OnnxPoseDetector> open(QSize input = QSize(64, 64)) {
        auto d = OnnxPoseDetector::open(model, input);
        EXPECT_TRUE(d) << (d ? "" : d.error().message.toStdString());
        return d ? std::move(*d) : nullptr;
    }
    QString model;
};

// Whether a normalised point (y up) lies in a Qt rectangle of a picture of `size`.
bool inside(QPointF normalized, const QRect& r, QSize size) {
    const double x = normalized.x() * size.width(), y = (1 - normalized.y()) * size.height();
    return x >= r.left() && x <= r.right() + 1 && y >= r.top() && y <= r.bottom() + 1;
}

TEST_F(OnnxPoseDetectorTest, HipsAtTheBlocksRootBetweenThemConfidenceTheScore) {
    auto detector = open();
    ASSERT_TRUE(detector);
    // A frame twice the model's size: it is resized on the way in.
    const QSize size(128, 128);
    const QRect red(16, 32, 32, 32), green(80, 48, 32, 32);
    const auto found = detector->detect(gt::test::hipPicture(size, red, green));
    ASSERT_TRUE(found) << found.error().message.toStdString();
    ASSERT_EQ(found->size(), 1u);
    const auto& torso = *(*found)[0].torso;
    ASSERT_TRUE(torso[0] && torso[1] && torso[2]);
    EXPECT_TRUE(inside(torso[1]->normalized, green, size));  // right hip: green
    EXPECT_TRUE(inside(torso[2]->normalized, red, size));    // left hip: red
    EXPECT_NEAR(torso[1]->confidence, 1.0, 0.02);
    EXPECT_NEAR(torso[0]->normalized.x(), (torso[1]->normalized.x() + torso[2]->normalized.x()) / 2, 1e-9);
    EXPECT_NEAR(torso[0]->confidence, 1.0, 0.02);
}

TEST_F(OnnxPoseDetectorTest, AModelUnderAnOddNameOpens) {
    const QString odd = qdir() + QStringLiteral("/modèle de pose (copie).onnx");
    ASSERT_TRUE(QFile::copy(model, odd));
    auto detector = OnnxPoseDetector::open(odd, QSize(64, 64));
    ASSERT_TRUE(detector) << detector.error().message.toStdString();
    const auto found =
        (*detector)->detect(gt::test::hipPicture(QSize(64, 64), QRect(0, 0, 16, 16), QRect(48, 48, 16, 16)));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->size(), 1u);
}

TEST_F(OnnxPoseDetectorTest, SwappedColoursSwapTheHips) {
    // Catches a picture fed as BGR: the red block must stay the left hip.
    auto detector = open();
    ASSERT_TRUE(detector);
    const QSize size(64, 64);
    const QRect left(0, 0, 16, 16), right(48, 48, 16, 16);
    const auto a = detector->detect(gt::test::hipPicture(size, left, right));
    const auto b = detector->detect(gt::test::hipPicture(size, right, left));
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(inside((*(*a)[0].torso)[2]->normalized, left, size));
    EXPECT_TRUE(inside((*(*b)[0].torso)[2]->normalized, right, size));
    // A blue block is no joint at all.
    const auto blue = detector->detect(gt::test::hipPicture(size, left, {}, Qt::blue));
    ASSERT_TRUE(blue);
    EXPECT_TRUE(blue->empty());
}

TEST_F(OnnxPoseDetectorTest, BlackIsNobodyAndADimBlockIsNoJoint) {
    auto detector = open();
    ASSERT_TRUE(detector);
    const QSize size(64, 64);
    const auto nobody = detector->detect(gt::test::hipPicture(size, {}, {}));
    ASSERT_TRUE(nobody);
    EXPECT_TRUE(nobody->empty());
    // Red at 50 of 255 scores about 0.2: below 0.3, the left hip and so the root are not taken.
    const auto dim = detector->detect(
        gt::test::hipPicture(size, QRect(0, 0, 16, 16), QRect(32, 32, 16, 16), QColor(50, 0, 0)));
    ASSERT_TRUE(dim);
    ASSERT_EQ(dim->size(), 1u);
    const auto& torso = *(*dim)[0].torso;
    EXPECT_EQ(torso[2]->confidence, 0.0f);
    EXPECT_EQ(torso[0]->confidence, 0.0f);
    EXPECT_GT(torso[1]->confidence, 0.9f);
}

TEST_F(OnnxPoseDetectorTest, ClearErrorsForAMissingFileANonModelAndAnotherShape) {
    const auto missing = OnnxPoseDetector::open(qdir() + QStringLiteral("/none.onnx"), QSize(64, 64));
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().message.contains(QStringLiteral("does not exist")));

    const QString text = qdir() + QStringLiteral("/notes.onnx");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("these are a coach's notes, not a model\n");
    f.close();
    const auto junk = OnnxPoseDetector::open(text, QSize(64, 64));
    ASSERT_FALSE(junk);
    EXPECT_TRUE(junk.error().message.contains(QStringLiteral("not an ONNX model")))
        << junk.error().message.toStdString();

    const auto folder = OnnxPoseDetector::open(qdir(), QSize(64, 64));
    ASSERT_FALSE(folder);
    EXPECT_TRUE(folder.error().message.contains(QStringLiteral("not a file")));

    // Three heat maps: a model of another kind.
    const QString three = gt::test::makeTinyPoseModel(qdir(), 64, 64, 3);
    ASSERT_FALSE(three.isEmpty());
    auto other = OnnxPoseDetector::open(three, QSize(64, 64));
    ASSERT_TRUE(other);
    const auto result = (*other)->detect(gt::test::hipPicture(QSize(64, 64), {}, {}));
    ASSERT_FALSE(result);
    EXPECT_TRUE(result.error().message.contains(QStringLiteral("1×3×16×16")))
        << result.error().message.toStdString();
}

TEST(PoseInputSize, WidthByHeight) {
    EXPECT_EQ(parseInputSize(QStringLiteral("192x256")), QSize(192, 256));
    EXPECT_EQ(parseInputSize(QStringLiteral(" 64 X 48 ")), QSize(64, 48));
    for (const char* bad : {"", "192", "0x10", "axb", "192x256x3", "99999x2"})
        EXPECT_FALSE(parseInputSize(QString::fromLatin1(bad))) << bad;
}

}  // namespace
}  // namespace gt::pose
