#pragma once
// The program's own pictures, by the names the screens and reports use ("logo2026",
// "background_light"), drawn as images so report pages can be built off the main thread.
#include <QImage>
#include <QString>

namespace gt {

bool hasProductImage(const QString& name);
// Renders the named drawing at the given size (its own size when empty); a null image when
// there is no such drawing.
QImage productImage(const QString& name, QSize size = {});

}  // namespace gt
