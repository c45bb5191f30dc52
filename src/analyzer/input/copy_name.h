#pragma once
// Copying the shown section's video to where the coach chose: the name it gets and the copy
// itself. The copy goes into a hidden temporary file beside the target and is moved in only when
// complete, so the target is either untouched or the whole video, never a torn file.
#include <QString>

#include "core/expected.h"

namespace gt::analyzer {

// The chosen path with the source's extension added, unless the chosen name already ends with
// it in any case: "clip" for run3.MOV gives "clip.MOV"; "clip.MOV" and "clip.mov" stay.
QString videoCopyTarget(const QString& chosen, const QString& source);

// Whether `target` is the name the save panel showed (so the panel asked about replacing it).
bool isChosenName(const QString& target, const QString& chosen);

// Copies `source` to `target`. With `replace` an existing target is replaced whole (the panel
// confirmed it); without, an existing target fails the copy and is left as it was. The error
// names the file and the system's reason; no temporary file is left behind.
Expected<void, QString> copyVideoFile(const QString& source, const QString& target, bool replace);

}  // namespace gt::analyzer
