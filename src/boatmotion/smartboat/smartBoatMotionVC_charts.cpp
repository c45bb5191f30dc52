/*
 * Draws the charts of the selected sessions over time or over distance and reacts to the axis
 * controls, the cursor slider and the gap field. The drawing methods rebuild everything on each
 * call: legend, data sets, axis ranges and lines, then chartView->replace(). The slider is the
 * single store of the cursor time, in hundredths of a second, and the other methods reach it
 * through sliderSeconds and setSliderSeconds. The series buttons decide what is drawn: state 1
 * uses the left axis, state 2 the right one, and other states are skipped.
 */
#include <QDateTime>
#include <QLabel>

#include "boatmotion/smartboat/smartBoatMotionVC.h"
#include "boatmotion/smartboat/time_series.h"
#include "core/log.h"
#include "core/numbers.h"
#include "kit/boatmotion/sample_lookup.h"

namespace gt::boatmotion {

namespace {

// The palette of the distance charts, taken in order by the switched-on series.
const std::vector<QColor>& distancePalette() {
    // Built once on first use and handed out by reference. Callers must keep their index within
    // the list.
    static const std::vector<QColor> colors{QColor(0, 0, 255),
                                            QColor(255, 0, 0),
                                            QColor(0, 255, 0),
                                            QColor(153, 102, 51),
                                            QColor(200, 200, 200),
                                            QColor(255, 128, 0),
                                            QColor(255, 255, 0),
                                            QColor(48, 176, 199),
                                            QColor(255, 59, 48),
                                            QColor(255, 45, 85),
                                            QColor(175, 82, 222),
                                            QColor(162, 132, 94),
                                            QColor(52, 199, 89),
                                            Qt::black,
                                            Qt::black,
                                            Qt::black,
                                            Qt::black,
                                            Qt::black};
    return colors;
}

}  // namespace

double smartBoatMotionVC::sliderSeconds() const {
    return controlSlider->value() / 100.0;
}
double smartBoatMotionVC::sliderMaximum() const {
    return controlSlider->maximum() / 100.0;
}
void smartBoatMotionVC::setSliderSeconds(double seconds) {
    // Rounding matters because a product such as 0.29 * 100 can land just below 29, and plain
    // truncation would lose a hundredth.
    controlSlider->setValue(static_cast<int>(std::lround(seconds * 100)));  // clamped by the slider
}

void smartBoatMotionVC::clearLegend() {
    // findChildren returns a list of its own, so deleting children during the loop doesn't disturb
    // the iteration.
    for (QWidget* child : chartSubView->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
    legendX_ = 25;
    // The screen is laid out again only if the strip had grown beyond one row; an ordinary redraw
    // skips that work.
    if (legendRows_ > 1) {
        legendRows_ = 1;
        layOut();
    }
}

void smartBoatMotionVC::addLegendItem(QString text, const QColor& color, bool empty) {
    auto* label = new QLabel(text, chartSubView);
    label->setObjectName(QStringLiteral("legendL"));
    label->adjustSize();
    const int width = empty ? 80 : label->width();
    // An item that would run past the strip's end starts a new row; the strip grows to its rows.
    if (!empty && legendX_ > 25 && legendX_ + width > chartSubView->width()) {
        // The test for legendX_ > 25 lets the first item of a row stay there even if it is wider
        // than the strip; otherwise it would open a new row without gaining any room.
        legendX_ = 25;
        ++legendRows_;
        layOut();
    }
    // Rows are 22 pixels high, starting at 11: the second row sits at 11 + 22 = 33.
    const int y = 11 + 22 * (legendRows_ - 1);
    label->setGeometry(legendX_, y, width, 22);
    auto* swatch = new QWidget(chartSubView);
    swatch->setObjectName(QStringLiteral("legendSwatch"));
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, color);
    swatch->setPalette(p);
    swatch->setGeometry(legendX_ - 4, y, 4, 22);
    label->show();
    swatch->show();
    // The next item starts 10 pixels after this one: a 90 pixel label at 25 puts it at 125. Its
    // swatch takes 4 pixels of that gap. An empty item doesn't move the position.
    if (!empty) legendX_ += width + 10;
}

QStringList smartBoatMotionVC::legendTexts() const {
    QStringList texts;
    // The colour swatches are plain widgets, so asking for QLabel children leaves them out.
    for (QLabel* l : chartSubView->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        texts << l->text();
    return texts;
}

void smartBoatMotionVC::drawTimeCharts() {
    const auto rows = selectedRows();
    // With nothing selected the method returns before clearing, so the previous chart and legend
    // stay on screen.
    if (rows.empty()) return;
    clearLegend();
    AxisBounds left, right;
    std::vector<MotionDataSet> sets;
    std::vector<VerticalLine> lines;
    const bool cursorMode = xAxisSC->selectedSegment() == 1;
    const double s = sliderSeconds();
    const auto& power = rokpower.samples();
    for (int r : rows) {
        const smartAlldata_v4& session = thedatas[static_cast<std::size_t>(r)];
        if (cursorMode) {
            lines.push_back({s, Qt::black, 2.5});
            // Each session's own nearest stroke: a shorter session never reads past its end.
            const auto i = nearestIndex(strokeElapsed(session), s, 100000);
            // index1 follows the selected session only; the other sessions' stroke indexes serve
            // just their own clock text.
            if (r == selectedAthlete && i) index1 = static_cast<int>(*i);
            const QString clock =
                i ? QDateTime::fromMSecsSinceEpoch(
                        static_cast<qint64>(std::llround(session.strokesData[*i].timestamp * 1000)))
                        .toString(QStringLiteral("HH:mm:ss"))
                  : QStringLiteral("-");
            addLegendItem(clock, Qt::black);
        }
        for (int b = 0; b < static_cast<int>(buttonsView->buttons().size()); ++b) {
            const int state = buttonsView->state(b);
            // Both axes share this filter. A button in another state adds neither a curve nor a
            // legend item.
            if (state != 1 && state != 2) continue;
            const QString title = buttonsView->button(b)->text();
            const QList<QPointF> points = timeSeriesPoints(title, session, power);
            QString text = timeLegendText(title);
            // In cursor mode the legend shows the value at the cursor in place of the series name.
            // "Power 2" is excluded and keeps its plain text, as does a series without a value
            // there.
            if (cursorMode && title != QLatin1String("Power 2")) {
                const auto v = valueAtCursor(title, session, s);
                text = v ? *timeReadout(title, *v) : timeLegendText(title);
            }
            // The session name is added only when several are selected, because the same series
            // then appears once per session in the same colour.
            if (rows.size() > 1) text += QStringLiteral(" ") + sessionName(static_cast<std::size_t>(r));
            addLegendItem(text, timeSeriesColor(title));
            std::vector<double> ys;
            ys.reserve(static_cast<std::size_t>(points.size()));
            for (const QPointF& p : points) ys.push_back(p.y());
            // Each axis range grows over all the curves assigned to it, across sessions, so curves
            // on one axis share a scale.
            widenBySet(state == 2 ? right : left, extremesOf(ys));
            sets.push_back(MotionDataSet::ofPoints(points, title, timeSeriesColor(title), 2.5, state == 2));
        }
    }
    chartView->setDataSets(std::move(sets));
    chartView->setVerticalLines(std::move(lines));
    TimeWindow window;
    for (int r : rows)
        window = timeWindow(xAxisSC->selectedSegment() != 0, s, xAxisGap,
                            sessionDuration(thedatas[static_cast<std::size_t>(r)]));
    chartView->setXRange(window.min, window.max);
    chartView->setLeftRange(left);
    chartView->setRightRange(right);
    chartView->setDescription(QStringLiteral("Smart boat analysis"));
    chartView->replace();
}

void smartBoatMotionVC::drawDistanceCharts() {
    clearLegend();
    AxisBounds left, right;
    std::vector<MotionDataSet> sets;
    std::size_t palette = 0;
    const double s = sliderSeconds();
    // Only one session is drawn over distance. A selection outside the list gives null, which the
    // "Air" and "HR" branch checks before use.
    const smartAlldata_v4* session =
        selectedAthlete >= 0 && selectedAthlete < static_cast<int>(thedatas.size())
            ? &thedatas[static_cast<std::size_t>(selectedAthlete)]
            : nullptr;
    for (int b = 0; b < static_cast<int>(buttonsView->buttons().size()); ++b) {
        const int state = buttonsView->state(b);
        if (state != 1 && state != 2) continue;
        const QString title = buttonsView->button(b)->text();
        // Colours go by position among the switched-on series, not by title: if only the third and
        // fifth buttons are on, they get blue and red. Past the end of the palette the last colour
        // repeats.
        const QColor color = distancePalette()[std::min(palette, distancePalette().size() - 1)];
        QList<QPointF> points;
        QString text;
        bool empty = false;
        // The pointer to member picks which metric is plotted, so the branches below share one
        // loop over thedataMeters.
        auto metric = [&](double smartMetersData::*field) {
            for (const smartMetersData& m : thedataMeters) points.append(QPointF(m.distance, m.*field));
        };
        if (title == "Strokerate")
            metric(&smartMetersData::strokerate), text = "Strokerate (strokes/min)";
        else if (title == "Force")
            metric(&smartMetersData::force), text = "Force (N)";
        else if (title == "Drag")
            metric(&smartMetersData::drag), text = "Drag (N)";
        else if (title == "Power")
            metric(&smartMetersData::power), text = "Power (W)";
        else if (title == "Speed")
            metric(&smartMetersData::speed), text = "Speed (m/s)";
        else if (title == "Impulse")
            metric(&smartMetersData::impulse), text = "Impulse (N s)";
        else if (title == "Water")
            metric(&smartMetersData::mstr), text = "Distance per stroke (m/stroke)";
        else if (title == "Air" || title == "HR") {
            if (session) {
                points = timeSeriesPoints(title, *session, {});
                const auto v = valueAtCursor(title, *session, s);
                text = v ? *timeReadout(title, *v) : QString();
                if (title == "HR" && session->heart.size()) {
                    // On this axis the heart samples count from their own first sample.
                    points.clear();
                    for (const heartmotiondata& h : session->heart)
                        points.append(QPointF(h.date - session->heart.front().date, h.hr));
                }
            }
        } else {
            empty = true;  // "STRI" and "Power 2" have nothing over distance
        }
        addLegendItem(text, color, empty || text.isEmpty());
        std::vector<double> ys;
        for (const QPointF& p : points) ys.push_back(p.y());
        widenBySet(state == 2 ? right : left, extremesOf(ys));
        // A series without points is still added and still uses up a colour, so the colours of the
        // later series don't depend on whether this one had data.
        sets.push_back(MotionDataSet::ofPoints(points, title, color, 2.5, state == 2));
        ++palette;
    }
    chartView->setDataSets(std::move(sets));
    chartView->setVerticalLines({});
    // Without strokes the axis runs from 0 to 1, which avoids a range of zero width.
    chartView->setXRange(0, thedataMeters.empty() ? 1 : thedataMeters.back().distance);
    chartView->setLeftRange(left);
    chartView->setRightRange(right);
    chartView->setDescription(QStringLiteral("Smart boat analysis"));
    chartView->replace();
}

void smartBoatMotionVC::xAxisSCA() {
    if (xAxisSC->selectedSegment() == 0) {
        controlSlider->hide();
        drawTimeCharts();
        updateMapMarker();
        return;
    }
    controlSlider->show();
    // The slider is already visible at this point, but without a selected session there is no
    // duration to set its maximum from.
    if (selectedAthlete < 0) return;
    {
        // Lowering the maximum can clamp the slider's value and emit valueChanged. Holding the
        // signal back keeps its handlers from running in the middle of this update; the charts and
        // the marker are refreshed explicitly just below.
        const QSignalBlocker quiet(controlSlider);
        controlSlider->setMaximum(static_cast<int>(
            std::lround(sessionDuration(thedatas[static_cast<std::size_t>(selectedAthlete)]) * 100)));
    }
    drawTimeCharts();
    updateMapMarker();
    if (xAxisSC->selectedSegment() == 1) showSegmentInfo();
}

void smartBoatMotionVC::xAxisChoiceSCA() {
    // Going back to the first segment comes before either drawing, so drawTimeCharts starts
    // without a cursor. The control is then disabled over distance, where no cursor line is drawn.
    xAxisSC->setSelectedSegment(0);
    if (xAxisChooseSC->selectedSegment() == 0) {
        xAxisSC->setEnabled(true);
        drawTimeCharts();
    } else {
        xAxisSC->setEnabled(false);
        drawDistanceCharts();
    }
}

void smartBoatMotionVC::controlSliderA() {
    drawTimeCharts();
    updateMapMarker();
    if (selectedAthlete < 0) return;
    const smartAlldata_v4& s = thedatas[static_cast<std::size_t>(selectedAthlete)];
    if (s.strokesData.empty()) return;
    const int i = nearestStrokeIndex(sliderSeconds());
    const std::int64_t segment = s.strokesData[static_cast<std::size_t>(i)].segment;
    // The segment info is refreshed only when the cursor crosses into another segment, for example
    // from 2 to 3, and not on each slider step. currentSegment is stored after the comparison, and
    // in the other axis modes too, so the next move is compared with the latest position.
    if (segment != currentSegment && xAxisSC->selectedSegment() == 1) showSegmentInfo();
    currentSegment = segment;
}

void smartBoatMotionVC::moveCursor(double delta) {
    // Going through the slider keeps the cursor within its range: 0.4 s from 12.30 sets the value
    // 1270, and a step past either end stops at that end.
    setSliderSeconds(sliderSeconds() + delta);
}

void smartBoatMotionVC::gapEdited(const QString& text) {
    log("CHANGO");
    const auto gap = parseDecimalNumber(text.toStdString());
    // Text that isn't a number, such as a cleared field, leaves the last valid gap and the chart
    // as they are.
    if (!gap) return;
    xAxisGap = *gap;
    drawTimeCharts();
}

}  // namespace gt::boatmotion
