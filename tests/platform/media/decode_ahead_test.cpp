#include <gtest/gtest.h>
#include <QFile>
#include <QTest>

#include "media_clips.h"
#include "platform/media/frame_reader.h"
#include "support/waits.h"
#include "temp_dir.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

constexpr int longFps = 25;
constexpr int longFrames = 400;
MediaTime at(int n) {
    return {n, longFps};
}

// 16 s at 25 fps with a keyframe every 100 frames (and the encoder's B-frames): stepping back
// from frame 350 to 50 crosses the keyframes at 300, 200 and 100.
QString longGopClip() {
    gt::test::VideoSpec spec;
    spec.name = "long_gop.mov";
    spec.seconds = 16;
    spec.fps = longFps;
    spec.gop = 100;
    return clips::sharedClip(spec);
}

// About 40 frames of 320x240 in 4:2:0: the cache refills several times within one GOP.
constexpr std::int64_t smallBudget = 40 * 130 * 1024;

std::unique_ptr<FrameReader> openWith(const QString& path, std::int64_t budget) {
    FrameReader::Options options;
    options.cacheBytes = budget;
    auto r = FrameReader::open(path, options);
    EXPECT_TRUE(r) << (r ? "" : r.error().message());
    return r ? std::move(*r) : nullptr;
}

}  // namespace

TEST(DecodeAhead, StepsBackAndForthThroughEveryFrameOnceWithinTheBudget) {
    // A budget that holds a few GOPs, and one that holds less than half of one.
    for (std::int64_t budget : {FrameBudget::defaultReaderBytes, smallBudget}) {
        auto reader = openWith(longGopClip(), budget);
        ASSERT_TRUE(reader);
        ASSERT_TRUE(reader->frameAt(at(350)));
        int aheadSeen = 0;
        const auto check = [&](MediaResult<VideoFrame>& f, int n) {
            ASSERT_TRUE(f) << n << ": " << f.error().message();
            ASSERT_EQ(gt::test::readFrameNumber(f->image), n) << "budget " << budget;
            ASSERT_EQ(f->time, at(n));
            ASSERT_EQ(f->duration, at(1));
            ASSERT_LE(reader->cachedBytes(), budget);
            if (reader->isDecodingAhead()) ++aheadSeen;
        };
        for (int n = 349; n >= 50; --n) {
            auto f = reader->previousFrame();
            check(f, n);
            if (n % 3 == 0) QTest::qSleep(2);  // a held key gives the worker time between steps
        }
        EXPECT_GT(aheadSeen, 0) << "the worker never decoded ahead";
        for (int n = 51; n <= 350; ++n) {
            auto f = reader->nextFrame();
            check(f, n);
        }
    }
}

TEST(DecodeAhead, SmallSeeksBackCountAsStepsAndStayExact) {
    // A screen that steps back by seeking 0.04 s before the frame shown.
    auto reader = openWith(longGopClip(), smallBudget);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->frameAt(at(250)));
    int aheadSeen = 0;
    for (int n = 249; n >= 120; --n) {
        auto f = reader->frameAt(at(n));
        ASSERT_TRUE(f) << n << ": " << f.error().message();
        ASSERT_EQ(gt::test::readFrameNumber(f->image), n);
        ASSERT_LE(reader->cachedBytes(), smallBudget);
        if (reader->isDecodingAhead()) ++aheadSeen;
        if (n % 3 == 0) QTest::qSleep(2);
    }
    EXPECT_GT(aheadSeen, 0) << "the worker never decoded ahead";
}

