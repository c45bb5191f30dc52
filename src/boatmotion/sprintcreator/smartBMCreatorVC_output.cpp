/*
 * Puts the results of a sprint test on disk, as a session file or as a PDF report. Both paths take
 * the athlete's name, ask for a destination in a save panel, build the content from the stroke
 * records the screen holds at that moment and write it. A cancelled panel ends either path without
 * a message, and a failed write goes through one shared helper. The report must first pass three
 * checks on the data; the session has no such conditions.
 */
#include <QDateTime>
#include <QFile>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "boatmotion/sprintcreator/sprint_report.h"
#include "boatmotion/sprintcreator/sprint_session.h"
#include "core/log.h"
#include "platform/pdf/pdf_document.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

namespace {

// Callers return right after this, so a failed write leaves their success steps undone.
void tellWriteFailure(const QString& reason) {
    log("Failed to create file");
    log(reason.toStdString());
    appState().dialogs().message(QStringLiteral("Failed to create file"), reason);
}

}  // namespace

// The text is not trimmed: a field holding just spaces counts as filled and hides the recording's
// base name.
QString smartBMCreatorVC::athleteName() const {
    return athleteNameTF->text().isEmpty() ? recordingBaseName_ : athleteNameTF->text();
}

// True means the file was written. A cancelled panel and a failed write both give false, and
// strokesSaved_ then keeps its earlier value.
bool smartBMCreatorVC::saveSprintTestSession() {
    const QString athlete = athleteName();
    SavePanelRequest request;
    request.title = QStringLiteral("Save the sprint test");
    request.suggestedName = sprintSessionFileName(athlete);
    request.extensions = {QStringLiteral("bms")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen) return false;
    // The weight is read from the stepper at the moment of saving.
    const smartAlldata_v3 session = sprintTestSession(athlete.toStdString(), testDate, weightS->value(),
                                                      curStrokesData, curHRdata, curGPSdata);
    if (auto written = writeSprintTestSession(chosenFile(QFile::encodeName(*chosen).toStdString()), session);
        !written) {
        tellWriteFailure(QString::fromStdString(written.error()));
        return false;
    }
    log("Autosaved! (added)");
    // Set after the write has succeeded, so a failure cannot mark the strokes as saved.
    strokesSaved_ = true;
    return true;
}

void smartBMCreatorVC::makeSprintTestReportPDF() {
    // Without an end point the intervals run to whenever and the pages would read zeros.
    if (!curBMdata.empty() && !endPointSet_) {
        // Reached just when samples are loaded; with curBMdata empty, the check on the strokes
        // decides instead.
        appState().dialogs().message(QStringLiteral("The end point is missing."),
                                     QStringLiteral("Set the end point of the sprint with End point, "
                                                    "press Convert, then make the report again."));
        return;
    }
    if (curStrokesData.empty()) {
        appState().dialogs().message(QStringLiteral("Nothing to report."),
                                     QStringLiteral("No stroke has been found yet: set the start and "
                                                    "end points and press Convert first."));
        return;
    }
    // The report prints one page per numbered interval: without one it would print an empty one.
    if (std::none_of(curStrokesData.begin(), curStrokesData.end(),
                     [](const smartBMdata_v3& r) { return r.segment >= 1; })) {
        // Strokes that are all in segment 0 end here, because numbered intervals start at 1.
        appState().dialogs().message(
            QStringLiteral("No sprint interval to report."),
            QStringLiteral("Number the intervals with Ctrl+T first. An interval is a "
                           "run of strokes at 65 strokes/min or more that lasts over "
                           "9 seconds."));
        return;
    }
    const QString athlete = athleteName();
    SavePanelRequest request;
    request.title = QStringLiteral("Save the sprint test report");
    request.suggestedName = sprintReportFileName(athlete);
    request.extensions = {QStringLiteral("pdf")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen) return;
    // Dates here count seconds from 2001 while the clock counts milliseconds from 1970. Converting
    // to double before dividing keeps the fraction of a second.
    const double now =
        static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - secondsFrom1970To2001;
    auto pages = sprintReportPages(athlete, recordingLocation_, testDate, curStrokesData, curGPSdata, now);
    // The pages are moved into the writer, so they must not be used after this call.
    if (auto written =
            pdf::writePdfFile(reports::pagesOf(std::move(pages)), QFile::encodeName(*chosen).toStdString());
        !written) {
        tellWriteFailure(written.error().reason);
        return;
    }
    log("Report written to " + chosen->toStdString());
    tellFileWritten(QStringLiteral("Sprint test report"), *chosen);
}

}  // namespace gt::boatmotion
