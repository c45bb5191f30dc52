/*
 * Checks how a course becomes a drawing, first as numbers and then as pixels. The curve tests
 * compare the Bezier pieces computed from a list of gates with points worked out by hand. The
 * rendering tests draw a course and probe the image at canvas points, which the helpers convert to
 * pixels from the image's width. The last test writes the drawing to disk and checks the failure
 * path with its log line.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <cmath>

#include "kit/course/course_drawing.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using gt::course::pointStruct;

// The number sits 40 points left of the gate at the same height, which is where the rendering test
// looks for its frame: a gate at (100, 100) has its number at (60, 100). The picture stays empty
// unless a test sets it.
gt::gateStructToSave gate(double x, double y, std::int64_t direction, double width = 30,
                          double rotation = 0) {
    gt::gateStructToSave g{};
    g.gatePoint = {x, y};
    g.numPoint = {x - 40, y};
    g.gateDirection = direction;
    g.gateScaledWidth = width;
    g.gateRotation = rotation;
    return g;
}

gt::courseDataStruct courseOf(std::vector<gt::gateStructToSave> gates) {
    gt::courseDataStruct c{};
    c.course = "Pau";
    c.gates = std::move(gates);
    return c;
}

// Encodes in memory. The buffer writes into `bytes`, which is declared first and so outlives it.
gt::Bytes pngOf(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return gt::Bytes(bytes.begin(), bytes.end());
}

struct Curve {
    QPointF from, to, c1, c2;
};

void expectCurves(const std::vector<pointStruct>& got, const std::vector<Curve>& want) {
    // The sizes must match before the loop indexes `got`. A failure here leaves this helper, not
    // the calling test.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].frompoint, want[i].from) << "curve " << i;
        EXPECT_EQ(got[i].topoint, want[i].to) << "curve " << i;
        EXPECT_EQ(got[i].c1, want[i].c1) << "curve " << i;
        EXPECT_EQ(got[i].c2, want[i].c2) << "curve " << i;
        EXPECT_EQ(got[i].color, QColor(0, 0, 255)) << "curve " << i;
    }
}

TEST(CourseCurves, DownstreamAndUpstreamGates) {
    // A curve joins two neighbouring gates, so neither an empty course nor a single gate has one.
    EXPECT_TRUE(gt::course::makeCourseCurves(courseOf({})).empty());
    EXPECT_TRUE(gt::course::makeCourseCurves(courseOf({gate(100, 100, 1)})).empty());

    // The control points stand 10 across and 20 along from their ends: (100, 100) gives (110,
    // 120), and (200, 300) gives (190, 280).
    expectCurves(gt::course::makeCourseCurves(courseOf({gate(100, 100, 1), gate(200, 300, 1)})),
                 {{{100, 100}, {200, 300}, {110, 120}, {190, 280}}});

    // Upstream to the right of the previous gate: P on its left, (190, 300); the next curve
    // starts there.
    expectCurves(
        gt::course::makeCourseCurves(courseOf({gate(100, 100, 1), gate(200, 300, 0), gate(300, 400, 1)})),
        {{{100, 100}, {190, 300}, {110, 100}, {200, 300}},
         {{190, 300}, {200, 300}, {200, 300}, {210, 300}},
         {{200, 300}, {190, 300}, {190, 300}, {180, 300}},
         {{190, 300}, {300, 400}, {200, 320}, {290, 380}}});

    // Left of the previous gate: P on its right.
    const auto left = gt::course::makeCourseCurves(courseOf({gate(100, 100, 1), gate(50, 300, 0)}));
    // An upstream gate yields three curves, the approach to P and two that loop round the gate
    // back to P.
    ASSERT_EQ(left.size(), 3u);
    // P lies a third of the gate's width from its centre: 50 + 30 / 3 = 60.
    EXPECT_EQ(left[0].topoint, QPointF(60, 300));

    // Any direction but 0 runs straight in, with no loop.
    EXPECT_EQ(gt::course::makeCourseCurves(courseOf({gate(100, 100, 1), gate(50, 300, 2)})).size(), 1u);
}

// The last case counts curves for n = 4 gates. The first gate is upstream too but has no curve
// leading to it, so k = 2 and the total is 3 + 2 x 2 = 7.
TEST(CourseCurves, RotatedUpstreamGateUsesTheTangent) {
    // a = 30 / -3 = -10, b = a * tan(pi/4) = -10: P = (190, 290), B = 10, H = 5.
    const auto c =
        gt::course::makeCourseCurves(courseOf({gate(100, 100, 1), gate(200, 300, 0, 30, M_PI / 4)}));
    ASSERT_EQ(c.size(), 3u);
    // Compared by distance, since the tangent of M_PI / 4 is not exactly 1 in floating point.
    auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9; };
    EXPECT_TRUE(near(c[0].topoint, {190, 290}));
    EXPECT_TRUE(near(c[0].c1, {110, 110}));
    EXPECT_TRUE(near(c[0].c2, {200, 315}));
    EXPECT_TRUE(near(c[1].c1, {200, 300}));
    EXPECT_TRUE(near(c[1].c2, {210, 305}));
    EXPECT_TRUE(near(c[2].c1, {190, 290}));
    EXPECT_TRUE(near(c[2].c2, {180, 285}));
    // Courses with k upstream gates after the first have (n - 1) + 2k curves.
    EXPECT_EQ(
        gt::course::makeCourseCurves(courseOf({gate(1, 1, 0), gate(2, 2, 0), gate(3, 3, 1), gate(1, 4, 0)}))
            .size(),
        7u);
}

TEST(CourseCurves, NumberColours) {
    EXPECT_EQ(gt::course::numberOutlineColor(1), QColor(100, 218, 33));
    // The colour asks for 1 where the curves ask for 0: a gate of direction 2 gets a red frame but
    // a line without a loop.
    for (std::int64_t d : {0, 2, -1}) EXPECT_EQ(gt::course::numberOutlineColor(d), QColor(230, 44, 44)) << d;
}

// Pixels near `colour` in the square of half side `r` points around `at` (canvas points).
int pixelsNear(const QImage& image, QPointF at, double r, QColor colour, int tolerance = 40) {
    int n = 0;
    // Pixels per canvas point. The default drawing is 1200 pixels wide for 600 points, so s is 2
    // and a half side of 25 points scans about 101 x 101 pixels.
    const double s = image.width() / gt::course::canvasWidth;
    for (int y = int((at.y() - r) * s); y <= int((at.y() + r) * s); ++y)
        for (int x = int((at.x() - r) * s); x <= int((at.x() + r) * s); ++x) {
            // A square near the border may reach past the image; those pixels are skipped, as
            // reading them is not valid.
            if (!image.valid(x, y)) continue;
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < tolerance &&
                std::abs(c.green() - colour.green()) < tolerance &&
                std::abs(c.blue() - colour.blue()) < tolerance)
                ++n;
        }
    return n;
}

QColor at(const QImage& image, QPointF p) {
    // Same conversion as in pixelsNear, so (590, 790) reads pixel (1180, 1580) of the default
    // drawing.
    const double s = image.width() / gt::course::canvasWidth;
    return image.pixelColor(int(p.x() * s), int(p.y() * s));
}

TEST(CourseRendering, DrawsGroundPicturesNumbersAndLine) {
    // The three gates cover the three picture states: one that decodes, one that does not, and
    // none at all.
    auto first = gate(100, 100, 1);
    first.imageData = pngOf({20, 20}, QColor(255, 0, 255));
    auto second = gate(300, 500, 1);
    second.imageData = gt::Bytes::fromString("not a picture");
    auto third = gate(450, 300, 0);
    const auto course = courseOf({first, second, third});
    const QImage image = gt::course::renderCourse(course);
    ASSERT_EQ(image.size(), QSize(1200, 1600));

    // Both probes lie at the right edge, well away from gates, numbers and line, so they show the
    // ground itself.
    EXPECT_EQ(at(image, {590, 790}), QColor(Qt::white));
    EXPECT_EQ(at(image, {590, 10}), QColor(Qt::white));

    // The picture's 20 x 20 points centred on (100, 100).
    for (QPointF inside : {QPointF(91, 91), QPointF(109, 91), QPointF(91, 109), QPointF(96, 100)})
        EXPECT_EQ(at(image, inside), QColor(255, 0, 255)) << inside.x() << "," << inside.y();
    // The picture spans 90 to 110 on both axes; 88 and 112 are two points beyond its edge.
    for (QPointF outside : {QPointF(88, 100), QPointF(100, 88), QPointF(112, 95)})
        EXPECT_NE(at(image, outside), QColor(255, 0, 255)) << outside.x() << "," << outside.y();

    // Blue at the midpoint of the first curve: (P0 + 3 c1 + 3 c2 + P3) / 8.
    const auto curves = gt::course::makeCourseCurves(course);
    const auto& c = curves[0];
    // These are the weights of a cubic Bezier at t = 1/2, namely 1/8, 3/8, 3/8 and 1/8.
    const QPointF mid = (c.frompoint + 3 * c.c1 + 3 * c.c2 + c.topoint) / 8;
    const QColor blue = at(image, mid);
    // Loose bounds, because smoothing at the edge of the line may mix in some of the ground.
    EXPECT_GT(blue.blue(), 200);
    EXPECT_LT(blue.red(), 80);
    EXPECT_LT(blue.green(), 80);

    // Green frames round the downstream numbers (the second's picture did not decode: its
    // number stays), red round the upstream one.
    EXPECT_GT(pixelsNear(image, {60, 100}, 25, QColor(100, 218, 33)), 20);
    EXPECT_GT(pixelsNear(image, {260, 500}, 25, QColor(100, 218, 33)), 20);
    // Both frame colours are probed at the same place, so a frame drawn in the wrong colour cannot
    // pass.
    EXPECT_EQ(pixelsNear(image, {260, 500}, 25, QColor(230, 44, 44)), 0);
    EXPECT_GT(pixelsNear(image, {410, 300}, 25, QColor(230, 44, 44)), 20);
    // Black number text inside each frame.
    EXPECT_GT(pixelsNear(image, {260, 500}, 6, QColor(0, 0, 0), 90), 3);
    // The line still reaches the gate whose picture failed.
    const QPointF mid2 = (curves[1].frompoint + 3 * curves[1].c1 + 3 * curves[1].c2 + curves[1].topoint) / 8;
    EXPECT_GT(at(image, mid2).blue(), 200);
}

TEST(CourseRendering, ScaleSetsThePixelSize) {
    const QImage one = gt::course::renderCourse(courseOf({}), 1);
    // The default drawing is 1200 x 1600, so a scale of 1 halves it to one pixel a point.
    EXPECT_EQ(one.size(), QSize(600, 800));
    EXPECT_EQ(one.pixelColor(300, 400), QColor(Qt::white));
}

class CoursePngFile : public gt::test::TempDirTest {};

TEST_F(CoursePngFile, WritesAPngOrReportsTheFailure) {
    const auto course = courseOf({gate(100, 100, 1), gate(200, 300, 0)});
    const auto target = file("course_report.png");
    // An older file is already in place, so success also means that it was replaced.
    gt::test::writeFile(target, "old");
    ASSERT_TRUE(gt::course::renderCourseToPNG(target, course));
    // Naming the format makes the load fail for anything that is not PNG data, and a failed load
    // has an empty size.
    QImage written(QString::fromStdString(target.string()), "PNG");
    EXPECT_EQ(written.size(), QSize(1200, 1600));

    // Capturing starts after the successful write, so the single line counted below belongs to the
    // failure.
    gt::test::LogCapture log;
    const auto missing = dir() / "no such folder" / "course.png";
    const auto failed = gt::course::renderCourseToPNG(missing, course);
    ASSERT_FALSE(failed);
    EXPECT_FALSE(failed.error().reason.empty());
    // The missing folder is not created on the way.
    EXPECT_FALSE(std::filesystem::exists(missing));
    ASSERT_EQ(log.lines().size(), 1u);
    // rfind with position 0 can match just at the start, which makes this a prefix test.
    EXPECT_EQ(log.lines()[0].rfind("save file error: ", 0), 0u) << log.lines()[0];
}

}  // namespace
