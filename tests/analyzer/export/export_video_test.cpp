// The video exports written and read back: sizes, rate, frames, metadata, pictures upright,
// the right stretches of the right files, overlays at their times, and no file ever lost.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <functional>

#include "analyzer/export/comparison_export.h"
#include "analyzer/export/sensor_overlay_export.h"
#include "export_clips.h"
#include "platform/media/frame_reader.h"
#include "platform/media/recording_start.h"
#include "temp_dir.h"

namespace gt::analyzer {
namespace {

namespace clips = test::exportclips;
using media::MediaTime;

constexpr double start = 1714557600.0;  // 2024-05-01 10:00:00 UTC, the tagged clip's creation time

class ExportVideo : public test::TempDirTest {
protected:
    // A fatal failure here keeps the test body from running, so a machine without ffmpeg gets one
    // clear failure per test.
    void SetUp() override { ASSERT_TRUE(test::ffmpegAvailable()); }
    QString out(const char* name) const { return QString::fromStdString(file(name).string()); }

    // Failures are recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value. The caller then gets a null image and goes on, so its later checks fail too.
    static QImage frameAt(const QString& path, double seconds) {
        auto reader = media::FrameReader::open(path);
        EXPECT_TRUE(reader) << path.toStdString();
        if (!reader) return {};
        auto f = (*reader)->frameAt(MediaTime::fromSeconds(seconds, (*reader)->info().timescale));
        EXPECT_TRUE(f) << seconds;
        return f ? f->image : QImage();
    }
    QStringList leftovers() const {
        // Hidden files are listed as well, because an export in progress writes to a hidden file.
        // The filter matches ".part" anywhere in the name.
        return QDir(qdir()).entryList(QDir::Files | QDir::Hidden).filter(".part");
    }
};

// Pixels of a region far from the solid clip's colour (an overlay painted there).
double overlayShare(const QImage& image, const QRect& r) {
    // The bounds are inclusive because QRect's bottom and right are the last row and column inside
    // the rectangle.
    int n = 0, other = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x, ++n) {
            const QColor c = image.pixelColor(x, y);
            // The three channel differences are summed, and 60 leaves room for the colour shifts
            // of video encoding: 15 off in each channel gives 45 and still counts as the clip, 25
            // in each gives 75 and counts as overlay.
            other += std::abs(c.red() - clips::solidRed) + std::abs(c.green() - clips::solidGreen) +
                         std::abs(c.blue() - clips::solidBlue) >
                     60;
        }
    // An empty rectangle gives 0 instead of a division by zero.
    return n ? double(other) / n : 0;
}

// The rectangle has to lie inside the image, so callers check the picture's size first or use
// regions that fit the expected size.
int pixelsLike(const QImage& image, const QRect& r, const std::function<bool(const QColor&)>& like) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += like(image.pixelColor(x, y));
    return n;
}
// Wide limits, since encoding softens the thin strokes of text and blends their edges with the
// picture behind.
bool reddish(const QColor& c) {
    return c.red() > 170 && c.green() < 110 && c.blue() < 110;
}
// The band for green is what separates orange from pure red below it and yellow above it. It
// overlaps reddish for greens from 91 to 109.
bool orange(const QColor& c) {
    return c.red() > 190 && c.green() > 90 && c.green() < 190 && c.blue() < 90;
}
bool dark(const QColor& c) {
    return qGray(c.rgb()) < 25;
}

// Three seconds of data for a clip of three seconds. replaceExisting is left at its default, on
// which the replacement test relies to be refused at first.
OverlayExportRequest overlayRequest(const QString& source, const QString& destination) {
    OverlayExportRequest r;
    r.name = QStringLiteral("Ana");
    r.source = source;
    r.clipLength = MediaTime{3, 1};
    r.clock = SensorClock{start, true, 0, 0};
    r.destination = destination;
    // Readings of 150, 151 and 152 at 0.5, 1.5 and 2.5 s. Nothing comes before 0.5 s, so an
    // earlier frame must show no heart rate.
    for (int i = 0; i < 3; ++i)
        r.session.heart.push_back({start + 0.5 + i - secondsFrom1970To2001, 150.0 + i});
    for (int i = 0; i < 30; ++i) {
        boatmotionrawdata_v5 s{};
        s.timestamp = start + 0.1 * i;
        // The roll swings so that frames half a second apart differ: about 0.20 at 0.5 s and about
        // -0.04 at 1.0 s.
        s.attitude.roll = 0.2 * std::sin(i / 3.0);
        s.attitude.pitch = 0.1;
        // Constant, so the acceleration point stands still and can be looked for at a fixed place.
        s.acceleration.x = 1;
        r.boatMotion.push_back(s);
    }
    smartBMdata_v4 stroke{};
    stroke.timestamp = start + 1.5;
    stroke.rotation.rotationTime = 0.5;
    stroke.stroke.impulse = 30;
    r.session.strokesData = {stroke};
    return r;
}

