/*
 * Turns the Ctrl key commands of the tests screen into an import, a CSV file and PDF reports. An
 * import that finds an analysis file replaces testAllData and fileURL; the export and the reports
 * then read both, so they work on the rows as the search and the sort have left them. Reports are
 * planned first, then laid out one per turn of the event loop, while their files are written
 * through futures. reports_ holds that batch until the last result is in, and its presence keeps a
 * second batch from starting.
 */
#include <QFutureWatcher>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTimer>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "physical_tests/reports/test_report_run.h"
#include "physical_tests/testimport/newtestVC.h"
#include "physical_tests/testimport/test_import.h"
#include "physical_tests/testimport/tests_csv.h"
#include "platform/pdf/pdf_document.h"

namespace gt {

// Tells by its result whether the key was one of the commands; a key that is not listed has no
// effect here.
bool newtestVC::handleKey(QKeyEvent* event) {
    // Ctrl alone: Shift, Alt or Meta held means no command.
    if (event->modifiers() != Qt::ControlModifier) return false;
    switch (event->key()) {
        case Qt::Key_I:
            promptNewTestImport();
            return true;
        case Qt::Key_E:
            exportTestsCSV();
            return true;
        case Qt::Key_A:
            makeSprintTestReport();
            return true;
        case Qt::Key_S:
            makeEightTestReport();
            return true;
        default:
            return false;
    }
}

void newtestVC::promptNewTestImport() {
    // The answer is the index of the pressed button in the list below, so the order of the kinds
    // must match the comparisons that follow. Cancel is 2 and falls through both of them.
    const int answer = appState().dialogs().alert(
        {QStringLiteral("Careful!"),
         QStringLiteral("Be aware that you are going to delete all your old data while creating new one."),
         // A warning of lost data needs a way out that loses nothing.
         {eightTestKind, sprintTestKind, QStringLiteral("Cancel")}});
    if (answer == 0)
        importTests(eightTestKind);
    else if (answer == 1)
        importTests(sprintTestKind);
}

void newtestVC::importTests(const QString& kind) {
    OpenPanelRequest request;
    request.title = QStringLiteral("Choose the analysis file of the tests");
    request.extensions = {QStringLiteral("gkx")};
    request.chooseFiles = true;
    request.chooseDirectories = false;
    request.allowsMultipleSelection = true;
    // The panel opens in the folder of the last imported analysis file; before the first import no
    // folder is set.
    if (fileURL) request.directory = QString::fromStdString(fileURL->parent_path().string());
    std::vector<std::filesystem::path> chosen;
    if (const auto paths = appState().dialogs().openPanel(request))
        for (const QString& p : *paths) chosen.emplace_back(p.toStdString());
    // The gt:: is needed: inside the class the plain name finds this member, not the free
    // function. A cancelled panel passes an empty list, which comes back without an analysis file,
    // so the rows and fileURL are kept.
    TestImport imported = gt::importTests(kind, chosen, distance, turnLimit);
    if (imported.analysisFile) {
        fileURL = imported.analysisFile;
        testAllData = std::move(imported.rows);
        appState().olderFileNotices.tell(appState().dialogs(), *imported.analysisFile, imported.note);
    }
    savedTestAllData = testAllData;
    reloadTable();
}

void newtestVC::exportTestsCSV() {
    SavePanelRequest request;
    request.title = QStringLiteral("Save the test results");
    request.suggestedName = QStringLiteral("Summary.csv");
    request.extensions = {QStringLiteral("csv")};
    if (fileURL) request.directory = QString::fromStdString(fileURL->parent_path().string());
    const auto chosen = appState().dialogs().savePanel(request);
    // No chosen path means the panel was cancelled: nothing is written and no message appears.
    if (!chosen) return;
    // On failure the path and the reason go to the log, the user sees a message, and the return
    // skips the notice of a written file.
    if (auto written = writeTestsCsv(chosen->toStdString(), testAllData, turnLimit); !written) {
        log("Failed to create file");
        log(written.error().path + ": " + written.error().reason);
        appState().dialogs().message(
            QStringLiteral("The test results could not be saved."),
            *chosen + QStringLiteral(": ") + QString::fromStdString(written.error().reason));
        return;
    }
    tellFileWritten(QStringLiteral("Test results"), *chosen);
}

bool newtestVC::reportsBeingWritten() const {
    return reports_.has_value();
}

// Both report commands must pass this check before they plan, because they dereference fileURL. A
// search that matches nobody also empties testAllData and stops here.
bool newtestVC::canReport() const {
    const char* why = testAllData.empty() ? "No report: no test is shown; import a test day with Ctrl+I first"
                      : !fileURL
                          ? "No report: no analysis file was imported, so there is no folder to write into"
                          : nullptr;
    if (!why) return true;
    log(why);
    appState().dialogs().message(QStringLiteral("No report was written."), QString::fromUtf8(why));
    return false;
}

void newtestVC::makeSprintTestReport() {
    if (canReport()) writeReports(tests::planSprintReports(testAllData, *fileURL));
}

void newtestVC::makeEightTestReport() {
    if (canReport())
        writeReports(tests::planEightReports(testAllData, *fileURL, turnLimit, distanceS->value()));
}

// Takes over the plan and starts the batch. Skipped tests are logged in any case, but they reach
// the user in a message only when no job is left at all.
void newtestVC::writeReports(tests::TestReportPlan plan) {
    for (const std::string& line : plan.skipped) log(line);
    if (plan.jobs.empty()) {
        QStringList lines;
        for (const std::string& line : plan.skipped) lines << QString::fromStdString(line);
        appState().dialogs().message(QStringLiteral("No report was written."), lines.join(QLatin1Char('\n')));
        return;
    }
    // A running batch must not be replaced: its pending count and its index into the jobs belong
    // to the plan it was started with.
    if (reports_) {
        log("The reports of the last command are still being written");
        appState().dialogs().message(
            QStringLiteral("No report was written."),
            QStringLiteral("The reports of the last command are still being written."));
        return;
    }
    reports_.emplace();
    reports_->plan = std::move(plan);
    // The first layout waits for the next turn of the event loop, so the key command returns
    // before any page is laid out.
    QTimer::singleShot(0, this, [this] { layOutNextReport(); });
}

// Lays out one report, hands it to the file writer and schedules the next one. It runs on the
// thread of the screen, and going back to the event loop between two reports lets input and
// repaints through.
void newtestVC::layOutNextReport() {
    ReportBatch& batch = *reports_;
    const tests::TestReportJob& job = batch.plan.jobs[batch.next++];
    auto* watcher = new QFutureWatcher<std::optional<std::string>>(this);
    // Connected before setFuture, so that a write that ends at once is still noticed. deleteLater
    // leaves the watcher alive until control is back in the event loop, so result() can still be
    // read after it.
    connect(watcher, &QFutureWatcher<std::optional<std::string>>::finished, this, [this, watcher] {
        watcher->deleteLater();
        reportWritten(watcher->result());
    });
    ++batch.pending;
    batch.files.push_back(job.path);
    watcher->setFuture(pdf::startPdfFileWrite({job.path, batch.plan.layout(job.row)}));
    if (batch.next < batch.plan.jobs.size()) QTimer::singleShot(0, this, [this] { layOutNextReport(); });
}

void newtestVC::reportWritten(std::optional<std::string> failure) {
    ReportBatch& batch = *reports_;
    if (failure) batch.failures.push_back(std::move(*failure));
    --batch.pending;
    // Both conditions are needed. With three jobs the first file may be finished before the second
    // is laid out: pending is then 0 but next is 1, and the batch has to go on.
    if (batch.pending > 0 || batch.next < batch.plan.jobs.size()) return;
    // What the messages need is moved out first, because reset() destroys the batch that the
    // reference points to. The reset comes before the messages, so the batch is already over when
    // they appear.
    const std::vector<std::string> failures = std::move(batch.failures);
    const std::size_t jobs = batch.plan.jobs.size();
    std::vector<std::filesystem::path> written = std::move(batch.files);
    reports_.reset();
    if (failures.empty()) {
        // The files land beside the analysis file, where no panel showed them: each is named.
        tellFilesWritten(jobs == 1 ? QStringLiteral("1 report") : QStringLiteral("%1 reports").arg(jobs),
                         written);
        return;
    }
    QStringList lines;
    for (const std::string& f : failures) lines << QString::fromStdString(f);
    appState().dialogs().alert(
        {QStringLiteral("Some reports could not be written"), lines.join(QLatin1Char('\n')), {}});
}

}  // namespace gt