TEST(DecodeAhead, ASeekElsewhereCancelsTheStretchAndStaysExact) {
    auto reader = openWith(longGopClip(), smallBudget);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->frameAt(at(290)));
    // Back towards the keyframe at 200 until the worker has a stretch in hand.
    int n = 290;
    while (!reader->isDecodingAhead() && n > 210) {
        auto f = reader->previousFrame();
        ASSERT_TRUE(f);
        ASSERT_EQ(gt::test::readFrameNumber(f->image), --n);
    }
    ASSERT_TRUE(reader->isDecodingAhead());
    struct Case {
        int seek, then;
        bool back;
    };
    for (const Case& c : {Case{20, 19, true}, Case{377, 378, false}, Case{150, 149, true}}) {
        auto f = reader->frameAt(at(c.seek));
        ASSERT_TRUE(f) << f.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(f->image), c.seek);
        auto step = c.back ? reader->previousFrame() : reader->nextFrame();
        ASSERT_TRUE(step) << step.error().message();
        EXPECT_EQ(gt::test::readFrameNumber(step->image), c.then);
        EXPECT_LE(reader->cachedBytes(), smallBudget);
    }
    // The worker ends; what it kept is still the right frame for each time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reader->isDecodingAhead(); }, gt::test::hangMs));
    for (int k = 148; k >= 100; --k) {
        auto f = reader->previousFrame();
        ASSERT_TRUE(f);
        ASSERT_EQ(gt::test::readFrameNumber(f->image), k);
    }
}

TEST(DecodeAhead, PlayingFromTheStartDecodesOnThroughTheFramesKeptFromALookFurtherOn) {
    // The coach looked at frame 350, went back to the start and plays: at 300 the frames played
    // meet the ones kept from the look (300 to 350). While those are shown the decoder goes on
    // through them, so that it stands at their end before the coach does; stopping where they
    // begin leaves 50 frames to decode at once when the coach reaches their end.
    auto reader = openWith(longGopClip(), FrameBudget::defaultReaderBytes);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->frameAt(at(350)));
    ASSERT_TRUE(reader->frameAt(at(0)));
    const int decodedBefore = reader->framesDecoded();
    const auto playTo = [&](int from, int to) {
        for (int n = from; n <= to; ++n) {
            auto f = reader->frameAt(at(n));  // as a playing player asks, frame by frame
            ASSERT_TRUE(f) << n << ": " << f.error().message();
            ASSERT_EQ(gt::test::readFrameNumber(f->image), n);
        }
    };
    playTo(1, 305);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reader->isDecodingAhead(); }, gt::test::hangMs));
    EXPECT_GE(reader->framesDecoded() - decodedBefore, 350)
        << "the decoder stopped where the frames kept from the look begin";
    playTo(306, 399);
}

TEST(DecodeAhead, ReadersOnOneBudgetShareIt) {
    auto budget = std::make_shared<FrameBudget>(2 * smallBudget);
    FrameReader::Options options;
    options.budget = budget;
    auto a = FrameReader::open(longGopClip(), options);
    auto b = FrameReader::open(longGopClip(), options);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(budget->users(), 2);
    EXPECT_EQ((*a)->cacheLimit(), smallBudget);
    ASSERT_TRUE((*a)->frameAt(at(99)));  // a whole GOP decoded: more than its share
    ASSERT_TRUE((*b)->frameAt(at(199)));
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE((*a)->previousFrame());
        ASSERT_TRUE((*b)->previousFrame());
        ASSERT_LE((*a)->cachedBytes() + (*b)->cachedBytes(), budget->limit());
    }
    EXPECT_EQ(gt::test::readFrameNumber((*b)->frameAt(at(139))->image), 139);
    // Leaving the group's budget: the reader has its own again, the group one user less.
    (*b)->setFrameBudget(nullptr);
    EXPECT_EQ(budget->users(), 1);
    EXPECT_EQ((*a)->cacheLimit(), 2 * smallBudget);
    EXPECT_EQ((*b)->cacheLimit(), FrameBudget::defaultReaderBytes);
}

TEST(DecodeAhead, DecoderThreadsShrinkAsReadersOpen) {
    const int alone = decoderThreads();
    std::vector<std::unique_ptr<FrameReader>> readers;
    for (int i = 0; i < 4; ++i) {
        auto r = FrameReader::open(clips::standardClip());
        ASSERT_TRUE(r);
        readers.push_back(std::move(*r));
    }
    EXPECT_GE(openReaders(), 4);
    EXPECT_LE(decoderThreads(), std::max(2, alone / 4 + 1));
    EXPECT_GE(decoderThreads(), 2);
    // Every reader still reads exactly after taking its smaller share at the seek.
    for (auto& r : readers)
        EXPECT_EQ(gt::test::readFrameNumber(r->frameAt(MediaTime{37, clips::standardFps})->image), 37);
    readers.clear();
    EXPECT_EQ(decoderThreads(), alone);
}

