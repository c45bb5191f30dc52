#include "course/designer/designer_pages.h"

#include <QFontMetricsF>
#include <cmath>

#include "core/file_names.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

namespace gt::course {
namespace {

using pdf::PageRect;
using pdf::TextItem;
constexpr double W = pdf::pageWidth;
constexpr double H = pdf::pageHeight;
const PageRect pictureFrame{50, 60, 496, 702};

// The line height in page points, measured at the pages' own resolution.
double lineHeight(const QFont& font) {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return QFontMetricsF(font, &device).height();
}

// A text box shrunk or grown to its text from its origin, as a text field sized to fit.
TextItem fitted(double x, double y, const QString& text, const QFont& font) {
    const double insets = 30 - pdf::textRoom(30);
    // A point of slack: a field exactly as wide as its text would wrap its last word.
    const double width = std::ceil(pdf::textWidth(text, font) + insets + 1);
    const double height = std::ceil(lineHeight(font)) + 2;
    return TextItem{{x, y, width, height}, text, font, Qt::AlignLeft};
}

TextItem box(PageRect frame, const QString& text, const QFont& font, Qt::Alignment alignment) {
    return TextItem{frame, text, font, alignment};
}

// The picture scaled down to fit the frame, its aspect kept and centred; never scaled up.
pdf::ImageItem fittedPicture(const QImage& picture, PageRect frame) {
    if (picture.isNull()) return {frame, picture};
    const QSizeF own = picture.deviceIndependentSize();
    const double scale = std::min({1.0, frame.width / own.width(), frame.height / own.height()});
    const double w = own.width() * scale;
    const double h = own.height() * scale;
    return {{frame.x + (frame.width - w) / 2, frame.y + (frame.height - h) / 2, w, h}, picture};
}

void addCounts(pdf::Page& page, const DesignerPageInput& in, double top) {
    page.add(box({W - 240, top, 200, 20}, QStringLiteral("Number of gates"), fonts::boldSystemFont(11),
                 Qt::AlignRight));
    page.add(box({W - 240, top - 20, 200, 20}, QStringLiteral("Upstream: ") + QString::number(in.upstream),
                 fonts::systemFont(10), Qt::AlignRight));
    page.add(box({W - 240, top - 40, 200, 20},
                 QStringLiteral("Downstream: ") + QString::number(in.downstream), fonts::systemFont(10),
                 Qt::AlignRight));
}

}  // namespace

QString pdfTitle(int year, const QString& event, const QString& venue) {
    const QString shown = event == QLatin1String("World Championships") ? QStringLiteral("WCH") : event;
    return QString::number(year) + QLatin1Char(' ') + shown + QStringLiteral(" - ") + venue;
}

QStringList pdfDesignerLines(const QString& d1, const QString& d2) {
    // Only typed names are printed: the fields' grey hints are examples, not designers.
    if (d1.isEmpty() && d2.isEmpty()) return {};
    if (d1.isEmpty() || d2.isEmpty()) return {QStringLiteral("Designer: ") + (d1.isEmpty() ? d2 : d1)};
    return {QStringLiteral("Designer 1: ") + d1, QStringLiteral("Designer 2: ") + d2};
}

QString pngPageFileName(const QString& venue) {
    return sanitizeFileName(venue + QStringLiteral("_design.png"));
}

QString pdfPageFileName(const QString& venue, const QString& phase) {
    return sanitizeFileName(venue + QStringLiteral("_design_") + phase + QStringLiteral(".pdf"));
}

pdf::Page designerPngPage(const DesignerPageInput& in) {
    pdf::Page page;
    page.add(fittedPicture(in.coursePicture, pictureFrame));
    QStringList designers;
    for (const QString& name : {in.designer1, in.designer2})
        if (!name.isEmpty()) designers << name;
    if (!designers.isEmpty())
        page.add(fitted(30, 90, QStringLiteral("Course designers"), fonts::boldSystemFont(11)));
    for (int i = 0; i < designers.size(); ++i)
        page.add(fitted(30, 70 - 20.0 * i, designers[i], fonts::systemFont(10)));
    addCounts(page, in, 80);
    return page;
}

pdf::Page designerPdfPage(const DesignerPageInput& in) {
    pdf::Page page;
    page.add(fittedPicture(in.coursePicture, pictureFrame));
    // A long event and venue take a smaller size rather than a second line over the phase.
    const QString title = pdfTitle(in.year, in.event, in.venue);
    QFont titleFont = fonts::systemFont(30);
    while (titleFont.pointSizeF() > 12 && pdf::textWidth(title, titleFont) > pdf::textRoom(400))
        titleFont.setPointSizeF(titleFont.pointSizeF() - 1);
    page.add(box({W / 2 - 200, 770, 400, 60}, title, titleFont, Qt::AlignHCenter));
    page.add(box({W / 2 - 200, 750, 400, 40}, in.phase, fonts::systemFont(20), Qt::AlignHCenter));
    const QStringList lines = pdfDesignerLines(in.designer1, in.designer2);
    for (int i = 0; i < lines.size(); ++i)
        page.add(fitted(30, 45 - 20.0 * i, lines[i], fonts::systemFont(10)));
    addCounts(page, in, 50);
    page.add(box({W / 2 - 100, 10, 200, 20}, QStringLiteral("Designed with Gate Tracer"),
                 fonts::systemFont(6), Qt::AlignHCenter));
    page.add(pdf::ImageItem{{20, H - 100, 80, 80}, in.federationLogo});
    if (!in.organizerLogo.isNull()) page.add(pdf::ImageItem{{W - 100, H - 100, 80, 80}, in.organizerLogo});
    return page;
}

}  // namespace gt::course
