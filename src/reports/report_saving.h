#pragma once
// Where a finished report goes. A folder whose path contains "Downloads" takes the report
// directly (after asking before an earlier file of the same name is replaced); any other
// folder is only a suggestion, and the coach picks the place in a save panel. A failed write
// is said, never passed over.
#include <QString>
#include <QStringList>
#include <string_view>
#include <vector>

#include "platform/pdf/page.h"

namespace gt::reports {

struct SaveOutcome {
    enum Kind { written, cancelled, failed };
    Kind kind = cancelled;
    QString path;    // the file written, or the one that could not be
    QString reason;  // why it failed
};

// `fileName` comes from outside texts (athlete, event, category) and is made safe first; the
// panel opens in `panelDirectory` with that name filled in. Alerts and panels go through the
// program's dialogs.
SaveOutcome saveReport(const std::vector<pdf::Page>& pages, const QString& folder, const QString& fileName,
                       const QString& panelDirectory);

// The same flow for a file already made: `bytes` written atomically. The panel offers
// `extensions` (empty: any file); a failed write shows `failureMessage` with the reason.
struct SaveBytesOptions {
    QStringList extensions;
    QString failureMessage = QStringLiteral("The report could not be saved.");
};
SaveOutcome saveReport(std::string_view bytes, const QString& folder, const QString& fileName,
                       const QString& panelDirectory, const SaveBytesOptions& options);

}  // namespace gt::reports
