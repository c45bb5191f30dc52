#pragma once
// The program's own pictures as pixmaps for the screens (labels, icons, painted backgrounds).
#include <QPixmap>

#include "kit/product_image.h"

namespace gt {

// The named drawing at the given size (its own size when empty); a null pixmap when there is
// no such drawing.
QPixmap productPixmap(const QString& name, QSize size = {});

}  // namespace gt
