/*
 * Turns the slider position, the marks and the button states into one drawn chart. The slider
 * holds whole hundredths of a second counted from the recording's first sample, and the small
 * helpers convert them, so the rest of the class works in seconds. redrawBoatMotionChart reads all
 * of that state afresh on each call, so code that changes the marks or the series, or moves the
 * slider with its signals blocked, has to call it afterwards.
 */
#include <cmath>

#include "boatmotion/sessioncreator/creator_chart.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"

namespace gt::boatmotion {

double sbmCreatorVC::sliderValue() const {
    return bmSlider->value() / 100.0;
}
double sbmCreatorVC::sliderMaximum() const {
    return bmSlider->maximum() / 100.0;
}

void sbmCreatorVC::setSliderValue(double seconds) {
    // NaN and infinity leave the cursor where it is, as they round to no usable integer.
    if (!std::isfinite(seconds)) return;
    const double clamped = std::clamp(seconds, bmSlider->minimum() / 100.0, sliderMaximum());
    // Rounds to the nearest hundredth: 12.346 s is stored as 1235, and sliderValue reads it back
    // as 12.35.
    bmSlider->setValue(static_cast<int>(std::lround(clamped * 100)));
}

void sbmCreatorVC::setSliderRange(double maximum) {
    // The cap keeps the hundredths inside a 32-bit int: 2.0e7 s gives 2,000,000,000, below
    // 2,147,483,647. A zero, negative or non-finite maximum gives the range 0 to 0.
    const double m = std::isfinite(maximum) && maximum > 0 ? std::min(maximum, 2.0e7) : 0.0;
    bmSlider->setRange(0, static_cast<int>(std::lround(m * 100)));
}

std::size_t sbmCreatorVC::nearestSampleIndex(double t) const {
    return boatmotion::nearestSampleIndex(*series_.times(), t, sliderMaximum(), series_.timesAscend());
}

// The index is not needed, because the redraw asks the button bar for every button's state.
void sbmCreatorVC::toggleSeries(int) {
    redrawBoatMotionChart();
}

void sbmCreatorVC::jumpOneStep(int tag) {
    if (!bmdata) return;
    const JumpedSlider jumped = boatmotion::jumpOneStep(sliderValue(), tag, 0, sliderMaximum());
    {
        const QSignalBlocker quiet(bmSlider);
        setSliderValue(jumped.value);
    }
    jumpToTF->setText(jumped.text);
    redrawBoatMotionChart();
}

void sbmCreatorVC::redrawBoatMotionChart() {
    const double s = sliderValue();
    if (!bmdata || bmdata->boatmotion.empty() || series_.size() == 0) {
        // Nothing loaded: an empty chart around the cursor.
        bmChartV->setDataSets({});
        bmChartV->setVerticalLines({});
        bmChartV->setXRange(s - 10, s + 10);
        bmChartV->setLeftRange({});
        bmChartV->setRightRange({});
        bmChartV->setDescription(QStringLiteral("Boat motion analysis"));
        bmChartV->replace();
        timeL->hide();
        timeBarV->hide();
        return;
    }
    std::vector<int> states;
    for (int b = 0; b < static_cast<int>(bmButtonsV->buttons().size()); ++b)
        states.push_back(bmButtonsV->state(b));
    // Marks are stored as absolute timestamps, while the chart's x counts from the current first
    // sample: with t0 = 1000, a mark at 1005 is drawn at 5.
    const double t0 = firstTimestamp();
    std::vector<double> marks;
    for (const SegmentMark& m : segments.marks()) marks.push_back(m.timestamp - t0);
    const CreatorChartPlan plan =
        planCreatorChart(series_, states, s, sliderMaximum(), marks, axisCache_, dataVersion_);

    std::vector<MotionDataSet> sets;
    const QStringList& titles = creatorSeriesTitles();
    for (const CreatorChartSet& set : plan.sets) {
        const QString& title = titles[set.series];
        sets.push_back({series_.times(), series_.column(title.toStdString()), title, creatorValueColor(title),
                        2.5, set.rightAxis});
    }
    std::vector<VerticalLine> lines;
    for (std::size_t i = 0; i < plan.lineXs.size(); ++i)
        lines.push_back({plan.lineXs[i], i == 0 ? QColor(Qt::black) : QColor(255, 149, 0), 2.5});
    bmChartV->setDataSets(std::move(sets));
    bmChartV->setVerticalLines(std::move(lines));
    bmChartV->setXRange(plan.xMin, plan.xMax);
    bmChartV->setLeftRange(plan.left);
    bmChartV->setRightRange(plan.right);
    bmChartV->setDescription(QStringLiteral("Boat motion analysis"));
    bmChartV->replace();

    // size() - 1 cannot wrap here, since an empty recording has returned above.
    const std::size_t i = std::min(plan.cursorSample, bmdata->boatmotion.size() - 1);
    timeL->setText(clockText(bmdata->boatmotion[i].timestamp));
    timeL->adjustSize();
    timeL->show();
    timeBarV->show();
}

}  // namespace gt::boatmotion
