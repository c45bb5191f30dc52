#pragma once
// File names built from outside text (athlete, event, group names, race codes) go through
// sanitizeFileName, so they can never leave the folder they are meant for.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/expected.h"

class QString;

namespace gt {

// The file systems' limit on one name.
inline constexpr std::size_t maxFileNameBytes = 255;
// The longest ending taken for an extension when a name is cut: a dot in a longer tail is part
// of the text (an event called "St. Pölten ..."), not an extension.
inline constexpr std::size_t maxExtensionBytes = 16;

// '/', '\\', NUL and control characters become '_', leading dots are dropped. A name of at most
// maxFileNameBytes is kept whole; a longer one loses bytes from the end of its stem, never from
// its extension (from the last dot) and never inside a UTF-8 character. A name that needs no
// change comes back byte for byte; a name with nothing left becomes "_".
std::string sanitizeFileName(std::string_view name);
QString sanitizeFileName(const QString& name);

// The same with the ending given: `ending` (say "_8test.bms", or " (2).pdf") is kept whole and
// only `stem` is cut when the name is too long.
std::string sanitizeFileName(std::string_view stem, std::string_view ending);

// The first of sanitizeFileName(stem, ending), then stem + " (2)" + ending, " (3)" and so on
// that `taken` does not hold; after maxFreeNameTries names the reason why there is none.
inline constexpr int maxFreeNameTries = 1000;
Expected<std::string, std::string> freeFileName(std::string_view stem, std::string_view ending,
                                                const std::function<bool(const std::string&)>& taken);

// The one extension rule of dropped files and of the files of a dropped folder: the path's
// extension is `lowerExtension` (given without its dot, in lower case) in any letter case, so
// "X.GKX" is an analysis file alone and inside a folder alike.
bool hasExtension(const std::filesystem::path& path, std::string_view lowerExtension);

}  // namespace gt
