/*
 * Exports session files for all loaded recordings in a pool job and reports the outcome in the
 * window. exporting_ and the disabled button hold off a second run until the result callback
 * clears both. After the message, exportFinished tells listeners that the run is over, whether or
 * not files were written.
 */
#include <QStringList>
#include <memory>

#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/pool_job.h"
#include "boatmotion/analyzer/session_export.h"

namespace gt::boatmotion {

void bmAnalyzerVC::exportExtraSessions() {
    // Returning here emits no exportFinished, so a caller waiting for that signal has to know that
    // a run began.
    if (bmdata.empty() || exporting_) return;
    std::vector<std::filesystem::path> files;
    // The job gets a copy of the paths, as bmdata may grow while it runs; recordings added later
    // are not part of this export.
    for (const AnalyzerRecording& r : bmdata) files.push_back(r.url);
    exporting_ = true;
    exporttestB->setEnabled(false);
    // The export reads every file again; it stops between files once the window is gone.
    auto alive = std::make_shared<std::atomic<bool>>(true);
    // The job can outlast the window, so it shares ownership of the flag and reads that instead of
    // a member.
    connect(this, &QObject::destroyed, [alive] { *alive = false; });
    runPoolJob<SessionExportResult>(
        this, [files, alive] { return exportSessions(files, [alive] { return !*alive; }); },
        [this](SessionExportResult result) {
            exporting_ = false;
            exporttestB->setEnabled(true);
            // No panel chose the files: the message names them and their folder, or the failure.
            const SessionExportSummary summary = sessionExportSummary(result);
            const std::size_t n = result.written.size();
            // A run that failed, or wrote nothing at all, takes the other branch and shows the
            // summary's text.
            if (!result.failure && n > 0) {
                QStringList skipped;
                for (const auto& [recording, why] : result.skipped)
                    skipped << QString::fromStdString(recording.filename().string() + ": " + why);
                tellFilesWritten(
                    n == 1 ? QStringLiteral("1 session file") : QStringLiteral("%1 session files").arg(n),
                    result.written,
                    skipped.isEmpty() ? QString()
                                      : QStringLiteral("Not exported, could not be read:\n") +
                                            skipped.join(QLatin1Char('\n')));
            } else {
                appState().dialogs().message(QString::fromStdString(summary.message),
                                             QString::fromStdString(summary.informativeText));
            }
            emit exportFinished();
        });
}

}  // namespace gt::boatmotion
