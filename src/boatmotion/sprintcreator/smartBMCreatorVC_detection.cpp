#include <algorithm>

#include "app/app_state.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprintcreator/sprint_detection.h"
#include "boatmotion/sprintcreator/sprint_intervals.h"
#include "boatmotion/sprintcreator/sprint_points.h"
#include "core/numbers.h"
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
    setStartPoint(chartOrigin(), sliderValue_);
}

void smartBMCreatorVC::endPointBA() {
    setEndPoint(chartOrigin(), sliderValue_);
}

double smartBMCreatorVC::pointsOrigin() const {
    return bmPlayerV->hasVideo() ? startdate : recordingStart_;
}

QString smartBMCreatorVC::pointText(bool start) const {
    // The points as the coach finds them: on the video's clock, else from the recording's start.
    if (!(start ? startPointSet_ : endPointSet_)) return {};
    return twoDecimalString((start ? startDate : endDate) - pointsOrigin());
}

void smartBMCreatorVC::showPoints() {
    startTimeTF->setText(pointText(true));
    endTimeTF->setText(pointText(false));
    for (QLineEdit* field : {startTimeTF, endTimeTF}) {
        setRejected(field, false);
        field->setProperty("refused", QVariant());
    }
}

bool smartBMCreatorVC::setStartPoint(double origin, double seconds) {
    const auto cut = cutAtStart(curBMdata, curGPSdata, origin, seconds);
    if (!cut) {
        tellRefusedCut(cut.error());
        return false;
    }
    startDate = cut->date;
    startPointSet_ = true;
    recordingChanged();
    setSliderSeconds(0);
    setSliderRange(0, cut->duration);
    redrawBoatMotionChart();
    showPoints();
    return true;
}

bool smartBMCreatorVC::setEndPoint(double origin, double seconds) {
    const auto cut = cutAtEnd(curBMdata, curGPSdata, origin, seconds);
    if (!cut) {
        tellRefusedCut(cut.error());
        return false;
    }
    endDate = cut->date;
    endPointSet_ = true;
    recordingChanged();
    redrawBoatMotionChart();
    showPoints();
    return true;
}

void smartBMCreatorVC::pointTyped(QLineEdit* field) {
    const bool start = field == startTimeTF;
    // Left as shown, or refused already (Return, then the focus going to the message): nothing to do.
    if (field->text().trimmed() == pointText(start) || field->text() == field->property("refused").toString())
        return;
    const auto seconds = parseDecimalNumber(field->text().trimmed().toStdString());
    if (seconds && !curBMdata.empty()) {
        if (!(start ? setStartPoint(pointsOrigin(), *seconds) : setEndPoint(pointsOrigin(), *seconds)))
            showPoints();  // refused and told: the point stays where it was
        return;
    }
    setRejected(field, true);  // the coach's text stays, marked, until a point is set
    field->setProperty("refused", field->text());
    appState().dialogs().message(
        start ? QStringLiteral("The start point was not set.") : QStringLiteral("The end point was not set."),
        curBMdata.empty() ? QStringLiteral("Load a recording first.")
                          : QStringLiteral("Type the time in seconds, as \"12.50\", %1.")
                                .arg(bmPlayerV->hasVideo() ? QStringLiteral("on the video's clock")
                                                           : QStringLiteral("from the recording's start")));
}

void smartBMCreatorVC::numberSprintIntervals() {
    boatmotion::numberSprintIntervals(curStrokesData);
}

}  // namespace gt::boatmotion
