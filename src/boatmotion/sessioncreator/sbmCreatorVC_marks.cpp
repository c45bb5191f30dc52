/*
 * Places, selects, detects and removes the marks, and cuts the recording at them. Marks are kept
 * in segments as absolute sample timestamps, while the slider counts seconds from the current
 * first sample, so firstTimestamp() is subtracted on the way to it. The table is rebuilt from
 * segments and keeps no state of its own, so a method that changes the marks also reloads the
 * table and redraws the chart. A cut changes the recording itself and therefore refreshes the
 * series and the slider's range too.
 */
#include <algorithm>

#include "app/app_state.h"
#include "boatmotion/sessioncreator/interval_autodetect.h"
#include "boatmotion/sessioncreator/recording_cut.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "boatmotion/sessioncreator/segment_conversion.h"
#include "core/log.h"
#include "core/numbers.h"

namespace gt::boatmotion {

namespace {

QTableWidgetItem* cell(const QString& text, bool selected) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    // Enabled but neither selectable nor editable: selection is made with the mark's button, and
    // the cell only shows it by its background.
    item->setFlags(Qt::ItemIsEnabled);
    if (selected) {
        QColor orange(255, 149, 0);
        orange.setAlphaF(0.75f);
        item->setBackground(orange);
    }
    return item;
}

}  // namespace

void sbmCreatorVC::addSegmentBA() {
    if (!bmdata || bmdata->boatmotion.empty()) return;
    const std::size_t i = nearestSampleIndex(sliderValue());
    if (i >= bmdata->boatmotion.size()) return;
    // Stores the sample's own timestamp, not the cursor's time, so a mark coincides with a sample
    // of the recording.
    segments.add(bmdata->boatmotion[i].timestamp);
    reloadSegmentsTable();
    redrawBoatMotionChart();
}

void sbmCreatorVC::jumpToBA() {
    if (!bmdata) return;
    const auto value = parseDecimalNumber(jumpToTF->text().toStdString());
    if (!value) {
        jumpToTF->clear();
        return;
    }
    // A number outside the recording is clamped, not refused: 400 in a 300 s recording goes to
    // 300. Text that is no number has cleared the field above and moved nothing.
    setSliderValue(*value);
    redrawBoatMotionChart();
}

void sbmCreatorVC::deleteBeforeBA() {
    if (!bmdata || segments.empty()) return;
    // The cut itself happens inside this log argument: cutBefore shortens the recording and
    // returns how many samples went. It has to come before segments.clear(), which drops the mark
    // it reads.
    log("Removed " + std::to_string(cutBefore(*bmdata, segments[0].timestamp)) +
        " samples before the first mark");
    segments.clear();
    recordingChanged();
    {
        // The cursor keeps its clock time where it still can.
        const QSignalBlocker quiet(bmSlider);
        const double shift =
            firstTimestamp() - (loadedFirstTimestamp ? *loadedFirstTimestamp : firstTimestamp());
        // Read before the range changes, because QSlider pulls its value into a shorter range.
        const double before = sliderValue();
        setSliderRange(bmdata->boatmotion.empty() ? 0
                                                  : bmdata->boatmotion.back().timestamp - firstTimestamp());
        setSliderValue(std::max(0.0, before - shift));
    }
    reloadSegmentsTable();
    redrawBoatMotionChart();
}

void sbmCreatorVC::deleteAfterBA() {
    if (!bmdata || segments.empty()) return;
    log("Removed " + std::to_string(cutAfter(*bmdata, segments[segments.size() - 1].timestamp)) +
        " samples after the last mark");
    segments.clear();
    recordingChanged();
    {
        // The start of the recording stays, so the cursor needs no shift. QSlider pulls it back if
        // it lies past the new end: cut from 300 s to 200 s, a cursor at 250 goes to 200.
        const QSignalBlocker quiet(bmSlider);
        setSliderRange(bmdata->boatmotion.empty() ? 0
                                                  : bmdata->boatmotion.back().timestamp - firstTimestamp());
    }
    reloadSegmentsTable();
    redrawBoatMotionChart();
}