TEST_F(ExportVideo, VerticalOverlayIsAPortraitAt30FpsWithTheSourcesMetadataAndNoSound) {
    const QString source = clips::solidClip();
    ASSERT_FALSE(source.isEmpty());
    // The run without options is the control: the same regions that must hold overlays in the
    // second run must show the bare clip in the first.
    for (const QStringList& options :
         {QStringList{}, QStringList{"HR", "Roll", "Pitch", "Rotations", "Strokes", "Acceleration"}}) {
        // Each pass needs its own file, as an existing one would be refused.
        auto r = overlayRequest(source, out(options.isEmpty() ? "plain.MOV" : "all.MOV"));
        r.options = options;
        auto done = exportOverlayVideo(r);
        ASSERT_TRUE(done) << done.error().message();
        const auto p = clips::probe(r.destination);
        EXPECT_TRUE(p.format.contains("mov")) << p.format.toStdString();
        EXPECT_EQ(p.width, 1080);
        EXPECT_EQ(p.height, 1920);
        EXPECT_EQ(p.frameRate, "30/1");
        EXPECT_EQ(p.frames, 90);  // 3 s at 30 fps
        EXPECT_EQ(p.audioStreams, 0);
        EXPECT_TRUE(p.tags.contains("description=Race day, gate 7")) << p.tags.join(", ").toStdString();
        // Matching only the beginning of the value accepts whatever fraction or zone suffix
        // follows the seconds.
        EXPECT_EQ(p.tags.filter("creation_time=2024-05-01T10:00:00").size(), 1)
            << p.tags.join(", ").toStdString();

        // Frames (Qt coordinates): heart-rate text, the logo, the target's point, a roll label.
        const QImage early = frameAt(r.destination, 0.2), at1 = frameAt(r.destination, 1.0);
        // Fatal, because the regions below are fixed for exactly this size.
        ASSERT_EQ(at1.size(), QSize(1080, 1920));
        const QRect heartText(955, 30, 120, 50), logo(1035, 1875, 20, 20), video(300, 900, 200, 200);
        EXPECT_LT(overlayShare(at1, video), 0.01);  // the source fills the picture
        const QColor logoColour = at1.pixelColor(logo.center());
        EXPECT_LT(std::abs(logoColour.red() - 0x1f) + std::abs(logoColour.green() - 0x2a) +
                      std::abs(logoColour.blue() - 0x33),
                  40);
        // With no options the heart rate and the rear view must be absent; the logo, checked
        // above, is there either way.
        if (options.isEmpty()) {
            EXPECT_LT(overlayShare(at1, heartText), 0.01);
            EXPECT_LT(overlayShare(at1, QRect(50, 1640, 273, 130)), 0.01);
            continue;
        }
        // 150 from 0.5 s on, red.
        EXPECT_EQ(pixelsLike(early, heartText, reddish), 0);
        EXPECT_GT(pixelsLike(at1, heartText, reddish), 50);
        // The acceleration point: x = 1 shows left of the target's centre (930, 1570).
        EXPECT_GT(pixelsLike(frameAt(r.destination, 1.04), QRect(899, 1566, 8, 8), reddish), 10);
        // The rear view turns with the roll: at rest before the first sample, tilted later.
        const QRect rearView(50, 1632, 273, 138);
        EXPECT_GT(overlayShare(at1, rearView), 0.2);
        const QImage later = frameAt(r.destination, 0.5);
        int moved = 0;
        // Every second pixel in both directions is compared, about 9,450 points. A grey change
        // above 40 is more than encoding noise, and over 100 such points means that the drawing
        // itself turned.
        for (int y = rearView.top(); y <= rearView.bottom(); y += 2)
            for (int x = rearView.left(); x <= rearView.right(); x += 2)
                moved += std::abs(qGray(later.pixel(x, y)) - qGray(at1.pixel(x, y))) > 40;
        EXPECT_GT(moved, 100);
    }
}

