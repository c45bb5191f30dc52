/*
 * Makes a page with a background, a logo and a centred footer; the two pictures are rendered on
 * first use and kept for later pages.
 */
#include "reports/a4_page.h"

#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

namespace gt {
namespace {

// The drawings are rendered once, at the pictures' scale.
QImage drawing(const char* name, double width, double height) {
    // Page units times renderScale, rounded to whole pixels: the logo gets 20 * renderScale a
    // side.
    const QSize size(qRound(width * pdf::renderScale), qRound(height * pdf::renderScale));
    return productImage(QString::fromLatin1(name), size);
}

const QImage& background() {
    static const QImage image = drawing("A4_background", pdf::pageWidth, pdf::pageHeight);
    return image;
}

const QImage& logo() {
    static const QImage image = drawing("logo2024_base", 20, 20);
    return image;
}

}  // namespace

pdf::Page makeA4PageView() {
    pdf::Page page;
    page.setBackground(background());
    page.add(pdf::ImageItem{{5, 5, 20, 20}, logo()});
    pdf::TextItem footer;
    // Starts at 25, where the logo ends: 5 + 20.
    footer.frame = {25, 2, 45, 20};
    footer.text = QStringLiteral("Created with Gate Tracer");
    footer.font = fonts::systemFont(4);
    footer.alignment = Qt::AlignHCenter;
    page.add(std::move(footer));
    return page;
}

}  // namespace gt
