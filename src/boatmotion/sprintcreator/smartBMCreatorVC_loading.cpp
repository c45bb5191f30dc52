/*
 * Opens the video and imports the recording, and puts both on the clock the charts use, seconds
 * since 2001. The recording is read asynchronously; its result comes back to applyRecording, which
 * replaces the samples, resets the points and the slider, and redraws. While a video has a current
 * time, followPlayingVideo carries that time to the slider.
 */
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
#include <cmath>

#include "app/app_state.h"
#include "boatmotion/sprintcreator/smartBMCreatorVC.h"
#include "core/log.h"
#include "records/sensors/sensor_samples.h"

namespace gt::boatmotion {

void smartBMCreatorVC::openVideo() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open the test video");
    request.extensions = {QStringLiteral("mov"), QStringLiteral("MOV")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    bmPlayerV->open(chosen->front());
}

void smartBMCreatorVC::tellVideoNotOpened(const QString& path, const QString& reason) {
    appState().dialogs().message(QStringLiteral("The video could not be opened."),
                                 QFileInfo(path).fileName() + QStringLiteral(": ") + reason);
}

// The player gives seconds since 1970 and the samples count from 2001, so the start is shifted
// before it can serve as chart origin: a start at ten seconds past midnight UTC on 1 January 2001
// is stored as 10.
void smartBMCreatorVC::takeOpenedVideo() {
    // The video's recording start (a video without one keeps the start there was).
    if (const auto start = bmPlayerV->start()) {
        log("I have it!");
        startdate = *start - secondsFrom1970To2001;
        log(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(*start * 1000.0)))
                .toString(Qt::ISODateWithMs)
                .toStdString());
    }
}

// startPointBA and endPointBA cut at the slider's seconds, so this step is what lets them cut at
// the picture shown.
void smartBMCreatorVC::followPlayingVideo() {
    const auto t = bmPlayerV->currentSeconds();
    if (!t) return;
    setSliderSeconds(*t);
    redrawBoatMotionChart();
}

void smartBMCreatorVC::importRecording() {
    if (!askToSaveChanges()) return;  // another recording replaces the strokes
    OpenPanelRequest request;
    request.title = QStringLiteral("Import a boat-motion recording");
    request.extensions = {QStringLiteral("gkb")};
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    importRecordingFile(chosen->front());
}

void smartBMCreatorVC::importRecordingFile(const QString& path) {
    ++importsRunning_;
    // If imports 1 and 2 overlap and 1 finishes last, its number no longer equals
    // importGeneration_ and its result is dropped, so the recording chosen last stays. The path is
    // captured by value because the callback outlives this call.
    const std::uint64_t generation = ++importGeneration_;
    readDatedRecordingAsync(QFile::encodeName(path).toStdString(), this,
                            [this, path, generation](DatedRecordingResult result) {
                                // Counted down before the check, so that a dropped result also
                                // ends its import and isImporting no longer counts this one when
                                // recordingImported is emitted.
                                --importsRunning_;
                                // A later import replaces this one.
                                if (generation == importGeneration_) applyRecording(path, std::move(result));
                            });
}

void smartBMCreatorVC::applyRecording(const QString& path, DatedRecordingResult result) {
    const QFileInfo file(path);
    if (!result) {
        // The recording shown stays; the coach learns why this one was refused.
        log("Unable to import " + path.toStdString() + ": " + result.error().message);
        appState().dialogs().message(
            QStringLiteral("The recording could not be imported."),
            file.fileName() + QStringLiteral(": ") + QString::fromStdString(result.error().message));
    } else {
        appState().olderFileNotices.tell(appState().dialogs(), QFile::encodeName(path).toStdString(),
                                         result->note);
        // The recording names its athlete and place; a recording without a name is known by its
        // file's name. Either is a value the coach sees and may change, never a grey hint.
        recordingBaseName_ = file.completeBaseName();
        athleteNameTF->setText(result->athlete.empty() ? recordingBaseName_
                                                       : QString::fromStdString(result->athlete));
        recordingLocation_ = QString::fromStdString(result->location);
        // The old points belong to the former recording. startDate and endDate keep their values,
        // but with the flags cleared showPoints empties both fields.
        startPointSet_ = endPointSet_ = false;
        curBMdata = std::move(result->boatmotion);
        curGPSdata = std::move(result->gps);
        curHRdata = std::move(result->heart);
        log("Recording " + std::to_string(curBMdata.size()) + " samples, " +
            std::to_string(curGPSdata.size()) + " GPS, " + std::to_string(curHRdata.size()) + " heart");
        // front() and back() need a sample. An empty recording leaves the date, the slider and
        // recordingStart_ as they were.
        if (!curBMdata.empty()) {
            // Kept apart from curBMdata because a cut at the start changes the first sample: typed
            // times go on counting from the start as imported, through pointsOrigin.
            recordingStart_ = curBMdata.front().date;
            testDate = curBMdata.front().date;
            const QSignalBlocker quiet(testDateP);
            testDateP->setDateTime(QDateTime::fromMSecsSinceEpoch(
                static_cast<qint64>(std::llround((testDate + secondsFrom1970To2001) * 1000.0))));
            setSliderRange(0, curBMdata.back().date - curBMdata.front().date);
            setSliderSeconds(0);
        }
        // Must follow the move of the samples and come before the redraw, which draws from the
        // columns built here.
        recordingChanged();
        showPoints();
    }
    redrawBoatMotionChart();
    buildSeriesButtons();
    // Sent after a refused file too, with false, so a listener learns of both outcomes.
    emit recordingImported(static_cast<bool>(result));
}

}  // namespace gt::boatmotion
