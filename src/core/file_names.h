#pragma once
// File names built from outside text (athlete, event, group names, race codes) go through
// sanitizeFileName, so they can never leave the folder they are meant for.
#include <string>
#include <string_view>

class QString;

namespace gt {

// '/', '\\', NUL and control characters become '_', leading dots are dropped, the result is
// capped at 200 bytes (never splitting a UTF-8 sequence). A name that needs no change comes
// back byte for byte; a name with nothing left becomes "_".
std::string sanitizeFileName(std::string_view name);
QString sanitizeFileName(const QString& name);

inline constexpr std::size_t maxFileNameBytes = 200;

}  // namespace gt
