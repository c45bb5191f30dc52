// The export panel (Ctrl+E): the destination, the kind of export, and the export itself, planned
// and run on a worker while the screen stays usable; one summary at the end.
#include <QDateTime>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/segmented_control.h"
#include "app/helpers/written_file.h"
#include "core/file_urls.h"
#include "core/log.h"
#include "sessions/clip_export.h"
#include "sessions/mixed_export.h"
#include "sessions/sessionVC.h"
#include "sessions/session_export.h"

namespace gt {

namespace fs = std::filesystem;

namespace {

// Runs an export in two stages, each on a worker, with the screen's own thread in between.
// startExport runs a planner that returns an ExportPlan. runPlannedExport then asks what to do
// with files already at the destination and starts the writing, and finishExport clears the state
// and shows the summary. exporting_ carries the job from startExport to finishExport, and the
// worker holds a plain pointer to its cancel flag. The object must therefore stay in place until
// the worker has ended.
constexpr int openHeight = 187;
constexpr int animationMs = 1000;

// Milliseconds since 1970 become seconds since the start of 2001 in UTC. Dividing as a double
// keeps the fraction: 978307201500 ms gives 1.5.
double nowSeconds2001() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0 - 978307200.0;
}

}  // namespace

// Lives for one export, through planning and writing. Apart from the cancel flag, its fields
// belong to the screen's thread and need no locking.
struct sessionVC::Exporting {
    // Atomic because the screen's thread sets it while the export runs on a worker that was given
    // its address.
    std::atomic<bool> cancel{false};
    // Owned by the screen and deleted later: they are still emitting when the job ends.
    QPointer<QFutureWatcher<ExportPlan>> planning;
    // Null until the plan is ready. As a QPointer it also turns null once the watcher is deleted,
    // so the destructor can test it before waiting.
    QPointer<QFutureWatcher<ExportReport>> running;
    bool progressByClips = false;  // the bar counts clips
    bool stepAfterCopies = false;  // one step once the whole videos are copied
    bool upsShown = false;         // "Ups!" once per export; later bad stretches go to the summary
    bool busyBar = false;          // the bar only moves: nothing it counts
};

sessionVC::~sessionVC() {
    // A running export works from its own plan but reports to this screen: stop it and wait.
    if (exporting_) {
        // Set before the waits, so the writing stage can end early. The planner is not given this
        // flag, so closing the screen during planning waits for the whole plan. Waiting delivers
        // no finished signal, so no second stage starts from here.
        exporting_->cancel = true;
        if (exporting_->planning) exporting_->planning->waitForFinished();
        if (exporting_->running) exporting_->running->waitForFinished();
    }
}

QWidget* sessionVC::buildExportPane() {
    exportgroupV = new QWidget(this);
    exportgroupV->setObjectName(QStringLiteral("exportgroupV"));
    auto* row = new QHBoxLayout(exportgroupV);
    desfolB = new QPushButton(QStringLiteral("Destination..."), exportgroupV);
    desfolB->setObjectName(QStringLiteral("desfolB"));
    connect(desfolB, &QPushButton::clicked, this, &sessionVC::desfolA);
    destfolderL = new QLineEdit(exportgroupV);
    destfolderL->setObjectName(QStringLiteral("destfolderL"));
    destfolderL->setReadOnly(true);
    exportquantityL = new QLineEdit(exportgroupV);
    exportquantityL->setObjectName(QStringLiteral("exportquantityL"));
    exportquantityL->setReadOnly(true);
    // exportSessions reads the index: 0 plans copies, 1 a mixed session. The order of the titles
    // is therefore part of the logic.
    exportOptionSC =
        new SegmentedControl({QStringLiteral("Copies"), QStringLiteral("Mixed session")}, exportgroupV);
    exportOptionSC->setObjectName(QStringLiteral("exportOptionSC"));
    exportOptionSC->setSelectedSegment(0);
    // Index 2, "Files only", is tested by number in exportA and exportLenghtOptionSCA, and the
    // index also goes to mixedModeFor. Inserting or moving a title means changing those too.
    exportLengthOptionSC =
        new SegmentedControl({QStringLiteral("Whole runs"), QStringLiteral("Tag clips"),
                              QStringLiteral("Files only"), QStringLiteral("All tag clips")},
                             exportgroupV);
    exportLengthOptionSC->setObjectName(QStringLiteral("exportLengthOptionSC"));
    exportLengthOptionSC->setSelectedSegment(0);
    connect(exportLengthOptionSC, &SegmentedControl::activated, this, &sessionVC::exportLenghtOptionSCA);
    exportPI = new QProgressBar(exportgroupV);
    exportPI->setObjectName(QStringLiteral("exportPI"));
    // A range of 0 to 1 is an idle bar at its start; 0 to 0 would make Qt draw the moving bar.
    exportPI->setRange(0, 1);
    exportPI->setValue(0);
    exportPI->hide();
    exportCancelB = new QPushButton(QStringLiteral("Cancel"), exportgroupV);
    exportCancelB->setObjectName(QStringLiteral("exportCancelB"));
    exportCancelB->hide();
    connect(exportCancelB, &QPushButton::clicked, this, [this] {
        if (!exporting_) return;
        // The file being written is dropped whole; the summary lists what was not written.
        exporting_->cancel = true;
        // The button stays disabled until the half-second timer of a later export resets its text
        // and enables it again.
        exportCancelB->setEnabled(false);
        exportCancelB->setText(QStringLiteral("Cancelling..."));
    });
    exportB = new QPushButton(QStringLiteral("Export"), exportgroupV);
    exportB->setObjectName(QStringLiteral("exportB"));
    connect(exportB, &QPushButton::clicked, this, &sessionVC::exportA);
    for (QWidget* w : std::initializer_list<QWidget*>{desfolB, destfolderL, exportquantityL, exportOptionSC,
                                                      exportLengthOptionSC, exportPI, exportCancelB, exportB})
        row->addWidget(w);
    return exportgroupV;
}

