#pragma once
// The alerts that tell the coach how a video export ended, for every screen that exports videos
// (the run analysis, the side-by-side creator). They go through appState().dialogs() and must
// be called on the main thread; an export task hands its result there first.
#include <QString>

#include "platform/media/media_error.h"

namespace gt::analyzer {

// "Exported!" with "OK" and "Show me the video"; the second shows the movie in the file manager.
void showExportSuccessAlert(const QString& moviePath);
// "Exported successfully!" with the movie's path, "OK" and "Show file" (the full comparison).
void showExportedSuccessfullyAlert(const QString& moviePath);
// "Failed!" with the reason (the full comparison).
void showExportFailureAlert(const QString& error);
// "Ups!" with the reason (the exports whose caller reports their failure).
void showVideoExportError(const QString& error);

// How a finished export is reported: prints its status name (and a failure's reason), then
// shows the alert of its kind. A cancelled export shows nothing.
enum class ExportReport {
    Movie,           // success "Exported!", failure "Ups!" (comparison clips, sensor overlays)
    FullComparison,  // success "Exported successfully!", failure "Failed!"
};
void reportExportStatus(const media::MediaResult<void>& result, const QString& moviePath, ExportReport kind);

}  // namespace gt::analyzer
