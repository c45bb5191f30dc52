#pragma once
// How a video export ended, as the console and the coach are told. An export task ends
// completed, failed (with its reason) or cancelled; the status names are the ones printed.
#include <QString>
#include <optional>

#include "platform/media/media_error.h"

namespace gt::analyzer {

enum class ExportStatus { unknown = 0, waiting = 1, exporting = 2, completed = 3, failed = 4, cancelled = 5 };

// "unkown", "waiting", "exporting", "completed", "failed", "cancelled"; "NO" for any other code.
QString exportStatusName(int code);

// The status of a finished export's result (cancelled when it was cancelled).
ExportStatus statusOf(const media::MediaResult<void>& result);

// The reason of a failed export as the coach reads it.
QString errorText(const media::MediaError& error);

}  // namespace gt::analyzer
