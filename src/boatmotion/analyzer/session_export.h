#pragma once
// The analyzer's export: every loaded recording, read again from its file, becomes a
// boat-motion session file beside it ("<name>.bms", or "<name>_postv5.bms" when the plain name
// is taken, replacing an earlier one of that name), written atomically. One recording is held
// at a time. A recording that can no longer be read is skipped; the first one that cannot be
// written stops the export, and the ones after it are not exported.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gt::boatmotion {

// "<name>.bms" beside the recording, or "<name>_postv5.bms" when that exists.
std::filesystem::path sessionExportTarget(const std::filesystem::path& recording);

struct SessionExportFailure {
    std::filesystem::path recording;
    std::filesystem::path target;
    std::string reason;  // the error's description
};

struct SessionExportResult {
    std::vector<std::filesystem::path> written;                          // targets, in order
    std::vector<std::pair<std::filesystem::path, std::string>> skipped;  // recording, why
    std::optional<SessionExportFailure> failure;
};

// What the export ends with, as the coach is told it: the files written and their folders, the
// recordings skipped and why, or the failure that stopped it.
struct SessionExportSummary {
    std::string message;
    std::string informativeText;
};
SessionExportSummary sessionExportSummary(const SessionExportResult& result);

// `stop`, when given, is asked before each recording (the screen went away).
SessionExportResult exportSessions(const std::vector<std::filesystem::path>& recordings,
                                   const std::function<bool()>& stop = {});

}  // namespace gt::boatmotion
