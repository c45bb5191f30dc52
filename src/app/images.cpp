/*
 * Turns the drawing productImage makes into a pixmap for widgets.
 */
#include "app/images.h"

namespace gt {

QPixmap productPixmap(const QString& name, QSize size) {
    return QPixmap::fromImage(productImage(name, size));
}

}  // namespace gt
