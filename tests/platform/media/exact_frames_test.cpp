// Frame-exact reading on clips made like the recordings phones and screen captures give, each
// checked frame by frame against a bare decode of the same clip: B-frames whose first packets
// decode before time zero, spans of 19-21 ticks on a 600-tick timescale, gaps between frame
// times, a rotated portrait clip, and an edit list whose first packets are decoded only to be
// dropped. Every frame once forward from time zero, every frame once backward, and exact seeks
// to frame starts, middles and last ticks from wherever random moves left the reader.
#include <gtest/gtest.h>
#include <QEventLoop>
#include <QTimer>
#include <random>
#include <sstream>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "media_clips.h"
#include "platform/media/frame_reader.h"
#include "platform/media/player.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

// What a plain decode of every packet gives, in output order.
struct BareFrame {
    std::int64_t pts = 0;
    int number = -1;  // the frame number drawn in it
    bool key = false;
};
struct BareDecode {
    std::vector<BareFrame> frames;
    AVRational timeBase{0, 1};
    std::int64_t end = AV_NOPTS_VALUE;  // where the stream ends, when the container says
    int width = 0, height = 0;
};

// The number strip of makeVideo, read from the luma plane.
int numberInLuma(const AVFrame* f) {
    if (f->height < 16 || f->format != AV_PIX_FMT_YUV420P) return -1;
    int number = 0;
    for (int bit = 0; bit < 10; ++bit) {
        const int level = f->data[0][8 * f->linesize[0] + (2 * bit + 1) * f->width / 20];
        if (level > 96 && level < 160) return -1;
        if (level >= 160) number |= 1 << bit;
    }
    return number;
}

BareDecode bareDecode(const QString& path) {
    BareDecode out;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.toUtf8().constData(), nullptr, nullptr) < 0) return out;
    const AVCodec* codec = nullptr;
    const int index = avformat_find_stream_info(fmt, nullptr) < 0
                          ? -1
                          : av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* dec = index >= 0 && codec ? avcodec_alloc_context3(codec) : nullptr;
    if (dec && avcodec_parameters_to_context(dec, fmt->streams[index]->codecpar) >= 0 &&
        avcodec_open2(dec, codec, nullptr) >= 0) {
        const AVStream* st = fmt->streams[index];
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        const auto drain = [&] {
            while (avcodec_receive_frame(dec, frame) == 0) {
                out.frames.push_back({frame->pts, numberInLuma(frame), frame->key_frame != 0});
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == index && avcodec_send_packet(dec, pkt) >= 0) drain();
            av_packet_unref(pkt);
        }
        avcodec_send_packet(dec, nullptr);
        drain();
        out.timeBase = st->time_base;
        out.width = st->codecpar->width;
        out.height = st->codecpar->height;
        if (st->duration != AV_NOPTS_VALUE && st->start_time != AV_NOPTS_VALUE)
            out.end = st->start_time + st->duration;
        av_frame_free(&frame);
        av_packet_free(&pkt);
    }
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return out;
}

struct ClipKind {
    const char* name;
    std::vector<QStringList> runs;  // ffmpeg runs that make it
    int rotation = 0;
    const char* extension = "mp4";
    bool unreferencedFrames = false;  // B-frames no other frame refers to, in long groups
};

void PrintTo(const ClipKind& kind, std::ostream* out) {
    *out << kind.name;
}

