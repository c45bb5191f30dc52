#pragma once
// The course tools' own pictures, by the names the designer uses: the element kinds ("up",
// "down_arrow", "rollZone", ...), "draglogo", "icf", and each venue's channel drawing under
// "<venue>_csl" and "<venue>_xcsl". Our own SVG drawings in a Qt resource.
#include <QImage>
#include <QSize>
#include <QString>

#include "core/atomic_file.h"

namespace gt::course {

// An organiser's logo is a picture of kilobytes to a few megabytes.
inline constexpr FileKind logoFileKind{"logo", std::uint64_t{64} << 20};

bool hasCourseImage(const QString& name);
// The drawing at the given size (its own size when empty), transparent around it; a null image
// when there is no such picture.
QImage courseImage(const QString& name, QSize size = {});
// The drawing's own size in points; empty when there is none.
QSize courseImageSize(const QString& name);

}  // namespace gt::course
