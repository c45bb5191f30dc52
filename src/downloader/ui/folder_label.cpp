#include "downloader/ui/folder_label.h"

#include <QResizeEvent>

namespace gt::downloader {

FolderLabel::FolderLabel(QWidget* parent) : QLabel(parent) {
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
    const int room = contentsRect().width() - 2;
    const QString shown = fontMetrics().horizontalAdvance(path_) <= room
                              ? path_
                              : fontMetrics().elidedText(path_, Qt::ElideMiddle, room);
    setText(shown);
    setToolTip(shown == path_ ? QString() : path_);
}

}  // namespace gt::downloader
