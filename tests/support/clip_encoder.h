#pragma once
// Clips for the tests are made by the ffmpeg command line, and a 4K encoder at its default
// threads holds over 3 GB: so every test process of a build takes turns on one encoder (a lock
// file in the build's clip folder, held across processes), with the encoder's threads capped.
// A suite run with many jobs then holds one encoder's memory at a time, about 1.7 GB for a 4K
// clip, and a clip every process asks for alike is made once for the whole build.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>

namespace gt::test {

// x264's threads for a test clip: a 4K clip holds 1.4 GB with one, 1.7 GB with four, 3.2 GB
// with its own choice on 15 cores; four take half the time one takes.
inline constexpr int clipEncoderThreads = 4;

// The build's folder of clips shared by its test processes.
std::filesystem::path buildClipFolder();

// Holds the build's one encoder turn while it lives; the same process may hold one at a time.
class EncoderTurn {
public:
    EncoderTurn();
    ~EncoderTurn();
    EncoderTurn(const EncoderTurn&) = delete;
    EncoderTurn& operator=(const EncoderTurn&) = delete;

private:
    int fd_ = -1;
};

// Runs ffmpeg with `args` (no "-hide_banner -loglevel error -y": added here; the output file
// last, before which the encoder's threads are capped) while holding `turn`. False when it
// could not run or failed.
bool runEncoderInTurn(const EncoderTurn& turn, const QStringList& args);
// The same in a turn of its own.
bool runClipEncoder(const QStringList& args);

// The file `name` that `make` writes at the path it is given (holding the encoder turn), made
// once for the build: `recipe` (everything that decides the file's content) names it, so a
// process asking for the same clip uses the one another made. Empty when `make` failed.
QString madeOncePerBuild(const QString& name, const QByteArray& recipe,
                         const std::function<bool(const EncoderTurn&, const QString& path)>& make);

}  // namespace gt::test
