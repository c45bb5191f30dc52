// Side-by-side movies read back: ffprobe's view (size, 30 fps, frames of the longer stretch, no
// sound) and their first frames (each video at its start mark, upright in its cell, the title in
// the band at the lower left), and the failures that must cost no file.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include "../export/export_clips.h"
#include "analyzer/videocreator/side_by_side.h"
#include "platform/media/frame_reader.h"
#include "temp_dir.h"

namespace gt::test {
namespace {

namespace clips = exportclips;
using analyzer::SideBySideRequest;
using media::MediaTime;

MediaTime at(double s) {
    return MediaTime::fromSeconds(s, 600);
}

// 320 x 240 at 20 fps, numbered frames.
QString numbered(const std::string& name, double seconds) {
    VideoSpec spec;
    spec.name = name;
    spec.seconds = seconds;
    spec.gop = 20;
    return clips::clip(spec);
}

QImage firstFrame(const QString& movie) {
    auto reader = media::FrameReader::open(movie);
    if (!reader) return {};
    auto frame = (*reader)->frameAt(MediaTime::zero());
    return frame ? frame->image : QImage();
}

// Pixels of `area` that are nearly white: the title's strokes over a solid picture.
int whitePixels(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) > 200) ++n;
    return n;
}

class SideBySideVideo : public TempDirTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(ffmpegAvailable());
        first = numbered("first.mov", 3);
        second = numbered("second.mov", 2);
        ASSERT_FALSE(first.isEmpty());
        ASSERT_FALSE(second.isEmpty());
    }
    QString out(const std::string& name) const { return QString::fromStdString(file(name).string()); }
    QString first, second;
};

