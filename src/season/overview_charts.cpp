/*
 * Adds up a season's planned weeks into chart specifications: a pie of the training kinds, bars
 * for the parts of one kind, and month-by-month bars and lines. A filter number, 0 for all kinds
 * and 1 to 3 for a single one, chooses the series names and the figure weekFigure reads from a
 * week. kindBreakdownBars and monthSeries both sum weekFigure, and monthlyLoadCharts draws the
 * result of monthSeries twice, as grouped bars and as lines.
 */
#include "season/overview_charts.h"

#include <cmath>

#include "core/log.h"
#include "season/season_in_view.h"

namespace gt::season {

// The order matters: index k goes with kindColors()[k], with entry k + 1 of a week's total and
// with filter k + 1.
const QStringList& trainingKinds() {
    static const QStringList v{"WW", "FW", "GYM"};
    return v;
}
// These texts are labels and keys at once: weekFigure compares them with a session's type, so a
// changed spelling stops its sessions from being counted.
const QStringList& whiteWaterTypes() {
    static const QStringList v{"Technique", "By sections", "Loops", "Full Runs", "Free", "Race"};
    return v;
}
const QStringList& intensityZoneNames() {
    static const QStringList v{"Regenerational", "Aerobic lipolytic", "Aerobic glucolytic",
                               "VO2 Max",        "Lactic capacity",   "Lactic power",
                               "Alactic",        "Race pace"};
    return v;
}
const QStringList& dryGoalNames() {
    static const QStringList v{"Anatomic Adaptation", "Hypertrofy",   "Maximum Strenght Capacity",
                               "Explosive Strength",  "Activation",   "Strength Endurance",
                               "Flexibility",         "Coordination", "Core Exercises",
                               "Basic Endurance",     "More Sports"};
    return v;
}
const std::vector<QColor>& kindColors() {
    static const std::vector<QColor> v{{32, 154, 200}, {145, 230, 255}, {255, 200, 50}};
    return v;
}
const std::vector<QColor>& whiteWaterPalette() {
    static const std::vector<QColor> v{{0, 154, 200},  {32, 113, 192},  {46, 87, 222},
                                       {65, 200, 200}, {129, 121, 247}, {132, 154, 200}};
    return v;
}
const std::vector<QColor>& seriesPalette() {
    using namespace systemColor;
    static const std::vector<QColor> v{red,        orange, brown, yellow, green, systemGreen,
                                       systemPink, purple, blue,  cyan,   grey};
    return v;
}

// "FW" is at index 1 and gives 2. An unknown label gives nullopt and not 0, because 0 stands for
// all kinds.
std::optional<int> kindFilterOf(const QString& label) {
    const qsizetype i = trainingKinds().indexOf(label);
    return i < 0 ? std::nullopt : std::optional<int>(int(i) + 1);
}

namespace {

// A position past the end counts as zero, so a short record adds nothing instead of being read out
// of bounds.
double at(const std::vector<std::int64_t>& v, std::size_t i) {
    return i < v.size() ? double(v[i]) : 0.0;
}
double at(const std::vector<double>& v, std::size_t i) {
    return i < v.size() ? v[i] : 0.0;
}
QString typeOf(const sessioninmicro_v5& s) {
    return s.titleanddes.size() > 2 ? QString::fromStdString(s.titleanddes[2]) : QString();
}

// A week's contribution to series `k` of the filter.
double weekFigure(const microsplanning_v5& week, int filter, int k) {
    if (filter == 0) return at(week.total, std::size_t(k + 1));
    double v = 0;
    for (const sessioninmicro_v5& s : week.sessions) {
        if (filter == 1)
            v += typeOf(s) == whiteWaterTypes()[k] ? 1 : 0;
        else if (filter == 2)
            v += at(s.data, std::size_t(3 + k));
        else
            v += at(s.data, std::size_t(13 + k));
    }
    return v;
}

// Has to match the length of the list seriesNames gives for the same filter and stay within the
// palettes, as the callers index both up to this count.
int seriesCount(int filter) {
    return filter == 1 ? 6 : filter == 2 ? 8 : filter == 3 ? 11 : 3;
}

const QStringList& seriesNames(int filter) {
    return filter == 1   ? whiteWaterTypes()
           : filter == 2 ? intensityZoneNames()
           : filter == 3 ? dryGoalNames()
                         : trainingKinds();
}

std::optional<QColor> borderOf(int filter) {
    if (filter < 1 || filter > 3) return std::nullopt;
    return kindColors()[std::size_t(filter - 1)];
}

}  // namespace

charts::PieChartSpec trainingSharePie(const yearsplannings_v6& season) {
    double sums[4] = {0, 0, 0, 0};
    for (const microsplanning_v5& w : season.micros)
        for (std::size_t k = 0; k < 4; ++k) sums[k] += at(w.total, k);
    std::vector<charts::PieSlice> slices;
    for (std::size_t k = 0; k < 3; ++k) {
        // Sums of 200, 100, 60 and 40 give slices of 50, 30 and 20 percent. When sums[0] is not
        // positive the raw sums are used, which avoids dividing by zero.
        const double v = sums[0] > 0 ? sums[k + 1] * 100.0 / sums[0] : sums[k + 1];
        slices.push_back({v, trainingKinds()[qsizetype(k)], kindColors()[k]});
    }
    return summaryPie(std::move(slices));
}

KindBreakdown kindBreakdownBars(const yearsplannings_v6& season, int filter) {
    KindBreakdown out;
    charts::BarChartSpec& spec = out.spec;
    spec.barWidth = 0.85;
    spec.xAxis.enabled = false;
    spec.rightAxis.enabled = false;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.leftAxis.enabled = filter >= 1 && filter <= 3;
    if (!spec.leftAxis.enabled) return out;
    const int n = seriesCount(filter);
    std::vector<double> counters(std::size_t(n), 0.0);
    for (const microsplanning_v5& w : season.micros)
        for (int i = 0; i < n; ++i) {
            counters[std::size_t(i)] += weekFigure(w, filter, i);
        }
    double sum = 0;
    for (double c : counters) sum += c;
    for (int i = 0; i < n; ++i) {
        charts::BarDataSet set;
        set.label = seriesNames(filter)[i];
        set.colors = {filter == 1 ? whiteWaterPalette()[std::size_t(i)] : seriesPalette()[std::size_t(i)]};
        set.drawValues = false;
        const double h = share(counters[std::size_t(i)], sum);
        // A share that is not finite adds no bar, but its data set is still appended with label
        // and colour.
        if (std::isfinite(h)) set.bars.append({double(i + 1), h});
        spec.dataSets.push_back(set);
    }
    out.border = borderOf(filter);
    return out;
}

std::vector<MonthSeries> monthSeries(const yearsplannings_v6& season, int filter) {
    const int n = seriesCount(filter);
    std::vector<MonthSeries> series;
    for (int k = 0; k < n; ++k)
        series.push_back({seriesNames(filter)[k],
                          filter == 0 ? kindColors()[std::size_t(k)] : seriesPalette()[std::size_t(k)],
                          {}});
    if (season.micros.empty()) return series;
    const double first = season.micros.front().monday;
    int bucket = 1;
    std::vector<double> value(std::size_t(n), 0.0);
    double overall = 0;
    bool open = false;
    auto close = [&] {
        for (int k = 0; k < n; ++k) {
            // Filter 0 plots each kind's share of the month's overall amount, the other filters
            // plot plain sums.
            const double y = filter == 0 ? share(value[std::size_t(k)], overall) : value[std::size_t(k)];
            if (std::isfinite(y)) series[std::size_t(k)].points.append({double(bucket), y});
            value[std::size_t(k)] = 0;
        }
        overall = 0;
        open = false;
    };
    for (const microsplanning_v5& w : season.micros) {
        const double d = (w.monday - first) / 86400.0;
        // Months are 30-day spans from the first week's Monday. Days 0 to 28 fall in bucket 1, day
        // 35 opens bucket 2 and day 63 bucket 3. The bucket moves at most one step per week, so
        // the weeks must come in date order.
        if (d > 30.0 * bucket) {
            // close() stamps its points with the current bucket, so it has to run before the
            // number is raised.
            close();
            ++bucket;
        }
        // In a season of unbroken weeks day 364 closes month 12 and stops here. `open` is false by
        // then, so the close after the loop adds no second point.
        if (bucket > 12) break;  // only twelve months exist
        for (int k = 0; k < n; ++k) value[std::size_t(k)] += weekFigure(w, filter, k);
        overall += at(w.total, 0);
        open = true;
    }
    if (open && bucket <= 12) close();
    return series;
}

// With 3 series the bars of group 0 are centred at 0.75, 1.0 and 1.25, evenly about x = 1.
double GroupGeometry::barCentre(int group, int series) const {
    return 0.5 + group * groupWidth + groupSpace / 2 + series * (barWidth + barSpace) + barSpace / 2 +
           barWidth / 2;
}

// Bars and their gaps take 0.75 together and the group gap 0.25, so a group is 1 wide whatever `n`
// is, and twelve of them run from 0.5 to 12.5 with month m centred on x = m. `n` must not be 0.
GroupGeometry groupGeometry(int n) {
    GroupGeometry g{0.6 / n, 0.15 / n, 0.25, 0};
    g.groupWidth = (g.barWidth + g.barSpace) * n + g.groupSpace;
    return g;
}

namespace {
class MonthLabels : public AxisValueFormatter {
public:
    QString stringForValue(double value) const override {
        // Rounds to the nearest month, so 3.4 reads "Month 3"; a value outside 0 to 13 gets an
        // empty label.
        const int i = int(std::lround(value));
        return i >= 0 && i <= 13 ? QStringLiteral("Month %1").arg(i) : QString();
    }
};
}  // namespace

MonthlyChart monthlyLoadCharts(const yearsplannings_v6& season, int filter) {
    MonthlyChart out;
    out.border = borderOf(filter);
    const std::vector<MonthSeries> series = monthSeries(season, filter);
    const GroupGeometry g = groupGeometry(int(series.size()));
    log("Groupspace: " + QString::number(g.groupWidth));
    auto labels = std::make_shared<MonthLabels>();
    charts::BarChartSpec& bars = out.bars;
    bars.barWidth = g.barWidth;
    bars.legend = true;
    bars.xAxis.minimum = 0.5;
    bars.xAxis.maximum = 0.5 + 12 * g.groupWidth;
    bars.xAxis.granularity = 1;
    bars.xAxis.labelCount = 12;
    bars.xAxis.formatter = labels;
    bars.rightAxis.enabled = false;
    bars.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    charts::LineChartSpec& lines = out.lines;
    lines.legend = true;
    // Copied only after the bar axis is complete, so both charts share its labels, minimum and
    // spacing.
    lines.xAxis = bars.xAxis;
    lines.xAxis.maximum = 12.5;
    lines.rightAxis.enabled = false;
    lines.leftAxis.formatter = bars.leftAxis.formatter;
    for (std::size_t s = 0; s < series.size(); ++s) {
        charts::BarDataSet set;
        set.label = series[s].label;
        set.colors = {series[s].color};
        set.drawValues = false;
        // Points number the months from 1 and barCentre numbers its groups from 0, hence the - 1.
        for (const QPointF& p : series[s].points)
            set.bars.append({g.barCentre(int(p.x()) - 1, int(s)), p.y()});
        bars.dataSets.push_back(set);
        charts::LineDataSet line;
        line.label = series[s].label;
        line.color = series[s].color;
        line.width = 2.5;
        line.horizontalBezier = true;
        line.points = series[s].points;
        lines.dataSets.push_back(line);
    }
    return out;
}

}  // namespace gt::season
