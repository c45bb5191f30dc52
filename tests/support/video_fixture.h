#pragma once
// Small video fixtures made at test time with the ffmpeg command line.
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

namespace gt::test {

struct VideoSpec {
    std::string name = "clip.mov";  // the extension picks the container
    double seconds = 2.0;
    int fps = 20;
    int width = 320;
    int height = 240;
    int gop = 0;                          // 0: the encoder's default
    bool drawFrameNumbers = true;         // each frame shows its number, for exact-seek checks
    std::optional<QString> creationTime;  // ISO 8601, e.g. "2024-05-01T10:00:00Z"
    std::optional<QString> description;
    std::optional<QString> copyright;
    bool indexFirst = false;  // MOV/MP4 index before the data, so a cut-off file still opens
};

bool ffmpegAvailable();
// The ffmpeg arguments that make `spec` at `out` (the encoder's, as runClipEncoder takes them).
QStringList videoArguments(const VideoSpec& spec, const QString& out);
// Returns the file's path, or an empty path when ffmpeg failed (the test should fail then).
std::filesystem::path makeVideo(const std::filesystem::path& folder, const VideoSpec& spec);

}  // namespace gt::test

class QImage;
namespace gt::test {
// Reads back the frame number that makeVideo draws as a strip of ten black-or-white blocks
// along the top edge (bit 0 at the left); -1 when the strip is unreadable.
int readFrameNumber(const QImage& frame);
}  // namespace gt::test
