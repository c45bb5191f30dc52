#pragma once
// The line chart of the figure-eight chart window and of the analyzer: a chart made from a
// LineChartSpec, optional circles at the points (a ring with a hole of another colour), and a
// description text in the plot's lower right corner. The picture of the chart as shown is what
// both windows save as PNG.
#include <QColor>
#include <QString>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/charts/chart_kinds.h"
#include "platform/charts/chart_render.h"

namespace gt::eight {

struct PointCircles {
    QColor circle;
    QColor hole;
    double radius = 6.0;
    double holeRadius = 5.5;
};

class EightChartView : public charts::ChartCanvas {
    Q_OBJECT
public:
    explicit EightChartView(QWidget* parent = nullptr);

    // Replaces the chart; `circles` has one entry per data set (none: no circles).
    void setSpec(const charts::LineChartSpec& spec, std::vector<std::optional<PointCircles>> circles = {});
    const charts::LineChartSpec& spec() const { return spec_; }
    const std::vector<std::optional<PointCircles>>& circles() const { return circles_; }

    void setDescription(const QString& text);
    QString description() const { return description_; }

    // The chart as shown written as PNG in one atomic write; a failed write is logged and told
    // ("The picture could not be saved."). No picture: nothing written, nothing said.
    void writePicture(const std::filesystem::path& target);
    // "Save graph" with "graph.png" offered, then writePicture to the chosen file.
    void savePictureAs();

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    charts::LineChartSpec spec_;
    std::vector<std::optional<PointCircles>> circles_;
    QString description_;
};

}  // namespace gt::eight
