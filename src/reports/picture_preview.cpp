/*
 * Turns stored bytes into a picture and shows it in a window of its own. previewPicture goes by
 * content: it tries the first page of a PDF, then Qt's image formats, and a null image stands for
 * failure throughout. showPicturePreview answers that with a message and a null pointer; otherwise
 * it fits the window to the picture, and PictureLabel rescales it on each resize.
 */
#include "reports/picture_preview.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QScreen>
#include <QVBoxLayout>

#include "app/app_state.h"

namespace gt {
namespace {

QImage firstPdfPage(const QByteArray& bytes) {
    if (!bytes.startsWith("%PDF")) return {};
    // Declared before the document so that it is destroyed after it, as the document reads from
    // it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() < 1) return {};
    const QSizeF points = document.pagePointSize(0);
    if (points.isEmpty()) return {};
    // Two pixels per point: an A4 page of 595 by 842 points becomes 1190 by 1684 pixels.
    QImage page = document.render(0, (points * 2).toSize());
    if (page.isNull()) return {};
    // Qt PDF leaves the paper transparent: show it white, as a page looks.
    QImage paper(page.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter(&paper).drawImage(0, 0, page);
    return paper;
}

// Keeps the picture scaled to fit, its proportions kept, as the window changes size.
class PictureLabel final : public QLabel {
public:
    PictureLabel(QImage picture, QWidget* parent) : QLabel(parent), picture_(std::move(picture)) {
        setAlignment(Qt::AlignCenter);
        setMinimumSize(1, 1);
        // A label's size hint follows its pixmap; ignoring it lets the window become smaller than
        // the picture shown.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }
    const QImage& picture() const { return picture_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Scales from the full picture, so repeated resizing does not blur it.
        setPixmap(QPixmap::fromImage(picture_.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }

private:
    QImage picture_;
};

}  // namespace

QImage previewPicture(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    if (QImage pdfPage = firstPdfPage(bytes); !pdfPage.isNull()) return pdfPage;
    return QImage::fromData(bytes);
}

QWidget* showPicturePreview(const QByteArray& bytes) {
    QImage picture = previewPicture(bytes);
    if (picture.isNull()) {
        if (hasAppState())
            appState().dialogs().message(
                QStringLiteral("The picture could not be shown."),
                QStringLiteral("The stored data is neither a picture nor a PDF document."));
        return nullptr;
    }
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("picturePreview"));
    // The window has no parent and deletes itself on closing, so the returned pointer is valid
    // only until then.
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new PictureLabel(picture, window);
    label->setObjectName(QStringLiteral("pictureIV"));
    layout->addWidget(label);
    // The picture's own size, within most of the screen.
    QSize size = picture.size();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 0.8;
        // With 1536 by 864 of room, a 4000 by 2000 picture opens at 1536 by 768; one of 50 by 50
        // is enlarged to 200 by 200.
        if (!room.isEmpty()) size = size.boundedTo(room).expandedTo(QSize(200, 200));
        size = picture.size().scaled(size, Qt::KeepAspectRatio);
    }
    window->resize(size);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace gt
