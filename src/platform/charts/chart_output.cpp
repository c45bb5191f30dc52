// A chart's outputs: its picture at a scale, a PNG and a one-page PDF, each of the chart laid
// out at the size asked, written through the output writer.
#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "core/output_file.h"
#include "platform/charts/chart_render.h"

namespace gt::charts {

// Lays the live view out at `size` and leaves it so; the view's background settings are put back
// before returning.
QImage ChartCanvas::renderImage(QSize size, qreal scale, const QColor& background) {
    layOut(size);
    // The image holds size times scale pixels but is painted in layout units: 400 x 300 at scale 2
    // gives 800 x 600 pixels.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(background);
    // The viewport paints its own background over everything unless told not to.
    const bool filled = viewport()->autoFillBackground();
    viewport()->setAutoFillBackground(false);
    const QBrush brush = backgroundBrush();
    // The scene's brush would cover the fill above, so it is taken out while rendering.
    setBackgroundBrush(Qt::NoBrush);
    QPainter painter(&image);
    QWidget::render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    setBackgroundBrush(brush);
    viewport()->setAutoFillBackground(filled);
    return image;
}

Expected<void, QString> ChartCanvas::writePNG(const QString& path, QSize size, qreal scale) {
    const QImage image = renderImage(size, scale);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding goes to memory first, so a null image or a failed save returns before the output
    // writer is called.
    if (image.isNull() || !image.save(&buffer, "PNG"))
        return Unexpected(QStringLiteral("The chart could not be made into a PNG"));
    auto written = writeOutputFile(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) return Unexpected(QString::fromStdString(written.error().reason));
    return {};
}

void ChartCanvas::renderInto(QPainter& painter, const QRectF& target, QSize layoutSize) {
    layOut(layoutSize);
    painter.save();
    painter.translate(target.topLeft());
    // Each side is scaled on its own, so a target of other proportions stretches the chart;
    // neither side of `layoutSize` may be 0.
    painter.scale(target.width() / layoutSize.width(), target.height() / layoutSize.height());
    QWidget::render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

Expected<void, QString> ChartCanvas::writePDF(const QString& path, QSize size) {
    QByteArray bytes;
    {
        // The inner block ends the painter, then the writer, before `bytes` is read; the PDF is
        // complete only then.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // At 144 dots per inch a point is two pixels: a 400-point width becomes 800, and
        // renderInto scales by 2.
        writer.setResolution(144);
        writer.setPageSize(QPageSize(QSizeF(size), QPageSize::Point));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        if (!painter.isActive()) return Unexpected(QStringLiteral("The PDF page could not be started"));
        // Read back from the layout because QPageSize may snap a near-standard size to the
        // standard one.
        const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
        renderInto(painter, QRectF(page), size);
    }
    auto written = writeOutputFile(
        path.toStdString(), std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!written) return Unexpected(QString::fromStdString(written.error().reason));
    return {};
}

}  // namespace gt::charts
