/*
 * Writes the series out as CSV files, as one set of PDF reports per group, or as a PDF summary.
 * CSV files are written at once from the program's series. The PDF exports work from savedData_:
 * they ask for a place, build the report data in a later turn of the event loop, then hand it to a
 * background job. When that job ends, the main thread tells which files were written and which
 * failed, and emits pdfExportFinished.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "selection/screens/selectionracesVC.h"
#include "selection/selection_csv.h"

namespace gt {

namespace {

std::optional<std::filesystem::path> chooseFolder() {
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose a folder");
    request.chooseFiles = false;
    request.chooseDirectories = true;
    const auto chosen = appState().dialogs().openPanel(request);
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    return std::filesystem::path(chosen->first().toStdString());
}

void showWriteFailures(const std::vector<std::string>& failures) {
    if (failures.empty()) return;
    QStringList lines;
    for (const std::string& f : failures) lines << QString::fromStdString(f);
    appState().dialogs().message(QStringLiteral("The report could not be saved."),
                                 lines.join(QLatin1Char('\n')));
}

}  // namespace

void selectionracesVC::exportResultsCSV() {
    if (!appState().curSelectionRaces) return;
    const auto folder = chooseFolder();
    if (!folder) return;
    // One file's failure does not hide the others: the written files are told first, then the
    // failures in a dialog of their own.
    const auto outcome = selection::writeSelectionCsvFiles(*appState().curSelectionRaces, *folder);
    tellFilesWritten(outcome.written.size() == 1
                         ? QStringLiteral("1 results file")
                         : QStringLiteral("%1 results files").arg(outcome.written.size()),
                     outcome.written);
    showWriteFailures(outcome.failures);
}

void selectionracesVC::writePdfsInBackground(std::vector<selection::PdfFile> files) {
    // Rendering and writing take seconds: they run on the thread pool, one job per file.
    ++pdfJobsRunning_;
    // The paths are copied out first because `files` is moved into the job below, while the
    // finished handler still needs the names.
    std::vector<std::filesystem::path> paths;
    for (const selection::PdfFile& f : files) paths.push_back(f.path);
    auto* watcher = new QFutureWatcher<std::vector<std::string>>(this);
    // With the screen as context object, the handler runs on the screen's thread and is dropped if
    // the screen is destroyed first.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, paths = std::move(paths)] {
        const std::vector<std::string> failures = watcher->result();
        watcher->deleteLater();
        --pdfJobsRunning_;
        // A failure reads "<file name>: <reason>": every other file was written.
        std::vector<std::filesystem::path> written;
        for (const std::filesystem::path& p : paths)
            if (std::none_of(failures.begin(), failures.end(), [&](const std::string& f) {
                    // rfind from position 0 is a prefix test. "a.pdf: disk full" strikes out a.pdf
                    // but not b.pdf, and the colon keeps a name from matching a longer one that
                    // starts the same way.
                    return f.rfind(p.filename().string() + ": ", 0) == 0;
                }))
                written.push_back(p);
        tellFilesWritten(written.size() == 1 ? QStringLiteral("1 report")
                                             : QStringLiteral("%1 reports").arg(written.size()),
                         written);
        showWriteFailures(failures);
        QStringList list;
        for (const std::string& f : failures) list << QString::fromStdString(f);
        emit pdfExportFinished(list);
    });
    // Set only after the connection above, so that a job that ends quickly cannot finish unheard.
    watcher->setFuture(
        QtConcurrent::run([files = std::move(files)] { return selection::writeSelectionPdfs(files); }));
}

void selectionracesVC::exportGroupResultsPDFs() {
    if (!savedData_) return;
    const auto folder = chooseFolder();
    if (!folder) return;
    // After the panel has closed: the groups are scored here, on the main thread.
    QTimer::singleShot(0, this, [this, folder = *folder] {
        // Tested again because other events may have run since the panel closed, and the series
        // may be gone.
        if (!savedData_) return;
        selection::GroupPdfOptions options{scoringOptions(), exportIncludeResultsB->isChecked(),
                                           exportIncludexTimesB->isChecked()};
        // Set after scoringOptions(), so the reports are scored as an overview even while a single
        // race is chosen on the screen.
        options.scoring.overview = true;
        auto files = selection::groupResultPdfs(*savedData_, options, folder, QDate::currentDate());
        // setCurrentIndex does not emit activated, the signal the group filter listens to, so the
        // filter and the standings are brought up to date by hand.
        groupPUB->setCurrentIndex(0);
        applyGroupFilter();
        updateStandings();
        writePdfsInBackground(std::move(files));
    });
}

void selectionracesVC::exportSummaryPDF() {
    if (!savedData_) return;
    SavePanelRequest request;
    request.title = QStringLiteral("Save the summary");
    request.suggestedName = selection::summaryFileName(QDate::currentDate());
    request.extensions = {QStringLiteral("pdf")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen) return;
    QString path = *chosen;
    // The test ignores case: "Summary.PDF" stays as it is, "Summary" becomes "Summary.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QTimer::singleShot(0, this, [this, file = std::filesystem::path(path.toStdString())] {
        if (!savedData_) return;
        selection::ScoringOptions options = scoringOptions();
        options.overview = true;
        auto files = selection::summaryPdfs(*savedData_, options, file, QDate::currentDate());
        groupPUB->setCurrentIndex(0);
        applyGroupFilter();
        updateStandings();
        writePdfsInBackground(std::move(files));
    });
}

}  // namespace gt
