#include <gtest/gtest.h>
#include <QFile>
#include <cstdlib>

#include "media_clips.h"
#include "platform/media/frame_reader.h"
#include "temp_dir.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {
std::unique_ptr<FrameReader> openReader(const QString& path) {
    auto r = FrameReader::open(path);
    EXPECT_TRUE(r) << (r ? "" : r.error().message());
    return r ? std::move(*r) : nullptr;
}
MediaTime frameTime(int n) {
    return {n, clips::standardFps};
}
// 3 s at the standard rate, a keyframe every 25 frames, in the container the name tells.
QString seekClip(const char* name) {
    gt::test::VideoSpec spec;
    spec.name = name;
    spec.seconds = 3.0;
    spec.gop = 25;
    return clips::sharedClip(spec);
}
}  // namespace

TEST(FrameReader, SeeksExactlyToAnyFrame) {
    auto reader = openReader(clips::standardClip());
    ASSERT_TRUE(reader);
    // Out of order on purpose: forward, far back, across keyframes, the last frame, and
    // times that fall inside a frame rather than on its start.
    struct Case {
        MediaTime at;
        int frame;
    };
    const Case cases[] = {
        {frameTime(40), 40}, {frameTime(0), 0},   {frameTime(59), 59},
        {frameTime(24), 24}, {frameTime(25), 25}, {{81, 40}, 40},  // 40.5 frames: still frame 40 on screen
        {{4099, 2048}, 40},                  // a tick before frame 41 (2.0015 s in a finer timescale)
        {{41, 20}, 41},      {{10, 1}, 59},  // past the end: the last frame stays
        {{-1, 20}, 0},                       // before the start: the first frame
    };
    for (const auto& c : cases) {
        auto f = reader->frameAt(c.at);
        ASSERT_TRUE(f) << c.at.value << "/" << c.at.timescale << ": " << f.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(f->image), c.frame) << c.at.value << "/" << c.at.timescale;
        EXPECT_EQ(f->time, frameTime(c.frame));
        EXPECT_EQ(f->time.timescale, reader->info().timescale);
        EXPECT_EQ(reader->currentTime(), f->time);
        EXPECT_LE(reader->cachedBytes(), reader->cacheLimit());
    }
}

// A reader asked for every frame in turn from the start, as an export asks, never seeks:
// each frame's own start (where the last frame decoded begins) and times at another rate.
TEST(FrameReader, EveryFrameInTurnDecodesOnWithoutASeek) {
    // Skipping every other frame, a keyframe that lies past the last frame decoded is sought:
    // landing on a keyframe costs no more than decoding to it.
    struct Case {
        const char* what;
        int numerator;
        int denominator;
        int times;
        int mostSeeks;
    };
    const Case cases[] = {
        {"each frame's start", 1, clips::standardFps, clips::standardFrames, 0},
        {"at 1.5 times the rate", 2, 3 * clips::standardFps, 3 * clips::standardFrames / 2, 0},
        {"at half the rate", 2, clips::standardFps, clips::standardFrames / 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameReader::Options options;
        options.cacheBytes = 24 << 20;
        options.decodeAhead = false;
        auto opened = FrameReader::open(clips::standardClip(), options);
        ASSERT_TRUE(opened) << opened.error().message();
        auto& reader = **opened;
        for (int k = 0; k < c.times; ++k) {
            const MediaTime at{static_cast<std::int64_t>(k) * c.numerator, c.denominator};
            auto f = reader.frameAt(at);
            ASSERT_TRUE(f) << k << ": " << f.error().message();
            EXPECT_EQ(gt::test::readFrameNumber(f->image),
                      k * c.numerator * clips::standardFps / c.denominator)
                << k;
        }
        EXPECT_LE(reader.seekCount(), c.mostSeeks);
    }
}

TEST(FrameReader, StepsBackAndForthFromAnExactSeek) {
    auto reader = openReader(clips::standardClip());
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->frameAt(frameTime(40)));
    const int expected[] = {39, 38, 39, 40, 41};
    for (int i = 0; i < 5; ++i) {
        auto f = i < 2 ? reader->previousFrame() : reader->nextFrame();
        ASSERT_TRUE(f) << f.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(f->image), expected[i]);
        EXPECT_EQ(f->time, frameTime(expected[i]));
        EXPECT_EQ(f->duration, frameTime(1));
    }
}

TEST(FrameReader, StepsBackwardsThroughAKeyframeWithinItsBudget) {
    // The default budget holds the whole clip; eight frames force refills on the way back.
    for (std::int64_t budget : {FrameBudget::defaultReaderBytes, std::int64_t(8 * 130 * 1024)}) {
        FrameReader::Options options;
        options.cacheBytes = budget;
        auto opened = FrameReader::open(clips::standardClip(), options);
        ASSERT_TRUE(opened);
        auto& reader = *opened;
        EXPECT_EQ(reader->cacheLimit(), budget);
        ASSERT_TRUE(reader->frameAt(frameTime(59)));
        for (int n = 58; n >= 0; --n) {
            auto f = reader->previousFrame();
            ASSERT_TRUE(f) << n << ": " << f.error().message();
            ASSERT_EQ(gt::test::readFrameNumber(f->image), n) << "budget " << budget;
            ASSERT_EQ(f->time, frameTime(n));
            ASSERT_LE(reader->cachedBytes(), budget);
        }
        auto before = reader->previousFrame();
        ASSERT_FALSE(before);
        EXPECT_EQ(before.error().kind, MediaError::Kind::OutOfRange);
        EXPECT_EQ(reader->currentTime(), frameTime(0));  // still on the first frame
    }
}

