// The pictures a view shows: made in the view's form (size, turn, mirror) on the player's
// thread beside each frame, so a paint only copies them; made once by the view itself when the
// form has just changed (a resize), so the current frame is shown at the new size at once.
// And the frames read ahead after a step, which must never change which frame a step shows.
#include <gtest/gtest.h>
#include <QTest>

#include "media_clips.h"
#include "platform/media/picture_form.h"
#include "platform/media/player.h"
#include "platform/media/player_view.h"
#include "support/waits.h"
#include "video_fixture.h"

using namespace gt::media;
namespace clips = gt::test::media;

namespace {

bool settle(Player& player) {
    return QTest::qWaitFor([&] { return !player.isBusy(); }, gt::test::hangMs);
}

MediaTime frameTime(int n) {
    return {n, clips::standardFps};
}

// Red, green on top; blue, white below.
QImage quadrants(int w = 40, int h = 20) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(
                x, y,
                y < h / 2 ? (x < w / 2 ? 0xffff0000 : 0xff00ff00) : (x < w / 2 ? 0xff0000ff : 0xffffffff));
    return image;
}

struct Corners {
    QRgb topLeft, topRight, bottomLeft, bottomRight;
};
Corners cornersOf(const QImage& image) {
    const int r = image.width() - 2, b = image.height() - 2;
    return {image.pixel(1, 1), image.pixel(r, 1), image.pixel(1, b), image.pixel(r, b)};
}

constexpr QRgb red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, white = 0xffffffff;

}  // namespace

TEST(PictureForm, TurnsThenMirrorsAndScalesToExactlyTheSizeAsked) {
    struct Case {
        int rotation;
        bool mirrored;
        QSize size;  // upright, as shown
        Corners expected;
    };
    const Case cases[] = {
        {0, false, {20, 10}, {red, green, blue, white}},
        {0, true, {20, 10}, {green, red, white, blue}},
        {90, false, {10, 20}, {blue, red, white, green}},
        {90, true, {10, 20}, {red, blue, green, white}},
        {180, false, {20, 10}, {white, blue, green, red}},
        {270, false, {10, 20}, {green, white, red, blue}},
        {-90, false, {10, 20}, {green, white, red, blue}},
        {0, false, {80, 40}, {red, green, blue, white}},  // enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << (c.mirrored ? " mirrored" : "") << " "
                                        << c.size.width() << "x" << c.size.height());
        PictureForm form;
        form.size = c.size;
        form.rotation = c.rotation;
        form.mirrored = c.mirrored;
        const QImage picture = makePicture(quadrants(), form);
        ASSERT_EQ(picture.size(), c.size);
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        const Corners got = cornersOf(picture);
        EXPECT_EQ(got.topLeft, c.expected.topLeft);
        EXPECT_EQ(got.topRight, c.expected.topRight);
        EXPECT_EQ(got.bottomLeft, c.expected.bottomLeft);
        EXPECT_EQ(got.bottomRight, c.expected.bottomRight);
    }
}

TEST(PictureForm, LargeReductionsAverageEveryPixelAndKeepThePlaces) {
    // A frame many times the view's size, even and odd: the quarters stay where they are.
    struct Case {
        QSize frame, size;
    };
    for (const Case& c : {Case{{1920, 1080}, {160, 90}}, Case{{1921, 1081}, {25, 13}},
                          Case{{1280, 720}, {1000, 562}}, Case{{642, 482}, {161, 121}}}) {
        SCOPED_TRACE(testing::Message() << c.frame.width() << "x" << c.frame.height() << " to "
                                        << c.size.width() << "x" << c.size.height());
        PictureForm form;
        form.size = c.size;
        const QImage picture = makePicture(quadrants(c.frame.width(), c.frame.height()), form);
        ASSERT_EQ(picture.size(), c.size);
        const Corners got = cornersOf(picture);
        EXPECT_EQ(got.topLeft, red);
        EXPECT_EQ(got.topRight, green);
        EXPECT_EQ(got.bottomLeft, blue);
        EXPECT_EQ(got.bottomRight, white);
    }
    // One-pixel stripes of black and white come out grey, not striped as picking pixels would.
    QImage stripes(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.setPixel(x, y, (x + y) % 2 ? 0xffffffff : 0xff000000);
    PictureForm form;
    form.size = {800, 450};
    const QImage grey = makePicture(stripes, form);
    int worst = 0;
    for (int y = 0; y < grey.height(); y += 7)
        for (int x = 0; x < grey.width(); x += 5)
            worst = std::max(worst, std::abs(qGray(grey.pixel(x, y)) - 128));
    EXPECT_LE(worst, 8);
    EXPECT_EQ(qAlpha(grey.pixel(400, 200)), 255);
}

TEST(PictureForm, KeepsTheFrameAsItIsAndMakesNothingFromNothing) {
    const QImage frame = quadrants();
    PictureForm same;
    same.size = frame.size();
    same.devicePixelRatio = 2;
    const QImage picture = makePicture(frame, same);
    EXPECT_EQ(picture.devicePixelRatio(), 2);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(20, 10));
    EXPECT_EQ(frame.devicePixelRatio(), 1);  // the frame the player holds is not changed
    EXPECT_TRUE(makePicture(QImage(), same).isNull());
    EXPECT_TRUE(makePicture(frame, PictureForm{}).isNull());
}

