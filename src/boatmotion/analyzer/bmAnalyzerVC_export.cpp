#include <memory>

#include "app/app_state.h"
#include "boatmotion/analyzer/bmAnalyzerVC.h"
#include "boatmotion/analyzer/pool_job.h"
#include "boatmotion/analyzer/session_export.h"

namespace gt::boatmotion {

void bmAnalyzerVC::exportExtraSessions() {
    if (bmdata.empty() || exporting_) return;
    std::vector<std::filesystem::path> files;
    for (const AnalyzerRecording& r : bmdata) files.push_back(r.url);
    exporting_ = true;
    exporttestB->setEnabled(false);
    // The export reads every file again; it stops between files once the window is gone.
    auto alive = std::make_shared<std::atomic<bool>>(true);
    connect(this, &QObject::destroyed, [alive] { *alive = false; });
    runPoolJob<SessionExportResult>(
        this, [files, alive] { return exportSessions(files, [alive] { return !*alive; }); },
        [this](SessionExportResult result) {
            exporting_ = false;
            exporttestB->setEnabled(true);
            // No panel chose the files: the message names them and their folder, or the failure.
            const SessionExportSummary summary = sessionExportSummary(result);
            appState().dialogs().message(QString::fromStdString(summary.message),
                                         QString::fromStdString(summary.informativeText));
            emit exportFinished();
        });
}

}  // namespace gt::boatmotion