QStringList encode(const QString& source, const QString& filters, const QStringList& options) {
    QStringList args{QStringLiteral("-f"),       QStringLiteral("lavfi"),
                     QStringLiteral("-i"),       source,
                     QStringLiteral("-vf"),      filters,
                     QStringLiteral("-c:v"),     QStringLiteral("libx264"),
                     QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
    return args << options << QStringLiteral("{out}");
}

// 60 fps on a 6000-tick timescale with frames 700 and 1400 ticks apart, as a screen recorder
// writes when the picture stands still.
const QString gapFilters =
    clips::frameNumberFilters(80) +
    QStringLiteral(",settb=1/6000,setpts='N*100+600*gte(N,8)+1300*gte(N,9)+300*gte(N,50)'");
const QStringList sixThousandTicks{QStringLiteral("-fps_mode"),
                                   QStringLiteral("passthrough"),
                                   QStringLiteral("-enc_time_base:v"),
                                   QStringLiteral("1/6000"),
                                   QStringLiteral("-g"),
                                   QStringLiteral("30"),
                                   QStringLiteral("-video_track_timescale"),
                                   QStringLiteral("6000")};
const QString sixtyFps = QStringLiteral("testsrc2=size=320x240:rate=60:duration=2");
const QStringList pyramid =
    sixThousandTicks + QStringList{QStringLiteral("-bf"), QStringLiteral("3"), QStringLiteral("-x264-params"),
                                   QStringLiteral("b-pyramid=normal")};

const std::vector<ClipKind>& clipKinds() {
    static const std::vector<ClipKind> kinds{
        {"ConstantRate",
         {encode(QStringLiteral("testsrc2=size=320x240:rate=25:duration=4"), clips::frameNumberFilters(80),
                 {QStringLiteral("-g"), QStringLiteral("12")})}},
        {"Gaps",
         {encode(sixtyFps, gapFilters,
                 sixThousandTicks + QStringList{QStringLiteral("-bf"), QStringLiteral("0")})}},
        // Decode times start before zero; reordered pictures in a pyramid.
        {"BFramesNegativeDts", {encode(sixtyFps, gapFilters, pyramid)}, 0, "mp4", true},
        // 30000/1001 on 600 ticks: frames of 20 and 21 ticks.
        {"SixHundredTicks",
         {encode(QStringLiteral("testsrc2=size=320x240:rate=30000/1001:duration=3"),
                 clips::frameNumberFilters(80),
                 {QStringLiteral("-g"), QStringLiteral("30"), QStringLiteral("-video_track_timescale"),
                  QStringLiteral("600")})}},
        // A phone's portrait clip: 19, 20 and 21 ticks of 600, turned by its display matrix.
        {"RotatedPhone",
         {encode(QStringLiteral("testsrc2=size=270x480:rate=30:duration=3"),
                 clips::frameNumberFilters(100) +
                     QStringLiteral(",settb=1/600,setpts='20*N+between(mod(N,5),1,2)'"),
                 {QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
                  QStringLiteral("-enc_time_base:v"), QStringLiteral("1/600"), QStringLiteral("-g"),
                  QStringLiteral("30"), QStringLiteral("-video_track_timescale"), QStringLiteral("600")}),
          {QStringLiteral("-i"), QStringLiteral("{in}"), QStringLiteral("-c"), QStringLiteral("copy"),
           QStringLiteral("-metadata:s:v:0"), QStringLiteral("rotate=90"), QStringLiteral("{out}")}},
         90},
        // Matroska gives every packet the nominal rate's duration, longer than some spans.
        {"MatroskaNominalDurations",
         {encode(
             QStringLiteral("testsrc2=size=320x240:rate=30:duration=3"),
             clips::frameNumberFilters(80) +
                 QStringLiteral(",settb=1/600,setpts='20*N+between(mod(N,5),1,2)+300*gte(N,40)'"),
             {QStringLiteral("-fps_mode"), QStringLiteral("passthrough"), QStringLiteral("-enc_time_base:v"),
              QStringLiteral("1/600"), QStringLiteral("-g"), QStringLiteral("30")})},
         0,
         "mkv"},
        // Cut by stream copy inside a group of pictures: the packets before the cut are flagged
        // to be decoded and dropped.
        {"EditListCut",
         {encode(sixtyFps, gapFilters, pyramid),
          {QStringLiteral("-ss"), QStringLiteral("0.05"), QStringLiteral("-i"), QStringLiteral("{in}"),
           QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("{out}")}},
         0,
         "mp4",
         true},
    };
    return kinds;
}

// One frame shown, by the reader or the player.
struct Shown {
    bool ok = false;
    MediaTime time, duration;
    int number = -1;
    std::string error;
};

Shown shownOf(const MediaResult<VideoFrame>& f) {
    if (!f) return {false, {}, {}, -1, f.error().message()};
    return {true, f->time, f->duration, gt::test::readFrameNumber(f->image), {}};
}

// The same moves on a FrameReader or on a Player.
class Subject {
public:
    virtual ~Subject() = default;
    virtual Shown at(MediaTime t) = 0;
    virtual Shown next() = 0;
    virtual Shown previous() = 0;
};

class ReaderSubject : public Subject {
public:
    explicit ReaderSubject(FrameReader& reader) : reader_(reader) {}
    Shown at(MediaTime t) override { return shownOf(reader_.frameAt(t)); }
    Shown next() override { return shownOf(reader_.nextFrame()); }
    Shown previous() override { return shownOf(reader_.previousFrame()); }

private:
    FrameReader& reader_;
};

class PlayerSubject : public Subject {
public:
    explicit PlayerSubject(Player& player) : player_(player) {}
    Shown at(MediaTime t) override {
        player_.seek(t);
        return shown();
    }
    Shown next() override {
        player_.stepForward();
        return shown();
    }
    Shown previous() override {
        player_.stepBackward();
        return shown();
    }
    bool settle() {
        if (!player_.isBusy()) return true;
        QEventLoop loop;
        QObject::connect(&player_, &Player::settled, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return !player_.isBusy();
    }

private:
    Shown shown() {
        if (!settle()) return {false, {}, {}, -1, "the player did not settle"};
        const VideoFrame& f = player_.currentFrame();
        return {f.isValid(), f.time, f.duration, gt::test::readFrameNumber(f.image), {}};
    }
    Player& player_;
};

// The frames of the bare decode on the reader's clock, which starts at the first frame.
class Expected {
public:
    Expected(const BareDecode& bare, std::int32_t timescale) : bare_(bare), timescale_(timescale) {}

    int count() const { return int(bare_.frames.size()); }
    MediaTime time(int i) const { return ticks(bare_.frames[std::size_t(i)].pts); }
    // Until the next frame; the last one until the stream's end (0 when the container does not say).
    MediaTime span(int i) const {
        if (i + 1 < count()) return {time(i + 1).value - time(i).value, timescale_};
        if (bare_.end == AV_NOPTS_VALUE) return {0, timescale_};
        return {std::max<std::int64_t>(0, ticks(bare_.end).value - time(i).value), timescale_};
    }

    // Records what differs from frame i; `how` says how it was reached.
    void check(const Shown& s, int i, const std::string& how) {
        ++checked_;
        std::ostringstream why;
        const BareFrame& f = bare_.frames[std::size_t(i)];
        if (!s.ok) {
            why << "failed: " << s.error;
        } else {
            if (s.number != f.number) why << " shows frame " << s.number << " instead of " << f.number;
            if (s.time != time(i))
                why << " time " << s.time.value << "/" << s.time.timescale << " instead of " << time(i).value;
            const MediaTime d = span(i);
            if (d.value > 0 ? s.duration != d : s.duration.value <= 0)
                why << " duration " << s.duration.value << "/" << s.duration.timescale << " instead of "
                    << d.value;
        }
        if (why.str().empty()) return;
        if (wrong_.size() < 8) wrong_.push_back(how + " -> frame " + std::to_string(i) + ":" + why.str());
        ++wrongCount_;
    }
    int wrongCount() const { return wrongCount_; }
    int checked() const { return checked_; }
    std::string report() const {
        std::string out;
        for (const auto& w : wrong_) out += "\n  " + w;
        return out;
    }

private:
    MediaTime ticks(std::int64_t pts) const {
        return {av_rescale_q(pts - bare_.frames.front().pts, bare_.timeBase, AVRational{1, timescale_}),
                timescale_};
    }
    const BareDecode& bare_;
    std::int32_t timescale_;
    std::vector<std::string> wrong_;
    int wrongCount_ = 0, checked_ = 0;
};

void passForward(Subject& subject, Expected& expected) {
    expected.check(subject.at(MediaTime::zero(expected.time(0).timescale)), 0, "at 0");
    for (int i = 1; i < expected.count(); ++i) expected.check(subject.next(), i, "next");
}

void passBackward(Subject& subject, Expected& expected) {
    const int last = expected.count() - 1;
    expected.check(subject.at(expected.time(last)), last, "at the last frame");
    for (int i = last - 1; i >= 0; --i) expected.check(subject.previous(), i, "previous");
}

// Exact seeks to the start, the middle or the last tick of random frames, each after a random
// move: a seek anywhere or a few steps either way.
void seekAtRandom(Subject& subject, Expected& expected, unsigned seed, int seeks) {
    std::mt19937 random(seed);
    const int n = expected.count();
    const std::int32_t scale = expected.time(0).timescale;
    const std::int64_t end =
        expected.time(n - 1).value + std::max<std::int64_t>(1, expected.span(n - 1).value);
    for (int k = 0; k < seeks; ++k) {
        std::string how;
        switch (random() % 3) {
            case 0: {
                const MediaTime t{std::int64_t(random() % std::uint64_t(end)), scale};
                subject.at(t);
                how = "at " + std::to_string(t.value);
                break;
            }
            default: {
                const bool forward = random() % 2;
                const int steps = 1 + int(random() % 4);
                for (int s = 0; s < steps; ++s) forward ? subject.next() : subject.previous();
                how = std::to_string(steps) + (forward ? " next" : " previous");
            }
        }
        const int i = int(random() % std::uint32_t(n));
        const std::int64_t start = expected.time(i).value;
        const std::int64_t span = std::max<std::int64_t>(1, expected.span(i).value);
        const int where = int(random() % 3);
        const std::int64_t t = where == 0 ? start : where == 1 ? start + span / 2 : start + span - 1;
        how += where == 0 ? ", then its start " : where == 1 ? ", then its middle " : ", then its last tick ";
        expected.check(subject.at({t, scale}), i, how + std::to_string(t));
    }
}

class ExactFrames : public ::testing::TestWithParam<ClipKind> {
protected:
    void SetUp() override {
        path_ = clips::ffmpegClip(
            QString::fromLatin1(GetParam().name) + QLatin1Char('.') + QLatin1String(GetParam().extension),
            GetParam().runs);
        ASSERT_FALSE(path_.isEmpty()) << "ffmpeg could not make the clip";
        bare_ = bareDecode(path_);
        ASSERT_GT(bare_.frames.size(), 30u);
        ASSERT_EQ(bare_.timeBase.num, 1);
        for (const BareFrame& f : bare_.frames)
            ASSERT_GE(f.number, 0) << "unreadable number at pts " << f.pts;
    }
    // A budget of about a dozen of the clip's decoded frames.
    std::int64_t fewFrames() const { return std::int64_t(bare_.width) * bare_.height * 3 / 2 * 12; }

    QString path_;
    BareDecode bare_;
};

TEST_P(ExactFrames, ThroughTheReader) {
    auto opened = FrameReader::open(path_);
    ASSERT_TRUE(opened) << opened.error().message();
    FrameReader& reader = **opened;
    EXPECT_EQ(reader.info().rotation % 180, GetParam().rotation % 180);  // a quarter turn, either way
    Expected expected(bare_, reader.info().timescale);
    ReaderSubject subject(reader);

    passForward(subject, expected);
    const auto past = reader.nextFrame();
    EXPECT_FALSE(past);
    if (!past) {
        EXPECT_EQ(past.error().kind, MediaError::Kind::OutOfRange);
    }
    // Any time before the second frame shows the first.
    expected.check(subject.at({-expected.time(1).value, expected.time(1).timescale}), 0, "before the start");
    expected.check(subject.at({expected.time(1).value - 1, expected.time(1).timescale}), 0,
                   "just before frame 1");

    passBackward(subject, expected);
    const auto before = reader.previousFrame();
    EXPECT_FALSE(before);
    if (!before) {
        EXPECT_EQ(before.error().kind, MediaError::Kind::OutOfRange);
    }

    // With the whole clip in the cache, and with a few frames only, so that frames are let go
    // and decoded again: a frame cached without its successor must not cover the next one's time.
    for (const std::int64_t budget : {FrameBudget::defaultReaderBytes, fewFrames()}) {
        FrameReader::Options options;
        options.cacheBytes = budget;
        auto fresh = FrameReader::open(path_, options);
        ASSERT_TRUE(fresh);
        ReaderSubject freshSubject(**fresh);
        seekAtRandom(freshSubject, expected, 77, 500);
    }
    EXPECT_EQ(expected.wrongCount(), 0) << "of " << expected.checked() << expected.report();
}

// A reader with room for a few frames cannot keep those far before a seek's frame: it decodes
// only the ones others refer to there, and still shows the exact frame, reached from another
// group of pictures each time, at its start and in its middle.
TEST_P(ExactFrames, SeeksWithRoomForAFewDecodeOnlyTheFramesNeeded) {
    FrameReader::Options options;
    options.cacheBytes = fewFrames();
    auto opened = FrameReader::open(path_, options);
    ASSERT_TRUE(opened) << opened.error().message();
    FrameReader& reader = **opened;
    Expected expected(bare_, reader.info().timescale);
    ReaderSubject subject(reader);
    const int n = expected.count();
    int fewer = 0;  // seeks that decoded fewer frames than there are from their keyframe on
    for (int i = 0; i < n; ++i) {
        const int away = (i + n / 2) % n;
        expected.check(subject.at(expected.time(away)), away, "away");
        const int before = reader.framesDecoded();
        const MediaTime start = expected.time(i),
                        middle{start.value + expected.span(i).value / 2, start.timescale};
        expected.check(subject.at(i % 2 ? middle : start), i, i % 2 ? "at its middle" : "at its start");
        int key = i;
        while (key > 0 && !bare_.frames[std::size_t(key)].key) --key;
        if (reader.framesDecoded() - before < i - key + 1) ++fewer;
    }
    EXPECT_EQ(expected.wrongCount(), 0) << "of " << expected.checked() << expected.report();
    // The seeks late in each group of pictures, past the frames the reader keeps.
    if (GetParam().unreferencedFrames) {
        EXPECT_GT(fewer, n / 8);
    }
}

TEST_P(ExactFrames, ThroughThePlayer) {
    Player player;
    player.setFrameBudget(std::make_shared<FrameBudget>(fewFrames()));
    ASSERT_TRUE(player.open(path_));
    PlayerSubject subject(player);
    ASSERT_TRUE(subject.settle());
    Expected expected(bare_, player.asset()->timescale);
    passForward(subject, expected);
    passBackward(subject, expected);
    seekAtRandom(subject, expected, 1201, 500);
    EXPECT_EQ(expected.wrongCount(), 0) << "of " << expected.checked() << expected.report();
}

INSTANTIATE_TEST_SUITE_P(ClipKinds, ExactFrames, ::testing::ValuesIn(clipKinds()),
                         [](const ::testing::TestParamInfo<ClipKind>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