TEST(Player, MakesEachFramesPictureInTheFormAskedFor) {
    Player player;
    ASSERT_TRUE(player.open(clips::standardClip()));
    ASSERT_TRUE(settle(player));
    EXPECT_TRUE(player.picture().isNull());  // no form: no picture
    PictureForm form;
    form.size = {160, 120};
    player.setPictureForm(form);
    for (int n : {1, 2, 3}) {
        const quint64 serial = player.frameSerial();
        player.stepForward();
        ASSERT_TRUE(settle(player));
        EXPECT_GT(player.frameSerial(), serial);
        ASSERT_EQ(player.picture().size(), QSize(160, 120));
        EXPECT_TRUE(player.pictureMadeIn() == form);
        EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), n);         // the frame stays whole
        EXPECT_EQ(player.picture(), makePicture(player.currentFrame().image, form));  // of this very frame
    }
    player.setPictureForm({});
    player.stepBackward();
    ASSERT_TRUE(settle(player));
    EXPECT_TRUE(player.picture().isNull());
    // A new video starts without the old one's picture.
    player.setPictureForm(form);
    ASSERT_FALSE(player.open(QStringLiteral("/no/such/clip.mov")));
    EXPECT_TRUE(player.picture().isNull());
    EXPECT_TRUE(player.currentFrame().image.isNull());
}

TEST(Player, StepsReadAheadShowEveryFrameOnceWhicheverWayTheyGo) {
    Player player;
    ASSERT_TRUE(player.open(clips::standardClip()));  // 60 frames, a keyframe every 25
    ASSERT_TRUE(settle(player));
    PictureForm form;
    form.size = {160, 120};
    player.setPictureForm(form);
    // '+' a step forward, '-' one back, 's' a seek; then the frame shown.
    struct Move {
        char op;
        int frame;
    };
    const Move moves[] = {{'s', 23}, {'+', 24}, {'+', 25}, {'+', 26}, {'-', 25}, {'-', 24},
                          {'-', 23}, {'-', 22}, {'+', 23}, {'s', 57}, {'+', 58}, {'+', 59},
                          {'+', 59}, {'+', 59}, {'-', 58}, {'+', 59}, {'s', 1},  {'-', 0},
                          {'-', 0},  {'+', 1},  {'+', 2},  {'s', 40}, {'-', 39}, {'+', 40}};
    int i = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << "move " << i++ << " " << m.op << " to " << m.frame);
        if (m.op == 's')
            player.seek(frameTime(m.frame));
        else if (m.op == '+')
            player.stepForward();
        else
            player.stepBackward();
        ASSERT_TRUE(settle(player));
        EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), m.frame);
        EXPECT_EQ(player.currentTime(), frameTime(m.frame));
        EXPECT_EQ(player.picture(), makePicture(player.currentFrame().image, form));
    }
    // Steps on in one direction came from the frames read ahead.
    EXPECT_GE(player.stepsServedAhead(), 6);

    // A frame read ahead in the old form comes in the new one.
    player.stepForward();
    ASSERT_TRUE(settle(player));
    form.size = {80, 60};
    player.setPictureForm(form);
    const int ahead = player.stepsServedAhead();
    player.stepForward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(player.stepsServedAhead(), ahead + 1);
    EXPECT_EQ(gt::test::readFrameNumber(player.currentFrame().image), 42);
    EXPECT_EQ(player.picture().size(), QSize(80, 60));
}

TEST(PlayerView, PaintsThePlayersPicturesAndRescalesTheCurrentFrameOnAResize) {
    Player player;
    ASSERT_TRUE(player.open(clips::standardClip()));
    ASSERT_TRUE(settle(player));
    PlayerView view;
    view.resize(400, 400);
    view.setPlayer(&player);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(player.pictureForm().size, QSize(400, 300));
    const auto shown = [&](const QRect& r) {
        return gt::test::readFrameNumber(view.grab().toImage().copy(r));
    };

    // Steps: every picture comes made from the player's thread; the view makes none.
    player.stepForward();
    ASSERT_TRUE(settle(player));
    (void)view.grab();
    const int madeBefore = view.picturesMadeHere();
    for (int n : {2, 3, 4}) {
        player.stepForward();
        ASSERT_TRUE(settle(player));
        EXPECT_EQ(shown(QRect(0, 50, 400, 300)), n);
        EXPECT_EQ(player.picture().size(), QSize(400, 300));
    }
    EXPECT_EQ(view.picturesMadeHere(), madeBefore);

    // A resize shows the frame at the new size at once, made once, black beside it.
    view.resize(800, 300);
    EXPECT_EQ(player.pictureForm().size, QSize(400, 300));
    view.resize(300, 600);
    const QImage grabbed = view.grab().toImage();
    EXPECT_EQ(gt::test::readFrameNumber(grabbed.copy(0, 188, 300, 225)), 4);
    EXPECT_EQ(grabbed.pixel(150, 20), 0xff000000u);
    EXPECT_EQ(grabbed.pixel(150, 580), 0xff000000u);
    EXPECT_EQ(player.pictureForm().size, QSize(300, 225));
    const int madeOnResize = view.picturesMadeHere();
    EXPECT_GT(madeOnResize, madeBefore);
    (void)view.grab();  // the same frame in the same form: not made again
    EXPECT_EQ(view.picturesMadeHere(), madeOnResize);
    // The next frame comes in the new form from the player.
    player.stepForward();
    ASSERT_TRUE(settle(player));
    EXPECT_EQ(player.picture().size(), QSize(300, 225));
    EXPECT_EQ(shown(QRect(0, 188, 300, 225)), 5);
    EXPECT_EQ(view.picturesMadeHere(), madeOnResize);

    // A hidden view asks for no pictures; shown again, it does.
    view.hide();
    EXPECT_TRUE(player.pictureForm().isEmpty());
    view.show();
    EXPECT_EQ(player.pictureForm().size, QSize(300, 225));
}
