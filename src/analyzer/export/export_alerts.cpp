/*
 * Turns the result of a finished export into a log entry and at most one alert. reportExportStatus
 * is the entry that sorts by status and picks the alert by ExportReport kind; the other functions
 * each show one alert and can also be called alone. The two success alerts go on to show the file
 * if the coach asks for it.
 */
#include "analyzer/export/export_alerts.h"

#include <QFile>

#include "analyzer/export/export_status.h"
#include "app/app_state.h"
#include "app/helpers/written_file.h"
#include "core/log.h"

namespace gt::analyzer {

void showExportSuccessAlert(const QString& moviePath) {
    const int answer =
        appState().dialogs().alert({QStringLiteral("Exported!"),
                                    QStringLiteral("The new video file was exported successfully!"),
                                    {QStringLiteral("OK"), QStringLiteral("Show me the video")}});
    // The answer is the index of the button in the list above: 0 is "OK", 1 is "Show me the
    // video". Reordering the buttons means changing these tests too.
    if (answer == 1)
        showFile(filePathOf(moviePath));
    else
        log(answer == 0 ? "uno" : "default");
}

void showExportedSuccessfullyAlert(const QString& moviePath) {
    const int answer = appState().dialogs().alert({QStringLiteral("Exported successfully!"),
                                                   moviePath,
                                                   {QStringLiteral("OK"), QStringLiteral("Show file")}});
    if (answer == 1) showFile(filePathOf(moviePath));
}

void showExportFailureAlert(const QString& error) {
    appState().dialogs().alert({QStringLiteral("Failed!"), error, {}});
}

void showVideoExportError(const QString& error) {
    appState().dialogs().alert({QStringLiteral("Ups!"),
                                QStringLiteral("There was a problem exporting the video. Error problem: ") +
                                    QStringLiteral("\n\n") + error,
                                {}});
}

void reportExportStatus(const media::MediaResult<void>& result, const QString& moviePath, ExportReport kind) {
    const ExportStatus status = statusOf(result);
    log(exportStatusName(int(status)));
    switch (status) {
        case ExportStatus::completed:
            if (kind == ExportReport::Movie)
                showExportSuccessAlert(moviePath);
            else
                showExportedSuccessfullyAlert(moviePath);
            break;
        case ExportStatus::failed: {
            // The error is read in this branch only, since a successful result holds none.
            const QString error = errorText(result.error());
            log(error);
            if (kind == ExportReport::Movie)
                showVideoExportError(error);
            else
                showExportFailureAlert(error);
            break;
        }
        // Cancelled exports end up here: the status name has been logged, but no alert follows.
        default:
            break;
    }
}

}  // namespace gt::analyzer
