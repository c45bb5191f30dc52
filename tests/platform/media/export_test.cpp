/*
 * Runs the clip cutter, the exporter and the video encoder on real movies and checks what they
 * leave on disk. The source clips have their frame number drawn into each picture, so decoding an
 * output and reading the numbers back tells which source frame landed where. Times are fractions
 * of a second written as {numerator, denominator}; the standard clip runs at 20 fps and exports at
 * 30 fps, which is where the expected frame numbers come from. Tests of refused, cancelled or
 * failed writes check the folder too: no movie under the asked name, and no hidden ".part" file
 * that the writer used on the way. Direct calls block until done, while the started tasks report
 * through signals and need the event loop to run.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>

#include "media_clips.h"
#include "platform/media/clip_cutter.h"
#include "platform/media/composition.h"
#include "platform/media/exporter.h"
#include "platform/media/frame_reader.h"
#include "platform/media/media_task.h"
#include "platform/media/recording_start.h"
#include "platform/media/video_encoder.h"
#include "small_disk.h"
#include "support/clip_encoder.h"
#include "support/waits.h"
#include "temp_dir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

// Gives the tests a folder of their own for outputs, plus helpers that decode a movie and inspect
// parts of its pictures.
class MediaExport : public gt::test::TempDirTest {
protected:
    // The path is inside the test's folder, and nothing is created there by asking for it.
    QString out(const char* name) const { return QString::fromStdString(file(name).string()); }

    // The frame numbers drawn in a picture's left and right halves (or the whole picture).
    static int numberIn(const QImage& image, QRect part) {
        return gt::test::readFrameNumber(image.copy(part));
    }

    // Decodes the whole movie into memory, in the order the reader gives the pictures. A movie
    // that does not open is recorded as a failure and gives an empty list, so callers check the
    // size before they index. EXPECT is used because gtest's ASSERT macros only work in functions
    // that return void.
    std::vector<VideoFrame> allFrames(const QString& path) {
        std::vector<VideoFrame> frames;
        auto reader = FrameReader::open(path);
        EXPECT_TRUE(reader);
        if (!reader) return frames;
        for (auto f = (*reader)->nextFrame(); f; f = (*reader)->nextFrame()) frames.push_back(*f);
        return frames;
    }

    // The mean difference of the red, green and blue values between a part of `image` and the
    // whole of `original` (sampled), so a picture whose colours were mixed up shows.
    static double colourDifference(const QImage& image, QRect part, const QImage& original) {
        // Takes every third pixel in both directions: a 320x240 part gives 107 x 80 = 8560 points
        // and 25680 channel values. `original` is read from its own top left corner, so it must be
        // at least as large as `part`.
        double sum = 0;
        int n = 0;
        for (int y = 0; y < part.height(); y += 3)
            for (int x = 0; x < part.width(); x += 3) {
                const QRgb a = image.pixel(part.x() + x, part.y() + y), b = original.pixel(x, y);
                sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                       std::abs(qBlue(a) - qBlue(b));
                n += 3;
            }
        // An empty part counts as the largest possible difference, so it fails an upper limit
        // instead of passing it with 0.
        return n ? sum / n : 255;
    }

    // The part files start with a dot, so QDir lists them only with the Hidden flag. Only the
    // test's top folder is searched, not folders below it.
    QStringList leftovers() const {
        return QDir(qdir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".part"));
    }
};

}  // namespace

TEST(Drawable, FadesInAndOut) {
    Drawable d;
    d.begin = {1, 1};
    d.end = {3, 1};
    d.fadeInSeconds = 0.5;
    d.fadeOutSeconds = 1.0;
    struct Case {
        MediaTime t;
        qreal opacity;
    };
    // The drawable lasts from 1 s to 3 s. At 1.25 s it is 0.25 s into a 0.5 s fade in, so 0.5; at
    // 2 s the fade out is just about to begin, so 1; at 2.5 s half of the 1 s fade out is left, so
    // 0.5. At both ends the opacity is exactly 0.
    for (auto c : {Case{{9, 10}, 0}, Case{{1, 1}, 0}, Case{{5, 4}, 0.5}, Case{{2, 1}, 1}, Case{{5, 2}, 0.5},
                   Case{{3, 1}, 0}}) {
        EXPECT_NEAR(d.opacityAt(c.t), c.opacity, 1e-9) << c.t.seconds();
    }
    // An empty end means no end, and then the fade out set above has nothing to count back from
    // and must not apply.
    d.end = {};
    EXPECT_EQ(d.opacityAt({100, 1}), 1.0);  // shown to the end
}

TEST_F(MediaExport, CutsAnExactClipWithItsStartInTheMetadata) {
    gt::test::VideoSpec spec;
    spec.name = "recording.mov";
    spec.seconds = 3.0;
    // Key frames 25 frames apart put the cuts that start at frame 20 between two of them, so an
    // exact start needs decoding from an earlier key frame.
    spec.gop = 25;
    spec.creationTime = QStringLiteral("2020-01-01T00:00:00Z");  // must not reach the clip
    const QString source = clips::sharedClip(spec);
    ASSERT_FALSE(source.isEmpty());

    const QDateTime start(QDate(2024, 5, 1), QTime(10, 0, 6), Qt::UTC);
    struct Case {
        MediaTime from, to;
        int first, frames;
        MediaTime duration;
    };
    // At 20 fps a frame lasts 50 ms. The second case starts at 1.025 s, halfway through frame 20,
    // and ends at 1.5 s where frame 30 would start. That leaves frames 20 to 29, ten of them,
    // lasting 25 + 9 x 50 = 475 ms, which is 19/40 s.
    const Case cases[] = {
        {{1, 1}, {2, 1}, 20, 20, {1, 1}},      // on frame boundaries
        {{41, 40}, {3, 2}, 20, 10, {19, 40}},  // from inside frame 20: it opens the clip, shortened
        {{5, 2}, {}, 50, 10, {1, 2}},          // no end: to the end of the recording
    };
    int k = 0;
    for (const auto& c : cases) {
        ClipRequest request;
        request.source = source;
        request.start = c.from;
        request.end = c.to;
        // Each case needs a new name, because an existing destination is refused by default. The
        // capital letters check that the extension is accepted in either case.
        request.destination = out(("clip" + std::to_string(k++) + ".MOV").c_str());
        request.description = descriptionDateText(start);
        request.copyrights = copyrightsDateText(start);
        request.preset = QStringLiteral("veryfast");
        auto cut = ClipCutter::cut(request);
        ASSERT_TRUE(cut) << cut.error().message();
        EXPECT_EQ(cut->frames, c.frames);

        // The cutter's own count is compared with ffprobe's count of the frames it read from the
        // finished file, so a frame lost while writing would show.
        EXPECT_EQ(clips::probeVideo(request.destination, QStringLiteral("nb_read_frames"), true).toInt(),
                  c.frames);
        auto asset = MediaAsset::open(request.destination);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->duration(), c.duration);
        EXPECT_EQ(asset->metadata().descriptions(), QStringList{*request.description});
        EXPECT_EQ(asset->metadata().copyrights(), QStringList{*request.copyrights});
        // The source's creation date of 2020 would compete with the real start if it came along.
        // With it gone, the start read below has to agree with the texts written by the cut.
        EXPECT_TRUE(asset->metadata().creationDates().isEmpty());
        const auto recorded = recordingStart(*asset);
        ASSERT_TRUE(recorded);
        EXPECT_EQ(recorded->secondsSince1970, double(start.toSecsSinceEpoch()));

        const auto frames = allFrames(request.destination);
        ASSERT_EQ(int(frames.size()), c.frames);
        for (int i = 0; i < c.frames; ++i) EXPECT_EQ(gt::test::readFrameNumber(frames[i].image), c.first + i);
        // The clip's clock starts at zero even when the cut began inside a frame, so the
        // shortening must come off the first frame's duration and not appear as a gap before it.
        EXPECT_EQ(frames[0].time, MediaTime::zero());
    }
}

TEST_F(MediaExport, CutKeepsVariableFrameTimes) {
    const auto& vfr = clips::variableRateClip();
    ASSERT_FALSE(vfr.path.isEmpty());
    ClipRequest request;
    request.source = vfr.path;
    request.start = {150, 1000};  // frame 3
    request.end = {600, 1000};    // frame 12 starts here: excluded
    request.destination = out("vfr_clip.mov");
    request.preset = QStringLiteral("veryfast");
    auto cut = ClipCutter::cut(request);
    ASSERT_TRUE(cut) << cut.error().message();
    const auto frames = allFrames(request.destination);
    ASSERT_EQ(frames.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(gt::test::readFrameNumber(frames[i].image), 3 + i);
        // Each time is the source frame's start less the 150 ms cut away, so the first is 0. A cut
        // that spaced the frames evenly would still pass the number check but fail here.
        EXPECT_EQ(frames[i].time, (MediaTime{vfr.startsMs[3 + i] - 150, 1000})) << i;
    }
}

// The cut hands the decoder's pictures to the encoder: as they are when already 4:2:0 at the
// clip's size, converted otherwise. Either way the frames are the source's, the clip is 4:2:0,
// and the source's own frame types do not reach the encoder (no key frame of the source's
// may turn up inside the clip: the standard clip has one at frame 25).
TEST_F(MediaExport, CutsSourcesOfOtherPixelFormats) {
    const QString standard = clips::standardClip();
    ASSERT_FALSE(standard.isEmpty());
    // A failed conversion gives an empty path, which the loop below turns into a test failure; the
    // lambda returns a value and so cannot use ASSERT itself.
    const auto transcoded = [&](const char* name, const QStringList& codec) {
        const QString path = out(name);
        return gt::test::runClipEncoder(QStringList{"-i", standard} + codec + QStringList{path}) ? path
                                                                                                 : QString();
    };
    // These cover 4:2:0 as it is, full colour resolution, 4:2:0 with full range values, and
    // another codec. Each conversion is given "-g 25" so that a key frame falls at source frame
    // 25, inside the range 20 to 39 that is cut.
    const QString sources[] = {
        standard,
        transcoded("full444.mov",
                   {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt", "yuv444p"}),
        transcoded("fullrange.mov",
                   {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt", "yuvj420p"}),
        transcoded("mpeg4.mov", {"-c:v", "mpeg4", "-q:v", "2", "-g", "25", "-pix_fmt", "yuv420p"}),
    };
    int k = 0;
    for (const QString& source : sources) {
        ASSERT_FALSE(source.isEmpty());
        ClipRequest request{source, {1, 1}, {2, 1}, out(("fmt" + std::to_string(k++) + ".mov").c_str()),
                            {},     {}};
        request.preset = QStringLiteral("veryfast");
        auto cut = ClipCutter::cut(request);
        ASSERT_TRUE(cut) << source.toStdString() << ": " << cut.error().message();
        EXPECT_EQ(cut->frames, 20);
        EXPECT_EQ(clips::probeVideo(request.destination, QStringLiteral("pix_fmt")),
                  QStringLiteral("yuv420p"));
        const auto frames = allFrames(request.destination);
        ASSERT_EQ(frames.size(), 20u) << source.toStdString();
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(gt::test::readFrameNumber(frames[i].image), 20 + i) << source.toStdString();

        QProcess probe;
        // With "-skip_frame nokey" ffprobe prints one line for each key frame and drops the rest.
        // Only the clip's opening picture may be listed; a frame type carried over from the source
        // would add a second at clip frame 5, which is source frame 25.
        probe.start(QStringLiteral("ffprobe"),
                    {"-v", "error", "-select_streams", "v:0", "-skip_frame", "nokey", "-show_entries",
                     "frame=pts", "-of", "csv=p=0", request.destination});
        ASSERT_TRUE(probe.waitForFinished(gt::test::hangMs));
        EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 1)
            << source.toStdString() << ": key frames in the clip";
    }
}

TEST_F(MediaExport, RefusesToWriteOverAFileOrIntoAMissingFolder) {
    gt::test::writeFile(file("taken.mov"), "keep me");
    struct Case {
        QString destination;
        MediaError::Kind kind;
    };
    // The last case names a free file in a folder that exists, so its extension alone is the
    // reason for the refusal. Cutter and exporter must give the same kind of error for the same
    // destination.
    const Case cases[] = {
        {out("taken.mov"), MediaError::Kind::FileExists},
        {out("no/such/folder/clip.mov"), MediaError::Kind::WriteFailed},
        {out("clip.avi"), MediaError::Kind::WriteFailed},
    };
    for (const auto& c : cases) {
        ClipRequest request{clips::standardClip(), {0, 1}, {1, 2}, c.destination, {}, {}};
        auto cut = ClipCutter::cut(request);
        ASSERT_FALSE(cut) << c.destination.toStdString();
        EXPECT_EQ(cut.error().kind, c.kind) << c.destination.toStdString();
        EXPECT_FALSE(cut.error().message().empty());

        auto composition =
            Composition::twoClips(Composition::Layout::SideBySide, {clips::standardClip(), {}, {1, 2}},
                                  {clips::standardClip(), {}, {1, 2}});
        ASSERT_TRUE(composition);
        auto exported = Exporter::run(*composition, {c.destination, {}});
        ASSERT_FALSE(exported);
        EXPECT_EQ(exported.error().kind, c.kind);
    }
    // Checked after both writers have tried: neither may touch the existing file or leave a part
    // file beside it.
    EXPECT_EQ(gt::test::readFile(file("taken.mov")), "keep me");
    EXPECT_TRUE(leftovers().isEmpty());
}

// An encoder asked for ordinary pages keeps the process from huge pages while it is open, and
// the process's own setting is back once the last such encoder has closed (finished or not);
// other encoders leave the setting alone.
TEST_F(MediaExport, EncodersTakeOrdinaryPagesOnlyWhileOpen) {
    // The kernel keeps this flag for the whole process, and prctl returns it as 0 or 1, so it can
    // be compared directly with the value set before.
    const auto hugePagesOff = [] { return prctl(PR_GET_THP_DISABLE, 0, 0, 0, 0); };
    // Starting from both values tells restoring the old setting apart from simply switching huge
    // pages back on.
    for (const int before : {0, 1}) {
        ASSERT_EQ(prctl(PR_SET_THP_DISABLE, before, 0, 0, 0), 0);
        EncoderSettings settings;
        settings.size = {64, 48};
        settings.destination = out("plain.mov");
        auto plain = VideoEncoder::create(settings);
        ASSERT_TRUE(plain);
        EXPECT_EQ(hugePagesOff(), before);
        // The arrow reaches the owning pointer inside the result, so this destroys the encoder;
        // the result object itself stays.
        plain->reset();

        settings.ordinaryPages = true;
        settings.destination = out("first.mov");
        auto first = VideoEncoder::create(settings);
        ASSERT_TRUE(first);
        EXPECT_EQ(hugePagesOff(), 1);
        settings.destination = out("second.mov");
        auto second = VideoEncoder::create(settings);
        ASSERT_TRUE(second);
        first->reset();  // abandoned while the second is still open
        EXPECT_EQ(hugePagesOff(), 1) << before;
        // Finishing the movie is not the moment the setting returns. It stays off until the
        // encoder object is destroyed, which the next checks separate.
        ASSERT_TRUE((*second)->write(QImage(64, 48, QImage::Format_RGB32), 0, 1));
        ASSERT_TRUE((*second)->finish());
        EXPECT_EQ(hugePagesOff(), 1) << "finished but not closed";
        second->reset();
        EXPECT_EQ(hugePagesOff(), before);
        // The second encoder was finished, so its movie is in place and would meet the next round
        // of the loop. The other two were dropped unfinished.
        QFile::remove(out("second.mov"));
    }
    // The flag outlives the test, so it is cleared for the tests that run later in the same
    // process.
    prctl(PR_SET_THP_DISABLE, 0, 0, 0, 0);
}

TEST_F(MediaExport, ReplacesAnExistingFileOnlyWhenAsked) {
    auto composition =
        Composition::twoClips(Composition::Layout::SideBySide, {clips::standardClip(), {}, {1, 2}},
                              {clips::standardClip(), {}, {1, 2}});
    ASSERT_TRUE(composition);
    // The file name also chooses the writer: "cut.mov" goes through the cutter, the other through
    // the exporter, and both must obey the same rule.
    for (const char* name : {"cut.mov", "export.mov"}) {
        gt::test::writeFile(file(name), "keep me");
        const bool isCut = std::string(name) == "cut.mov";
        // Brings both writers to one result type; the cut's own result is dropped and only its
        // error is passed on.
        auto write = [&](bool replace) -> MediaResult<void> {
            if (isCut) {
                ClipRequest request{clips::standardClip(), {0, 1}, {1, 2}, out(name), {}, {}};
                request.preset = QStringLiteral("veryfast");
                request.replaceExisting = replace;
                auto cut = ClipCutter::cut(request);
                if (!cut) return gt::Unexpected(cut.error());
                return {};
            }
            ExportSettings settings{out(name), {}};
            settings.preset = QStringLiteral("veryfast");
            settings.replaceExisting = replace;
            return Exporter::run(*composition, settings);
        };
        // The refusal is tried first, while the old text is still there. The same file is then
        // replaced, so the two outcomes differ by the flag alone.
        auto refused = write(false);
        ASSERT_FALSE(refused) << name;
        EXPECT_EQ(refused.error().kind, MediaError::Kind::FileExists) << name;
        EXPECT_EQ(gt::test::readFile(file(name)), "keep me") << name;

        auto replaced = write(true);
        ASSERT_TRUE(replaced) << name << ": " << replaced.error().message();
        EXPECT_FALSE(allFrames(out(name)).empty()) << name << ": the new movie is in place";
    }
    // A folder of that name is never replaced.
    std::filesystem::create_directories(file("folder.mov"));
    // Replacing is allowed here, so the refusal comes from the destination being a folder. The
    // folder must survive and no part file may remain beside it.
    ClipRequest request{clips::standardClip(), {0, 1}, {1, 2}, out("folder.mov"), {}, {}};
    request.replaceExisting = true;
    auto cut = ClipCutter::cut(request);
    ASSERT_FALSE(cut);
    EXPECT_TRUE(std::filesystem::is_directory(file("folder.mov")));
    EXPECT_TRUE(leftovers().isEmpty());
}

TEST_F(MediaExport, ExportsTwoClipsSideBySideOffTheMainThread) {
    gt::test::VideoSpec tagged;
    tagged.name = "tagged.mov";
    tagged.seconds = 3.0;
    // Both texts name the same instant: 12:00:05.25 at +0200 is 10:00:05.25 UTC, which is
    // 1714557605.25 seconds since 1970. The quarter second checks that fractions survive the
    // export.
    tagged.description = QStringLiteral("2024-05-01 12:00:05.25+0200");
    tagged.copyright = QStringLiteral("1714557605.25");
    const QString first = clips::sharedClip(tagged);
    ASSERT_FALSE(first.isEmpty());
    auto firstAsset = MediaAsset::open(first);
    ASSERT_TRUE(firstAsset);

    // The second clip starts half a second (ten frames) into its recording.
    auto composition = Composition::twoClips(Composition::Layout::SideBySide, {first, {0, 1}, {2, 1}},
                                             {clips::standardClip(), {1, 2}, {5, 2}});
    ASSERT_TRUE(composition);
    const QString destination = out("both.mov");
    ExportSettings settings{destination, exportableMetadata(firstAsset->metadata())};
    settings.preset = QStringLiteral("veryfast");
    MediaTask* task = startExport(*composition, settings);
    // Both spies are connected before wait() runs the event loop. The wait is bounded, so an
    // export that hangs fails the test instead of blocking it.
    QSignalSpy finished(task, &MediaTask::finished);
    QSignalSpy progress(task, &MediaTask::progressChanged);
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    ASSERT_TRUE(task->result());
    ASSERT_TRUE(*task->result()) << task->result()->error().message();
    EXPECT_GE(progress.count(), 2);
    EXPECT_EQ(progress.last().at(0).toDouble(), 1.0);
    // The caller owns the task. The result is read through the task, so it must be deleted only
    // after the last look at it.
    delete task;

    // Two 320x240 pictures side by side make 640x240, and 2 s at the export's 30 fps make 60
    // frames, although both sources run at 20 fps.
    EXPECT_EQ(clips::probeVideo(destination, QStringLiteral("width")), QStringLiteral("640"));
    EXPECT_EQ(clips::probeVideo(destination, QStringLiteral("height")), QStringLiteral("240"));
    EXPECT_EQ(clips::probeVideo(destination, QStringLiteral("r_frame_rate")), QStringLiteral("30/1"));
    EXPECT_EQ(clips::probeVideo(destination, QStringLiteral("nb_read_frames"), true), QStringLiteral("60"));

    auto asset = MediaAsset::open(destination);
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->duration(), (MediaTime{2, 1}));
    const auto start = recordingStart(*asset);  // the metadata came along
    ASSERT_TRUE(start);
    EXPECT_EQ(start->secondsSince1970, 1714557605.25);

    const auto frames = allFrames(destination);
    ASSERT_EQ(frames.size(), 60u);
    // The right half starts 0.5 s into its recording, so it stays 0.5 x 20 = 10 frames ahead of
    // the left: 0 and 10 at the start, 20 and 30 one second later.
    EXPECT_EQ(numberIn(frames[0].image, {0, 0, 320, 240}), 0);
    EXPECT_EQ(numberIn(frames[0].image, {320, 0, 320, 240}), 10);
    EXPECT_EQ(numberIn(frames[30].image, {0, 0, 320, 240}), 20);  // 1 s in: frame 20 of 20 fps
    EXPECT_EQ(numberIn(frames[30].image, {320, 0, 320, 240}), 30);
}

// Plain side-by-side and stacked exports copy the decoder's pictures as they are; a source in
// another pixel format, or a clip that has ended, must still come out right, frame by frame.
TEST_F(MediaExport, StacksPicturesOfAnyFormatFrameByFrame) {
    const QString standard = clips::standardClip();
    ASSERT_FALSE(standard.isEmpty());
    const auto transcoded = [&](const char* name, const char* format) {
        const QString path = out(name);
        return gt::test::runClipEncoder(
                   {"-i", standard, "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", format, path})
                   ? path
                   : QString();
    };
    struct Case {
        const char* name;
        Composition::Layout layout;
        QString second;
        QRect secondCell;
    };
    // secondCell has to match the layout: beside the first picture it starts at x = 320, below it
    // at y = 240. The first picture sits at the top left in both.
    const Case cases[] = {
        {"same format, side by side", Composition::Layout::SideBySide, standard, {320, 0, 320, 240}},
        {"4:4:4 beside",
         Composition::Layout::SideBySide,
         transcoded("beside444.mov", "yuv444p"),
         {320, 0, 320, 240}},
        {"full range below",
         Composition::Layout::Stacked,
         transcoded("belowj.mov", "yuvj420p"),
         {0, 240, 320, 240}},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(c.second.isEmpty()) << c.name;
        // The second clip starts 1 s into its recording and ends after 0.5 s.
        auto composition =
            Composition::twoClips(c.layout, {standard, {0, 1}, {1, 1}}, {c.second, {1, 1}, {3, 2}});
        ASSERT_TRUE(composition) << c.name;
        ExportSettings settings{out((std::string(c.name) + ".mov").c_str()), {}};
        settings.preset = QStringLiteral("veryfast");
        auto done = Exporter::run(*composition, settings);
        ASSERT_TRUE(done) << c.name << ": " << done.error().message();
        const auto frames = allFrames(settings.destination);
        const auto firsts = allFrames(standard), seconds = allFrames(c.second);
        ASSERT_EQ(frames.size(), 30u) << c.name;
        // The highest index used in the second source is 20 + 9 = 29, so this keeps the lookups
        // below in range.
        ASSERT_GE(seconds.size(), 35u) << c.name;
        for (int i = 0; i < 30; ++i) {
            // The whole number division picks the source frame on screen at that moment: export
            // frame 1, at 33 ms, still shows frame 0; frame 2, at 67 ms, shows frame 1; frame 29
            // shows frame 19.
            const int source = i * 20 / 30;  // 30 fps of a 20 fps clip
            EXPECT_EQ(numberIn(frames[i].image, {0, 0, 320, 240}), source) << c.name << ", frame " << i;
            // Each half is compared with its own source as decoded. The limit of 8 out of 255
            // leaves room for encoding loss, while swapped colour channels or a wrong value range
            // should go well beyond it.
            EXPECT_LT(colourDifference(frames[i].image, {0, 0, 320, 240}, firsts[std::size_t(source)].image),
                      8)
                << c.name << ", frame " << i;
            // The second clip lasts 0.5 s, which is 15 frames at 30 fps. From frame 15 on its cell
            // must be black and not hold the last picture.
            if (i < 15) {
                EXPECT_EQ(numberIn(frames[i].image, c.secondCell), 20 + source) << c.name << ", frame " << i;
                EXPECT_LT(
                    colourDifference(frames[i].image, c.secondCell, seconds[std::size_t(20 + source)].image),
                    8)
                    << c.name << ", frame " << i;
            } else {
                // Lossy encoding may lift black a little, so a dark grey is accepted.
                EXPECT_LT(qGray(frames[i].image.pixel(c.secondCell.center())), 20)
                    << c.name << ", frame " << i;
            }
        }
    }
}

TEST_F(MediaExport, StacksBlendsAndDrawsTimedOverlays) {
    auto stacked =
        Composition::twoClips(Composition::Layout::Stacked, {clips::standardClip(), {0, 1}, {1, 1}},
                              {clips::standardClip(), {1, 1}, {3, 2}});
    ASSERT_TRUE(stacked);
    EXPECT_EQ(stacked->renderSize, QSize(320, 480));
    EXPECT_EQ(stacked->frameCount(), 30);  // the longer clip
    Drawable box;
    // Shown from 0.5 s to 1 s, which is export frames 15 to 29. The box covers x 100 to 139 and y
    // 200 to 239, the bottom of the upper picture, and the pixel tested below, (120, 220), is its
    // middle.
    box.begin = {1, 2};
    box.end = {1, 1};
    box.paint = [](QPainter& p, QSize, MediaTime) { p.fillRect(QRect(100, 200, 40, 40), Qt::red); };
    stacked->drawables.push_back(box);
    ExportSettings settings{out("stacked.mp4"), {}};
    settings.preset = QStringLiteral("veryfast");
    auto done = Exporter::run(*stacked, settings);
    ASSERT_TRUE(done) << done.error().message();
    auto frames = allFrames(settings.destination);
    ASSERT_EQ(frames.size(), 30u);
    EXPECT_EQ(numberIn(frames[0].image, {0, 0, 320, 240}), 0);
    EXPECT_EQ(numberIn(frames[0].image, {0, 240, 320, 240}), 20);
    EXPECT_NE(frames[6].image.pixelColor(120, 220).red(), 255);  // 0.2 s: not yet shown
    const QColor shown = frames[18].image.pixelColor(120, 220);  // 0.6 s
    // Pure red does not come back exactly from a lossy 4:2:0 movie, so the colour is tested by
    // limits: strong red with little green.
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 60);
    // The shorter second clip has ended after 0.5 s: its place is black.
    EXPECT_LT(qGray(frames[25].image.pixel(160, 400)), 20);

    // Blended pictures share one 320x240 place, with the second at half opacity over the first.
    // Only the composition's values are checked here; nothing is exported.
    auto blended =
        Composition::twoClips(Composition::Layout::Blended, {clips::standardClip(), {0, 1}, {1, 2}},
                              {clips::standardClip(), {1, 1}, {3, 2}});
    ASSERT_TRUE(blended);
    EXPECT_EQ(blended->renderSize, QSize(320, 240));
    EXPECT_EQ(blended->tracks[1].opacity, 0.5);
}

TEST_F(MediaExport, CancelledExportLeavesNothingBehind) {
    auto composition = Composition::twoClips(Composition::Layout::SideBySide, {clips::standardClip(), {}, {}},
                                             {clips::standardClip(), {}, {}});
    ASSERT_TRUE(composition);
    const QString destination = out("cancelled.mov");
    MediaTask* task = startExport(*composition, {destination, {}});
    QSignalSpy finished(task, &MediaTask::finished);
    // The cancel is sent before the event loop has run, so it may find the export hardly begun.
    // The task must still emit finished and carry a result with the Cancelled error.
    task->cancel();
    ASSERT_TRUE(finished.wait(gt::test::hangMs));
    ASSERT_FALSE(*task->result());
    EXPECT_EQ(task->result()->error().kind, MediaError::Kind::Cancelled);
    delete task;
    EXPECT_FALSE(QFileInfo::exists(destination));
    EXPECT_TRUE(leftovers().isEmpty());

    // A cancel that comes with the last frame still wins: the finished movie is not moved into
    // place.
    std::atomic<bool> cancel{false};
    // This call blocks, and the callback sets the flag at the report of 1.0, when the last frame
    // is done. The exporter therefore has to look at the flag once more between that report and
    // moving the movie into place.
    const auto late = Exporter::run(*composition, {out("late.mov"), {}}, &cancel, [&](double p) {
        if (p >= 1.0) cancel = true;
    });
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().kind, MediaError::Kind::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(out("late.mov")));
    EXPECT_TRUE(leftovers().isEmpty());
    // Nor does one that comes while the encoder flushes its last pictures.
    {
        EncoderSettings settings;
        settings.destination = out("flushed.mov");
        settings.size = QSize(64, 48);
        auto encoder = VideoEncoder::create(settings);
        ASSERT_TRUE(encoder);
        QImage black(64, 48, QImage::Format_RGB32);
        black.fill(Qt::black);
        for (int i = 0; i < 10; ++i) ASSERT_TRUE((*encoder)->write(black, i, 1));
        // The flag is still set from the export above. write() takes no flag, so all ten pictures
        // go in and finish() is the first to see the cancel. The enclosing block destroys the
        // encoder before the folder is checked.
        const auto finished = (*encoder)->finish(&cancel);
        ASSERT_FALSE(finished);
        EXPECT_EQ(finished.error().kind, MediaError::Kind::Cancelled);
    }
    EXPECT_FALSE(QFileInfo::exists(out("flushed.mov")));
    EXPECT_TRUE(leftovers().isEmpty());

    // A task destroyed while it runs is cancelled and waited for.
    auto* running = startClipCut({clips::standardClip(), {0, 1}, {3, 1}, out("dropped.mov"), {}, {}});
    delete running;
    EXPECT_FALSE(QFileInfo::exists(out("dropped.mov")));
    EXPECT_TRUE(leftovers().isEmpty());
}

// An export killed while it wrote leaves its hidden movie: the next export into that folder
// removes it, but never the movie of an export still writing (it holds a lock on it) nor a
// file of any other name.
TEST_F(MediaExport, AKilledExportsMovieGoesAtTheNextExportIntoItsFolder) {
    // A part file is known by its shape: a dot, a name, a dot, eight lowercase hex digits and
    // ".part". Each of the other names breaks this in one way: no digits, no leading dot, capital
    // letters, or seven digits. The two real ones differ only in the lock.
    const std::string dead = ".race.0badf00d.part", live = ".other.12345678.part";
    const std::vector<std::string> others = {".notes.part", "race.0badf00d.part", ".race.0BADF00D.part",
                                             ".race.0badf00.part"};
    gt::test::writeFile(file(dead), std::string(4 << 20, 'x'));
    gt::test::writeFile(file(live), "still being written");
    for (const auto& name : others) gt::test::writeFile(file(name), "not an export's");
    // A flock lock belongs to the opened file and not to the process, so the exporter is kept out
    // even though it runs in this same process. The descriptor must stay open until the checks are
    // done, because closing it releases the lock.
    const int held = ::open(file(live).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    // Built by hand with one track holding a one second clip, so the render size has to be set
    // here too.
    Composition c;
    c.renderSize = QSize(320, 240);
    c.tracks.push_back(
        {{{clips::standardClip(), MediaTime::zero(), MediaTime{1, 1}, MediaTime::zero()}}, {}});
    // The new movie's name differs from the dead one's, which shows that the clean-up goes by the
    // shape of the name and covers the whole folder.
    ASSERT_TRUE(Exporter::run(c, {out("next.mov"), {}}));
    EXPECT_TRUE(QFileInfo::exists(out("next.mov")));
    EXPECT_FALSE(std::filesystem::exists(file(dead)));
    EXPECT_TRUE(std::filesystem::exists(file(live)));
    for (const auto& name : others) EXPECT_TRUE(std::filesystem::exists(file(name))) << name;
    ::close(held);
}

// An export into a folder whose disk fills says so, and leaves nothing there.
TEST_F(MediaExport, AFullDiskIsNamedAsSuch) {
    gt::test::SmallDisk disk(file("small"), 8192);
    // The test is skipped, not failed, where the small disk could not be mounted.
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    Composition c;
    c.renderSize = QSize(320, 240);
    c.tracks.push_back(
        {{{clips::standardClip(), MediaTime::zero(), MediaTime{3, 1}, MediaTime::zero()}}, {}});
    // The destination is on the small disk itself, so the part file has to be written there and
    // runs out of room while the export is under way.
    const auto written =
        Exporter::run(c, {QString::fromStdString((disk.folder() / "full.mov").string()), {}});
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().reason.find("the disk is full"), std::string::npos)
        << written.error().message();
    // The mounted folder is checked directly, since leftovers() looks only at the test's own
    // folder. is_empty counts hidden files as well, so a part file left behind would fail this.
    EXPECT_TRUE(std::filesystem::is_empty(disk.folder()));
}
