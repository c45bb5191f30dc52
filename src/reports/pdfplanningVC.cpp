/*
 * Shows PDF bytes in a scrolling view of all pages. The first call builds the container, view and
 * document; later calls reuse them and swap only the buffer that holds the bytes.
 */
#include "reports/pdfplanningVC.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPdfView>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/log.h"

namespace gt {

pdfplanningVC::pdfplanningVC(QWidget* parent) : ViewControllerBase(parent) {
    setWindowTitle(QStringLiteral("PDF preview"));
    resize(620, 860);
}

void pdfplanningVC::showPDFData(const QByteArray& data) {
    log(QString::number(data.size()) + QStringLiteral(" bytes"));
    if (!container_) {
        // The container and the view fill the window and follow its size.
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        container_ = new QWidget(this);
        container_->setObjectName(QStringLiteral("pdfContainer"));
        outer->addWidget(container_);
        auto* inner = new QVBoxLayout(container_);
        inner->setContentsMargins(0, 0, 0, 0);
        view_ = new QPdfView(container_);
        view_->setObjectName(QStringLiteral("pdfView"));
        view_->setPageMode(QPdfView::PageMode::MultiPage);
        inner->addWidget(view_);
        document_ = new QPdfDocument(this);
        view_->setDocument(document_);
    }
    view_->setZoomMode(QPdfView::ZoomMode::FitInView);
    // The document is closed before its buffer is deleted, or it would be left pointing at freed
    // memory. On the first call buffer_ is null and the delete does nothing.
    document_->close();
    delete buffer_;
    // The document reads from the buffer for as long as it shows it.
    buffer_ = new QBuffer(this);
    // QBuffer ignores setData once it is open, so the bytes go in first.
    buffer_->setData(data);
    buffer_->open(QIODevice::ReadOnly);
    document_->load(buffer_);
    // A reused view may still be scrolled from the former document.
    view_->verticalScrollBar()->setValue(0);
    view_->horizontalScrollBar()->setValue(0);
}

}  // namespace gt
