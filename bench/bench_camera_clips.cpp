// The camera clips and the program of the export benchmarks: two 1080p50 clips of 60 s and 10 s
// made by ffmpeg before the benchmarks run, in a folder that goes when they end.
#include "bench_camera_clips.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

QTemporaryDir* folder = nullptr;
QString clip60, clip10;

QString output() {
    static int outputs = 0;
    return folder->filePath(QStringLiteral("out%1.mov").arg(++outputs));
}

namespace {

// The recording start lets the sensor overlays place their samples.
bool makeClips() {
    clip60 = folder->filePath("camera60.mov");
    clip10 = folder->filePath("camera10.mov");
    for (const auto& [path, seconds] : {std::pair{clip60, 60}, std::pair{clip10, 10}})
        if (!ffmpeg({"-f", "lavfi", "-i",
                     QStringLiteral("testsrc2=size=1920x1080:rate=50:duration=%1").arg(seconds), "-c:v",
                     "libx264", "-preset", "ultrafast", "-g", "50", "-pix_fmt", "yuv420p", "-metadata",
                     "creation_time=2024-05-01T10:00:00Z", path}))
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    folder = &dir;
    std::fprintf(stderr, "Making the 1080p50 clips...\n");
    if (!makeClips()) {
        std::fprintf(stderr, "ffmpeg could not make the clips\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