void sessionVC::toggleSessionExportPanel() {
    // The panel's state is what the last toggle asked for, so a press during an animation
    // reverses it.
    const bool open = !exportgroupV->property("gtExportPanelOpen").toBool();
    exportgroupV->setProperty("gtExportPanelOpen", open);
    // An animation stopped before its end does not emit finished, so an interrupted closing cannot
    // hide the panel that is now opening. DeleteWhenStopped then disposes of it.
    for (QPropertyAnimation* running : exportgroupV->findChildren<QPropertyAnimation*>()) running->stop();
    auto* grow = new QPropertyAnimation(exportgroupV, "maximumHeight", exportgroupV);
    grow->setDuration(animationMs);
    if (open) {
        // The list is rebuilt on opening, so the panel starts from rows that match the search
        // fields.
        applySessionFilters();
        if (!destinationfolder || isExporting()) exportB->setEnabled(false);
        // A hidden panel grows from 1. One caught while closing keeps its present height: stopped
        // at 90, it grows from 90 to 187.
        if (exportgroupV->isHidden()) exportgroupV->setMaximumHeight(1);
        exportgroupV->show();
        grow->setStartValue(exportgroupV->maximumHeight());
        grow->setEndValue(openHeight);
    } else {
        // A widget's maximum height is a huge number unless set. Without the cap, nearly the whole
        // second would pass above the visible height and the panel would seem to stick before
        // collapsing.
        grow->setStartValue(std::min(exportgroupV->maximumHeight(), openHeight));
        grow->setEndValue(1);
        // Hidden once the animation has reached its end, so the panel stays visible while it
        // shrinks.
        connect(grow, &QPropertyAnimation::finished, exportgroupV, &QWidget::hide);
    }
    grow->start(QAbstractAnimation::DeleteWhenStopped);
}

void sessionVC::desfolA() {
    chooseExportFolder();
}

void sessionVC::chooseExportFolder() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose the destination folder");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    // A cancelled panel keeps the destination chosen before, and Export stays as it was.
    if (!chosen || chosen->isEmpty()) return;
    destinationfolder = QUrl::fromLocalFile(chosen->front());
    destfolderL->setText(displayPath(localPathOf(*destinationfolder)));
    // The folder can be changed while an export runs, but the button then waits for finishExport
    // to enable it.
    exportB->setEnabled(!isExporting());
}

void sessionVC::exportLenghtOptionSCA(int index) {
    // Exporting files alone has no mixed form, so the kind goes back to Copies.
    if (index == 2) exportOptionSC->setSelectedSegment(0);
}

void sessionVC::exportA() {
    if (!destinationfolder || isExporting()) return;
    // "Files only" is decided first, so exportOptionSC has no say in that case.
    if (exportLengthOptionSC->selectedSegment() == 2)
        exportSessionFiles();
    else
        exportSessions();
}

// Takes the rows of alldata in their order, so the search fields decide what is exported. Both
// exporting methods call applySessionFilters first, which makes the rows match the fields at that
// moment.
std::vector<fs::path> sessionVC::shownSessionFiles() const {
    std::vector<fs::path> files;
    for (const eventdataRef& row : alldata) files.push_back(localPathOf(row->fileurl));
    return files;
}