TEST_F(ExportVideo, APictureStoredSidewaysIsExportedUpright) {
    const QString source = clips::rotatedClip();
    ASSERT_FALSE(source.isEmpty());
    auto asset = media::MediaAsset::open(source);
    ASSERT_TRUE(asset);
    // Checks the clip itself first: if it were not stored sideways with a turned display size, the
    // rest would prove nothing.
    ASSERT_EQ(asset->info().displaySize(), QSize(240, 320));
    // No options and no sensor data, so only the picture's orientation and size are tested.
    OverlayExportRequest r;
    r.source = source;
    r.clipLength = MediaTime{1, 1};
    r.destination = out("upright.MOV");
    auto done = exportAnalyzerOverlayVideo(r);
    ASSERT_TRUE(done) << done.error().message();
    const auto p = clips::probe(r.destination);
    // This export keeps the upright size of its source, unlike exportOverlayVideo with its fixed
    // 1080 x 1920.
    EXPECT_EQ(p.width, 240);
    EXPECT_EQ(p.height, 320);
    // The frame numbers stand along the top edge, as the player shows them.
    EXPECT_EQ(test::readFrameNumber(frameAt(r.destination, 0.0)), 0);
    EXPECT_EQ(test::readFrameNumber(frameAt(r.destination, 0.5)), 10);

    // The comparison of two such clips takes the upright cell too.
    RangeComparisonRequest c;
    c.main = {{source, MediaTime{0, 1}, MediaTime{1, 2}, {}}};
    // Starts at a quarter of a second, which is frame 5 at the clip's 20 fps, so the two halves
    // show different numbers and a swap would be noticed.
    c.compared = {{source, MediaTime{1, 4}, MediaTime{3, 4}, {}}};
    c.viewchoice = 1;
    c.destination = out("side.MOV");
    ASSERT_TRUE(exportRangeComparisonVideo(c));
    const QImage side = frameAt(c.destination, 0.0);
    ASSERT_EQ(side.size(), QSize(480, 320));
    EXPECT_EQ(test::readFrameNumber(side.copy(0, 0, 240, 320)), 5);    // compared on the left
    EXPECT_EQ(test::readFrameNumber(side.copy(240, 0, 240, 320)), 0);  // main on the right
}

TEST_F(ExportVideo, RangeComparisonLayoutsMarksAndMetadata) {
    const QString a = clips::taggedClip();
    test::VideoSpec spec;
    spec.name = "b.mov";
    spec.seconds = 3;
    // A key frame each second at 20 fps. A stretch that starts at 0.5 s then begins between two of
    // them, and frame 10 appears only if the export seeks exactly.
    spec.gop = 20;
    const QString b = clips::clip(spec);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    // Where each clip's picture is expected in the export. Both parts stay empty for layout 2,
    // where the pictures share one place and no frame number can be read.
    struct Case {
        int layout;
        QSize size;
        QRect mainPart, comparedPart;
    };
    const Case cases[] = {
        {0, QSize(320, 480), QRect(0, 240, 320, 240), QRect(0, 0, 320, 240)},
        {1, QSize(640, 240), QRect(320, 0, 320, 240), QRect(0, 0, 320, 240)},
        {2, QSize(320, 240), QRect(), QRect()},
    };
    for (const Case& c : cases) {
        RangeComparisonRequest r;
        r.main = {{a, MediaTime{1, 1}, MediaTime{2, 1}, {}}};      // frames 20 to 39
        r.compared = {{b, MediaTime{1, 2}, MediaTime{1, 2}, {}}};  // end not after start: to the end
        r.viewchoice = c.layout;
        r.destination = out(("range" + std::to_string(c.layout) + ".MOV").c_str());
        auto done = exportRangeComparisonVideo(r);
        ASSERT_TRUE(done) << done.error().message();
        const auto p = clips::probe(r.destination);
        EXPECT_EQ(QSize(p.width, p.height), c.size);
        EXPECT_EQ(p.frames, 75);  // as long as the longer clip: 2.5 s
        EXPECT_EQ(p.audioStreams, 0);
        EXPECT_TRUE(p.tags.contains("description=Race day, gate 7"));  // the main video's
        // The length, size and metadata have been checked by now; the rest needs separate
        // pictures.
        if (c.layout == 2) continue;
        const QImage first = frameAt(r.destination, 0.0);
        EXPECT_EQ(test::readFrameNumber(first.copy(c.mainPart)), 20);
        EXPECT_EQ(test::readFrameNumber(first.copy(c.comparedPart)), 10);
        // After the main clip's second: its place is black, the compared clip plays on.
        const QImage late = frameAt(r.destination, 2.0);
        EXPECT_LT(qGray(late.pixel(c.mainPart.center())), 10);
        // The compared clip began at 0.5 s, so 2.0 s into the export it is at 2.5 s, frame 50.
        EXPECT_EQ(test::readFrameNumber(late.copy(c.comparedPart)), 50);
    }
}

