/*
 * Brings recordings and session files into the creator and resets what depends on them. A
 * recording is read asynchronously and handed to applyRecording, which turns away unusable data
 * before it changes any member, so a failed load leaves the previous recording in place. A session
 * file is read at once and leaves the recording untouched. Code that replaces or cuts bmdata has
 * to call recordingChanged before the next redraw, because the chart draws from the series derived
 * there.
 */
#include <QFile>
#include <QLabel>

#include "app/app_state.h"
#include "app/update/update_service.h"
#include "boatmotion/sessioncreator/creator_chart.h"
#include "boatmotion/sessioncreator/sbmCreatorVC.h"
#include "core/atomic_file.h"
#include "core/log.h"
#include "formats/rewrite_in_place.h"
#include "formats/sensors/sensor_files.h"
#include "records/coding/coding.h"

namespace gt::boatmotion {

namespace {

QString displayName(const std::filesystem::path& p) {
    return QFile::decodeName(QByteArray::fromStdString(p.filename().string()));
}

}  // namespace

void sbmCreatorVC::chooseRecording() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Open a boat-motion recording");
    request.extensions = {QStringLiteral("gkb")};
    if (fileURL)
        request.directory = QFile::decodeName(QByteArray::fromStdString(fileURL->parent_path().string()));
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return;
    loadRecording(std::filesystem::path(QFile::encodeName(chosen->front()).toStdString()));
}

void sbmCreatorVC::loadRecording(const std::filesystem::path& url) {
    // The callback keeps its own copy of this number. If requests 1 and 2 overlap, loadGeneration_
    // is 2, so the result of 1 is dropped whichever finishes first.
    const std::uint64_t generation = ++loadGeneration_;
    ++pendingLoads_;
    readRecordingAsync(url, this, [this, url, generation](RecordingReadResult read) {
        // Counted down before the generation check, or a dropped read would leave
        // isLoadingRecording true for good.
        --pendingLoads_;
        if (generation != loadGeneration_) return;  // a later request replaces this one
        applyRecording(url, std::move(read));
    });
}

void sbmCreatorVC::applyRecording(const std::filesystem::path& url, RecordingReadResult read) {
    if (!read) {
        log(read.error().message);
        appState().updateChecker().showIncompatibleFileAlert();
        return;
    }
    // front() and back() below need at least one sample.
    if (read->recording.boatmotion.empty()) {
        log("No boat-motion samples in " + url.string());
        appState().dialogs().message(
            QStringLiteral("The recording holds no boat-motion samples."),
            displayName(url) + QStringLiteral(" has nothing to chart, mark or convert."));
        return;
    }
    appState().olderFileNotices.tell(appState().dialogs(), url, read->note);
    fileURL = url;
    bmdata = std::move(read->recording);
    loadedFirstTimestamp = bmdata->boatmotion.front().timestamp;
    nameTF->setText(QString::fromStdString(bmdata->athleteinfo.name));
    locationTF->setText(QString::fromStdString(bmdata->info.location));
    chartHintL->hide();
    recordingChanged();
    {
        // The slider still has the old recording's position, and a shorter range would move it and
        // signal halfway through the update. Blocking leaves the one redraw below.
        const QSignalBlocker quiet(bmSlider);
        setSliderRange(bmdata->boatmotion.back().timestamp - bmdata->boatmotion.front().timestamp);
        setSliderValue(0);
    }
    redrawBoatMotionChart();
}

void sbmCreatorVC::recordingChanged() {
    series_ = bmdata ? creatorMotionSeries(*bmdata) : MotionSeries();
    axisCache_.clear();
    // Goes to the chart planning together with the cache, so that ranges of the old samples can be
    // told from those of the new.
    ++dataVersion_;
}

// Zero when nothing is loaded or a cut has removed every sample, so callers can subtract it
// without a check.
double sbmCreatorVC::firstTimestamp() const {
    return bmdata && !bmdata->boatmotion.empty() ? bmdata->boatmotion.front().timestamp : 0.0;
}

bool sbmCreatorVC::loadSessionFile(const std::filesystem::path& url) {
    // Folds the two kinds of failure into one text: the read error if there is one, otherwise the
    // decoding error.
    auto decode = [&]() -> Expected<smartAlldata_v4, std::string> {
        auto session = readSmartSessionFile(url);
        if (session) return std::move(*session);
        if (session.error().read) return Unexpected(describeFileError(*session.error().read));
        return Unexpected(session.error().decode.message());
    };
    auto session = decode();
    if (!session) {
        log(session.error());
        appState().updateChecker().showIncompatibleFileAlert();
        return false;
    }
    smbFileURL = url;
    sbmdata = std::move(*session);
    powerMeter.forgetSession();
    log(sbmdata->info.name);
    // Only switches the options off; mergePowerMeterCSV switches them on once the session has
    // heart samples.
    if (sbmdata->heart.empty()) setHeartRateOptions(false);
    // The session is not charted (the chart above draws the recording): the area says what the
    // session is for, so its blank chart and fields do not read as a failed load.
    const QString name = QString::fromStdString(sbmdata->info.name);
    sbmChartV->setText(QStringLiteral("Session: ") + displayName(url) +
                       (name.isEmpty() ? QString() : QStringLiteral(" (") + name + QStringLiteral(")")) +
                       QStringLiteral("\nKept for the training report and the power-meter merge; it is not "
                                      "charted here. The chart above draws the recording (.gkb)."));
    return true;
}

}  // namespace gt::boatmotion
