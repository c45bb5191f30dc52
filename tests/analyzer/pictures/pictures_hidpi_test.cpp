// Pictures on a screen of two pixels a point: the frame picture and the region pictures come out
// at twice the view's size, the frame and the drawing still in their places.
#include <QImage>

#include "analyzer/drawing/drawing_layers.h"
#include "kit/drawing/drawing_views.h"
#include "pictures_fixture.h"

namespace {
// Before the test main makes the application.
const bool twoPixelsAPoint = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();
}  // namespace

namespace gt::test {
namespace {

class HiDpiPictures : public PicturesScreenTest {};

TEST_F(HiDpiPictures, PicturesComeAtTheWindowsResolution) {
    ASSERT_TRUE(twoPixelsAPoint);
    ASSERT_DOUBLE_EQ(vc->devicePixelRatioF(), 2.0);
    showRunAt(0.35);
    vc->choosecolorA(QColor(255, 0, 0));
    vc->drawing().resetDrawingViews();
    vc->drawing().latestDrawingView()->drawRectangle(QRectF(40, 40, 200, 120));
    dialogs->answerSavePanel(out("frame.png"));
    vc->savepictureto3();
    const QImage frame(out("frame.png"));
    EXPECT_EQ(frame.size(), vc->mainPV->size() * 2);
    EXPECT_EQ(readFrameNumber(frame), 7);
    // The rectangle's lower edge, 40 points up from the bottom, at 80 pixels.
    const int y = frame.height() - 1 - 80;
    int red = 0;
    for (int dy = -6; dy <= 6; ++dy) {
        const QRgb c = frame.pixel(frame.width() / 4 + 80, y + dy);
        red += qRed(c) > 150 && qGreen(c) < 110 && qBlue(c) < 110;
    }
    EXPECT_GT(red, 3);

    dialogs->answerSavePanel(out("splits.png"));
    vc->savesplitspictureto();
    EXPECT_EQ(QImage(out("splits.png")).size(), vc->splitsSV->size() * 2);
}

}  // namespace
}  // namespace gt::test
