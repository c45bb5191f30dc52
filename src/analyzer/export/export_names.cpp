/*
 * Puts together the file names proposed for comparison clips, full comparisons and sensor-overlay
 * videos, and decides from a folder's path whether the save question can be skipped. The functions
 * keep no state and touch no files, so the result depends on the arguments alone.
 */
#include "analyzer/export/export_names.h"

#include "core/file_names.h"

namespace gt::analyzer {

QString comparisonClipName(int tag, const QString& athleteA, const QString& athleteB) {
    const QString stem =
        tag == fullRunTag ? QStringLiteral("Full") : QStringLiteral("S") + QString::number(tag);
    return sanitizeFileName(stem + QStringLiteral("_") + athleteA + QStringLiteral("_vs_") + athleteB +
                            QStringLiteral(".MOV"));
}

QString fullComparisonName(const QString& athleteA, const QString& athleteB) {
    return sanitizeFileName(QStringLiteral("FULL comp_") + athleteA + QStringLiteral("_vs_") + athleteB +
                            QStringLiteral(".MOV"));
}

QString proposedClipName(const QString& tableName, bool isFromApp, bool isCustomExport,
                         const QString& typedName) {
    // The order of the tests matters: a typed name wins here even without a custom export, while
    // an empty one falls through, so that a custom export can still give "customExport.MOV" before
    // the table's name is used.
    if (isFromApp && !typedName.isEmpty()) return sanitizeFileName(typedName + QStringLiteral(".MOV"));
    if (isCustomExport)
        return typedName.isEmpty() ? QStringLiteral("customExport.MOV")
                                   : sanitizeFileName(typedName + QStringLiteral(".MOV"));
    return tableName;
}

QString overlayExportName(const QString& sourceFileName, OverlayName kind) {
    const QString prefix = kind == OverlayName::Horizontal ? QStringLiteral("Exported H ")
                           : kind == OverlayName::Vertical ? QStringLiteral("Exported V ")
                                                           : QStringLiteral("Exported ");
    return sanitizeFileName(prefix + sourceFileName);
}

bool writesWithoutAsking(const QString& folderPath) {
    return folderPath.contains(QStringLiteral("Downloads"));
}

}  // namespace gt::analyzer