void sessionVC::exportSessions() {
    if (!destinationfolder || isExporting()) return;
    applySessionFilters();
    const fs::path destination = localPathOf(*destinationfolder);
    std::vector<fs::path> files = shownSessionFiles();
    const QStringList athletes = advAthleSearch;
    if (exportOptionSC->selectedSegment() == 0) {
        // Copies are of whole sessions: a tag search has nothing to say about them.
        if (!advTagList.empty()) return;
        // The planner captures copies of the lists and the path, so the worker does not touch
        // members the user may be changing.
        startExport([files, athletes, destination] { return planCopyExport(files, athletes, destination); },
                    false, false);
        return;
    }
    // Everything the planner needs goes into one request by value, for the same reason as with
    // copies. files can be moved here because the copying branch has already returned.
    MixedExportRequest request;
    request.sessions = std::move(files);
    request.athleteSearch = athletes;
    request.tagSearch = advTagList;
    request.mode = mixedModeFor(exportLengthOptionSC->selectedSegment(), !advTagList.empty());
    request.destination = destination;
    request.date = nowSeconds2001();
    request.savedDate = nowSeconds2001();
    if (request.mode == MixedMode::allTagClips) log("I'm here!!!");
    // In these two modes the bar advances once per written clip. With tagsWithWholeVideos it has a
    // single step, which finishExport fills.
    const bool clips = request.mode == MixedMode::tagClips || request.mode == MixedMode::allTagClips;
    startExport([request] { return planMixedExport(request).plan; }, clips,
                request.mode == MixedMode::tagsWithWholeVideos);
}

void sessionVC::exportSessionFiles() {
    if (!destinationfolder || isExporting()) return;
    applySessionFilters();
    std::vector<fs::path> loaded;
    for (const QUrl& url : importingFolders) loaded.push_back(localPathOf(url));
    std::optional<fs::path> mainFolder;
    if (appState().mainFolderURL) mainFolder = localPathOf(*appState().mainFolderURL);
    // The files are placed below a root name worked out from the loaded folders and the main
    // folder, if one is chosen. Without a root the user is told what to load, and no export
    // starts.
    const auto root = filesOnlyRootName(loaded, mainFolder);
    if (!root) {
        appState().dialogs().message(
            QStringLiteral("The analysis files cannot be placed"),
            QStringLiteral(
                "They are placed by their folders below the main folder, and no folder of sessions is loaded "
                "and no main folder is chosen. Load the sessions' folder (Ctrl+I) or choose the main folder "
                "in the settings, then export again."));
        return;
    }
    const fs::path destination = localPathOf(*destinationfolder);
    // The captures are evaluated here, on the screen's thread, before the worker begins; only the
    // planning itself runs over there.
    startExport([files = shownSessionFiles(), athletes = advAthleSearch, destination,
                 root = *root] { return planFilesOnlyExport(files, athletes, destination, root); },
                false, false);
}

// Callers must have checked that no export is running: replacing exporting_ would destroy the
// cancel flag a running worker points to.
void sessionVC::startExport(std::function<ExportPlan()> planner, bool progressByClips, bool stepAfterCopies) {
    exporting_ = std::make_shared<Exporting>();
    exporting_->progressByClips = progressByClips;
    exporting_->stepAfterCopies = stepAfterCopies;
    exportB->setEnabled(false);
    auto* watcher = new QFutureWatcher<ExportPlan>(this);
    exporting_->planning = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // This only queues the deletion, so the result can still be read on the next line.
        watcher->deleteLater();
        runPlannedExport(watcher->result());
    });
    // Set after the connection is made, so even a planner that ends at once is noticed.
    watcher->setFuture(QtConcurrent::run(std::move(planner)));
}

