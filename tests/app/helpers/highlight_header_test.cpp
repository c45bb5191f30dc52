// The marking header: the marked section shows the selection colour over the header's own
// background, the others stay plain, and moving the mark repaints the old and the new section.
#include "app/helpers/highlight_header.h"
#include "support/waits.h"

#include <gtest/gtest.h>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QTableWidget>
#include <QTest>

namespace {

// Collects what the header's viewport is asked to repaint.
class PaintWatcher : public QObject {
public:
    // The union of all repaints seen, so the two sections may be painted in one event or in
    // several.
    QRegion painted;

protected:
    // Returns false so that the header still gets the event and paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

// One colour channel of the mark laid over the background, rounded to the nearest whole: 20 over
// 240 at 0.25 gives 5 + 180 = 185.
int blend(int mark, int background, double alpha) {
    return int(mark * alpha + background * (1 - alpha) + 0.5);
}

TEST(HighlightHeaderView, MarkedSectionIsTintedAndMovingTheMarkRepaintsBoth) {
    QTableWidget table(2, 3);
    table.setHorizontalHeaderLabels({"S1", "S2", "S3"});
    auto* header = new gt::HighlightHeaderView(Qt::Horizontal);
    // The table takes ownership of the header, so the test does not delete it.
    table.setHorizontalHeader(header);
    for (int c = 0; c < 3; ++c) table.setColumnWidth(c, 80);
    header->setMarkedSection(1);
    table.resize(320, 160);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));

    const QColor background = header->palette().color(QPalette::Button);
    // Reads a point near the section's top left corner, away from the centred label.
    const auto pixelIn = [&](int section) {
        const QImage image = header->viewport()->grab().toImage();
        return QColor(image.pixel(header->sectionViewportPosition(section) + 4, 3));
    };
    const QColor marked = pixelIn(1);
    const double alpha = gt::HighlightHeaderView::markColor().alphaF();
    EXPECT_NEAR(alpha, 0.25, 0.01);
    EXPECT_NEAR(marked.red(), blend(20, background.red(), alpha), 2);
    EXPECT_NEAR(marked.green(), blend(20, background.green(), alpha), 2);
    EXPECT_NEAR(marked.blue(), blend(255, background.blue(), alpha), 2);
    EXPECT_EQ(pixelIn(0), background);
    EXPECT_EQ(pixelIn(2), background);

    PaintWatcher watcher;
    // Installed only after the first pixels were read. Grabbing paints the viewport too, so a
    // pixelIn call before the wait below would fill the region without any repaint by the header.
    header->viewport()->installEventFilter(&watcher);
    header->setMarkedSection(2);
    const QRect old(header->sectionViewportPosition(1), 0, header->sectionSize(1), header->height());
    const QRect now(header->sectionViewportPosition(2), 0, header->sectionSize(2), header->height());
    // Repaints come through the event loop, so they are waited for.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return watcher.painted.contains(old) && watcher.painted.contains(now); }, gt::test::hangMs));
    EXPECT_EQ(pixelIn(1), background);
    EXPECT_EQ(pixelIn(2), marked);
    EXPECT_EQ(header->markedSections(), QSet<int>{2});

    // With -1 no section is marked.
    header->setMarkedSection(-1);
    EXPECT_EQ(pixelIn(2), background);
    header->viewport()->removeEventFilter(&watcher);
}

}  // namespace
