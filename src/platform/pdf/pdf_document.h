#pragma once
// A PDF whose every page is one A4 page holding one picture of a laid-out page, as the
// product makes its reports: not text, a raster of the page at twice its point size.
#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/expected.h"
#include "platform/pdf/page.h"
#include "platform/pdf/page_renderer.h"

class QBuffer;
class QPdfWriter;
class QPainter;

namespace gt::pdf {

// Pages are appended one by one, each rendered and written as it comes, so a long report holds
// one page picture in memory at a time.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    void appendPage(const Page& page);
    void appendPicture(const QImage& picture);
    int pageCount() const { return pageCount_; }

    // Ends the document and gives its bytes; a document without pages is an error.
    Expected<QByteArray, PdfError> finish();

private:
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    int pageCount_ = 0;
    bool finished_ = false;
};

// Every page rendered and written in order.
Expected<QByteArray, PdfError> pdfFromPages(const std::vector<Page>& pages);

// The same, written atomically to `path`.
Expected<void, PdfError> writePdfFile(const std::vector<Page>& pages, const std::filesystem::path& path);

struct PdfFile {
    std::filesystem::path path;
    std::vector<Page> pages;
};

// Renders and writes every file, one job per file on the thread pool, and waits for them. The
// failures as "file name: reason", in no set order.
std::vector<std::string> writePdfFiles(const std::vector<PdfFile>& files);

// One file rendered and written on the thread pool, for a caller that lays out the next file
// meanwhile; the future holds "file name: reason" when it could not be written.
QFuture<std::optional<std::string>> startPdfFileWrite(PdfFile file);

}  // namespace gt::pdf
