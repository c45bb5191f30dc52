#pragma once
// Clips for the export tests, made once per test binary with the ffmpeg command line, and
// ffprobe's view of what an export wrote.
#include <QString>
#include <QStringList>
#include <filesystem>

#include "video_fixture.h"

namespace gt::test::exportclips {

// A clip with numbered frames (readFrameNumber), made once per name.
QString clip(const VideoSpec& spec);
// 320 x 240, 20 fps, 3 s, frames numbered, with creation time and description tags.
QString taggedClip();
// 320 x 240, 20 fps, 3 s of one colour (32, 64, 96), with creation time and description tags:
// whatever differs from that colour is an overlay.
QString solidClip();
inline constexpr int solidRed = 32, solidGreen = 64, solidBlue = 96;
// Stored 320 x 240 with a rotation of 90 degrees: upright 240 x 320, its frame numbers on top.
QString rotatedClip();

struct Probe {
    QString format;  // the container's names ("mov,mp4,...")
    int width = 0, height = 0;
    QString frameRate;  // "30/1"
    int frames = 0;
    int audioStreams = 0;
    QStringList tags;  // "key=value" of the container
};
Probe probe(const QString& path);

}  // namespace gt::test::exportclips
