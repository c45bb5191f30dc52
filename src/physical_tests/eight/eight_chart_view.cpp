/*
 * Shows a line chart rebuilt from a spec and saves it, as it stands on screen, to a PNG file. A
 * new spec brings a whole new chart, while the description is painted over the scene on each
 * repaint, so it outlives the chart and is also in the grabbed picture. Saving first asks for a
 * file, then encodes the picture in memory, and touches the target last.
 */
#include "physical_tests/eight/eight_chart_view.h"

#include <QBuffer>
#include <QChart>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPainter>

#include "app/app_state.h"
#include "app/dialogs.h"
#include "app/helpers/written_file.h"
#include "core/log.h"
#include "core/output_file.h"

namespace gt::eight {

namespace {

QImage circleImage(const PointCircles& c) {
    // Radius 6 gives ceil(12) * 2 = 24 pixels. The circle is drawn with radius 12 around (12, 12)
    // and so just fills the image, which the marker size of 12 set in setSpec then halves.
    const int size = int(std::ceil(2 * c.radius)) * 2;  // drawn at twice the size, scaled down
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF centre(size / 2.0, size / 2.0);
    p.setBrush(c.circle);
    p.drawEllipse(centre, c.radius * 2, c.radius * 2);
    p.setBrush(c.hole);
    p.drawEllipse(centre, c.holeRadius * 2, c.holeRadius * 2);
    return image;
}

}  // namespace

EightChartView::EightChartView(QWidget* parent)
    : charts::ChartCanvas(charts::makeChart(charts::LineChartSpec{}), parent) {
    setRenderHint(QPainter::Antialiasing);
}

void EightChartView::setSpec(const charts::LineChartSpec& spec,
                             std::vector<std::optional<PointCircles>> circles) {
    spec_ = spec;
    circles_ = std::move(circles);
    QChart* next = charts::makeChart(spec_);
    std::size_t set = 0;
    for (QAbstractSeries* s : next->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (!line) continue;
        // Counts line series only, so other kinds of series do not shift the circles. A list
        // shorter than the chart's lines leaves the remaining lines without circles.
        if (set < circles_.size() && circles_[set]) {
            line->setPointsVisible(true);
            line->setMarkerSize(2 * circles_[set]->radius);
            line->setLightMarker(circleImage(*circles_[set]));
        }
        ++set;
    }
    // setChart hands the previous chart back to the caller, so it is fetched before the swap and
    // deleted only once the view no longer uses it.
    QChart* old = chart();
    setChart(next);
    delete old;
    viewport()->update();
}

void EightChartView::setDescription(const QString& text) {
    description_ = text;
    // The text is no item of the scene, so nothing else would ask for a repaint when it changes.
    viewport()->update();
}

void EightChartView::drawForeground(QPainter* painter, const QRectF& rect) {
    charts::ChartCanvas::drawForeground(painter, rect);
    if (description_.isEmpty()) return;
    painter->save();
    const QRectF area = chart()->mapToScene(chart()->plotArea()).boundingRect();
    painter->setPen(QColor(90, 90, 90));
    painter->drawText(area.adjusted(0, 0, -4, -2), Qt::AlignRight | Qt::AlignBottom, description_);
    painter->restore();
}

void EightChartView::writePicture(const std::filesystem::path& target) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QString name = QFile::decodeName(target.filename().c_str());
    if (!grab().toImage().save(&buffer, "PNG")) {
        appState().dialogs().message(QStringLiteral("The picture could not be saved."),
                                     name + QStringLiteral(": the chart could not be made into a picture."));
        return;
    }
    // The length is passed explicitly because PNG data holds zero bytes, at which a view made from
    // the pointer alone would end.
    if (auto written = writeOutputFile(target, std::string_view(png.constData(), std::size_t(png.size())));
        !written) {
        log("save file error: " + written.error().reason);
        appState().dialogs().message(
            QStringLiteral("The picture could not be saved."),
            name + QStringLiteral(": ") + QString::fromStdString(written.error().reason));
        return;
    }
    tellFilesWritten(QStringLiteral("Graph picture"), {target});
}

void EightChartView::savePictureAs() {
    SavePanelRequest request;
    request.title = QStringLiteral("Save graph");
    request.suggestedName = QStringLiteral("graph.png");
    request.extensions = {QStringLiteral("png")};
    const auto chosen = appState().dialogs().savePanel(request);
    if (!chosen || chosen->isEmpty()) return;
    writePicture(QFile::encodeName(*chosen).toStdString());
}

}  // namespace gt::eight
