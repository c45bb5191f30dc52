/*
 * Writes small coloured pages to PDF and reads the files back with independent readers:
 * QPdfDocument first, then poppler's tools when they are installed. The second test covers the
 * failures: no pages, finishing twice and a folder that does not exist.
 */
#include "platform/pdf/pdf_document.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPdfDocument>

#include "pdf_tools.h"
#include "temp_dir.h"

namespace {

// Each page gets one box spanning 50..250 points both ways, so the point (150, 150) is its centre.
std::vector<gt::pdf::Page> pagesOfColours(std::initializer_list<QColor> colours) {
    std::vector<gt::pdf::Page> pages;
    for (const QColor& c : colours) {
        gt::pdf::Page page;
        page.add(gt::pdf::BoxItem{{50, 50, 200, 200}, c});
        pages.push_back(std::move(page));
    }
    return pages;
}

class PdfDocumentTest : public gt::test::TempDirTest {};

TEST_F(PdfDocumentTest, EveryPageIsAnA4PageHoldingOnePicture) {
    const auto path = file("pages.pdf");
    ASSERT_TRUE(gt::pdf::writePdfFile(pagesOfColours({Qt::red, Qt::green, Qt::blue}), path));
    const QString p = QString::fromStdString(path.string());

    QPdfDocument document;
    ASSERT_EQ(document.load(p), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        // A4 measures 595.28 x 841.89 points; the tolerance also admits a page rounded to 595 x
        // 842.
        EXPECT_NEAR(document.pagePointSize(i).width(), 595.28, 0.5);
        EXPECT_NEAR(document.pagePointSize(i).height(), 841.89, 0.5);
    }
    // The third page shows its blue box where it was placed: bottom-left at (50, 50).
    const QImage third = document.render(2, QSize(595, 842));
    EXPECT_EQ(third.pixelColor(150, 842 - 150).blue(), 255);
    EXPECT_EQ(third.pixelColor(150, 842 - 150).red(), 0);

    // The skip comes after the Qt checks, so those still run on a machine without poppler.
    if (!gt::test::havePopplerTools()) GTEST_SKIP() << "poppler tools missing";
    EXPECT_EQ(gt::test::pdfInfoValue(p, "Pages"), "3");
    EXPECT_TRUE(gt::test::pdfInfoValue(p, "Page size").contains("(A4)"));
    const auto images = gt::test::pdfImages(p);
    ASSERT_EQ(images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[std::size_t(i)].page, i + 1);
        EXPECT_EQ(images[std::size_t(i)].width, 1190);
        EXPECT_EQ(images[std::size_t(i)].height, 1684);
        // Text must stay sharp: no JPEG.
        EXPECT_NE(images[std::size_t(i)].encoding, "jpeg");
    }
}

TEST_F(PdfDocumentTest, NoPagesAndUnwritablePlacesAreErrors) {
    EXPECT_FALSE(gt::pdf::pdfFromPages({}));
    gt::pdf::PdfDocument document;
    document.appendPage({});
    ASSERT_TRUE(document.finish());
    // A document can be finished once; the second call has to report failure.
    EXPECT_FALSE(document.finish());

    const auto missingFolder = dir() / "no such folder" / "report.pdf";
    EXPECT_FALSE(gt::pdf::writePdfFile(pagesOfColours({Qt::red}), missingFolder));
    // The failed write must not have created the folder either.
    EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

}  // namespace
