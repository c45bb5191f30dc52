// One clip of a tagged moment: its length and rate, no sound, the credit band over the bottom
// sixth only, and stretches that do not lie in the video.
#include <gtest/gtest.h>

#include <QProcess>

#include "platform/media/frame_reader.h"
#include "platform/media/media_asset.h"
#include "session_files.h"
#include "sessions/clip_export.h"
#include "sessions/export_job.h"
#include "support/clip_encoder.h"
#include "support/video_fixture.h"
#include "support/waits.h"

namespace gt::test {
namespace {

namespace fs = std::filesystem;

// Forty frames in all; the stretch tests depend on the end lying at exactly 2 s.
VideoSpec twoSecondVideo() {
    VideoSpec v;
    v.name = "R1.mov";
    v.seconds = 2.0;
    v.fps = 20;
    return v;
}

// Returns the trimmed standard output. If the program cannot start, the text is empty and the
// caller's comparison fails.
QString ffprobe(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("ffprobe"), QStringList{"-v", "error"} + args);
    p.waitForFinished(gt::test::hangMs);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// A 10 s, 30 fps video with a tone, its frames numbered.
fs::path tenSecondsWithSound(const fs::path& folder) {
    // The tone is needed so that a clip without sound proves the export dropped it. A failed
    // encode returns an empty path, which the caller must check before using it.
    const fs::path out = folder / "R1.mov";
    const bool made = gt::test::runClipEncoder(
        {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=30:duration=10", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=10", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "30", "-c:a",
         "aac", "-shortest", QString::fromStdString(out.string())});
    return made ? out : fs::path();
}

// Average absolute difference per colour channel, from 0 for equal pictures to 255. The area must
// not be empty and must lie inside both images.
double meanDifference(const QImage& a, const QImage& b, QRect area) {
    double sum = 0;
    // QRect's bottom and right are the last row and column inside the area, so the loops include
    // them; with a plain less-than the sum would miss pixels that the divisor counts.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * area.width() * area.height());
}

class ClipExportTest : public TempDirTest {};

TEST_F(ClipExportTest, ThreeSecondsAtThirtyFramesWithoutSoundAndTheBandInTheBottomSixth) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    const fs::path source = tenSecondsWithSound(dir());
    ASSERT_FALSE(source.empty());
    const fs::path clip = dir() / "R1_4.mov";
    // From 2 s to 5 s at 30 frames a second gives the 90 frames counted below.
    const ClipOutcome out = exportVideoClip(source, seconds(2), seconds(5), clip, false);
    ASSERT_EQ(out.kind, ClipOutcome::Kind::written) << out.reason.toStdString();

    const QString path = QString::fromStdString(clip.string());
    EXPECT_EQ(ffprobe({"-count_frames", "-select_streams", "v:0", "-show_entries", "stream=nb_read_frames",
                       "-of", "csv=p=0", path}),
              "90");
    // One line is printed per stream, so an audio stream would add a second line and break the
    // match.
    EXPECT_EQ(ffprobe({"-show_entries", "stream=codec_type", "-of", "csv=p=0", path}), "video");
    EXPECT_EQ(
        ffprobe({"-select_streams", "v:0", "-show_entries", "stream=r_frame_rate", "-of", "csv=p=0", path}),
        "30/1");