// The decoder stands past frames the cache has let go of (a budget refit, the frames a step
// back trims from the other side): the frame the decoder last gave, asked for again, is decoded
// again rather than named from the decoder's position alone.
TEST(FrameReader, AFrameLetGoWhereTheDecoderStandsIsDecodedAgain) {
    FrameReader::Options options;
    options.cacheBytes = 1;  // less than a frame: only the frame on screen and the newest stay
    options.decodeAhead = false;
    auto opened = FrameReader::open(clips::standardClip(), options);
    ASSERT_TRUE(opened);
    auto& reader = *opened;
    ASSERT_TRUE(reader->frameAt(frameTime(10)));
    auto on = reader->nextFrame();  // the decoder learns frame 11's span from frame 12
    ASSERT_TRUE(on) << on.error().message();
    ASSERT_EQ(gt::test::readFrameNumber(on->image), 11);
    reader->setServedFirst(false);  // a refit keeps the frame on screen, lets frame 12 go
    for (int n : {12, 13}) {
        auto f = reader->frameAt(frameTime(n));
        ASSERT_TRUE(f) << n << ": " << f.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(f->image), n);
        EXPECT_EQ(f->time, frameTime(n));
    }
}

TEST(FrameReader, StepsForwardThroughEveryFrameOnce) {
    auto reader = openReader(clips::standardClip());
    ASSERT_TRUE(reader);
    auto f = reader->nextFrame();  // before any read: the first frame
    for (int n = 0; n < clips::standardFrames; ++n) {
        ASSERT_TRUE(f) << n << ": " << f.error().message();
        ASSERT_EQ(gt::test::readFrameNumber(f->image), n);
        ASSERT_EQ(f->time, frameTime(n));
        f = reader->nextFrame();
    }
    ASSERT_FALSE(f);
    EXPECT_EQ(f.error().kind, MediaError::Kind::OutOfRange);
}

TEST(FrameReader, AddressesVariableRateFramesByTheirOwnTimes) {
    const auto& clip = clips::variableRateClip();
    ASSERT_FALSE(clip.path.isEmpty());
    auto reader = openReader(clip.path);
    ASSERT_TRUE(reader);
    const int count = int(clip.startsMs.size());
    const auto ms = [](int v) { return MediaTime{v, 1000}; };

    auto f = reader->frameAt(ms(0));
    for (int n = 0; n < count; ++n) {
        ASSERT_TRUE(f) << n << ": " << f.error().message();
        ASSERT_EQ(gt::test::readFrameNumber(f->image), n);
        ASSERT_EQ(f->time, ms(clip.startsMs[n])) << n;
        if (n + 1 < count) {
            ASSERT_EQ(f->duration, ms(clip.startsMs[n + 1] - clip.startsMs[n])) << n;
        }
        f = reader->nextFrame();
    }
    EXPECT_FALSE(f);
    for (int n = count - 2; n >= 0; --n) {
        f = reader->previousFrame();
        ASSERT_TRUE(f) << n;
        ASSERT_EQ(gt::test::readFrameNumber(f->image), n);
        ASSERT_EQ(f->time, ms(clip.startsMs[n]));
    }
    // Inside the long (70 ms) frame 31 at 1530 ms, and on either side of its end at 1600 ms.
    for (auto [t, n] : {std::pair{1595, 31}, {1600, 32}, {1530, 31}, {1529, 30}}) {
        f = reader->frameAt(ms(t));
        ASSERT_TRUE(f);
        EXPECT_EQ(gt::test::readFrameNumber(f->image), n) << t;
    }
}

TEST(FrameReader, ReadsAStretchFrameByFrame) {
    auto reader = openReader(clips::standardClip());
    ASSERT_TRUE(reader);
    std::vector<int> seen;
    auto count = reader->readRange({1, 1}, {2, 1}, [&](const VideoFrame& f) {
        seen.push_back(gt::test::readFrameNumber(f.image));
        EXPECT_EQ(f.index, int(seen.size()) - 1);
        return true;
    });
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 20);
    ASSERT_EQ(seen.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], 20 + i);
    EXPECT_LE(reader->cachedFrameCount(), 2);  // the last frame visited and the one after

    int visited = 0;
    count = reader->readRange({0, 1}, {3, 1}, [&](const VideoFrame&) { return ++visited < 5; });
    ASSERT_TRUE(count);
    EXPECT_EQ(*count, 5);  // stopped early by the visitor
}

