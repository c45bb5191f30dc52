/*
 * Turns a course's gates into curves and paints them, with the gates' pictures and numbers, onto a
 * canvas that can be saved as PNG. makeCourseCurves works out the line first; ContentView takes it
 * together with the course and decodes the pictures once, so that paint only reads what is held.
 * renderCourse supplies the image, its resolution and its scaling, and renderCourseToPNG encodes
 * that image in memory before a file is written. Later painting covers earlier, so the order is
 * ground, pictures, numbers, line.
 */
#include "kit/course/course_drawing.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdlib>

#include "core/log.h"
#include "core/output_file.h"
#include "platform/fonts/font_table.h"

namespace gt::course {
namespace {

constexpr double labelFontSize = 13.0;
constexpr double outlineRadius = 5.0;
constexpr double lineWidth = 2.0;
// Points per inch: canvas units are points, so the label font resolves to canvas units.
constexpr int dotsPerMeterAt72Dpi = 2835;

QPointF point(const CGPoint& p) {
    return {p.x, p.y};
}

}  // namespace

std::vector<pointStruct> makeCourseCurves(const courseDataStruct& course) {
    std::vector<pointStruct> curves;
    const auto& gates = course.gates;
    if (gates.empty()) return curves;
    curves.reserve(gates.size() * 3);
    // `r` is where the line has got to, and the next curve starts there, so the line has no gaps.
    // The first gate only sets that start: a course of one gate gives no curves, like an empty
    // one.
    QPointF r = point(gates[0].gatePoint);
    auto add = [&](QPointF from, QPointF to, QPointF c1, QPointF c2) {
        curves.push_back({from, to, c1, c2});
    };
    for (std::size_t i = 1; i < gates.size(); ++i) {
        const auto& g = gates[i];
        const double x = g.gatePoint.x;
        const double y = g.gatePoint.y;
        if (g.gateDirection != 0) {
            // The control points lie 20 below the start and 20 above the end, so the line both
            // leaves and arrives heading down the canvas.
            add(r, {x, y}, {r.x() + 10, r.y() + 20}, {x - 10, y - 20});
            r = {x, y};
            continue;
        }
        // Upstream: to a point P beside the gate, on the side it is entered from, into the gate
        // and back out to P.
        const double d = x < gates[i - 1].gatePoint.x ? 3.0 : -3.0;
        // A third of the gate's width, signed towards the previous gate: with that gate at x 100,
        // this one at (300, 400), width 60 and no rotation, a is -20, b is 0 and P is (280, 400).
        // The rotation is in radians, as std::tan takes it, and moves P up or down with the gate's
        // slant.
        const double a = g.gateScaledWidth / d;
        const double b = a * std::tan(g.gateRotation);
        const QPointF p(x + a, y + b);
        const double aa = std::fabs(a);
        const double bb = std::fabs(b);
        const double h = bb / 2;
        add(r, p, {r.x() + 10, r.y() + bb}, {p.x() + aa, y + bb + h});
        add(p, {x, y}, {p.x() + 10, p.y() + bb}, {x + aa, y + h});
        add({x, y}, p, {x - 10, y - bb}, {p.x() - aa, p.y() - h});
        // The third curve has come back out, so the next one leaves from P and not from the gate.
        r = p;
    }
    return curves;
}

QColor numberOutlineColor(std::int64_t gateDirection) {
    return gateDirection == 1 ? QColor(100, 218, 33) : QColor(230, 44, 44);
}

ContentView::ContentView(courseDataStruct course, std::vector<pointStruct> pointos)
    : course_(std::move(course)), pointos_(std::move(pointos)) {
    pictures_.reserve(course_.gates.size());
    // Reads the member, since the parameter `course` has been moved from.
    for (const auto& g : course_.gates) {
        QImage picture;
        if (!g.imageData.empty())
            picture.loadFromData(reinterpret_cast<const uchar*>(g.imageData.data()), int(g.imageData.size()));
        // A gate without a picture still gets a null entry: paint pairs pictures_[i] with gates[i]
        // by index.
        pictures_.push_back(std::move(picture));
    }
}

void ContentView::paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.fillRect(QRectF(0, 0, canvasWidth, canvasHeight), Qt::white);

