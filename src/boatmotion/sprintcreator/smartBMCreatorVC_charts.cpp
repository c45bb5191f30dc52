/*
 * Draws the recording, and the strokes and turns found in it, as two charts about one cursor.
 * recordingChanged and strokesChanged turn the samples into value columns and raise a version
 * number; the time columns are built on demand and kept until that version or the chart origin
 * changes. The redraw methods then only put finished columns together and choose the x window and
 * the axis ranges. So code that replaces curBMdata or curSmartBMdata must call the matching
 * "changed" method before it redraws, or the charts go on showing the old columns.
 */
#include <QSignalBlocker>
#include <cmath>
#include <string>

#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "core/log.h"

namespace gt::boatmotion {

namespace {

// The palette of the boat-motion chart by series index (the video cursor first).
const std::array<QColor, 10> kBoatColors{QColor(Qt::black),   QColor(Qt::blue),     QColor(Qt::red),
                                         QColor(Qt::green),   QColor(153, 102, 51), QColor(128, 128, 128),
                                         QColor(255, 128, 0), QColor(255, 255, 0),  QColor(48, 176, 199),
                                         QColor(255, 59, 48)};
// The stroke and turn chart's: stroke rate, rotation, video cursor.
const std::array<QColor, 3> kSmartColors{QColor(Qt::blue), QColor(Qt::green), QColor(Qt::black)};

// The first nine stand in the order of boatValues_, and button i belongs to entry i + 1 of
// toshowValues and kBoatColors, whose entry 0 is the cursor. A change of order here must be made
// in all of them. The chart redraws read no state of the last three.
const QStringList kButtonTitles{"x acce", "y acce", "z acce", "x rot", "y rot", "z rot",
                                "pitch",  "roll",   "yaw",    "HR",    "Speed", "More"};

// A column is shared and const: a rebuild puts a new one in its place and never alters samples
// that a data set may still hold.
Column columnOf(std::vector<double> values) {
    return std::make_shared<const std::vector<double>>(std::move(values));
}

// Two points 0.0001 s apart make a line that looks upright while x still rises from the first
// point to the second.
MotionDataSet cursorSet(double t, double height, double width) {
    return MotionDataSet::ofPoints({QPointF(t, 0), QPointF(t + 0.0001, height)}, QStringLiteral("video"),
                                   Qt::black, width);
}

// The four-second window about the slider without a video, held inside its range.
std::pair<double, double> focusWindow(double s, double minimum, double maximum) {
    // With a range of 0 to 30, s = 1.2 gives 0 to 4, s = 10 gives 8 to 12 and s = 29 gives 26 to
    // 30.
    if (s < 2) return {minimum, minimum + 4};
    // The slider's seconds were rounded to float when stored, so the limit is rounded the same
    // way; otherwise a slider exactly two seconds before the end could fall on either side.
    if (static_cast<float>(s) <= static_cast<float>(maximum - 2)) return {s - 2, s + 2};
    return {maximum - 4, maximum};
}

}  // namespace

// sliderValue_ keeps the time at float precision, while the control gets whole hundredths: 12.34 s
// becomes 1234. The control holds its value within its range, but sliderValue_ is stored as given.
void smartBMCreatorVC::setSliderSeconds(double seconds) {
    sliderValue_ = static_cast<double>(static_cast<float>(seconds));
    // Without the blocker setValue would emit valueChanged, as if the coach had moved the slider.
    const QSignalBlocker quiet(controlSlider);
    controlSlider->setValue(static_cast<int>(std::lround(sliderValue_ * 100)));
}

// A narrower range can move the control's own value, silently because of the blocker, and
// sliderValue_ does not follow. Callers that change the range therefore set the seconds as well.
void smartBMCreatorVC::setSliderRange(double minimum, double maximum) {
    sliderMin_ = minimum;
    sliderMax_ = maximum;
    const QSignalBlocker quiet(controlSlider);
    controlSlider->setRange(static_cast<int>(std::lround(minimum * 100)),
                            static_cast<int>(std::lround(maximum * 100)));
}

// Without a video the origin is whatever sample stands first now, so it moves when the front of
// curBMdata is cut off.
double smartBMCreatorVC::chartOrigin() const {
    if (bmPlayerV->hasVideo()) return startdate;
    return curBMdata.empty() ? 0.0 : curBMdata.front().date;
}

double smartBMCreatorVC::cursorTime() const {
    if (const auto t = bmPlayerV->currentSeconds()) return *t;
    return sliderValue_;
}

// Both charts draw the cursor at cursorTime, so a moved slider needs both redrawn.
void smartBMCreatorVC::controlSliderA() {
    redrawBoatMotionChart();
    redrawSmartChart();
}

// The raised version makes boatTimes and the kept axis ranges out of date. An empty recording
// gives nine empty columns, not null ones.
void smartBMCreatorVC::recordingChanged() {
    ++dataVersion_;
    std::array<std::vector<double>, 9> values;
    for (auto& v : values) v.reserve(curBMdata.size());
    for (const boatmotionrawdata& s : curBMdata) {
        // The accelerations are drawn with their sign turned, as the boat feels them.
        values[0].push_back(-s.acceleration.x);
        values[1].push_back(-s.acceleration.y);
        values[2].push_back(-s.acceleration.z);
        values[3].push_back(s.rotationRate.x);
        values[4].push_back(s.rotationRate.y);
        values[5].push_back(s.rotationRate.z);
        values[6].push_back(s.attitude.pitch);
        values[7].push_back(s.attitude.roll);
        values[8].push_back(s.attitude.yaw);
    }
    for (std::size_t i = 0; i < values.size(); ++i) boatValues_[i] = columnOf(std::move(values[i]));
}

// The origin is checked as well as the version because opening a video moves chart time 0 without
// touching a sample. With origin 100, a sample dated 102.5 lies at 2.5.
const Column& smartBMCreatorVC::boatTimes() {
    const double origin = chartOrigin();
    if (boatTimesVersion_ != dataVersion_ || boatTimesOrigin_ != origin || !boatTimes_) {
        std::vector<double> x;
        x.reserve(curBMdata.size());
        for (const boatmotionrawdata& s : curBMdata) x.push_back(s.date - origin);
        boatTimes_ = columnOf(std::move(x));
        boatTimesVersion_ = dataVersion_;
        boatTimesOrigin_ = origin;
    }
    return boatTimes_;
}

void smartBMCreatorVC::buildSeriesButtons() {
    if (chartOptionsV->isBuilt()) return;  // built once; the states stay with the buttons
    chartOptionsV->setStateColorsFor(9, {QColor(233, 147, 147), QColor(233, 0, 0), QColor(233, 147, 147)});
    // A shown series' button has its line's colour: light for the left axis, full for the right.
    for (int i = 0; i < 9; ++i) {
        const QColor line = kBoatColors[static_cast<std::size_t>(i) + 1];
        // Each channel goes halfway to white: blue (0, 0, 1) becomes (0.5, 0.5, 1).
        const QColor light =
            QColor::fromRgbF(0.5 * (line.redF() + 1), 0.5 * (line.greenF() + 1), 0.5 * (line.blueF() + 1));
        chartOptionsV->setStateColorsFor(i, {standardStateColors()[0], light, line});
    }
    // Two buttons share each column, the even one below: button 0 lies at x 20, y 23, button 1 at
    // x 20, y 0, and button 2 at x 71, y 23.
    chartOptionsV->setFrameRule(
        [](int i, QSize) { return QRect(20 + 51 * (i / 2), i % 2 == 0 ? 23 : 0, 50, 22); });
    chartOptionsV->build(kButtonTitles);
}

// The button bar holds the states, so the tag is only logged and the redraw reads every series'
// state again.
void smartBMCreatorVC::toggleSeries(int tag) {
    log(std::to_string(tag));
    redrawBoatMotionChart();
}

void smartBMCreatorVC::redrawBoatMotionChart() {
    const double t = cursorTime();
    std::vector<MotionDataSet> sets;
    sets.push_back(cursorSet(t, 4, 4));
    // The keys name the series on each axis: with x acce and z acce on the left, leftKey is "left
    // 1 3". Another choice of series thus gives another key and a fresh range.
    std::string leftKey = "left", rightKey = "right";
    static const Column none = columnOf({});
    for (std::size_t n = 1; n < toshowValues.size(); ++n) {
        const int state = chartOptionsV->state(static_cast<int>(n - 1));
        if (state == 1) leftKey += ' ' + std::to_string(n);
        if (state == 2) rightKey += ' ' + std::to_string(n);
        // State 1 is the left axis and state 2 the right. The columns are null until the first
        // recordingChanged, so a button pressed before that shows nothing.
        const bool shown = (state == 1 || state == 2) && boatValues_[n - 1];
        // A hidden series still adds a set, with empty columns, so set n stays series n whatever
        // is switched on.
        sets.push_back({shown ? boatTimes() : none, shown ? boatValues_[n - 1] : none,
                        QString::fromLatin1(toshowValues[n]), kBoatColors[n], 2.5, state == 2});
    }
    // Point by point over the whole recording, series after series: kept until either changes.
    auto bounds = [this](int wanted) {
        AxisBounds b;
        for (std::size_t n = 1; n < toshowValues.size(); ++n)
            if (chartOptionsV->state(static_cast<int>(n - 1)) == wanted && boatValues_[n - 1])
                widenPointByPoint(b, *boatValues_[n - 1]);
        return b;
    };
    const AxisBounds left = axisCache_.pointByPoint(leftKey, dataVersion_, [&] { return bounds(1); });
    const AxisBounds right = axisCache_.pointByPoint(rightKey, dataVersion_, [&] { return bounds(2); });
    chartView->setDataSets(std::move(sets));
    if (bmPlayerV->hasVideo()) {
        chartView->setXRange(t - 2, t + 2);
    } else {
        const auto [from, to] = focusWindow(sliderValue_, sliderMin_, sliderMax_);
        chartView->setXRange(from, to);
    }
    chartView->setLeftRange(left);
    chartView->setRightRange(right);
    chartView->setDescription(QStringLiteral("Boat motion analysis"));
    chartView->replace();
}

// Each record adds a value to both columns, 0 in the one of the other kind, so both fit the single
// time column. A "Turn" of 35 gives rate 0 and rotation 35. New strokes also count as unsaved
// again.
void smartBMCreatorVC::strokesChanged() {
    ++smartVersion_;
    strokesSaved_ = false;
    std::vector<double> rate, rotation;
    rate.reserve(curSmartBMdata.size());
    rotation.reserve(curSmartBMdata.size());
    smartStrokeBounds_ = {};
    smartRotationBounds_ = {};
    for (const smartBMdata& r : curSmartBMdata) {
        // A record may carry no values, and front() on an empty vector is undefined, so it counts
        // as 0.
        const double first = r.values.empty() ? 0.0 : r.values.front();
        rate.push_back(r.kind == "Stroke" ? first : 0.0);
        rotation.push_back(r.kind == "Turn" ? first : 0.0);
        widenPointByPoint(smartStrokeBounds_, rate.back());
        widenPointByPoint(smartRotationBounds_, rotation.back());
    }
    smartStrokeRate_ = columnOf(std::move(rate));
    smartRotation_ = columnOf(std::move(rotation));
}

const Column& smartBMCreatorVC::smartTimes() {
    const double origin = chartOrigin();
    if (smartTimesVersion_ != smartVersion_ || smartTimesOrigin_ != origin || !smartTimes_) {
        std::vector<double> x;
        x.reserve(curSmartBMdata.size());
        for (const smartBMdata& r : curSmartBMdata) x.push_back(r.date - origin);
        smartTimes_ = columnOf(std::move(x));
        smartTimesVersion_ = smartVersion_;
        smartTimesOrigin_ = origin;
    }
    return smartTimes_;
}

void smartBMCreatorVC::redrawSmartChart() {
    if (curSmartBMdata.empty()) return;  // the chart keeps what it shows
    const double t = cursorTime();
    // The cursor reaches the higher of the two maxima but at least 4: maxima of 38 and 60 give 60,
    // and two flat zero series still get a visible cursor.
    const double height = std::max({4.0, smartStrokeBounds_.max, smartRotationBounds_.max});
    std::vector<MotionDataSet> sets;
    // The first set is drawn 4 wide, the others 2.5.
    sets.push_back(
        {smartTimes(), smartStrokeRate_, QString::fromLatin1(toshowSmartValues[0]), kSmartColors[0], 4});
    sets.push_back({smartTimes(), smartRotation_, QString::fromLatin1(toshowSmartValues[1]), kSmartColors[1],
                    2.5, true});
    MotionDataSet cursor = cursorSet(t, height, 2.5);
    cursor.color = kSmartColors[2];
    sets.push_back(std::move(cursor));
    smartChartView->setDataSets(std::move(sets));
    // The button's text is the only store of the mode, and it names the view that is shown.
    if (fullViewB->text() == QLatin1String("Focus View")) {
        if (bmPlayerV->hasVideo()) {
            smartChartView->setXRange(t - 2, t + 2);
        } else {
            const auto [from, to] = focusWindow(sliderValue_, sliderMin_, sliderMax_);
            smartChartView->setXRange(from, to);
        }
    } else {
        smartChartView->setXRange(0,
                                  curBMdata.empty() ? 0.0 : curBMdata.back().date - curBMdata.front().date);
    }
    smartChartView->setLeftRange(smartStrokeBounds_);
    smartChartView->setRightRange(smartRotationBounds_);
    smartChartView->setDescription(QStringLiteral("Boat motion analysis"));
    smartChartView->replace();
}

// The text must change before the redraw, which reads it. Any other text leaves button and chart
// alone.
void smartBMCreatorVC::toggleFullView() {
    if (fullViewB->text() == QLatin1String("Full View"))
        fullViewB->setText(QStringLiteral("Focus View"));
    else if (fullViewB->text() == QLatin1String("Focus View"))
        fullViewB->setText(QStringLiteral("Full View"));
    else
        return;
    redrawSmartChart();
}

}  // namespace gt::boatmotion
