#pragma once
// The runs chart under the video: one line per run, section by section, of the values the data
// type picks. The points and colours only; the screen draws them.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// The 22 line colours, run k taking colour k mod 22: green, blue, brown, red, yellow, orange,
// system red, magenta, gray, dark gray, purple, system pink, cyan, system purple, system
// orange, system green, system yellow, system brown, system blue, system teal, red, light gray.
const std::array<QColor, 22>& runsChartColours();

struct RunsChartLine {
    QString label;          // the run's name
    QList<QPointF> points;  // (section, value)
    QColor colour;
};

// The lines for `datatype` (0 section times, 1 percentages, 2 accumulated times, 3 accumulated
// percentages; 4 and up, the types without a value per section, put every point at (1, 1)).
// Section s reads element s - 1 of its list; a list shorter than the sections ends its line
// early; a run whose values are all 0 (not timed) gets no points. None when the session has no
// sections (the chart keeps what it showed).
std::optional<std::vector<RunsChartLine>> runsChartLines(const std::vector<analyzerdata>& runs,
                                                         std::int64_t totalsplits, int datatype);

}  // namespace gt::analyzer