    // Pictures at their own size, one pixel a point, centred on the gate's point.
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        const QImage& picture = pictures_[i];
        if (picture.isNull()) continue;
        const QSizeF size(picture.width(), picture.height());
        const QPointF centre = point(course_.gates[i].gatePoint);
        painter.drawImage(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size), picture);
    }

    // Numbers: "  n  " centred on numPoint, in a rounded frame around the text.
    const QFont font = fonts::systemFont(labelFontSize);
    painter.setFont(font);
    // Measured for the painter's own device, because the same point size takes another number of
    // pixels at another resolution and the frame would no longer fit the text.
    const QFontMetricsF metrics(font, painter.device());
    for (std::size_t i = 0; i < course_.gates.size(); ++i) {
        const auto& g = course_.gates[i];
        const QString text = QStringLiteral("  %1  ").arg(i + 1);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        const QPointF centre = point(g.numPoint);
        const QRectF bounds(centre - QPointF(size.width() / 2, size.height() / 2), size);
        // Set anew for each gate, as the painter still holds the coloured frame pen of the gate
        // before.
        painter.setPen(Qt::black);
        painter.drawText(bounds, Qt::AlignCenter, text);
        painter.setPen(QPen(numberOutlineColor(g.gateDirection), lineWidth));
        // A brush would fill the frame over the number just drawn.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds, outlineRadius, outlineRadius);
    }

    // The course line.
    for (const auto& c : pointos_) {
        QPainterPath path(c.frompoint);
        path.cubicTo(c.c1, c.c2, c.topoint);
        QPen pen(c.color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.strokePath(path, pen);
    }
    painter.restore();
}

QImage renderCourse(const courseDataStruct& course, double scale) {
    const ContentView view(course, makeCourseCurves(course));
    QImage image(qRound(canvasWidth * scale), qRound(canvasHeight * scale), QImage::Format_RGB32);
    // At 72 dots per inch a 13-point font is 13 canvas units, and the painter's scale then
    // enlarges text and shapes alike. Another resolution here would change the numbers' size
    // against the rest of the drawing.
    image.setDotsPerMeterX(dotsPerMeterAt72Dpi);
    image.setDotsPerMeterY(dotsPerMeterAt72Dpi);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    view.paint(painter);
    painter.end();
    // Raised only after painting, for the fonts' sake: at scale 2.0 the 1200 x 1600 pixels are
    // marked with 5670 dots per metre, so the picture still measures 600 x 800 points.
    const int dpm = qRound(dotsPerMeterAt72Dpi * scale);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return image;
}

Expected<void, CourseRenderError> renderCourseToPNG(const std::filesystem::path& destination,
                                                    const courseDataStruct& course) {
    auto fail = [](std::string reason) -> Expected<void, CourseRenderError> {
        // Logged first, because the next line moves `reason` away.
        log(QStringLiteral("save file error: ") + QString::fromStdString(reason));
        return Unexpected(CourseRenderError{std::move(reason)});
    };
    // A light compression level: the drawing is flat colours, so the file grows by about a fifth
    // while the encode, most of the work, takes a quarter less time.
    constexpr int pngQuality = 70;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed encode returns here, before the destination is touched.
    if (!renderCourse(course).save(&buffer, "PNG", pngQuality) || png.isEmpty())
        return fail("the picture could not be written as PNG");
    const auto written =
        writeOutputFile(destination, std::string_view(png.constData(), std::size_t(png.size())));
    if (!written) return fail(written.error().path + ": " + written.error().reason);
    return {};
}

}  // namespace gt::course
