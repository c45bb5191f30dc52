/*
 * Runs a download session from Start to Stop. startDownloadSession makes sure there is a folder,
 * has prepareSession work on the rows, reports what failed, then sets mode and day and starts
 * timer1; each timeout reaches tickOnce, which lets session_ work and brings the table up to date.
 * Stopping halts the timer but keeps session_ for the next start. The choice of folder, the update
 * interval and the host status are handled here too.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/session_index/session_index.h"
#include "core/numbers.h"
#include "downloader/host_status.h"
#include "downloader/session_folders.h"
#include "downloader/ui/download_table_model.h"
#include "downloader/ui/downloaderproVC.h"
#include "downloader/ui/folder_label.h"

namespace gt::downloader {

// The timer is the running state; it is null until viewDidLoad has created it, which counts as not
// running.
bool downloaderproVC::isRunning() const {
    return timer1 && timer1->isActive();
}

SessionPlace downloaderproVC::place() const {
    return {eventCB->currentText().toStdString(), locationCB->currentText().toStdString(),
            modeSC->selectedSegment() == 1};
}

void downloaderproVC::setDownloadFolder(const QString& path) {
    choosenDir = path;
    folderL->setPath(path);
}

// The button's text decides, so whatever starts or stops the session must also set that text.
void downloaderproVC::startStopDownloading() {
    if (startB->text() == "Start")
        startDownloadSession();
    else if (startB->text() == "Stop")
        stopDownloadSession();
}

void downloaderproVC::startDownloadSession() {
    if (choosenDir.isEmpty()) {
        chooseDownloadFolder();
        // Still empty when the folder dialog was cancelled: nothing is started and the button
        // keeps "Start".
        if (choosenDir.isEmpty()) return;
    }
    // Compares the row count with that of the last start. After a start with 12 rows, a restart
    // with 12 passes false; with 13 it passes true.
    const bool writeFiles = std::int64_t(dData.size()) != curAthletes;
    SessionPreparation prep = prepareSession(dData, choosenDir.toStdString(), place(),
                                             siwicodeTF->text().toStdString(), baseGKX.info, writeFiles);
    // None of the three reports below ends the start: the session runs on for whatever could be
    // prepared.
    if (!prep.unreadable.empty()) {
        QStringList files;
        for (const auto& f : prep.unreadable) files << QString::fromStdString(f);
        appState().dialogs().alert(
            {"Careful!",
             "These analysis files could not be read and were left as they are:\n\n" + files.join("\n"),
             {}});
    }
    if (!prep.notMade.empty()) {
        QStringList folders;
        for (const auto& f : prep.notMade) folders << QString::fromStdString(f);
        appState().dialogs().alert(
            {"Careful!",
             "These race folders could not be made, so their videos cannot be saved:\n\n" +
                 folders.join("\n"),
             {}});
    }
    if (!prep.notWritten.empty()) {
        QStringList files;
        for (const auto& f : prep.notWritten) files << QString::fromStdString(f);
        appState().dialogs().alert(
            {"Careful!", "These analysis files could not be written:\n\n" + files.join("\n"), {}});
    }
    for (const auto& written : prep.written) noteSessionSaved(written);
    session_->setMode(modeSC->selectedSegment() == 2 ? DownloadSession::Mode::EvenThenOdd
                                                     : DownloadSession::Mode::Both);
    // These are the stored day fields, not the picker itself; setRaceDayFromPicker copies the
    // picker into them.
    session_->setDate(year, month, today);
    timer1->start();
    startB->setText("Stop");
    curAthletes = std::int64_t(dData.size());
}

// Does no harm when nothing is running, so the methods that add runs call it without asking
// isRunning first.
void downloaderproVC::stopDownloadSession() {
    if (timer1) timer1->stop();
    startB->setText("Start");
    checkL->setText("Press start");
}

void downloaderproVC::tickOnce() {
    std::vector<int> changed;
    const std::size_t before = dData.size();
    const std::string label = session_->tick(&changed, [this] { checkL->setText("Checking"); });
    checkL->setText(QString::fromStdString(label));
    // A tick may change the number of rows, and then the numbers in changed no longer describe the
    // whole difference: going from 10 rows to 11 reloads the table, while 10 and 10 updates the
    // changed rows alone.
    if (dData.size() != before)
        model_->reload();
    else
        model_->rowsUpdated(changed);
}

void downloaderproVC::chooseDownloadFolder() {
    OpenPanelRequest request;
    request.title = "Download folder";
    request.chooseFiles = false;
    request.chooseDirectories = true;
    request.directory = choosenDir;
    auto chosen = appState().dialogs().openPanel(request);
    // A cancelled dialog keeps the folder chosen before.
    if (!chosen || chosen->isEmpty()) return;
    setDownloadFolder(chosen->front());
}

void downloaderproVC::setUpdateInterval() {
    const auto value = parseWholeNumber(updateintervalTF->text().toStdString());
    // Accepted only when the text parses, the session exists and the session takes the value, so a
    // number that validateNumberFields passed can still turn red here.
    const bool ok = value && session_ && session_->setInterval(*value);
    updateintervalTF->setStyleSheet(ok ? "background-color: white;"
                                       : "background-color: rgba(255, 0, 0, 128);");
    updateintervalTF->setProperty("fieldAccepted", ok);
}

void downloaderproVC::checkHostStatus() {
    // Shows "Offline" first: the HTTP answer comes later through onJudged, a folder is judged at
    // once, and with neither kind of service "Offline" stays.
    showHost(false);
    if (service_ && service_->isHttp())
        host_->check(service_->base);
    else if (service_ && service_->isFolder())
        checkVolumeStatus();
}

void downloaderproVC::checkVolumeStatus() {
    QString odd;
    // For a service that is a folder, connected means that its "odd" entry exists; otherwise the
    // path stays empty, which counts as not connected.
    if (service_ && service_->isFolder()) odd = service_->folder + "/odd";
    showHost(!odd.isEmpty() && QFileInfo::exists(odd));
}

}  // namespace gt::downloader
