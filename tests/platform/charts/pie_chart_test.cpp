// The on-screen pie answers clicks on its slices and lifts a slice on request, silently.
#include "platform/charts/pie_chart.h"

#include <gtest/gtest.h>
#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/charts/chart_decorations.h"

namespace {

using gt::charts::PieChartView;

// Drives a pie view with synthetic mouse events and direct calls, then compares the signals it
// sent, its highlighted index and the exploded state of its slices. The fixture lays out a
// three-slice pie first, because click positions are computed from the laid-out ring. Both
// selection signals go into one list, which shows their order as well as their number. A separate
// test resizes a donut and checks by geometry that each visible label stays within the ring.
class PieView : public ::testing::Test {
protected:
    void SetUp() override {
        // The switch is static and outlives a test, so it is set each time, and before setSpec,
        // which would otherwise start with the pie still closed.
        PieChartView::setAnimationsEnabled(false);
        gt::charts::PieChartSpec spec;
        spec.slices = {{40, "Draw", QColor(58, 98, 206)},
                       {30, "Sweep", QColor(120, 120, 120)},
                       {30, "Punt", QColor(255, 102, 189)}};
        spec.legend = false;
        view.setSpec(spec);
        view.renderImage({300, 300});  // lays the view out at its size
        QObject::connect(&view, &PieChartView::sliceSelected, [this](int i) { events.push_back(i); });
        QObject::connect(&view, &PieChartView::nothingSelected, [this] { events.push_back(-1); });
    }

    // Looked up on each call, so no series pointer is kept across a setSpec.
    QPieSeries* series() { return qobject_cast<QPieSeries*>(view.chart()->series().value(0)); }

    // The middle of slice `index`'s ring, in view coordinates.
    QPointF inSlice(int index) {
        QPieSlice* slice = series()->slices()[index];
        const auto* d = gt::charts::ChartDecorations::of(*view.chart());
        const QRectF outer = d->pieRect(*view.chart());
        const QRectF hole = d->holeRect(*view.chart());
        // The mean of the two radii, taken from diameters: widths of 280 and 120 give 400 / 4 =
        // 100, half-way between 140 and 60.
        const double r = (outer.width() + hole.width()) / 4;
        // Slice angles are degrees clockwise from the top. The first slice, 40 of 100, spans 0 to
        // 144, so its middle is at 72.
        const double a = (slice->startAngle() + slice->angleSpan() / 2) * std::numbers::pi / 180;
        // With zero at the top and y growing downwards, x takes the sine and y the negated cosine.
        const QPointF scene(outer.center().x() + r * std::sin(a), outer.center().y() - r * std::cos(a));
        return view.mapFromScene(scene);
    }

    // Mouse events of a graphics view arrive at its viewport, so they are sent there. sendEvent
    // delivers at once, so the events list is complete when this returns.
    void click(QPointF at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &press);
        // On release the left button is the cause but no longer held, hence NoButton for the
        // pressed state.
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &release);
    }

    PieChartView view;
    std::vector<int> events;  // slice index, or -1 for nothing selected
};

TEST_F(PieView, ClickOnASliceSelectsIt) {
    click(inSlice(2));
    EXPECT_EQ(events, std::vector<int>{2});
    EXPECT_EQ(view.highlighted(), 2);
    EXPECT_TRUE(series()->slices()[2]->isExploded());
    click(inSlice(0));
    // Moving from one slice to another reports only the new one, with no -1 in between.
    EXPECT_EQ(events, (std::vector<int>{2, 0}));
    EXPECT_FALSE(series()->slices()[2]->isExploded());
}

