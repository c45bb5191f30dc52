/*
 * Checks the picture preview: encoded bytes go in, and either a window with the scaled picture or
 * an alert comes out. The helpers build a PNG and a two-page PDF in memory, and the fixture finds
 * the windows again by object name among the application's top-level widgets. Alerts land in the
 * scripted dialogs, where the tests count them. Pixel colours show which page was drawn and which
 * way up.
 */
#include "reports/picture_preview.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QPointer>

#include "app/app_state.h"
#include "platform/pdf/pdf_document.h"
#include "scripted_dialogs.h"

namespace {

QByteArray pngOf(QColor colour) {
    QImage image(120, 80, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray pdfWithRedBox() {
    std::vector<gt::pdf::Page> pages(2);
    pages[0].add(gt::pdf::BoxItem{{0, 0, 595, 421}, Qt::red});  // the lower half of page 1
    pages[1].add(gt::pdf::BoxItem{{0, 0, 595, 842}, Qt::blue});
    return *gt::pdf::pdfFromPages(pages);
}

// Page pictures may be stored compressed: colours within a few steps.
bool near(QColor a, QColor b) {
    // The limit holds for each channel alone: a red of 249 still passes for 255, 248 does not.
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

class PicturePreview : public ::testing::Test {
protected:
    void SetUp() override {
        auto scripted = std::make_unique<gt::test::ScriptedDialogs>();
        // The raw pointer is taken before the move; state owns the dialogs from then on, and the
        // tests read the alerts through it.
        dialogs = scripted.get();
        state.setDialogs(std::move(scripted));
        gt::installAppState(&state);
    }
    void TearDown() override {
        // No test owns the preview windows, so those still open are deleted here and cannot be
        // counted by the next test. The loop runs over a returned list, so deleting a window does
        // not disturb it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "picturePreview") delete w;
        gt::installAppState(nullptr);
    }
    static int previewWindows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "picturePreview" && w->isVisible()) ++n;
        return n;
    }
    static QImage shown(QWidget* window) {
        auto* label = window->findChild<QLabel*>("pictureIV");
        return label ? label->pixmap().toImage() : QImage();
    }

    gt::AppState state;
    gt::test::ScriptedDialogs* dialogs = nullptr;
};

TEST_F(PicturePreview, APictureInANewWindowEachTime) {
    // A QPointer turns null when its widget is deleted, which lets the test see the deletion after
    // close().
    QPointer<QWidget> first = gt::showPicturePreview(pngOf(QColor(0, 128, 0)));
    QPointer<QWidget> second = gt::showPicturePreview(pngOf(QColor(0, 128, 0)));
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(previewWindows(), 2);
    QApplication::processEvents();
    const QImage picture = shown(first);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(0, 128, 0));
    // It fits the window, keeping its proportions (3 : 2).
    first->resize(300, 400);
    QApplication::processEvents();
    // The 120 x 80 picture grows by the smaller of 300 / 120 = 2.5 and 400 / 80 = 5, which gives
    // 300 x 200.
    EXPECT_EQ(shown(first).size(), QSize(300, 200));
    first->close();
    QApplication::processEvents();
    EXPECT_TRUE(first.isNull());  // deleted when closed
    EXPECT_TRUE(dialogs->alerts.empty());
}

TEST_F(PicturePreview, APdfShowsItsFirstPageOnPaper) {
    const QImage page = gt::previewPicture(pdfWithRedBox());
    ASSERT_FALSE(page.isNull());
    // Two pixels per point: 595 x 842 points become 1190 x 1684.
    EXPECT_EQ(page.size(), QSize(1190, 1684));
    // Image rows count from the top, PDF points from the bottom: row 1500 is (1684 - 1500) / 2 =
    // 92 points up, inside the 421 point box, while row 200 is 742 points up, above it.
    EXPECT_TRUE(near(page.pixelColor(595, 1500), Qt::red));   // the box of page 1, not page 2's blue
    EXPECT_TRUE(near(page.pixelColor(595, 200), Qt::white));  // the paper
    QWidget* window = gt::showPicturePreview(pdfWithRedBox());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(previewWindows(), 1);
}

TEST_F(PicturePreview, OtherBytesGiveAMessageAndNoWindow) {
    for (const QByteArray& junk :
         {QByteArray("not a picture"), QByteArray(), QByteArray("%PDF-1.4 broken")}) {
        EXPECT_EQ(gt::showPicturePreview(junk), nullptr);
        EXPECT_TRUE(gt::previewPicture(junk).isNull());
    }
    EXPECT_EQ(previewWindows(), 0);
    // Each of the three inputs was handed over twice, to the window and to the bare picture
    // function, yet gives one alert.
    ASSERT_EQ(dialogs->alerts.size(), 3u);
    EXPECT_EQ(dialogs->alerts[0].message, "The picture could not be shown.");
}

}  // namespace
