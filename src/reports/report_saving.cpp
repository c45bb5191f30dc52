#include "reports/report_saving.h"

#include <QDir>
#include <QFileInfo>

#include "app/app_state.h"
#include "core/file_names.h"
#include "core/log.h"
#include "platform/pdf/pdf_document.h"

namespace gt::reports {

SaveOutcome saveReport(const std::vector<pdf::Page>& pages, const QString& folder, const QString& fileName,
                       const QString& panelDirectory) {
    Dialogs& dialogs = appState().dialogs();
    const QString name = sanitizeFileName(fileName);
    QString target;
    if (folder.contains(QLatin1String("Downloads"))) {
        target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target)) {
            const int answer = dialogs.alert(
                {QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(name), QString(),
                 {QStringLiteral("Replace"), QStringLiteral("Cancel")}});
            if (answer != 0) return {SaveOutcome::cancelled, target, {}};
        }
    } else {
        SavePanelRequest request;
        request.directory = panelDirectory;
        request.suggestedName = name;
        request.extensions = {QStringLiteral("pdf")};
        const std::optional<QString> chosen = dialogs.savePanel(request);
        if (!chosen || chosen->isEmpty()) return {SaveOutcome::cancelled, {}, {}};
        target = *chosen;
    }
    const auto written = pdf::writePdfFile(pages, std::filesystem::path(target.toStdString()));
    if (!written) {
        log(QStringLiteral("Could not write the report ") + target + QStringLiteral(": ") + written.error().reason);
        dialogs.message(QStringLiteral("The report could not be saved."), written.error().reason);
        return {SaveOutcome::failed, target, written.error().reason};
    }
    return {SaveOutcome::written, target, {}};
}

}  // namespace gt::reports