    // Frame 45 of the clip is the source's frame at 3.5 s: the same picture above the band.
    auto clipFrames = media::FrameReader::open(path);
    auto sourceFrames = media::FrameReader::open(QString::fromStdString(source.string()));
    ASSERT_TRUE(clipFrames && sourceFrames);
    // Frame 45 at 30 a second is 1.5 s into the clip, and 2 + 1.5 = 3.5 s is frame 105 of the
    // source.
    auto c = (*clipFrames)->frameAt({45, 30});
    auto s = (*sourceFrames)->frameAt({105, 30});
    ASSERT_TRUE(c && s);
    const QImage ci = c->image, si = s->image;
    ASSERT_EQ(ci.size(), QSize(320, 240));
    const int band = 240 / 6;
    // Rows 0 to 199 may differ slightly because the clip is encoded again with loss; rows 200 to
    // 239 must differ clearly, since the band covers them.
    EXPECT_LT(meanDifference(ci, si, QRect(0, 0, 320, 240 - band)), 6.0);
    EXPECT_GT(meanDifference(ci, si, QRect(0, 240 - band, 320, band)), 12.0);
}

TEST_F(ClipExportTest, AStretchOutsideTheVideoIsRefusedWithNoFile) {
    if (!ffmpegAvailable()) GTEST_SKIP() << "ffmpeg is not installed";
    const fs::path source = makeVideo(dir(), twoSecondVideo());
    ASSERT_FALSE(source.empty());
    // In order: an end past the 2 s video, an empty stretch, a reversed one and a start before
    // zero.
    struct Case {
        double from, to;
    } cases[] = {{1, 5}, {1.5, 1.5}, {1.5, 1}, {-1, 1}};
    for (const Case& k : cases) {
        const fs::path clip = dir() / "out.mov";
        const ClipOutcome out = exportVideoClip(source, seconds(k.from), seconds(k.to), clip, false);
        EXPECT_EQ(out.kind, ClipOutcome::Kind::badStretch) << k.from << " " << k.to;
        EXPECT_FALSE(fs::exists(clip));
    }
    // An invalid time counts as a bad stretch, while a source that does not exist is a plain
    // failure, so the two outcomes stay distinguishable.
    EXPECT_EQ(exportVideoClip(source, CMTime::invalid(), seconds(1), dir() / "x.mov", false).kind,
              ClipOutcome::Kind::badStretch);
    EXPECT_EQ(exportVideoClip(dir() / "none.mov", seconds(0), seconds(1), dir() / "y.mov", false).kind,
              ClipOutcome::Kind::failed);

    // Through the worker: the bad stretch is reported, the good one written, one progress step.
    ExportPlan plan;
    // The bad step comes first, so the good clip after it shows that the run carries on past a
    // refused stretch.
    plan.add({ExportStep::Kind::clip, source, dir() / "bad.mov", {}, seconds(1), seconds(9)});
    plan.add({ExportStep::Kind::clip, source, dir() / "good.mov", {}, seconds(0.5), seconds(1)});
    int steps = 0, bad = 0;
    ExportCallbacks cb;
    cb.clipWritten = [&] { ++steps; };
    cb.badStretch = [&](const QString&) { ++bad; };
    const ExportReport r = runExport(plan, false, cb);
    // clipWritten fires only for the clip that was written; the refused one goes to badStretch and
    // still counts as planned, hence 1 of 2 in the text.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(r.clips, 1u);
    EXPECT_EQ(r.clipsPlanned, 2u);
    EXPECT_EQ(r.badStretches, 1u);
    EXPECT_FALSE(fs::exists(dir() / "bad.mov"));
    EXPECT_TRUE(fs::exists(dir() / "good.mov"));
    EXPECT_NE(r.text().indexOf("Clips written: 1 of 2"), -1);

    // An existing clip is kept unless replaced.
    const auto size = fs::file_size(dir() / "good.mov");
    // A four-byte text stands in for the clip, so its survival or replacement is easy to tell.
    // Without replace it stays and is listed as kept; with replace the clip is written again and
    // the file grows past 100 bytes.
    writeFile(dir() / "good.mov", "mine");
    const ExportReport kept = runExport(plan, false);
    EXPECT_EQ(kept.kept.size(), 1u);
    EXPECT_EQ(readFile(dir() / "good.mov"), "mine");
    EXPECT_EQ(runExport(plan, true).clips, 1u);
    EXPECT_GT(fs::file_size(dir() / "good.mov"), 100u);
    EXPECT_GT(size, 100u);
}

}  // namespace
}  // namespace gt::test