TEST_F(SideBySideVideo, BothLayoutsStartAtTheMarksAndLastAsTheLongerStretch) {
    struct Case {
        bool sideBySide;
        QSize size;
        QRect firstCell, secondCell;
    };
    const Case cases[] = {
        {true, {640, 240}, {0, 0, 320, 240}, {320, 0, 320, 240}},
        {false, {320, 480}, {0, 0, 320, 240}, {0, 240, 320, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sideBySide);
        SideBySideRequest r;
        r.first = first;
        r.second = second;
        // No end marks: each runs to its video's end, the first 2.5 s from 0.5 s, the second
        // 1.75 s from 0.25 s.
        r.start1 = at(0.5);
        r.start2 = at(0.25);
        r.sideBySide = c.sideBySide;
        r.destination = out(c.sideBySide ? "side.mov" : "stacked.mov");
        ASSERT_TRUE(analyzer::exportSideBySide(r)) << r.destination.toStdString();

        const clips::Probe p = clips::probe(r.destination);
        EXPECT_EQ(p.width, c.size.width());
        EXPECT_EQ(p.height, c.size.height());
        EXPECT_EQ(p.frameRate, "30/1");
        EXPECT_EQ(p.frames, 75);  // 2.5 s at 30 fps
        EXPECT_EQ(p.audioStreams, 0);

        const QImage frame = firstFrame(r.destination);
        ASSERT_EQ(frame.size(), c.size);
        EXPECT_EQ(readFrameNumber(frame.copy(c.firstCell)), 10);  // 0.5 s at 20 fps
        EXPECT_EQ(readFrameNumber(frame.copy(c.secondCell)), 5);  // 0.25 s
    }
}

TEST_F(SideBySideVideo, TheLongerSecondStretchIsNotCutShort) {
    SideBySideRequest r;
    r.first = second;  // 2 s
    r.second = first;  // 3 s
    r.destination = out("longer_second.mov");
    ASSERT_TRUE(analyzer::exportSideBySide(r));
    EXPECT_EQ(clips::probe(r.destination).frames, 90);
}

TEST_F(SideBySideVideo, TheFirstEndMarkEndsBothStretches) {
    SideBySideRequest r;
    r.first = first;
    r.second = second;
    r.start1 = at(0.5);
    r.end1 = at(1.5);  // 1 s
    r.start2 = at(0.0);
    r.end2 = at(1.5);  // 1.5 s, the longer
    r.destination = out("marked.mov");
    ASSERT_TRUE(analyzer::exportSideBySide(r));
    EXPECT_EQ(clips::probe(r.destination).frames, 45);
    // Without the first end mark the second's own end mark is not looked at.
    r.end1 = MediaTime{};
    r.destination = out("unmarked.mov");
    ASSERT_TRUE(analyzer::exportSideBySide(r));
    EXPECT_EQ(clips::probe(r.destination).frames, 75);
}

TEST_F(SideBySideVideo, TheTitleLiesInTheBandAtTheLowerLeft) {
    const QString solid = clips::solidClip();
    ASSERT_FALSE(solid.isEmpty());
    for (bool sideBySide : {true, false}) {
        SCOPED_TRACE(sideBySide);
        SideBySideRequest r;
        r.first = solid;
        r.second = solid;
        r.sideBySide = sideBySide;
        r.destination = out(sideBySide ? "title_side.mov" : "title_stacked.mov");
        ASSERT_TRUE(analyzer::exportSideBySide(r));
        const QImage frame = firstFrame(r.destination);
        ASSERT_FALSE(frame.isNull());
        // The band: the first video's width, a sixth of its height, at the picture's bottom.
        const QRect band(0, frame.height() - 40, 320, 40);
        EXPECT_GT(whitePixels(frame, band), 100);
        QImage rest = frame;
        QPainter(&rest).fillRect(band, Qt::black);
        EXPECT_EQ(whitePixels(rest, rest.rect()), 0);
    }
}

TEST_F(SideBySideVideo, ARotatedVideoStandsUprightInItsCell) {
    const QString rotated = clips::rotatedClip();  // stored 320 x 240, shown 240 x 320
    ASSERT_FALSE(rotated.isEmpty());
    SideBySideRequest r;
    r.first = rotated;
    r.second = rotated;
    r.destination = out("rotated_side.mov");
    ASSERT_TRUE(analyzer::exportSideBySide(r));
    const clips::Probe p = clips::probe(r.destination);
    EXPECT_EQ(p.width, 480);
    EXPECT_EQ(p.height, 320);
    const QImage frame = firstFrame(r.destination);
    ASSERT_EQ(frame.size(), QSize(480, 320));
    // Upright, the numbers strip runs along each cell's top.
    EXPECT_EQ(readFrameNumber(frame.copy(0, 0, 240, 320)), 0);
    EXPECT_EQ(readFrameNumber(frame.copy(240, 0, 240, 320)), 0);
}

TEST_F(SideBySideVideo, FailuresCostNoFile) {
    // A movie already there is never replaced.
    const QString existing = out("kept.mov");
    writeFile(file("kept.mov"), "the coach's own movie");
    SideBySideRequest r;
    r.first = first;
    r.second = second;
    r.destination = existing;
    const auto replaced = analyzer::exportSideBySide(r);
    ASSERT_FALSE(replaced);
    EXPECT_EQ(replaced.error().kind, media::MediaError::Kind::FileExists);
    EXPECT_EQ(readFile(file("kept.mov")), "the coach's own movie");

    // A file without a video says so before anything is written.
    writeFile(file("notes.mov"), "not a video");
    r.second = out("notes.mov");
    r.destination = out("never.mov");
    const auto noVideo = analyzer::sideBySideComposition(r);
    ASSERT_FALSE(noVideo);
    EXPECT_FALSE(QString::fromStdString(noVideo.error().message()).isEmpty());
    EXPECT_FALSE(analyzer::exportSideBySide(r));
    EXPECT_FALSE(QFile::exists(r.destination));
    EXPECT_EQ(QDir(qdir()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // kept.mov, notes.mov
}

}  // namespace
}  // namespace gt::test
