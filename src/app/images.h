#pragma once
// The program's own pictures, by the names the screens use ("logo2026", "background_light").
#include <QPixmap>
#include <QString>

namespace gt {

bool hasProductImage(const QString& name);
// Renders the named drawing at the given size (its own size when empty); a null pixmap when
// there is no such image.
QPixmap productImage(const QString& name, QSize size = {});

}  // namespace gt
