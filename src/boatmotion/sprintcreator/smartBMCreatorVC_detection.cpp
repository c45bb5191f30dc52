#include <algorithm>

#include "app/app_state.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprintcreator/sprint_detection.h"
#include "boatmotion/sprintcreator/sprint_intervals.h"
#include "boatmotion/sprintcreator/sprint_points.h"
#include "core/values.h"

namespace gt::boatmotion {

void smartBMCreatorVC::convertBA() {
    if (curBMdata.empty()) return;  // nothing to detect in, and no first sample to start from
    // Until the start point is set the window holds no sample of a recording made earlier: say so
    // rather than show 0 turns and no strokes as if the sprint had none.
    const bool anyInWindow =
        std::any_of(curBMdata.begin(), curBMdata.end(),
                    [this](const boatmotionrawdata& s) { return s.date >= startDate && s.date <= endDate; });
    if (!anyInWindow) {
        appState().dialogs().message(
            QStringLiteral("Nothing to convert"),
            QStringLiteral("No sample of the recording lies between the start and end points. "
                           "Set the start point of the sprint first."));
        return;
    }
    SprintDetectionSettings settings;
    settings.turnSensitivity = turnSensibilityS->value();
    settings.strokeSensitivity = strokeSensibilityS->value();
    settings.weight = weightS->value();
    settings.upperLimit = upperLimitS->value();
    // Each run replaces the last: records of an earlier run would be saved and printed twice.
    SprintDetection found = detectStrokesAndTurns(curBMdata, curGPSdata, {startDate, endDate}, settings);
    curStrokesData = std::move(found.records);
    curSmartBMdata = std::move(found.turnSamples);
    strokesChanged();
    turnsTF->setText(QString::number(found.turnCount));
    redrawSmartChart();
}

namespace {
// Says why a point cut nothing: a sprint needs a span between its start and its end.
void tellRefusedCut(CutRefusal refusal) {
    if (refusal == CutRefusal::noSamples) {
        appState().dialogs().message(QStringLiteral("Nothing to cut."),
                                     QStringLiteral("Load a recording first."));
        return;
    }
    appState().dialogs().message(
        QStringLiteral("The start and end points are too close."),
        QStringLiteral(
            "The sprint needs at least one second between its start point and its end point, with the end "
            "after the start. Nothing was cut: move the slider and press the button again."));
}
}  // namespace

void smartBMCreatorVC::startPointBA() {
    const auto cut = cutAtStart(curBMdata, curGPSdata, chartOrigin(), sliderValue_);
    if (!cut) return tellRefusedCut(cut.error());
    startDate = cut->date;
    recordingChanged();
    setSliderSeconds(0);
    setSliderRange(0, cut->duration);
    redrawBoatMotionChart();
    startTimeTF->setText(twoDecimalString(curBMdata.front().date - startDate));
}

void smartBMCreatorVC::endPointBA() {
    const auto cut = cutAtEnd(curBMdata, curGPSdata, chartOrigin(), sliderValue_);
    if (!cut) return tellRefusedCut(cut.error());
    endDate = cut->date;
    endPointSet_ = true;
    recordingChanged();
    redrawBoatMotionChart();
    endTimeTF->setText(twoDecimalString(curBMdata.back().date - endDate));
}

void smartBMCreatorVC::numberSprintIntervals() {
    boatmotion::numberSprintIntervals(curStrokesData);
}

}  // namespace gt::boatmotion