TEST(KeyFrameSeeks, TransportStreamSeeksStayExactBeforeAndAfterTheIndex) {
    gt::test::VideoSpec spec;
    spec.name = "camera.mts";
    spec.seconds = 12;
    spec.fps = longFps;
    spec.gop = 125;  // 5 s between keyframes, as camera files have
    const QString path = clips::sharedClip(spec);
    ASSERT_FALSE(path.isEmpty());
    auto reader = openWith(path, FrameBudget::defaultReaderBytes);
    ASSERT_TRUE(reader);
    const int order[] = {260, 10, 124, 125, 299, 126, 0, 249, 250, 180};
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return reader->indexedKeyFrames() >= 3; }, gt::test::hangMs));
        }
        for (int n : order) {
            auto f = reader->frameAt(at(n));
            ASSERT_TRUE(f) << n << ": " << f.error().message();
            EXPECT_EQ(gt::test::readFrameNumber(f->image), n) << "pass " << pass;
            auto back = reader->previousFrame();
            if (n == 0) continue;
            ASSERT_TRUE(back) << n;
            EXPECT_EQ(gt::test::readFrameNumber(back->image), n - 1) << "pass " << pass;
        }
    }
}

class IncompleteFile : public gt::test::TempDirTest {};

TEST_F(IncompleteFile, ReportsTheDurationItHasAndSaysSoPastIt) {
    // An MP4 with its index in front, cut off at half its bytes: the index promises 12 s.
    gt::test::VideoSpec spec;
    spec.name = "whole.mp4";
    spec.indexFirst = true;
    spec.seconds = 12;
    spec.fps = longFps;
    spec.gop = 25;
    const auto whole = gt::test::makeVideo(dir(), spec);
    ASSERT_FALSE(whole.empty());
    QFile source(QString::fromStdString(whole.string()));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    gt::test::writeFile(file("cut.mp4"), bytes.left(bytes.size() / 2).toStdString());
    const QString cut = QString::fromStdString(file("cut.mp4").string());
    // The frames the data holds, stepped through one by one.
    int present = 0;
    {
        auto stepper = openWith(cut, FrameBudget::defaultReaderBytes);
        ASSERT_TRUE(stepper);
        for (auto f = stepper->frameAt(at(0)); f; f = stepper->nextFrame()) {
            ASSERT_EQ(gt::test::readFrameNumber(f->image), present);
            ++present;
        }
    }
    ASSERT_GT(present, 25);
    ASSERT_LT(present, 12 * longFps);

    auto complete = openWith(QString::fromStdString(whole.string()), FrameBudget::defaultReaderBytes);
    ASSERT_TRUE(complete);
    EXPECT_FALSE(complete->isIncomplete());
    EXPECT_EQ(complete->info().duration, (MediaTime{12, 1}));

    auto reader = openWith(cut, FrameBudget::defaultReaderBytes);
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->isIncomplete());
    EXPECT_EQ(reader->info().duration, at(present));
    auto last = reader->frameAt(at(present - 1));
    ASSERT_TRUE(last) << last.error().message();
    EXPECT_EQ(gt::test::readFrameNumber(last->image), present - 1);
    EXPECT_FALSE(reader->nextFrame());
    for (int n : {present, 10 * longFps}) {
        auto past = reader->frameAt(at(n));
        ASSERT_FALSE(past) << n;
        EXPECT_EQ(past.error().kind, MediaError::Kind::Incomplete);
        EXPECT_NE(past.error().message().find("incomplete"), std::string::npos) << past.error().message();
    }
    auto back = reader->frameAt(at(present / 2));
    ASSERT_TRUE(back);
    EXPECT_EQ(gt::test::readFrameNumber(back->image), present / 2);
}
