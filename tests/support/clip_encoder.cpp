#include "clip_encoder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QProcess>
#include <mutex>

#include "waits.h"

namespace gt::test {

namespace {
// One turn a process: a second thread's turn waits here rather than on the lock file, which
// the same process could take again through another descriptor.
std::mutex& processTurn() {
    static std::mutex turn;
    return turn;
}
}  // namespace

std::filesystem::path buildClipFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path f(GT_TEST_CLIP_FOLDER);
        std::error_code ignored;
        std::filesystem::create_directories(f, ignored);
        return f;
    }();
    return folder;
}

EncoderTurn::EncoderTurn() {
    processTurn().lock();
    fd_ = ::open((buildClipFolder() / ".encoder.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // Without the lock file the clip is still made, only not in turns.
    if (fd_ >= 0)
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
}

EncoderTurn::~EncoderTurn() {
    if (fd_ >= 0) ::close(fd_);  // releases the lock
    processTurn().unlock();
}

bool runEncoderInTurn(const EncoderTurn&, const QStringList& args) {
    if (args.isEmpty()) return false;
    QStringList all{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                    QStringLiteral("-y")};
    all << args.mid(0, args.size() - 1) << QStringLiteral("-threads") << QString::number(clipEncoderThreads)
        << args.back();
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), all);
    return ffmpeg.waitForFinished(hangMs) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

bool runClipEncoder(const QStringList& args) {
    const EncoderTurn turn;
    return runEncoderInTurn(turn, args);
}

QString madeOncePerBuild(const QString& name, const QByteArray& recipe,
                         const std::function<bool(const EncoderTurn&, const QString& path)>& make) {
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(recipe, QCryptographicHash::Sha1).toHex().left(16));
    const auto path = buildClipFolder() / (hash + QLatin1Char('-') + name).toStdString();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) return QString::fromStdString(path.string());
    const EncoderTurn turn;
    // Another process may have made it while this one waited for the turn.
    if (std::filesystem::is_regular_file(path, ignored)) return QString::fromStdString(path.string());
    // Written aside and renamed, so a process that stopped halfway leaves no clip cut short.
    auto partial = path;
    partial += ".partial" + std::to_string(::getpid()) + path.extension().string();
    if (!make(turn, QString::fromStdString(partial.string()))) {
        std::filesystem::remove(partial, ignored);
        return {};
    }
    std::error_code renamed;
    std::filesystem::rename(partial, path, renamed);
    return renamed ? QString() : QString::fromStdString(path.string());
}

}  // namespace gt::test
