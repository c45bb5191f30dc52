/*
 * Looks up SVG drawings in the Qt resource by name and renders them to images. Each public
 * function checks that the drawing exists first, so an unknown name yields an empty result instead
 * of an error.
 */
#include "course/course_images.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace gt::course {
namespace {
QString resourcePath(const QString& name) {
    return QStringLiteral(":/course/") + name + QStringLiteral(".svg");
}
}  // namespace

bool hasCourseImage(const QString& name) {
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

QSize courseImageSize(const QString& name) {
    if (!hasCourseImage(name)) return {};
    return QSvgRenderer(resourcePath(name)).defaultSize();
}

QImage courseImage(const QString& name, QSize size) {
    if (!hasCourseImage(name)) return {};
    QSvgRenderer renderer(resourcePath(name));
    if (!renderer.isValid()) return {};
    // An empty size means the drawing's own; another size with different proportions stretches the
    // drawing to fill it.
    if (size.isEmpty()) size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it must be cleared before painting or stray
    // pixels would show around the drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return image;
}

}  // namespace gt::course
