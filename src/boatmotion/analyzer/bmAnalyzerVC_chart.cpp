/*
 * Fills the analyzer's one chart in either of two forms, the chosen motion series around the
 * slider or the velocity curves over their whole length. Both forms hand the chart its sets,
 * ranges and description, then call replace and refresh the legend; showsVelocity_ records which
 * one is up. Series buttons, axis fields and the wheel all lead to redrawAnalyzerChart, which
 * rebuilds the picture from bmdata, the button states and the slider, and so replaces any velocity
 * curves. The slider setters block its signals, so whoever calls them has to redraw.
 */
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/velocity_estimate.h"
#include "core/log.h"

namespace gt::boatmotion {

namespace {

const QString kDescription = QStringLiteral("Boat motion analysis");

MotionDataSet motionSet(const AnalyzerDataSet& s) {
    return {s.x, s.y, s.label, s.color, 2.5, s.rightAxis};
}

// Copies the values into vectors of the set's own, because the VelocityCurves they come from end
// with drawVelocityChart.
MotionDataSet curve(const std::vector<double>& x, const std::vector<double>& y, QString label, QColor color) {
    return {std::make_shared<const std::vector<double>>(x),
            std::make_shared<const std::vector<double>>(y),
            std::move(label),
            color,
            2.5,
            false};
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

}  // namespace

void bmAnalyzerVC::buildSeriesButtons() {
    // 60 x 25, 65 apart, a new row 30 lower when the next would not fit the bar.
    buttonsView->setFrameRule([](int index, QSize bar) {
        // The walk starts at button 0 each time, so a frame depends only on the index and the
        // bar's size. In a bar 200 wide, x is 0, 65 and 130; the fourth button would end at 255,
        // so it goes back to x 0 with y 30 less.
        int x = 0, y = bar.height() - 25;
        for (int i = 0; i < index; ++i) {
            x += 65;
            if (bar.width() < x + 60) {
                x = 0;
                y -= 30;
            }
        }
        return QRect(x, y, 60, 25);
    });
    std::vector<int> states(static_cast<std::size_t>(analyzerSeriesTitles().size()), 0);
    states[1] = 1;  // "Y acce" on the left axis
    buttonsView->setTitleColor(QColor(40, 40, 40));
    buttonsView->build(analyzerSeriesTitles(), states);
    selectedGraphButton = 1;
}

// The buttons themselves hold the states. The position in the result is the title's index, which
// analyzerChartData relies on.
std::vector<int> bmAnalyzerVC::seriesStates() const {
    std::vector<int> states;
    for (int i = 0; i < static_cast<int>(buttonsView->buttons().size()); ++i)
        states.push_back(buttonsView->state(i));
    return states;
}

// The index is not needed, since the redraw reads the state of every button again.
void bmAnalyzerVC::cycleAnalyzerSeries(int) {
    redrawAnalyzerChart();
}

void bmAnalyzerVC::applyAxisFields() {
    // The fields only mirror their steppers: the chart's window follows the slider.
    redrawAnalyzerChart();
}

double bmAnalyzerVC::sliderSeconds() const {
    return graphSlider->value() / 1000.0;
}

void bmAnalyzerVC::setSliderSeconds(double seconds) {
    const QSignalBlocker quiet(graphSlider);
    // The clamp keeps the milliseconds inside the range of int before the cast. 12.3456 s becomes
    // 12346; the slider then limits the value to its own ends.
    graphSlider->setValue(static_cast<int>(std::lround(std::clamp(seconds * 1000, -2.0e9, 2.0e9))));
}

double bmAnalyzerVC::sliderMaximum() const {
    return graphSlider->maximum() / 1000.0;
}

void bmAnalyzerVC::setSliderMaximum(double seconds) {
    const QSignalBlocker quiet(graphSlider);
    // A negative length becomes 0. Lowering the maximum below the current value makes Qt pull the
    // value down too, unannounced because signals are blocked.
    graphSlider->setMaximum(static_cast<int>(std::lround(std::clamp(seconds * 1000, 0.0, 2.0e9))));
}

void bmAnalyzerVC::redrawAnalyzerChart() {
    showsVelocity_ = false;
    const AnalyzerChartData data = analyzerChartData(bmdata, seriesStates());
    std::vector<MotionDataSet> sets;
    sets.reserve(data.sets.size());
    for (const AnalyzerDataSet& s : data.sets) sets.push_back(motionSet(s));
    chartView->setDataSets(std::move(sets));
    chartView->setVerticalLines({});
    const double centre = sliderSeconds();
    // With the slider at 10 s the window runs from 7 to 13 s; at 0 it begins at -3 s, ahead of the
    // first sample.
    chartView->setXRange(centre - chartHalfWindow, centre + chartHalfWindow);
    chartView->setLeftRange(data.left);
    chartView->setRightRange(data.right);
    chartView->setDescription(kDescription);
    chartView->replace();
    showLegend();
}

bool bmAnalyzerVC::drawVelocityChart() {
    std::vector<VelocityCurves> all;
    // Hidden recordings take part as well: shows is not looked at here. One that gives no estimate
    // is passed over.
    for (const AnalyzerRecording& r : bmdata)
        if (auto c = estimateVelocity(r)) all.push_back(std::move(*c));
    if (all.empty()) {
        log("No velocity: no recording has more than 10 samples");
        return false;
    }
    std::vector<MotionDataSet> sets;
    Extremes e;
    double xMax = 0;
    const auto widen = [&e](const std::vector<double>& v) {
        const Extremes s = extremesOf(v);
        if (!s.any) return;
        e = e.any ? Extremes{std::min(e.min, s.min), std::max(e.max, s.max), true} : s;
    };
    for (const VelocityCurves& c : all) {
        // Counts the loaded recordings rather than the curves found, so names appear under the
        // same condition as in the series chart.
        const auto label = [&](const QString& title) { return analyzerLabel(title, c.name, bmdata.size()); };
        sets.push_back(curve(c.x, c.total, label(QStringLiteral("v_tot (m/s)")), Qt::black));
        sets.push_back(
            curve(c.x, c.vx, label(QStringLiteral("v_x (m/s)")), withAlpha(QColor(255, 128, 0), 0.75)));
        sets.push_back(
            curve(c.x, c.vy, label(QStringLiteral("v_y (m/s)")), withAlpha(QColor(0, 0, 255), 0.75)));
        sets.push_back(
            curve(c.x, c.vz, label(QStringLiteral("v_z (m/s)")), withAlpha(QColor(128, 0, 128), 0.75)));
        for (const auto* v : {&c.total, &c.vx, &c.vy, &c.vz}) widen(*v);
        // back() needs at least one point in every estimate.
        xMax = std::max(xMax, c.x.back());
    }
    chartView->setDataSets(std::move(sets));
    chartView->setVerticalLines({});
    // The range ends with the longest curve and ignores the slider, unlike the series chart.
    chartView->setXRange(-2.0, xMax);
    AxisBounds y = symmetricBounds(e);
    if (!(y.max > 0)) y = {};
    chartView->setLeftRange(y);
    // All curves use the left axis; the right one gets the same bounds so that both scales read
    // alike.
    chartView->setRightRange(y);
    chartView->setDescription(kDescription);
    chartView->replace();
    showsVelocity_ = true;
    showLegend();
    return true;
}

void bmAnalyzerVC::wheelEvent(QWheelEvent* event) {
    if (!chartView->geometry().contains(event->position().toPoint())) {
        ViewControllerBase::wheelEvent(event);
        return;
    }
    // Horizontal scrolling moves the window; Shift turns a plain wheel's turn into one, as the
    // desktops do for horizontal scrolling with a mouse.
    double delta = event->angleDelta().x() / 120.0;
    // One wheel notch is an angle of 120, so it moves the window by one second, and a finer step
    // of 60 by half a second.
    if (delta == 0 && (event->modifiers() & Qt::ShiftModifier)) delta = event->angleDelta().y() / 120.0;
    // Accepted before the test for 0, so a plain vertical turn over the chart does nothing and is
    // not passed on to the parent.
    event->accept();
    if (delta == 0) return;
    setSliderSeconds(sliderSeconds() + delta);
    redrawAnalyzerChart();
}

}  // namespace gt::boatmotion
