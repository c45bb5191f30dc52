#include "analyzer/input/runs_chart_data.h"

#include <algorithm>

namespace gt::analyzer {

const std::array<QColor, 22>& runsChartColours() {
    static const std::array<QColor, 22> colours{
        QColor(0, 255, 0),      // green
        QColor(0, 0, 255),      // blue
        QColor(153, 102, 51),   // brown
        QColor(255, 0, 0),      // red
        QColor(255, 255, 0),    // yellow
        QColor(255, 128, 0),    // orange
        QColor(255, 59, 48),    // system red
        QColor(255, 0, 255),    // magenta
        QColor(128, 128, 128),  // gray
        QColor(85, 85, 85),     // dark gray
        QColor(128, 0, 128),    // purple
        QColor(255, 45, 85),    // system pink
        QColor(0, 255, 255),    // cyan
        QColor(175, 82, 222),   // system purple
        QColor(255, 149, 0),    // system orange
        QColor(52, 199, 89),    // system green
        QColor(255, 204, 0),    // system yellow
        QColor(162, 132, 94),   // system brown
        QColor(0, 122, 255),    // system blue
        QColor(90, 200, 250),   // system teal
        QColor(255, 0, 0),      // red
        QColor(170, 170, 170),  // light gray
    };
    return colours;
}

std::optional<std::vector<RunsChartLine>> runsChartLines(const std::vector<analyzerdata>& runs,
                                                         std::int64_t totalsplits, int datatype) {
    if (totalsplits <= 0) return std::nullopt;
    std::vector<RunsChartLine> lines;
    lines.reserve(runs.size());
    const auto& colours = runsChartColours();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const sectionmaindata& info = runs[k].sectioninfo;
        const std::vector<double>* values = datatype == 0   ? &info.times
                                            : datatype == 1 ? &info.pertimes
                                            : datatype == 2 ? &info.accutimes
                                            : datatype == 3 ? &info.peraccutimes
                                                            : nullptr;
        RunsChartLine line{QString::fromStdString(runs[k].name), {}, colours[k % colours.size()]};
        // A run without a single value (not timed) has nothing to draw: a line along 0 would
        // read as a result. It keeps its place and colour.
        const auto drawn = values ? std::min<std::ptrdiff_t>(totalsplits, std::ptrdiff_t(values->size())) : 0;
        if (values &&
            std::none_of(values->begin(), values->begin() + drawn, [](double v) { return v != 0; })) {
            lines.push_back(std::move(line));
            continue;
        }
        for (std::int64_t s = 1; s <= totalsplits; ++s) {
            if (!values) {
                line.points.append(QPointF(1, 1));
                continue;
            }
            if (std::size_t(s) > values->size()) break;
            line.points.append(QPointF(double(s), (*values)[std::size_t(s) - 1]));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace gt::analyzer
