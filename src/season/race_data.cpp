/*
 * Turns the season's race columns into table rows, and rows and records into charts, without
 * keeping state between calls. buildRaceResults comes first: raceProgressionPie reads its rows by
 * column number, and raceResultColumn gives the same numbers for identifiers. The other two charts
 * go straight to the records, one to the ranking releases of the athlete's years, the other to
 * section percentages. Columns are parallel by index but may differ in length, so indexes are
 * checked before use.
 */
#include "season/race_data.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/values.h"
#include "season/season_in_view.h"

namespace gt::season {

namespace {

template <class T>
const T* item(const std::vector<T>& v, std::size_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

class LabelList : public AxisValueFormatter {
public:
    explicit LabelList(QStringList labels) : labels_(std::move(labels)) {}
    QString stringForValue(double value) const override {
        // Position 1 is the first label. Positions between entries round to the nearest, 2.4 to
        // the second; 0 or a position past the list gives an empty string.
        const long k = std::lround(value);
        return k >= 1 && k <= labels_.size() ? labels_[qsizetype(k - 1)] : QString();
    }

private:
    QStringList labels_;
};

void lineStyle(charts::LineDataSet& set) {
    set.width = 2.5;
    set.horizontalBezier = true;
}

}  // namespace

QString gapText(double gap) {
    return shortestDecimalString(std::round(gap * 100.0) / 100.0);
}

std::vector<RaceResultRow> buildRaceResults(const racedataplanning_v3& r) {
    std::vector<RaceResultRow> rows;
    // A race is its event at its place: two World Cups in a row are two races, not one.
    const auto placeOf = [&r](std::size_t i) {
        const std::string* loc = item(r.location, i);
        return loc ? QString::fromStdString(*loc) : QString();
    };
    std::optional<std::pair<std::string, QString>> previous;
    // First pass: one row per stretch of equal event and place, so consecutive H1, H2 and SF runs
    // of a race share a row. Entries with an empty event at the start make none.
    for (std::size_t i = 0; i < r.event.size(); ++i) {
        const std::pair<std::string, QString> race{r.event[i], placeOf(i)};
        if (previous ? race == *previous : race.first.empty()) continue;
        rows.push_back({QString::fromStdString(r.event[i]), race.second, {}, {}, {}});
        previous = race;
    }
    for (std::size_t i = 0; i < r.event.size(); ++i) {
        const std::string* q = item(r.phase, i);
        const auto* pos = item(r.pos, i);
        const double* time = item(r.time, i);
        const auto* pen = item(r.timePen, i);
        const double* best = item(r.bestTime, i);
        const auto* bestPen = item(r.bestTimePen, i);
        if (!q || !pos || !time || !pen || !best || !bestPen) continue;  // a run with short columns
        const QString phase = QString::fromStdString(*q);
        const QString event = QString::fromStdString(r.event[i]);
        const QString place = placeOf(i);
        for (RaceResultRow& row : rows) {
            if (row[0] != event || row[1] != place) continue;
            const QString& p = row[2];
            // Keeps the furthest phase in the order H1, H2, SF, FL, whatever the record order: SF,
            // H1, FL ends at FL, with H1 refused on the way. p refers to row[2], so this must be
            // settled before row[2] is written.
            const bool take = p.isEmpty() || p == "H1" || (p == "H2" && phase != "H1") ||
                              (p == "SF" && phase != "H1" && phase != "H2");
            if (!take) continue;
            row[2] = phase;
            row[4] = QString::number(*pos);
            // Penalty seconds count on both sides: 95.5 + 2 against a best of 94.0 + 0 is a gap of
            // 3.5.
            row[3] = gapText((*time + double(*pen)) - (*best + double(*bestPen)));
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const RaceResultRow& a, const RaceResultRow& b) {
        // Normalising makes composed and decomposed accents compare equal, and code points give an
        // order independent of the locale. The stable sort leaves rows of the same event in record
        // order.
        const QList<uint> x = a[0].normalized(QString::NormalizationForm_C).toUcs4();
        const QList<uint> y = b[0].normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    });
    return rows;
}

std::optional<int> raceResultColumn(const QString& identifier) {
    // The order must follow the columns of RaceResultRow, since the position is returned as the
    // column: "resultID" is 2, the phase.
    static const QStringList ids{"eventID", "locationID", "resultID", "distanceID", "posID"};
    const qsizetype i = ids.indexOf(identifier);
    return i < 0 ? std::nullopt : std::optional<int>(int(i));
}

charts::PieChartSpec raceProgressionPie(const std::vector<RaceResultRow>& rows) {
    int heats = 0, semi = 0, final = 0, medal = 0;
    for (const RaceResultRow& row : rows) {
        const int pos = row[4].toInt();
        if (row[2] == "H2")
            ++heats;
        else if (row[2] == "H1")
            (pos > 20 ? heats : semi)++;
        else if (row[2] == "SF")
            ++semi;
        else if (row[2] == "FL")
            (pos > 3 || row[4] == "0" ? final : medal)++;
    }
    std::vector<charts::PieSlice> slices;
    const double n = double(rows.size());
    auto add = [&](int count, const char* label, QColor color) {
        // A count of at least 1 implies a row, so n is not zero here. Rows without a known phase
        // stay in n: with 4 rows, one of them blank, the values add up to 75.
        if (count >= 1) slices.push_back({count * 100.0 / n, label, color});
    };
    add(heats, "Heats", {215, 11, 11});
    add(semi, "Semifinal", {215, 120, 11});
    add(final, "Final", {18, 215, 11});
    add(medal, "Medal", {204, 204, 0});
    return summaryPie(std::move(slices));
}

RankingHistory rankingHistoryChart(const athletesplanning_v6& athlete) {
    RankingHistory out;
    charts::LineDataSet points, ranking;
    points.label = QStringLiteral("Points");
    points.color = systemColor::red;
    ranking.label = QStringLiteral("Ranking");
    ranking.color = systemColor::blue;
    ranking.rightAxis = true;
    lineStyle(points);
    lineStyle(ranking);
    int k = 1;
    for (auto s = athlete.year.rbegin(); s != athlete.year.rend(); ++s) {
        const icfdataplanning_v1& icf = s->icfdata;
        for (std::int64_t r : icf.release) {
            // A release number is a 1-based index into points and pos, so 0 is refused before r -
            // 1 is formed. A skipped release doesn't advance k, which keeps x in step with the
            // labels.
            if (r < 1 || std::size_t(r) > icf.points.size() || std::size_t(r) > icf.pos.size()) continue;
            points.points.append({double(k), icf.points[std::size_t(r - 1)]});
            ranking.points.append({double(k), double(icf.pos[std::size_t(r - 1)])});
            out.labels.append(QStringLiteral("%1-%2").arg(s->year).arg(r));
            ++k;
        }
    }
    charts::LineChartSpec& spec = out.spec;
    spec.dataSets = {points, ranking};
    // LabelList keeps its own copy of the labels, so it must be made after the loop has filled
    // them.
    spec.xAxis.formatter = std::make_shared<LabelList>(out.labels);
    spec.xAxis.granularity = 1;
    spec.xAxis.labelRotation = -90;
    spec.xAxis.minimum = 0.5;
    spec.xAxis.maximum = double(out.labels.size()) + 0.5;
    spec.xAxis.gridLines = false;
    spec.leftAxis.gridLines = false;
    spec.rightAxis.gridLines = false;
    spec.rightAxis.formatter = std::make_shared<YAxisIntValueFormatter>();
    spec.legend = true;
    return out;
}

std::optional<charts::LineChartSpec> sectionPercentageChart(const racedataplanning_v3& r,
                                                            const std::array<bool, 4>& phases,
                                                            const std::optional<QString>& event) {
    if (r.percentajes.empty()) return std::nullopt;
    static const char* names[] = {"H1", "H2", "SF", "FL"};
    const std::size_t sections = r.percentajes.front().size();
    std::vector<double> sums(sections, 0.0);
    int n = 0;
    for (std::size_t i = 0; i < r.percentajes.size(); ++i) {
        if (event && (i >= r.event.size() || QString::fromStdString(r.event[i]) != *event)) continue;
        if (i >= r.phase.size()) continue;
        bool on = false;
        for (int b = 0; b < 4; ++b) on = on || (phases[b] && r.phase[i] == names[b]);
        if (!on) continue;
        for (std::size_t j = 0; j < sections && j < r.percentajes[i].size(); ++j)
            sums[j] += r.percentajes[i][j];
        ++n;
    }
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.label = QStringLiteral("Time percentage");
    set.color = QColor(0, 0, 0, 178);
    set.rightAxis = true;
    lineStyle(set);
    // With no matching race the set stays empty but the chart is still returned; none is kept for
    // a season without percentages. Values of 30 and 34 in a section average to 32.
    if (n > 0)
        for (std::size_t j = 0; j < sections; ++j) set.points.append({double(j + 1), sums[j] / n});
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    spec.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    spec.legend = true;
    return spec;
}

}  // namespace gt::season