// The lists may differ in length. The test with a missing section uses this to build runs that
// lack a video or a pair of marks.
analyzerdata runOf(const std::string& name, std::vector<QString> videos,
                   std::vector<std::pair<double, double>> marks, std::vector<double> times) {
    analyzerdata r{};
    r.name = name;
    r.phase = "Final";
    for (const QString& v : videos)
        r.videoname.push_back(Url{QUrl::fromLocalFile(v).toString().toStdString()});
    // Marks in 600ths of a second, so 0.5 s becomes 300; the half seconds used here convert
    // exactly.
    for (auto [s, e] : marks)
        r.sectioninfo.cmtimes.push_back({CMTime{std::int64_t(s * 600), 600, CMTime::Valid, 0},
                                         CMTime{std::int64_t(e * 600), 600, CMTime::Valid, 0}});
    r.sectioninfo.times = std::move(times);
    r.sectioninfo.realtime = 12.5;
    return r;
}

TEST_F(ExportVideo, FullComparisonLastsTheLongerRunOfEachSectionAndShowsEachPairAsTheNextStarts) {
    const QString a = clips::taggedClip();
    test::VideoSpec spec;
    spec.name = "b.mov";
    spec.seconds = 3;
    spec.gop = 20;
    const QString b = clips::clip(spec);
    ASSERT_FALSE(a.isEmpty());
    ASSERT_FALSE(b.isEmpty());
    FullComparisonRequest r;
    // Section 1: A 1.0 s, B 0.5 s; section 2: A 0.5 s, B 1.5 s -> 1.0 + 1.5 = 2.5 s.
    r.runA = runOf("Ana", {a, a}, {{0, 1}, {2, 2.5}}, {10.2, 11.0});
    // Bea starts her sections at 1.0 and 0.5 s, frames 20 and 10. Going back in time shows that
    // each section is taken from its own mark and the clip does not simply play on.
    r.runB = runOf("Bea", {b, b}, {{1, 1.5}, {0.5, 2}}, {10.0, 11.5});
    r.totalsplits = 2;
    // Here layout 0 puts runA on top, whereas the range comparison puts its main clip below.
    r.viewchoice = 0;
    r.splitTitles = {"Start", "Finish"};
    r.destination = out("full.MOV");
    auto done = exportComparisonVideo(r);
    ASSERT_TRUE(done) << done.error().message();
    const auto p = clips::probe(r.destination);
    EXPECT_EQ(QSize(p.width, p.height), QSize(320, 480));
    EXPECT_EQ(p.frames, 75);
    EXPECT_EQ(p.audioStreams, 0);
    // Both runs start each section together: A on top (its athlete line covers the frame
    // numbers there, so its picture is matched with the source's), B below.
    const QRect middle(20, 60, 280, 120);
    // Finds which of the given source times looks most like the shown picture, by the smallest sum
    // of grey differences. Comparing candidates needs no fixed limit for encoding noise.
    const auto closest = [&](const QImage& top, std::initializer_list<double> times) {
        double best = 1e18, bestTime = -1;
        for (double t : times) {
            const QImage source = frameAt(a, t).copy(middle);
            const QImage shown = top.copy(middle);
            double d = 0;
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < source.width(); ++x)
                    d += std::abs(qGray(source.pixel(x, y)) - qGray(shown.pixel(x, y)));
            if (d < best) best = d, bestTime = t;
        }
        return bestTime;
    };
    const QImage s1 = frameAt(r.destination, 0.0);
    EXPECT_EQ(closest(s1.copy(0, 0, 320, 240), {0.0, 0.5, 1.0, 2.0}), 0.0);
    EXPECT_EQ(test::readFrameNumber(s1.copy(0, 240, 320, 240)), 20);
    // Section 2 starts at 1.0 s for both runs, since section 1 lasts as long as Ana's 1.0 s,
    // although Bea's stretch ended at 0.5 s.
    const QImage s2 = frameAt(r.destination, 1.0);
    // The candidate 1.0 would win if Ana's clip had just run on past her first section instead of
    // jumping to her mark at 2.0 s.
    EXPECT_EQ(closest(s2.copy(0, 0, 320, 240), {0.0, 1.0, 1.5, 2.0, 2.5}), 2.0);
    EXPECT_EQ(test::readFrameNumber(s2.copy(0, 240, 320, 240)), 10);
    // B's second section outlasts A's: A's half is black there.
    EXPECT_LT(qGray(frameAt(r.destination, 2.0).pixel(160, 120)), 10);

    // Over one colour: section 1's pair appears as section 2 starts, at the left of the seam,
    // the label on black and A's +0.20 in orange under it; the last pair 0.2 s before the end.
    const QString solid = clips::solidClip();
    // The solid clip has no detail of its own, so dark or orange pixels can only come from the
    // overlays. The section lengths, and so the change at 1.0 s, stay the same.
    r.runA = runOf("Ana", {solid, solid}, {{0, 1}, {1, 1.5}}, {10.2, 11.0});
    r.runB = runOf("Bea", {solid, solid}, {{1, 1.5}, {0.5, 2}}, {10.0, 11.5});
    r.destination = out("pairs.MOV");
    ASSERT_TRUE(exportComparisonVideo(r));
    // Two pairs in 320 pixels: each shrunk to 160 / 180 of 170 x 40, centred in its half.
    const QRect label(10, 206, 135, 30), difference(10, 242, 135, 30), second(170, 242, 135, 30);
    // One frame on either side of the change at 1.0 s, each far enough from it that rounding to a
    // frame cannot cross it.
    const QImage before = frameAt(r.destination, 0.9), after = frameAt(r.destination, 1.1);
    EXPECT_LT(pixelsLike(before, label, dark), 20);
    // Text covers part of the black, so half of the 135 x 30 region, 2025 pixels, is enough.
    EXPECT_GT(pixelsLike(after, label, dark), label.width() * label.height() / 2);
    EXPECT_EQ(pixelsLike(before, difference, orange), 0);
    EXPECT_GT(pixelsLike(after, difference, orange), 10);
    EXPECT_LT(pixelsLike(frameAt(r.destination, 2.2), second, dark), 20);  // -1.50 in green, later
    // The export lasts 2.5 s, so the last pair comes in at 2.3 s, between this frame and the one
    // at 2.2 s.
    EXPECT_GT(pixelsLike(frameAt(r.destination, 2.4), second, dark), second.width() * second.height() / 3);
}

