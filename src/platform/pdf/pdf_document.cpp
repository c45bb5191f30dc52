/*
 * Renders laid-out pages to pictures and binds them into a PDF built in memory. The painter draws
 * on the writer, which writes through the buffer into the byte array; finish() closes that chain
 * once and hands out the bytes. The free functions run pages through one such document, save the
 * bytes, and do the same for several files on the thread pool, where each job has its own
 * document.
 */
#include "platform/pdf/pdf_document.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <mutex>

#include "core/output_file.h"

namespace gt::pdf {
namespace {
// The writer's resolution at which one picture pixel is one device unit.
constexpr int pictureDpi = int(72 * renderScale);
}  // namespace

PdfDocument::PdfDocument() : buffer_(std::make_unique<QBuffer>(&bytes_)) {
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // At 144 dpi an A4 page of 595 x 842 points is 1190 x 1684 device units, so a picture at the
    // default scale lands pixel on pixel.
    writer_->setResolution(pictureDpi);
    writer_->setCreator(QStringLiteral("Gate Tracer"));
}

PdfDocument::~PdfDocument() {
    // Still active when finish() was never called; it has to end while the writer and buffer
    // exist.
    if (painter_ && painter_->isActive()) painter_->end();
}

void PdfDocument::appendPage(const Page& page) {
    appendPicture(renderPage(page));
}

void PdfDocument::appendPicture(const QImage& picture) {
    // After finish() a picture is dropped silently and the count stays as it was.
    if (finished_) return;
    if (!painter_) {
        // Starting the painter opens the first page itself; newPage() here too would leave a blank
        // page in front.
        painter_ = std::make_unique<QPainter>(writer_.get());
    } else {
        writer_->newPage();
    }
    // Lossless: the pages are text and flat colours, which JPEG would blur.
    painter_->setRenderHint(QPainter::LosslessImageRendering);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched over the whole page, whatever its size or proportions.
    const QRect target = writer_->pageLayout().paintRectPixels(writer_->resolution());
    painter_->drawImage(QRectF(target), picture);
    ++pageCount_;
}

Expected<QByteArray, PdfError> PdfDocument::finish() {
    if (finished_) return Unexpected(PdfError{QStringLiteral("the document is already finished")});
    // Set before the checks, so a failed finish is final too.
    finished_ = true;
    if (!painter_) return Unexpected(PdfError{QStringLiteral("the document has no pages")});
    // Ending the painter writes the PDF's closing part; the bytes are complete only after it.
    if (!painter_->end()) return Unexpected(PdfError{QStringLiteral("the PDF could not be written")});
    buffer_->close();
    return bytes_;
}

Expected<QByteArray, PdfError> pdfFromPages(const std::vector<Page>& pages) {
    PdfDocument document;
    for (const Page& page : pages) document.appendPage(page);
    return document.finish();
}

Expected<void, PdfError> writePdfFile(const std::vector<Page>& pages, const std::filesystem::path& path) {
    auto bytes = pdfFromPages(pages);
    if (!bytes) return Unexpected(bytes.error());
    auto written = writeOutputFile(path, std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (!written)
        return Unexpected(
            PdfError{QString::fromStdString(written.error().path + ": " + written.error().reason)});
    return {};
}

namespace {
std::optional<std::string> writeOrSayWhy(const PdfFile& file) {
    if (auto written = writePdfFile(file.pages, file.path); !written)
        return file.path.filename().string() + ": " + written.error().reason.toStdString();
    return std::nullopt;
}
}  // namespace

std::vector<std::string> writePdfFiles(const std::vector<PdfFile>& files) {
    std::mutex mutex;
    std::vector<std::string> failures;
    // Jobs run side by side, so the lock guards the shared list; rendering and writing stay
    // outside it.
    QtConcurrent::blockingMap(files, [&](const PdfFile& file) {
        if (auto failure = writeOrSayWhy(file)) {
            std::lock_guard lock(mutex);
            failures.push_back(std::move(*failure));
        }
    });
    return failures;
}

QFuture<std::optional<std::string>> startPdfFileWrite(PdfFile file) {
    // The job owns the file's pages, so the caller's copy may go before it runs.
    return QtConcurrent::run([file = std::move(file)] { return writeOrSayWhy(file); });
}

}  // namespace gt::pdf