TEST(FrameReader, GivesPicturesScaledToTheAskedSize) {
    FrameReader::Options options;
    options.pictureSize = QSize(160, 240);  // half as wide: the frame-number strip stays readable
    auto small = FrameReader::open(clips::standardClip(), options);
    ASSERT_TRUE(small) << small.error().message();
    auto full = openReader(clips::standardClip());
    ASSERT_TRUE(full);
    std::vector<int> seen;
    auto count = (*small)->readRange({1, 1}, {2, 1}, [&](const VideoFrame& f) {
        EXPECT_EQ(f.image.size(), QSize(160, 240));
        EXPECT_EQ(f.image.format(), QImage::Format_RGB32);
        seen.push_back(gt::test::readFrameNumber(f.image));
        return true;
    });
    ASSERT_TRUE(count);
    ASSERT_EQ(seen.size(), 20u);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(seen[i], 20 + i);

    // The same picture as the full-size frame scaled down, seeked or stepped to.
    for (int n : {45, 12}) {
        auto a = (*small)->frameAt(frameTime(n));
        auto b = full->frameAt(frameTime(n));
        ASSERT_TRUE(a && b);
        const QImage expected = b->image.scaled(160, 240, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double difference = 0;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 160; ++x) {
                const QRgb p = a->image.pixel(x, y), q = expected.pixel(x, y);
                difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                              std::abs(qBlue(p) - qBlue(q));
            }
        EXPECT_LT(difference / (160 * 240 * 3), 8.0) << n;
        auto next = (*small)->nextFrame();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->image.size(), QSize(160, 240));
        EXPECT_EQ(gt::test::readFrameNumber(next->image), n + 1);
    }
}

TEST(FrameReader, OpensEveryContainerAndSeeksInIt) {
    for (const char* name : {"seek.mp4", "seek.mts", "seek.mpg"}) {
        const QString path = seekClip(name);
        ASSERT_FALSE(path.isEmpty()) << name;
        auto reader = openReader(path);
        ASSERT_TRUE(reader) << name;
        for (int n : {40, 0, 59, 39}) {
            auto f = reader->frameAt(frameTime(n));
            ASSERT_TRUE(f) << name << " " << n << ": " << f.error().message();
            EXPECT_EQ(gt::test::readFrameNumber(f->image), n) << name;
        }
        auto back = reader->previousFrame();
        ASSERT_TRUE(back);
        EXPECT_EQ(gt::test::readFrameNumber(back->image), 38) << name;
    }
}

// The open reads the streams' facts once, for the facts the reader gives and for its decoder:
// at 4K each probe is some 200 ms of the caller's time. The decoder reads on from where the
// probe left the file and still finds the first frame.
TEST(FrameReader, OpensWithOneProbeOfTheStreams) {
    for (const char* name : {"seek.mp4", "seek.mpg", "seek.mov"}) {
        const QString path = seekClip(name);
        ASSERT_FALSE(path.isEmpty()) << name;
        FrameReader::Options options;
        options.decodeAhead = false;  // no second decoder of its own
        const int before = streamProbesMade();
        auto reader = FrameReader::open(path, options);
        ASSERT_TRUE(reader) << name << ": " << reader.error().message();
        EXPECT_EQ(streamProbesMade() - before, 1) << name;
        EXPECT_EQ((*reader)->info().size, QSize(320, 240)) << name;
        auto first = (*reader)->frameAt(frameTime(0));
        ASSERT_TRUE(first) << name << ": " << first.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(first->image), 0) << name;
    }
}

TEST(FrameReader, StopsWhenCancelled) {
    auto reader = openReader(clips::standardClip());
    ASSERT_TRUE(reader);
    std::atomic<bool> cancel{true};
    reader->setCancelFlag(&cancel);
    auto f = reader->frameAt(frameTime(30));
    ASSERT_FALSE(f);
    EXPECT_EQ(f.error().kind, MediaError::Kind::Cancelled);
    cancel = false;
    f = reader->frameAt(frameTime(30));
    ASSERT_TRUE(f);
    EXPECT_EQ(gt::test::readFrameNumber(f->image), 30);
}

class DamagedVideo : public gt::test::TempDirTest {};

TEST_F(DamagedVideo, NeverCrashesTheReader) {
    // The picture data of a real clip overwritten with noise: the container still opens.
    QFile source(clips::standardClip());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    for (qsizetype i = bytes.size() / 5; i < bytes.size() * 4 / 5; i += 7) bytes[i] = char((i * 131) & 0xff);
    gt::test::writeFile(file("damaged.mov"), bytes.toStdString());

    auto opened = FrameReader::open(QString::fromStdString(file("damaged.mov").string()));
    if (!opened) {
        EXPECT_FALSE(opened.error().reason.empty());
        return;
    }
    auto& reader = *opened;
    for (int n : {0, 30, 59, 10}) {
        auto f = reader->frameAt(frameTime(n));
        if (!f) {
            EXPECT_FALSE(f.error().reason.empty());
        }
    }
    for (int i = 0; i < 70; ++i)
        if (!reader->nextFrame()) break;
}
