// The course drawing written as PNG for a 40-gate course with 10 upstream loops, set against
// PNG-encoding a white picture of the same size; and the designer's PDF page set against the
// PDF of a page that holds only a picture of the course area's size. Each pair is timed in the
// same iterations, and the counter "ratio" gives the one over the other.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>

#include "core/atomic_file.h"
#include "course/designer/designer_pages.h"
#include "kit/course/course_drawing.h"
#include "platform/pdf/page_renderer.h"
#include "platform/pdf/pdf_document.h"

namespace {

using Clock = std::chrono::steady_clock;

// Draws two one-pixel vertical lines, at x = 3 and x = 21, on a transparent square and returns it
// as encoded PNG bytes, the form in which a gate carries its picture.
gt::Bytes gatePicture(QColor colour) {
    QImage image(25, 25, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so without this fill the area around the lines would
    // be random.
    image.fill(Qt::transparent);
    for (int y = 0; y < 25; ++y) {
        image.setPixelColor(3, y, colour);
        image.setPixelColor(21, y, colour);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return gt::Bytes(bytes.begin(), bytes.end());
}

gt::courseDataStruct fortyGates() {
    gt::courseDataStruct c{};
    c.course = "Pau";
    // Each picture is encoded once here and then assigned to every gate of its direction.
    const gt::Bytes down = gatePicture(Qt::green);
    const gt::Bytes up = gatePicture(Qt::red);
    for (int i = 0; i < 40; ++i) {
        gt::gateStructToSave g{};
        // True for i = 3, 7, ... 39.
        const bool upstream = i % 4 == 3;  // 10 upstream gates
        // Five columns, with odd gates shifted 17 to the right, and each gate 18.5 further down:
        // gate 0 lies at (80, 30), gate 7 at (317, 159.5) and gate 39 at (537, 751.5).
        g.gatePoint = {80.0 + (i % 5) * 110 + (i % 2) * 17, 30.0 + i * 18.5};
        g.numPoint = {g.gatePoint.x - 40, g.gatePoint.y};
        g.gateDirection = upstream ? 0 : 1;
        g.gateScaledWidth = 30;
        g.gateRotation = 0.2 * (i % 3);
        g.imageData = upstream ? up : down;
        c.gates.push_back(g);
    }
    return c;
}

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_CoursePngAgainstWhitePng(benchmark::State& state) {
    const auto course = fortyGates();
    QTemporaryDir dir;
    // Every iteration writes to this same path, so from the second one on the file already exists.
    const std::filesystem::path target = dir.filePath("course.png").toStdString();
    QImage white(1200, 1600, QImage::Format_RGB32);
    white.fill(Qt::white);
    double course_s = 0, white_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto written = gt::course::renderCourseToPNG(target, course);
        // This one reading ends the course's span and starts the white picture's, so nothing falls
        // between the two. The DoNotOptimize calls come after the last reading and count towards
        // neither.
        const auto t1 = Clock::now();
        auto png = gt::pdf::pngData(white);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(png);
        course_s += seconds(t1 - t0);
        white_s += seconds(t2 - t1);
        // With UseManualTime the reported time is the course drawing's alone; the white picture
        // shows up just in the ratio.
        state.SetIterationTime(seconds(t1 - t0));
    }
    // Both sums cover the same iterations, so their quotient equals that of the means: 3 s against
    // 2 s gives 1.5.
    state.counters["ratio"] = white_s > 0 ? course_s / white_s : 0;
}
BENCHMARK(BM_CoursePngAgainstWhitePng)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DesignerPdfAgainstPicturePdf(benchmark::State& state) {
    QImage picture(1102, 1600, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(200, 220, 240));
    // Changes no pixels: the 1102 x 1600 picture now counts as 551 x 800 in device-independent
    // units.
    picture.setDevicePixelRatio(2);
    gt::course::DesignerPageInput in;
    in.coursePicture = picture;
    in.venue = "Pau";
    in.event = "World Championships";
    in.phase = "Heats";
    in.designer1 = "Ann Example";
    in.designer2 = "Bo Example";
    in.upstream = 10;
    in.downstream = 30;
    in.year = 2026;
    QImage logo(320, 320, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::blue);
    in.federationLogo = logo;
    in.organizerLogo = logo;
    // The plain page holds the same picture as the design and is put together before the loop,
    // whereas the designer's page is laid out inside the timed span. The ratio therefore includes
    // the layout as well as the texts and logos.
    gt::pdf::Page only;
    only.add(gt::pdf::ImageItem{{50, 60, 496, 702}, picture});
    QTemporaryDir dir;
    const std::filesystem::path a = dir.filePath("design.pdf").toStdString();
    const std::filesystem::path b = dir.filePath("picture.pdf").toStdString();
    double design_s = 0, picture_s = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto written = gt::pdf::writePdfFile({gt::course::designerPdfPage(in)}, a);
        const auto t1 = Clock::now();
        auto plain = gt::pdf::writePdfFile({only}, b);
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(plain);
        design_s += seconds(t1 - t0);
        picture_s += seconds(t2 - t1);
        state.SetIterationTime(seconds(t1 - t0));
    }
    state.counters["ratio"] = picture_s > 0 ? design_s / picture_s : 0;
}
BENCHMARK(BM_DesignerPdfAgainstPicturePdf)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is constructed, so this has to come
    // first. A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // fonts for the numbers and the page texts
    // Qt has by now removed the arguments it recognises from argc and argv, and the benchmark
    // library parses what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
