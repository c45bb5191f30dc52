#include "app/images.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace gt {
namespace {
QString resourcePath(const QString& name) { return QStringLiteral(":/images/") + name + QStringLiteral(".svg"); }
}  // namespace

bool hasProductImage(const QString& name) { return QFile::exists(resourcePath(name)); }

QPixmap productImage(const QString& name, QSize size) {
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid()) return {};
    if (size.isEmpty()) size = renderer.defaultSize();
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

}  // namespace gt
