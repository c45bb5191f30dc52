/*
 * Turns one decoded recording into named chart columns and, at every redraw, picks the data sets
 * to draw together with the bounds of their axes. The conversion runs once per recording; a redraw
 * then looks columns and extremes up by name. The nine titles tie both halves together: they name
 * the columns, index the button states and select the colours. Their order and spelling therefore
 * have to agree in all of these places.
 */
#include "boatmotion/analyzer/analyzer_series.h"

#include <cmath>
#include <map>

#include "core/file_urls.h"

namespace gt::boatmotion {

const QStringList& analyzerSeriesTitles() {
    static const QStringList titles{"X acce", "Y acce", "Z acce", "X rot", "Y rot",
                                    "Z rot",  "Pitch",  "Roll",   "Yaw"};
    return titles;
}

// Yaw and Gz share one colour, and an unknown title gets the same black as "video", so a misspelt
// title shows only as a black curve.
QColor analyzerSeriesColor(const QString& title) {
    // The desktop's system colours in their light form.
    static const std::map<QString, QColor> colors{
        {"video", QColor(Qt::black)},     {"X acce", QColor(255, 45, 85)}, {"Y acce", QColor(0, 122, 255)},
        {"Z acce", QColor(48, 176, 199)}, {"X rot", QColor(128, 0, 128)},  {"Y rot", QColor(255, 204, 0)},
        {"Z rot", QColor(40, 205, 65)},   {"Pitch", QColor(153, 102, 51)}, {"Roll", QColor(255, 149, 0)},
        {"Yaw", QColor(50, 173, 230)},    {"Gx", QColor(88, 86, 214)},     {"Gy", QColor(0, 199, 190)},
        {"Gz", QColor(50, 173, 230)},     {"HR", QColor(Qt::red)},         {"sbm", QColor(Qt::lightGray)},
    };
    const auto it = colors.find(title);
    return it == colors.end() ? QColor(Qt::black) : it->second;
}

double AnalyzerRecording::duration() const {
    const auto& t = *series.times();
    return t.empty() ? 0.0 : t.back() - t.front();
}

AnalyzerRecording analyzerRecording(const std::filesystem::path& file, const bmrawdata_v5& recording) {
    const auto& samples = recording.boatmotion;
    const std::size_t n = samples.size();
    constexpr double degrees = 180.0 / M_PI;
    AnalyzerRecording r;
    r.url = file;
    r.name = validUtf8(file.stem().string());
    // front() on an empty vector is undefined, so a recording without samples gets 0; the loop
    // below then does nothing and every column stays empty.
    r.firstTimestamp = n ? samples.front().timestamp : 0.0;
    std::vector<double> t(n);
    // Columns 0 to 8 follow the title order; 9 to 11 hold the unscaled raw values.
    std::vector<std::vector<double>> c(12, std::vector<double>(n));
    for (std::size_t i = 0; i < n; ++i) {
        const boatmotionrawdata_v5& s = samples[i];
        // Counting from the first sample lets recordings lie over each other: a sample at 1000.25
        // in one that begins at 1000.00 lands at 0.25.
        t[i] = s.timestamp - r.firstTimestamp;
        c[0][i] = -s.acceleration.x;
        c[1][i] = -s.acceleration.y;
        c[2][i] = -s.acceleration.z;
        c[3][i] = s.rotationRate.x * degrees;
        c[4][i] = s.rotationRate.y * degrees;
        c[5][i] = s.rotationRate.z * degrees;
        c[6][i] = s.attitude.pitch * degrees;
        c[7][i] = s.attitude.roll * degrees;
        c[8][i] = s.attitude.yaw * degrees;
        // The raw columns run rotation z, roll, pitch, while the drawn ones have pitch before
        // roll; the names set below depend on this order.
        c[9][i] = s.rotationRate.z;
        c[10][i] = s.attitude.roll;
        c[11][i] = s.attitude.pitch;
    }
    r.series = MotionSeries(std::move(t));
    const QStringList& titles = analyzerSeriesTitles();
    // k indexes both the titles and the columns, so a title that is added or moved needs the same
    // change in the loop above.
    for (int k = 0; k < 9; ++k)
        r.series.setColumn(titles[k].toStdString(), std::move(c[static_cast<std::size_t>(k)]));
    r.series.setColumn(rawRotationZColumn, std::move(c[9]));
    r.series.setColumn(rawRollColumn, std::move(c[10]));
    r.series.setColumn(rawPitchColumn, std::move(c[11]));
    return r;
}

QString analyzerLabel(const QString& title, const std::string& name, std::size_t loadedCount) {
    if (loadedCount <= 1) return title;
    return title + QLatin1Char(' ') + QString::fromStdString(name);
}

namespace {

// Widens all to cover set. A set without values is skipped, and the first real one replaces the
// defaults: -2 to 1 joined with 0 to 3 gives -2 to 3.
void include(Extremes& all, const Extremes& set) {
    if (!set.any) return;
    if (!all.any) {
        all = set;
        return;
    }
    all.min = std::min(all.min, set.min);
    all.max = std::max(all.max, set.max);
}

}  // namespace

AnalyzerChartData analyzerChartData(const std::vector<AnalyzerRecording>& recordings,
                                    const std::vector<int>& states) {
    AnalyzerChartData data;
    Extremes left, right;
    const QStringList& titles = analyzerSeriesTitles();
    for (const AnalyzerRecording& r : recordings) {
        if (!r.shows) continue;
        for (int k = 0; k < titles.size() && k < static_cast<int>(states.size()); ++k) {
            const int state = states[static_cast<std::size_t>(k)];
            if (state != 1 && state != 2) continue;
            const std::string column = titles[k].toStdString();
            // The label counts every loaded recording, hidden ones too, so a single shown curve
            // still carries its name when two are loaded.
            AnalyzerDataSet set{r.series.times(), r.series.column(column),
                                analyzerLabel(titles[k], r.name, recordings.size()),
                                analyzerSeriesColor(titles[k]), state == 2};
            // The extremes are asked for by column alone, not by the visible window, so the scale
            // holds still while the slider moves.
            include(state == 2 ? right : left, r.series.extremes(column));
            data.sets.push_back(std::move(set));
        }
    }
    // Series that are 0 throughout give no span: the axis keeps its -1 to 1.
    data.left = symmetricBounds(left);
    // Written as a negation so that a NaN maximum also falls back to the default bounds.
    if (!(data.left.max > 0)) data.left = {};
    data.right = symmetricBounds(right);
    if (!(data.right.max > 0)) data.right = {};
    return data;
}

}  // namespace gt::boatmotion
