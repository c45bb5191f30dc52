#include "app/view_controller.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "app/helpers/window_fit.h"
#include "log_capture.h"

namespace {

class CountingVC : public gt::ViewControllerBase {
public:
    inline static int loads = 0;
    inline static int appears = 0;
    void viewDidLoad() override { ++loads; }
    void viewWillAppear() override { ++appears; }
};

TEST(ScreenRegistry, MakesScreensByIdentifier) {
    gt::registerController("countingID", [] { return std::make_unique<CountingVC>(); });
    ASSERT_TRUE(gt::isControllerRegistered("countingID"));
    auto vc = gt::instantiateController("countingID");
    ASSERT_NE(vc, nullptr);
    EXPECT_EQ(vc->objectName(), "countingID");

    CountingVC::loads = CountingVC::appears = 0;
    vc->show();
    vc->hide();
    vc->show();
    EXPECT_EQ(CountingVC::loads, 1);    // loaded once
    EXPECT_EQ(CountingVC::appears, 2);  // appears every time it is shown
}

TEST(ScreenRegistry, UnknownIdentifierGivesNothing) {
    gt::test::LogCapture capture;
    EXPECT_EQ(gt::instantiateController("noSuchScreen"), nullptr);
    EXPECT_TRUE(capture.contains("No screen with the identifier noSuchScreen"));
}

// A window opens at its own size when that fits the screen, else at the largest that fits,
// centred; contents that need more than the screen scroll, so every control stays in reach.
TEST(WindowFit, WindowsOpenOnTheScreenWhateverTheirSize) {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QSize own;    // the size the screen asks for; empty: its size hint
        int minimum;  // height its contents need
        bool scrolls;
    };
    const Case cases[] = {
        {"small", {400, 300}, 100, false},
        {"wider and taller than the screen", {available.width() + 600, available.height() + 400}, 100, false},
        {"contents taller than the screen", {600, 500}, available.height() + 900, true},
        {"no size of its own", {}, 200, false}};
    for (const Case& c : cases) {
        auto* vc = new gt::ViewControllerBase;
        vc->setObjectName(QString::fromLatin1(c.what));
        auto* layout = new QVBoxLayout(vc);
        auto* tall = new QPushButton(QStringLiteral("Last control"));
        tall->setObjectName(QStringLiteral("last"));
        tall->setMinimumHeight(c.minimum);
        layout->addWidget(tall);
        if (!c.own.isEmpty()) vc->resize(c.own);
        QPointer<gt::ViewControllerBase> open = vc;
        vc->presentInNewWindow();
        QApplication::processEvents();
        EXPECT_TRUE(available.contains(vc->frameGeometry())) << c.what;
        if (!c.own.isEmpty() && c.own.width() <= available.width() - 40 &&
            c.own.height() <= available.height() - 60) {
            EXPECT_EQ(vc->size(), c.own) << c.what;
        }
        const QPoint centre = vc->frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - available.center().x()), 2) << c.what;
        EXPECT_LE(std::abs(centre.y() - available.center().y()), 2) << c.what;
        auto* scroll = vc->findChild<QScrollArea*>();
        EXPECT_EQ(scroll != nullptr, c.scrolls) << c.what;
        if (scroll) {
            EXPECT_TRUE(scroll->isAncestorOf(vc->findChild<QPushButton*>("last"))) << c.what;
        }
        vc->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(open.isNull()) << c.what;
    }
}

TEST(WindowFit, AFramePlacedOffTheScreenIsBroughtBackWhole) {
    // A window system may place a new window with its title bar above the screen's top, or
    // frame it larger than foreseen: the frame is brought back on the screen, and shrunk to it.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* what;
        QRect placed;  // where the window system put the window
        bool moves;
    };
    const Case cases[] = {{"title bar above the top", {100, -40, 600, 400}, true},
                          {"past the right and bottom edges",
                           {available.right() - 200, available.bottom() - 100, 600, 400},
                           true},
                          {"taller than the screen", {50, 0, 600, available.height() + 300}, true},
                          {"already on the screen", {100, 100, 600, 400}, false}};
    for (const Case& c : cases) {
        QWidget w;
        w.show();
        w.setGeometry(c.placed);
        QApplication::processEvents();
        const QRect before = w.frameGeometry();
        gt::keepFrameOnScreen(&w);
        EXPECT_TRUE(available.contains(w.frameGeometry())) << c.what;
        EXPECT_EQ(w.frameGeometry() != before, c.moves) << c.what;
    }
}

TEST(WindowFit, AnOpeningWindowStaysOnTheScreenUntilTheCoachTouchesIt) {
    // A window manager may place a window again well after it has opened (a cascade, a slow
    // desktop): until the coach first clicks or types in it, the frame is brought back whole.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    auto* vc = new gt::ViewControllerBase;
    vc->resize(600, 400);
    vc->presentInNewWindow();
    QApplication::processEvents();
    ASSERT_NE(vc->windowHandle(), nullptr);
    const QPoint pastTheFoot(100, available.bottom() - 100);
    auto placedAt = [&](QPoint at) {
        vc->move(at);
        for (int i = 0; i < 4; ++i) QApplication::processEvents();
        return vc->frameGeometry();
    };
    EXPECT_TRUE(available.contains(placedAt(pastTheFoot))) << "placed again by the manager";
    // The coach's first click: from then on where the window goes is the coach's own.
    QTest::mouseClick(vc->windowHandle(), Qt::LeftButton, {}, QPoint(20, 20));
    QApplication::processEvents();
    EXPECT_EQ(placedAt(pastTheFoot).topLeft(), pastTheFoot) << "moved by the coach";
    vc->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