TEST_F(ExportVideo, FullComparisonWithASectionMissingFailsNamingItAndWritesNothing) {
    const QString a = clips::taggedClip();
    FullComparisonRequest r;
    r.runA = runOf("Ana", {a, a}, {{0, 1}, {1, 2}}, {10, 11});
    // Bea has one section where two are asked for. The message must name the section and the
    // athlete.
    r.runB = runOf("Bea", {a}, {{0, 1}}, {10});
    r.totalsplits = 2;
    r.destination = out("full.MOV");
    auto done = exportComparisonVideo(r);
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().message().find("Section 2: Bea has no video"), std::string::npos)
        << done.error().message();
    // Now both lists are complete, but the second file does not exist, so the failure has to come
    // from looking at the file.
    r.runB = runOf("Bea", {a, out("gone.mov")}, {{0, 1}, {1, 2}}, {10, 11});
    done = exportComparisonVideo(r);
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().message().find("Section 2: Bea's video"), std::string::npos)
        << done.error().message();
    // Two videos and only one pair of marks.
    r.runB = runOf("Bea", {a, a}, {{0, 1}}, {10, 11});
    done = exportComparisonVideo(r);
    ASSERT_FALSE(done);
    EXPECT_NE(done.error().message().find("Section 2: Bea has no start and end marks"), std::string::npos);
    // A comparison of no sections is refused as well.
    r.totalsplits = 0;
    EXPECT_FALSE(exportComparisonVideo(r));
    // One look after all four refusals, hidden files included, so neither a movie nor a partly
    // written one may remain from any of them.
    EXPECT_TRUE(QDir(qdir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportVideo, AnExistingFileIsReplacedOnlyWhenConfirmedAndThenWhole) {
    const QString source = clips::taggedClip();
    test::writeFile(file("taken.MOV"), "old bytes");
    auto r = overlayRequest(source, out("taken.MOV"));
    auto refused = exportAnalyzerOverlayVideo(r);
    ASSERT_FALSE(refused);
    // The kind of error is checked too, since any other failure would also leave the old bytes in
    // place.
    EXPECT_EQ(refused.error().kind, media::MediaError::Kind::FileExists);
    EXPECT_EQ(test::readFile(file("taken.MOV")), "old bytes");
    // The same request again with only the consent changed, so nothing else can explain the
    // different result.
    r.replaceExisting = true;
    ASSERT_TRUE(exportAnalyzerOverlayVideo(r));
    // 3 s at 30 fps: the destination is now a complete movie with nothing left of the old content.
    EXPECT_EQ(clips::probe(r.destination).frames, 90);
    EXPECT_TRUE(leftovers().isEmpty());
}

}  // namespace
}  // namespace gt::analyzer
