/*
 * Draws the SVG resources by name; both functions build the path with resourcePath, so a name
 * stands for the same drawing in each.
 */
#include "kit/product_image.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace gt {
namespace {
QString resourcePath(const QString& name) {
    return QStringLiteral(":/images/") + name + QStringLiteral(".svg");
}
}  // namespace

bool hasProductImage(const QString& name) {
    return QFile::exists(resourcePath(name));
}

QImage productImage(const QString& name, QSize size) {
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid()) return {};
    // A size counts as empty when either side is 0 or less, so 200 x 0 also falls back to the
    // drawing's own size.
    if (size.isEmpty()) size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

}  // namespace gt