void sbmCreatorVC::autodetectBA() {
    if (!bmdata) return;
    Dialogs& dialogs = appState().dialogs();
    // The marks are the coach's work: replacing them is asked first.
    if (segments.size() > 0) {
        const std::size_t n = segments.size();
        const QString question =
            n == 1 ? QStringLiteral("Replace the mark?") : QStringLiteral("Replace the %1 marks?").arg(n);
        const int answer = dialogs.alert({question,
                                          QStringLiteral("Auto detect places its own marks instead."),
                                          {QStringLiteral("Replace"), QStringLiteral("Cancel")}});
        if (answer != 0) return;
    }
    const auto& samples = bmdata->boatmotion;
    // Both arrays run parallel to samples, so the index in a detected mark can be used on samples
    // directly. Detection sees only the y acceleration; the times serve the plausibility filter
    // after it.
    std::vector<double> y(samples.size());
    std::vector<double> times(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        y[i] = samples[i].acceleration.y;
        times[i] = samples[i].timestamp;
    }
    const std::vector<DetectedMark> marks = plausibleIntervals(detectIntervals(y), times);
    // A mark with start false closes an interval, so start marks alone count as nothing found.
    const bool anyInterval =
        std::any_of(marks.begin(), marks.end(), [](const DetectedMark& m) { return !m.start; });
    if (!anyInterval) {
        dialogs.message(QStringLiteral("No interval was found."),
                        segments.size() > 0
                            ? QStringLiteral("Auto detect found no stretch of hard strokes longer than "
                                             "a stroke cycle. The marks are as they were.")
                            : QStringLiteral("Auto detect found no stretch of hard strokes longer than "
                                             "a stroke cycle. Place the marks with Add mark."));
        return;
    }
    std::vector<double> found;
    for (const DetectedMark& m : marks) {
        const double t = samples[m.index].timestamp;
        log((m.start ? "Added at " : "Added 2 at ") + consoleNumber(t));
        found.push_back(t);
    }
    // The old marks are replaced only here, so a cancelled question or an empty detection leaves
    // them untouched.
    segments.replaceAll(found);
    reloadSegmentsTable();
    redrawBoatMotionChart();
}

// The tag is used as the mark's index in segments. When the toggle succeeds the cursor goes to the
// mark: at 1012.5 with the first sample at 1000, the slider is set to 12.5.
void sbmCreatorVC::selectSegmentMark(int tag) {
    if (!bmdata || tag < 0) return;
    if (!segments.toggleSelection(static_cast<std::size_t>(tag))) return;
    setSliderValue(segments[static_cast<std::size_t>(tag)].timestamp - firstTimestamp());
    redrawBoatMotionChart();
    reloadSegmentsTable();
}

void sbmCreatorVC::removeSelectedMarks() {
    segments.removeSelected();
    redrawBoatMotionChart();
    reloadSegmentsTable();
}

// Null for a row without a button, such as one past the end.
QPushButton* sbmCreatorVC::segmentButton(int row) const {
    return qobject_cast<QPushButton*>(segmentsTV->cellWidget(row, 0));
}

QPushButton* sbmCreatorVC::makeSegmentButton(std::size_t index) {
    const SegmentMark& mark = segments[index];
    auto* b = new QPushButton(mark.title);
    b->setObjectName(QStringLiteral("segmentB_%1").arg(index));
    b->setProperty("tag", mark.tag);
    b->setCheckable(true);
    // The look comes from the stored selection, not from the click, because the clicked button is
    // replaced in the reload that follows.
    b->setChecked(mark.selectionStatus == 1);
    // Leaves the keyboard focus where it was, so a clicked mark does not take later key presses
    // such as Space.
    b->setFocusPolicy(Qt::NoFocus);
    b->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid #a0a0a0; border-radius: 4px; "
                       "background: rgb(235, 235, 235) } "
                       "QPushButton:checked { background: rgb(255, 190, 90) }"));
    connect(b, &QPushButton::clicked, this, [this, b] { selectSegmentMark(b->property("tag").toInt()); });
    return b;
}

void sbmCreatorVC::reloadSegmentsTable() {
    // Every reload makes new cells; the table deletes the old buttons once their clicks are over.
    const int rows = static_cast<int>(segments.size());
    // Shrinking the count drops the surplus rows with their buttons; the loop below refills those
    // that remain.
    segmentsTV->setRowCount(rows);
    const double origin = firstTimestamp();
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        const bool selected = segments[row].selectionStatus == 1;
        segmentsTV->setCellWidget(r, 0, makeSegmentButton(row));
        segmentsTV->setItem(r, 1, cell(segments.durationText(row), selected));
        segmentsTV->setItem(r, 2, cell(segments.rangeText(row, origin), selected));
    }
}

}  // namespace gt::boatmotion
