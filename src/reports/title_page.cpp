/*
 * Builds the title page in two steps: makeTitlePageView lays down background, logo and caption and
 * returns the page by value, and addAthleteLines stamps two more labels on a page its caller
 * holds. Both drawings are rendered on first use and kept in function-local statics, so later
 * reports share them.
 */
#include "reports/title_page.h"

#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

namespace gt::reports {
namespace {

// Width and height are in page units; renderScale turns them into pixels, so at a scale of 2 a 50
// by 50 logo would be 100 by 100.
QImage drawing(const char* name, double width, double height) {
    const QSize size(qRound(width * pdf::renderScale), qRound(height * pdf::renderScale));
    return productImage(QString::fromLatin1(name), size);
}

const QImage& titleBackground() {
    static const QImage image = drawing("A4_background_title", pdf::pageWidth, pdf::pageHeight);
    return image;
}

const QImage& largeLogo() {
    static const QImage image = drawing("logo2024_base", 50, 50);
    return image;
}

pdf::TextItem label(const pdf::PageRect& frame, const QString& text, double size, Qt::Alignment alignment) {
    pdf::TextItem item;
    item.frame = frame;
    item.text = text;
    item.font = fonts::systemFont(size);
    item.alignment = alignment;
    return item;
}

}  // namespace

pdf::Page makeTitlePageView(const QImage& logo) {
    pdf::Page page;
    page.setBackground(titleBackground());
    page.add(pdf::ImageItem{{50, 50, 50, 50}, logo.isNull() ? largeLogo() : logo});
    // y grows upwards: the caption spans 28 to 48 and so ends just below the logo, which starts at
    // 50.
    page.add(label({50, 28, 50, 20}, QStringLiteral("Created with Gate Tracer"), 6, Qt::AlignHCenter));
    return page;
}

void addAthleteLines(pdf::Page& page, const QString& name, const QString& country, bool anonymous) {
    page.add(label({250, 160, 300, 30}, anonymous ? QStringLiteral("Athlete: UNKNOWN") : name, 14,
                   Qt::AlignRight));
    page.add(label({300, 130, 250, 30}, anonymous ? QStringLiteral("---") : country, 14, Qt::AlignRight));
}

}  // namespace gt::reports
