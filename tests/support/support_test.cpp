// The video fixture is what every media test stands on: its frames must carry readable numbers
// and its files the metadata tags asked for; its clips are made once for the build, one encoder
// at a time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>

#include "support/clip_encoder.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

namespace {

using VideoFixture = gt::test::TempDirTest;

QImage extractFrame(const std::filesystem::path& video, int n, const std::filesystem::path& png) {
    QProcess p;
    p.start("ffmpeg", {"-loglevel", "error", "-y", "-i", QString::fromStdString(video.string()), "-vf",
                       QStringLiteral("select=eq(n\\,%1)").arg(n), "-vframes", "1",
                       QString::fromStdString(png.string())});
    p.waitForFinished(gt::test::hangMs);
    return QImage(QString::fromStdString(png.string()));
}

TEST_F(VideoFixture, FramesCarryTheirNumbersAndFilesTheirTags) {
    ASSERT_TRUE(gt::test::ffmpegAvailable());
    gt::test::VideoSpec spec;
    spec.seconds = 3;
    spec.creationTime = "2024-05-01T10:00:00Z";
    spec.description = "2024-05-01 10:00:00.00+0000";
    spec.copyright = "1714557600";
    const auto video = gt::test::makeVideo(dir(), spec);
    ASSERT_FALSE(video.empty());

    for (int n : {0, 1, 37, 59})
        EXPECT_EQ(gt::test::readFrameNumber(extractFrame(video, n, file("f.png"))), n) << n;

    QProcess probe;
    probe.start("ffprobe", {"-loglevel", "error", "-show_entries", "format_tags", "-of", "compact",
                            QString::fromStdString(video.string())});
    probe.waitForFinished(gt::test::hangMs);
    const QString tags = QString::fromUtf8(probe.readAllStandardOutput());
    EXPECT_TRUE(tags.contains("creation_time=2024-05-01T10:00:00")) << tags.toStdString();
    EXPECT_TRUE(tags.contains("description=2024-05-01 10:00:00.00+0000")) << tags.toStdString();
    EXPECT_TRUE(tags.contains("copyright=1714557600")) << tags.toStdString();
}

TEST(FrameNumberStrip, RefusesAPictureWithoutIt) {
    QImage grey(320, 240, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    EXPECT_EQ(gt::test::readFrameNumber(grey), -1);
    EXPECT_EQ(gt::test::readFrameNumber(QImage()), -1);
}

}  // namespace

namespace {

// A clip asked for by several test processes is made once for the build: the second ask finds
// the first's file, and another recipe makes a file of its own.
TEST(ClipsOfTheBuild, AreMadeOnceForEachRecipe) {
    const QByteArray recipe = "made once " + QByteArray::number(qint64(::getpid()));
    int made = 0;
    const auto make = [&](const gt::test::EncoderTurn&, const QString& path) {
        ++made;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("clip") == 4;
    };
    const QString first = gt::test::madeOncePerBuild(QStringLiteral("once.mov"), recipe, make);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(gt::test::madeOncePerBuild(QStringLiteral("once.mov"), recipe, make), first);
    EXPECT_EQ(made, 1);
    const QString other = gt::test::madeOncePerBuild(QStringLiteral("once.mov"), recipe + " again", make);
    EXPECT_NE(other, first);
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(QFileInfo(first).dir() == QDir(QString::fromStdString(gt::test::buildClipFolder().string())));
    QFile::remove(first);
    QFile::remove(other);
}

// While one process holds the encoder turn, no other process of the build takes it: one
// encoder's memory at a time, however many test jobs run.
TEST(ClipsOfTheBuild, OneEncoderTurnAtATimeAcrossProcesses) {
    const auto lockFile = gt::test::buildClipFolder() / ".encoder.lock";
    // `wait`: the other process waits for its turn (other test processes may hold it a while).
    const auto othersTake = [&](bool wait) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            ::_exit(fd >= 0 && ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    {
        const gt::test::EncoderTurn turn;
        EXPECT_FALSE(othersTake(false)) << "taken while this process holds it";
    }
    EXPECT_TRUE(othersTake(true)) << "free once let go";
}

}  // namespace
