// The video fixture is what every media test stands on: its frames must carry readable numbers
// and its files the metadata tags asked for.
#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>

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