void sessionVC::runPlannedExport(ExportPlan plan) {
    // The counter counts what this export places: one file per step.
    exportquantityL->setText(QStringLiteral("Files to export: %1").arg(plan.steps.size()));
    bool replace = false;
    // Asked before anything is written, so one answer covers the whole export. With no existing
    // targets there is no question and replace stays false.
    const std::vector<fs::path> existing = existingTargets(plan);
    if (!existing.empty()) {
        const fs::path destination = localPathOf(*destinationfolder);
        const QString where = displayText(destination.filename());
        // The path is shown from the destination down: for /out and /out/a/b.mov the text names
        // a/b.mov.
        const QString first = displayText(existing.front().lexically_relative(destination));
        // where and first are filled in by one arg call, so a folder whose name contains "%2" is
        // not taken for a placeholder.
        const QString text =
            existing.size() == 1
                ? QStringLiteral(
                      "1 file to export is already in \"%1\": %2. Replace it with the exported one, or keep "
                      "the file that is there?")
                      .arg(where, first)
                : QStringLiteral(
                      "%1 files to export are already in \"%2\" (the first: %3). Replace them with the "
                      "exported ones, or keep the files that are there?")
                      .arg(existing.size())
                      .arg(where, first);
        const int answer = appState().dialogs().alert({QStringLiteral("Some of the files are already there"),
                                                       text,
                                                       {QStringLiteral("Replace"), QStringLiteral("Keep")}});
        // Anything but the first button keeps the files that are there.
        replace = answer == 0;
    }
    Exporting* job = exporting_.get();
    // Counted here because the plan is moved into the worker's lambda further down.
    const std::size_t clips = plan.clipCount();
    if (job->progressByClips || job->stepAfterCopies) {
        // At least 1, since a range of 0 to 0 would turn the counter into a moving bar. Twelve
        // clips give 0 to 12, no clips 0 to 1, and the single step after copies also 0 to 1.
        exportPI->setRange(0, job->progressByClips ? static_cast<int>(std::max<std::size_t>(clips, 1)) : 1);
        exportPI->setValue(0);
        exportPI->show();
    }
    ExportCallbacks callbacks;
    // A bare address: it stays valid because exporting_ is released in finishExport, after the
    // worker has ended, or after the destructor's wait.
    callbacks.cancel = &job->cancel;
    // The worker never outlives the screen (the destructor waits), so it may post to it.
    callbacks.clipWritten = [this] {
        // Called on the worker, while widgets may be touched only on the screen's thread, so the
        // step is queued there.
        QMetaObject::invokeMethod(
            this,
            [this] {
                log("completed");
                exportPI->setValue(exportPI->value() + 1);
            },
            Qt::QueuedConnection);
    };
    // Each reason is logged from the worker as it comes; the dialog is queued to the screen's
    // thread and shown once per export.
    callbacks.badStretch = [this](const QString& reason) {
        log("error: " + reason.toStdString());
        QMetaObject::invokeMethod(
            this, [this] { showBadStretch(); }, Qt::QueuedConnection);
    };
    auto* watcher = new QFutureWatcher<ExportReport>(this);
    job->running = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        finishExport(watcher->result());
    });
    // The lambda owns the plan and the callbacks, so the worker does not depend on the locals of
    // this method.
    watcher->setFuture(QtConcurrent::run(
        [plan = std::move(plan), replace, callbacks] { return runExport(plan, replace, callbacks); }));
    // An export still running after half a second shows its progress (a moving bar when it does
    // not count clips) and "Cancel".
    QTimer::singleShot(500, this, [this, job] {
        // job may already be destroyed when the timer fires, so its address is compared before
        // anything is read through it.
        if (exporting_.get() != job) return;
        // A hidden bar means this export counts nothing; busyBar tells finishExport to hide it
        // again.
        if (exportPI->isHidden()) {
            exportPI->setRange(0, 0);
            exportPI->show();
            job->busyBar = true;
        }
        exportCancelB->setText(QStringLiteral("Cancel"));
        exportCancelB->setEnabled(true);
        exportCancelB->show();
    });
}

void sessionVC::showBadStretch() {
    // A queued call can arrive after finishExport has released the job, hence the null check.
    if (!exporting_ || exporting_->upsShown) return;
    // Set before the message, so a call that arrives while the dialog is open returns at the check
    // above.
    exporting_->upsShown = true;
    appState().dialogs().message(badStretchMessage, badStretchInformative);
}

void sessionVC::finishExport(ExportReport report) {
    // Copied out because the job is released a few lines below, while the bar still needs it.
    const bool stepAfterCopies = exporting_->stepAfterCopies;
    if (exporting_->busyBar) exportPI->hide();
    exportCancelB->hide();
    // Released before the summary dialog, so a half-second timer that fires while it is open finds
    // no job and leaves "Cancel" hidden.
    exporting_.reset();
    if (stepAfterCopies) exportPI->setValue(exportPI->maximum());
    exportB->setEnabled(destinationfolder.has_value());
    // What the export placed is in the destination: Show file opens it there.
    if (destinationfolder && report.copied + report.written + report.clips > 0) {
        const int answer = appState().dialogs().alert(
            {report.title(), report.text(), {QStringLiteral("OK"), QStringLiteral("Show file")}});
        if (answer == 1) showFile(localPathOf(*destinationfolder));
    } else {
        appState().dialogs().message(report.title(), report.text());
    }
    // Moved after its last use above and before the signal, so a listener of exportFinished
    // already finds the report stored.
    lastExportReport_ = std::move(report);
    emit exportFinished();
}

}  // namespace gt
