/*
 * Saves a finished report, either straight into a downloads folder or where the user chooses. The
 * pages overload first renders the PDF in memory and then passes its bytes to the other overload,
 * which settles the target, writes the file and reports a failure in both the log and a dialog.
 * Each path ends in a SaveOutcome, so callers can tell a cancelled save from a failed one.
 */
#include "reports/report_saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/app_state.h"
#include "core/file_names.h"
#include "core/log.h"
#include "core/output_file.h"
#include "platform/pdf/pdf_document.h"

namespace gt::reports {

SaveOutcome saveReport(std::string_view bytes, const QString& folder, const QString& fileName,
                       const QString& panelDirectory, const SaveBytesOptions& options) {
    Dialogs& dialogs = appState().dialogs();
    const QString name = sanitizeFileName(fileName);
    QString target;
    // A case-sensitive search of the whole path, so a subfolder such as "Downloads/reports" is
    // also written to directly.
    if (folder.contains(QLatin1String("Downloads"))) {
        target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target)) {
            const int answer =
                dialogs.alert({QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(name),
                               QString(),
                               {QStringLiteral("Replace"), QStringLiteral("Cancel")}});
            // The answer is the button's index: only 0, Replace, goes on, so the order of the two
            // buttons matters.
            if (answer != 0) return {SaveOutcome::cancelled, target, {}};
        }
    } else {
        SavePanelRequest request;
        request.directory = panelDirectory;
        request.suggestedName = name;
        request.extensions = options.extensions;
        const std::optional<QString> chosen = dialogs.savePanel(request);
        if (!chosen || chosen->isEmpty()) return {SaveOutcome::cancelled, {}, {}};
        target = *chosen;
    }
    const auto written =
        writeOutputFile(std::filesystem::path(QFile::encodeName(target).toStdString()), bytes);
    if (!written) {
        const QString reason = QString::fromStdString(written.error().path + ": " + written.error().reason);
        log(QStringLiteral("Could not write ") + target + QStringLiteral(": ") + reason);
        dialogs.message(options.failureMessage, reason);
        return {SaveOutcome::failed, target, reason};
    }
    return {SaveOutcome::written, target, {}};
}

SaveOutcome saveReport(const std::vector<pdf::Page>& pages, const QString& folder, const QString& fileName,
                       const QString& panelDirectory) {
    const auto pdf = pdf::pdfFromPages(pages);
    // Rendering comes before any question, so a report that cannot be made never asks for a place.
    if (!pdf) {
        log(QStringLiteral("Could not make the report ") + fileName + QStringLiteral(": ") +
            pdf.error().reason);
        appState().dialogs().message(QStringLiteral("The report could not be saved."), pdf.error().reason);
        return {SaveOutcome::failed, {}, pdf.error().reason};
    }
    // The view borrows the bytes of `pdf`, which stays alive until the call has returned.
    return saveReport(std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())), folder,
                      fileName, panelDirectory, SaveBytesOptions{QStringList{QStringLiteral("pdf")}});
}

}  // namespace gt::reports