TEST_F(PieView, ClickOutsideOrInTheHoleSelectsNothing) {
    click(inSlice(1));
    const QRectF outer = gt::charts::ChartDecorations::of(*view.chart())->pieRect(*view.chart());
    click(QPointF(3, 3));
    click(view.mapFromScene(outer.center()));
    // The second miss is reported too, although nothing was selected any more.
    EXPECT_EQ(events, (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(view.highlighted(), -1);
    for (QPieSlice* s : series()->slices()) EXPECT_FALSE(s->isExploded());
}

TEST_F(PieView, HighlightIsSilentAndANewSpecClearsIt) {
    view.setHighlighted(1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(series()->slices()[1]->isExploded());
    EXPECT_EQ(view.highlighted(), 1);
    // Valid indexes are 0 to 2. A wrong one also drops the highlight slice 1 had.
    view.setHighlighted(7);  // no such slice: none
    EXPECT_EQ(view.highlighted(), -1);
    view.setHighlighted(0);
    // Even an unchanged spec resets the highlight.
    view.setSpec(view.spec());
    EXPECT_EQ(view.highlighted(), -1);
    EXPECT_FALSE(series()->slices()[0]->isExploded());
    EXPECT_TRUE(events.empty());
}

TEST_F(PieView, AppearAnimationStartsFromAnEmptyPie) {
    PieChartView::setAnimationsEnabled(true);
    view.setSpec(view.spec());
    // Read before the event loop runs again, so the animation is still at its first step.
    EXPECT_DOUBLE_EQ(series()->pieEndAngle(), 0);
    // Besides restoring the switch, this shows that without animation the full circle is there at
    // once.
    PieChartView::setAnimationsEnabled(false);
    view.setSpec(view.spec());
    EXPECT_DOUBLE_EQ(series()->pieEndAngle(), 360);
}

// A donut as small as the season summary's keeps every shown label on its own part of the ring
// (the value alone, smaller when needed, none on a sliver), not white over the white hole; a large
// one keeps value and name. Each size is checked as the view is resized to it, both ways.
TEST(PieLabels, EachShownLabelLiesOnItsSlice) {
    PieChartView::setAnimationsEnabled(false);
    gt::charts::PieChartSpec spec;
    spec.slices = {{92.5, "Clean Rate", QColor(49, 151, 18)},
                   {5, "2 Rate", QColor(204, 204, 0)},
                   {2.5, "50 Rate", QColor(213, 33, 33)}};
    spec.legend = false;
    PieChartView view;
    view.setSpec(spec);
    view.show();
    for (int size : {130, 420, 160}) {
        SCOPED_TRACE(size);
        view.resize(size, size);
        // Resizing can post further events, so several rounds let the layout and labels settle.
        for (int i = 0; i < 6; ++i) QCoreApplication::processEvents();
        auto* series = qobject_cast<QPieSeries*>(view.chart()->series().value(0));
        const auto* d = gt::charts::ChartDecorations::of(*view.chart());
        ASSERT_TRUE(series && d);
        const QRectF pie = d->pieRect(*view.chart());
        const double outer = pie.width() / 2, inner = d->holeRect(*view.chart()).width() / 2;
        for (QPieSlice* slice : series->slices()) {
            // A hidden label has no place to check; the 2.5 slice spans only 9 degrees.
            if (!slice->isLabelVisible()) continue;
            const QStringList lines = slice->label().split(QStringLiteral("<br>"));
            const QFontMetricsF fm(slice->labelFont());
            double width = 0;
            for (const QString& line : lines) width = std::max(width, fm.horizontalAdvance(line));
            const double mid = (slice->startAngle() + slice->angleSpan() / 2) * std::numbers::pi / 180;
            QRectF box(0, 0, width, fm.lineSpacing() * double(lines.size()));
            // Rebuilds the label's box from its font and centres it half-way across the ring at
            // the slice's middle angle.
            box.moveCenter(pie.center() + QPointF(std::sin(mid), -std::cos(mid)) * (inner + outer) / 2);
            for (const QPointF corner :
                 {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
                const double r = std::hypot(corner.x() - pie.center().x(), corner.y() - pie.center().y());
                // One pixel of slack on either side absorbs rounding.
                EXPECT_GE(r, inner - 1) << slice->label().toStdString();
                EXPECT_LE(r, outer + 1) << slice->label().toStdString();
            }
        }
        // Only the large size must keep the name; the small ones may show the value alone.
        if (size == 420) {
            EXPECT_TRUE(series->slices()[0]->label().contains(QStringLiteral("Clean Rate")));
        }
    }
}

}  // namespace
