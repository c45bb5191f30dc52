#pragma once
// Clips for the tracking tests, made with the ffmpeg command line: a white box moving on black,
// still white boxes, and the same turned by rotation metadata.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include "support/clip_encoder.h"
#include "support/waits.h"

namespace gt::tracking::test {

inline bool runFfmpeg(const QStringList& args) {
    return gt::test::runClipEncoder(args);
}

inline QString pathText(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

// The moving box: 320 × 240 at 25 fps, a 60 × 60 white square whose left edge is at
// 40 + 40·t pixels (t in seconds) and top edge at 80.
constexpr int kMovingFps = 25;
inline double movingBoxLeft(int frameIndex) {
    return 40 + 40.0 * frameIndex / kMovingFps;
}
constexpr double kMovingBoxTop = 80, kMovingBoxSide = 60;

inline std::filesystem::path movingBoxClip(const std::filesystem::path& folder, double seconds = 2.0,
                                           const std::string& name = "moving.mp4") {
    const auto out = folder / name;
    const QString d = QString::number(seconds);
    if (!runFfmpeg({"-f", "lavfi", "-i", "color=black:s=320x240:r=25:d=" + d, "-f", "lavfi", "-i",
                    "color=white:s=60x60:r=25:d=" + d, "-filter_complex",
                    "[0][1]overlay=x='40+40*t':y=80:shortest=1", "-c:v", "libx264", "-preset", "ultrafast",
                    "-crf", "12", "-pix_fmt", "yuv420p", pathText(out)}))
        return {};
    return out;
}

// Still filled white boxes on black, 640 × 480, drawn by drawbox specs "x:y:w:h".
inline std::filesystem::path boxesClip(const std::filesystem::path& folder, const QStringList& boxes,
                                       const std::string& name = "boxes.mp4", double seconds = 1.0) {
    QStringList filters;
    for (const QString& b : boxes) {
        const QStringList v = b.split(':');
        filters
            << QStringLiteral("drawbox=x=%1:y=%2:w=%3:h=%4:color=white:t=fill").arg(v[0], v[1], v[2], v[3]);
    }
    const auto out = folder / name;
    if (!runFfmpeg({"-f", "lavfi", "-i", "color=black:s=640x480:r=10:d=" + QString::number(seconds), "-vf",
                    filters.join(','), "-c:v", "libx264", "-preset", "ultrafast", "-crf", "12", "-pix_fmt",
                    "yuv420p", pathText(out)}))
        return {};
    return out;
}

// The same clip with rotation metadata: players show it turned by `degrees`.
inline std::filesystem::path turnedClip(const std::filesystem::path& flat, int degrees) {
    auto out = flat;
    out.replace_filename("turned_" + flat.filename().string());
    out.replace_extension(".mov");
    if (!runFfmpeg({"-i", pathText(flat), "-c", "copy", "-metadata:s:v:0",
                    "rotate=" + QString::number(degrees), pathText(out)}))
        return {};
    return out;
}

}  // namespace gt::tracking::test
