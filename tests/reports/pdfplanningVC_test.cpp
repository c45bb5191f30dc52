/*
 * Checks the PDF preview screen with bytes made in memory instead of a file. Each test gets a
 * screen from makePreview(), hands it bytes through showPDFData() and then reads the document and
 * view behind it. Valid bytes must give a ready document fitted into the view, other bytes an
 * empty one, and in both cases the view has to fill the window after a resize.
 */
#include "reports/pdfplanningVC.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPdfDocument>
#include <QPdfView>

#include "log_capture.h"
#include "platform/pdf/pdf_document.h"
#include "reports/report_screens.h"

namespace {

QByteArray twoPagePdf() {
    std::vector<gt::pdf::Page> pages(2);
    // The second page gets no item but still counts, so pageCount() must be 2.
    pages[0].add(gt::pdf::BoxItem{{50, 50, 100, 100}, Qt::red});
    return *gt::pdf::pdfFromPages(pages);
}

std::unique_ptr<gt::pdfplanningVC> makePreview() {
    gt::registerReportScreens();
    auto controller = gt::instantiateController("pdfplanningID");
    auto* preview = qobject_cast<gt::pdfplanningVC*>(controller.get());
    EXPECT_NE(preview, nullptr);
    // Both pointers refer to the same object, so controller lets go before the returned unique_ptr
    // takes over; otherwise the screen would be deleted twice.
    controller.release();
    return std::unique_ptr<gt::pdfplanningVC>(preview);
}

TEST(PdfPreview, ShowsTheBytesScaledToFitAndFollowsTheWindowSize) {
    auto preview = makePreview();
    ASSERT_TRUE(preview);
    gt::test::LogCapture log;
    const QByteArray pdf = twoPagePdf();
    preview->showPDFData(pdf);
    EXPECT_TRUE(log.contains(std::to_string(pdf.size()) + " bytes"));
    ASSERT_NE(preview->pdfView(), nullptr);
    EXPECT_EQ(preview->pdfView()->objectName(), "pdfView");
    EXPECT_EQ(preview->document()->status(), QPdfDocument::Status::Ready);
    EXPECT_EQ(preview->document()->pageCount(), 2);
    EXPECT_EQ(preview->pdfView()->zoomMode(), QPdfView::ZoomMode::FitInView);

    preview->show();
    for (QSize size : {QSize(400, 500), QSize(900, 700)}) {
        preview->resize(size);
        // Lets pending resize and layout events run before the view's size is compared.
        QApplication::processEvents();
        EXPECT_EQ(preview->pdfView()->size(), size);
    }
    // New bytes replace the old ones in the same view.
    preview->showPDFData(twoPagePdf());
    EXPECT_EQ(preview->document()->pageCount(), 2);
}

TEST(PdfPreview, BytesThatAreNotAPdfGiveAnEmptyView) {
    auto preview = makePreview();
    ASSERT_TRUE(preview);
    preview->showPDFData("not a PDF at all");
    ASSERT_NE(preview->pdfView(), nullptr);
    EXPECT_EQ(preview->document()->pageCount(), 0);
    preview->show();
    preview->resize(300, 300);
    QApplication::processEvents();
    EXPECT_EQ(preview->pdfView()->size(), QSize(300, 300));
}

}  // namespace
