/*
 * Keeps the whole path in path_ and cuts the shown text from it again after every setPath and
 * resize, so widening the label brings hidden characters back.
 */
#include "downloader/ui/folder_label.h"

#include <QResizeEvent>

#include "app/helpers/view_helpers.h"

namespace gt::downloader {

FolderLabel::FolderLabel(QWidget* parent) : QLabel(parent) {
    // Ignored lets the layout set the width without regard to the text.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void FolderLabel::setPath(const QString& path) {
    path_ = path;
    showFitting();
}

QSize FolderLabel::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("Downloads")) + 8, QLabel::sizeHint().height()};
}

QSize FolderLabel::minimumSizeHint() const {
    return sizeHint();
}

void FolderLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showFitting();
}

void FolderLabel::showFitting() {
    setElidedText(this, path_, contentsRect().width() - 2, Qt::ElideMiddle);
}

}  // namespace gt::downloader
