/*
 * Converts frames to Qt's coordinates and searches a page's items for texts.
 */
#include "platform/pdf/page.h"

namespace gt::pdf {

QRectF toTopLeft(const PageRect& frame) {
    // A frame at y 700, 20 high, has its top at 842 - 700 - 20 = 122.
    return QRectF(frame.x, pageHeight - frame.y - frame.height, frame.width, frame.height);
}

// The pointers lead into items_: adding or clearing items invalidates them.
std::vector<const TextItem*> Page::texts() const {
    std::vector<const TextItem*> out;
    for (const auto& item : items_)
        if (const auto* t = std::get_if<TextItem>(&item)) out.push_back(t);
    return out;
}

const TextItem* Page::findText(const QString& text) const {
    for (const auto& item : items_)
        if (const auto* t = std::get_if<TextItem>(&item); t && t->text == text) return t;
    return nullptr;
}

}  // namespace gt::pdf
