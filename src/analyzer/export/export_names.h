#pragma once
// The file names the exports propose. Athlete names and typed names are outside text: every
// name is made through sanitizeFileName, so it stays in the folder it is meant for.
#include <QString>

namespace gt::analyzer {

// The tag of the "Full" button of the comparison form (sections are 1 to the section count).
inline constexpr int fullRunTag = 11;

// "S3_A_vs_B.MOV" for section 3, "Full_A_vs_B.MOV" for the "Full" tag.
QString comparisonClipName(int tag, const QString& athleteA, const QString& athleteB);
// "FULL comp_A_vs_B.MOV".
QString fullComparisonName(const QString& athleteA, const QString& athleteB);
// The name a comparison clip is proposed under: in a training or a test analysis a typed name
// wins; after a custom export has begun, the typed name or "customExport.MOV"; else `tableName`.
QString proposedClipName(const QString& tableName, bool isFromApp, bool isCustomExport,
                         const QString& typedName);

// A sensor-overlay video: "Exported " + the source's file name, proposed in the save panel;
// written straight into an analysis folder, "Exported H " or "Exported V " + it.
enum class OverlayName { Proposed, Horizontal, Vertical };
QString overlayExportName(const QString& sourceFileName, OverlayName kind);

// An analysis folder where overlay videos are written without asking (a plain, case-sensitive
// test of the path).
bool writesWithoutAsking(const QString& folderPath);

}  // namespace gt::analyzer
