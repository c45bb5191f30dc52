#pragma once
// The two official documents a race session carries (official results, race analysis): what
// their controls show, and which dragged files their drop targets take. The controls follow
// the bytes alone, so a file that could not be read never shows as attached.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/atomic_file.h"
#include "core/expected.h"

namespace gt::official {

enum class OfficialDocument { results = 0, analysis = 1 };  // the drop targets' tags

struct DocumentControls {
    QString addRemoveTitle;  // "Add results" / "Remove results", "Add analysis" / "Remove analysis"
    bool showEnabled = false;
    bool dropTargetVisible = true;
};

// Absent (no bytes) or present.
DocumentControls documentControls(OfficialDocument document, const QByteArray& bytes);

// The document a drop target's tag serves; none for any other tag.
std::optional<OfficialDocument> documentOfTag(int tag);

// Whether a drag is taken: only its first path counts, and its extension, lower-cased, must
// be "pdf".
bool acceptsDraggedDocument(const QStringList& draggedPaths);

// Official results and analysis PDFs of a race are a few megabytes.
inline constexpr FileKind officialDocumentFileKind{"PDF", std::uint64_t{256} << 20};

// The bytes of a chosen or dropped document file, or why it could not be read.
Expected<QByteArray, QString> readDocumentFile(const QString& path);

}  // namespace gt::official
