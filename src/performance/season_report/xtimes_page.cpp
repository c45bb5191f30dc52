/*
 * Shows how far each run's xTime lies from its real time, by competition and by phase. xTimesData
 * walks the seasons and the race rows and calls groupOf for each competition, which adds the bars
 * and files the same differences under their phase. The position x and the phase lists are passed
 * by reference and carried from group to group, so the order of the calls sets the order on the
 * page. layoutXTimes draws the groups, takes the four average texts from the phase lists and, for
 * the review, charts the averages of those same lists.
 */
#include "performance/season_report/xtimes_page.h"

#include <algorithm>
#include <cmath>

#include "platform/charts/chart_formatters.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

namespace gt::season_reports {
namespace {

QColor phaseColour(const std::string& phase) {
    const auto rgb = xTimePhaseRgb(phase);
    return QColor(rgb[0], rgb[1], rgb[2]);
}

// The bars of one group from x on; the value lists take the four phases' differences.
XTimeDataSet groupOf(const raceStruct& row, const performanceyearStruct& season,
                     const SeasonReportInput& input, bool bounded, double& x,
                     std::array<std::vector<double>, 4>& values) {
    XTimeDataSet set{row.event, {}, {}};
    std::vector<std::string> seen;
    for (const auto& race : season.races) {
        if (race.event != row.event || !containsRule(race.category, input.reportCategory)) continue;
        // A run without a realtime has no finite difference: never a bar.
        if (!std::isfinite(race.xTimeDiff) || (bounded && !(std::abs(race.xTimeDiff) < 80))) continue;
        // Only a run that is kept moves x on, so a skipped run leaves no hole between the bars.
        set.bars.emplace_back(x, race.xTimeDiff);
        x += 1;
        seen.push_back(race.phase);
        // phaseChart counts the phases from 1 and the value lists start at 0, hence k - 1. A run
        // with no phase chart keeps its bar but enters no average.
        if (const int k = phaseChart(race.phase))
            values[static_cast<std::size_t>(k - 1)].push_back(race.xTimeDiff);
    }
    // Lists each phase present once, in the order of xTimePhases and not of the runs.
    for (const std::string& p : xTimePhases)
        if (std::find(seen.begin(), seen.end(), p) != seen.end()) set.colourPhases.push_back(p);
    return set;
}

charts::BarDataSet barsOf(const XTimeDataSet& group) {
    charts::BarDataSet set;
    for (const auto& [x, y] : group.bars) set.bars.append({x, y});
    set.label = QString::fromStdString(group.label);
    for (const std::string& p : group.colourPhases) set.colors.append(phaseColour(p));
    return set;
}

}  // namespace

XTimesPageData xTimesData(const SeasonReportInput& input, ReportKind kind) {
    XTimesPageData data;
    double x = 0;
    if (kind == ReportKind::seasonReview) {
        for (const performanceyearStruct& season : input.athlete.years) {
            if (!isReportSeason(input, season)) continue;
            for (const raceStruct& row : input.races) {
                if (row.year != season.year) continue;
                // The review passes true for bounded, so a difference counts only below 80 in
                // size: 79.9 and -79.9 stay, 80 goes. The career passes false and drops only
                // differences that are not finite.
                XTimeDataSet group = groupOf(row, season, input, true, x, data.phaseValues);
                if (!group.bars.empty()) data.groups.push_back(std::move(group));
                // Sets x anew from the number of groups, whatever groupOf left in it. Groups start
                // 10 / 1.5 apart, at 0, about 6.67, about 13.33 and so on. A competition without
                // bars is not stored, so the next one takes its place.
                x = double(data.groups.size()) * 10 / 1.5;
            }
        }
    } else {
        // Without any season the layout returns before it draws anything.
        data.hasSeasons = !input.athlete.years.empty();
        for (const performanceyearStruct& season : input.athlete.years)
            for (const raceStruct& row : input.races) {
                // A pairing of season and row that fails one of these tests still adds an empty
                // group, which holds a place on the axis. Two seasons and three rows make six
                // groups, and x ends at 40.
                if (row.year == season.year && isCareerSeason(input, season) && row.check)
                    data.groups.push_back(groupOf(row, season, input, false, x, data.phaseValues));
                else
                    data.groups.push_back({row.event, {}, {}});
                x = double(data.groups.size()) * 10 / 1.5;
            }
    }
    // Leaves room after the last group. Three groups put x at 20 and the maximum at 23; no groups
    // give 3.
    data.xMaximum = x + 3;
    return data;
}

std::array<QString, 4> xTimeLabelTexts(const XTimesPageData& data) {
    static const char* prefixes[4] = {"Heats 1: ", "Heats 2: ", "Semifinal: ", "Final: "};
    std::array<QString, 4> out;
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = QLatin1String(prefixes[k]) + QString::fromStdString(xTimeAverageText(data.phaseValues[k]));
    return out;
}

void layoutXTimes(ChartedPage& page, const XTimesPageData& data, ReportKind kind) {
    if (!data.hasSeasons) return;
    const bool review = kind == ReportKind::seasonReview;
    const double left = pdf::pageWidth * 0.5 - 250;
    if (review)
        page.page.add(label({left, 720, 500, 35},
                            QStringLiteral("xTimes vs real time difference per phase and competition."),
                            fonts::systemFont(11)));
    charts::BarChartSpec competition;
    QStringList competitions;
    for (const XTimeDataSet& group : data.groups) {
        competition.dataSets.push_back(barsOf(group));
        competitions << QString::fromStdString(group.label);
    }
    // The axis is hidden, but its limits still place the bars: the first stands at 0, with 3 free
    // units before it.
    competition.xAxis.enabled = false;
    competition.xAxis.minimum = -3;
    competition.xAxis.maximum = data.xMaximum;
    competition.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    competition.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    // The competitions are named in order under the bars, wrapped on the page: a chart's own
    // legend keeps to one line and shortens a season of long event names to "World ...". The
    // chart gives up height when the names need more than the room above the next title.
    competition.legend = false;
    const QFont namesFont = fonts::systemFont(9);
    const QString names = competitions.join(QStringLiteral("   \u00b7   "));
    // Measured with the font and the width of 500 that the label below uses; if one changes, the
    // other must too, or the names no longer fit their box.
    const double namesHeight =
        competitions.isEmpty() ? 0 : std::ceil(pdf::wrappedFieldHeight(names, namesFont, 500));
    // The chart's top stays at 700 and only its bottom moves. In the review, names 50 high leave
    // it at 400, while names 100 high raise it to 438 and cut the chart to 262. The 338 keeps the
    // names clear of the next title, whose box ends at 335.
    const double chartBottom = review ? std::max(400.0, 338 + namesHeight) : 400;
    reports::addChart(page, {left, chartBottom, 500, 700 - chartBottom}, std::move(competition));
    if (!competitions.isEmpty())
        page.page.add(label({left, chartBottom - namesHeight, 500, namesHeight}, names, namesFont));

    const std::array<QString, 4> texts = xTimeLabelTexts(data);
    // Four labels of 120 with gaps of 5 take 495 in width, starting 220 left of the page's centre.
    double x = pdf::pageWidth * 0.5 - 220;
    const double y = 400 + 300;
    for (std::size_t k = 0; k < 4; ++k) {
        page.page.add(label({x, y, 120, 18}, texts[k], fonts::systemFont(12), Qt::AlignLeft));
        page.page.add(pdf::BoxItem{{x - 4, y, 4, 18}, phaseColour(xTimePhases[k]), 1});
        x += 120 + 5;
    }
    if (!review) return;
    page.page.add(label({left, 300, 500, 35}, QStringLiteral("xTimes vs real time difference per phase."),
                        fonts::systemFont(11)));
    charts::BarChartSpec phases;
    for (std::size_t i = 0; i < 4; ++i) {
        charts::BarDataSet set;
        const auto& values = data.phaseValues[i];
        // A phase without runs would divide by zero. It keeps its data set but gets no bar, and
        // the others stay at their own places from 1 to 4.
        if (!values.empty()) {
            double sum = 0;
            for (double v : values) sum += v;
            set.bars.append({double(i + 1), sum / double(values.size())});
        }
        set.label = QString::fromStdString(xTimePhases[i]);
        set.colors = {phaseColour(xTimePhases[i])};
        phases.dataSets.push_back(set);
    }
    phases.xAxis.enabled = false;
    phases.leftAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    phases.rightAxis.formatter = std::make_shared<YAxisPercentageValueFormatter>();
    reports::addChart(page, {left, 20, 500, 300}, std::move(phases));
}

}  // namespace gt::season_reports
