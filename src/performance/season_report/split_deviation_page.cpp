/*
 * Works out how far the section losses spread and draws them in the same five frames as the split
 * analysis page, reusing its PhaseLines and meanOf. splitDeviationData gathers the losses of each
 * section as lists, because a deviation needs the values themselves and not just their sum, and
 * reduces each list to one point. layoutSplitDeviation takes no report kind: it draws the current
 * and the past line in every chart.
 */
#include "performance/season_report/split_deviation_page.h"

#include <algorithm>

#include "core/values.h"
#include "platform/fonts/font_table.h"
#include "reports/report_values.h"

namespace gt::season_reports {

// The list is taken by value, so the caller's own stays whole. The size test also keeps erase away
// from an empty list, where max_element returns end. For 1, 2, 3, 4, 5 and 9 the 9 goes, and the
// sample deviation falls from about 2.83 to about 1.58.
std::vector<double> withoutOutlier(std::vector<double> values) {
    if (values.size() > 5) values.erase(std::max_element(values.begin(), values.end()));
    return values;
}

PhaseLines splitDeviationData(const SeasonReportInput& input) {
    PhaseLines lines;
    const int n = reportSections(input);
    for (int s = 1; s <= n; ++s) {
        // New lists for each section. The first index is 0 for the chosen season and 1 for the
        // other seasons together; the second is 0 for overall and 1 to 4 for the phases.
        std::array<std::array<std::vector<double>, 5>, 2> table;  // [half][chart]
        for (const performanceyearStruct& season : input.athlete.years) {
            auto& half = table[isReportSeason(input, season) ? 0 : 1];
            for (const auto& race : season.races) {
                double v = 0;
                if (!containsRule(race.category, input.reportCategory) || !sectionLoss(race, s, v)) continue;
                half[0].push_back(v);
                // The loss is stored a second time under its phase, so the overall list and the
                // phase list each apply the outlier rule to their own length.
                if (const int k = phaseChart(race.phase)) half[static_cast<std::size_t>(k)].push_back(v);
            }
        }
        for (std::size_t k = 0; k < 5; ++k) {
            // One value has no spread: it reads 0, as an empty current list does.
            lines[k].current.append({double(s), sampleStandardDeviation(withoutOutlier(table[0][k]))});
            // No past losses means no point, while a single one gives a point at 0. Only the
            // latter pulls down the past average that meanOf takes over the points.
            if (!table[1][k].empty())
                lines[k].past.append({double(s), sampleStandardDeviation(withoutOutlier(table[1][k]))});
        }
    }
    return lines;
}

void layoutSplitDeviation(ChartedPage& page, const PhaseLines& lines) {
    page.page.add(fittedLabel(
        {47.5, 750, 500, 22},
        QStringLiteral("Standard deviation per section. If there are more than 5 runs, outliers are "
                       "deleted."),
        fonts::systemFont(11), Qt::AlignLeft));
    addPhaseCaptions(page);
    for (std::size_t k = 0; k < 5; ++k) {
        const pdf::PageRect& c = phaseChartFrames[k];
        const bool overall = k == 0;
        const bool leftColumn = k == 1 || k == 3;
        const pdf::PageRect upper = overall ? pdf::PageRect{c.x + c.width - 350, c.y + c.height - 15, 340, 30}
                                    : leftColumn
                                        ? pdf::PageRect{c.x + c.width - 130, c.y + c.height - 8, 120, 22}
                                        : pdf::PageRect{c.x + 10, c.y + c.height - 8, 150, 22};
        pdf::PageRect lower = upper;
        // Moves the grey past line below the current one, further for the overall chart with its
        // larger font.
        lower.y -= overall ? 15 : 10;
        const QFont font = copperplate(overall ? 12 : 10);
        const Qt::Alignment align = overall || leftColumn ? Qt::AlignRight : Qt::AlignLeft;
        const QString middle = overall ? QStringLiteral(" standard deviation per section") : QString();
        // The figure is the mean of the section deviations, not the deviation of all losses taken
        // together: sections at 0.4 and 0.8 read as an average of 0.6.
        page.page.add(label(upper,
                            QStringLiteral("Average") + middle + QStringLiteral(": ") +
                                twoDecimalString(meanOf(lines[k].current)) + QLatin1Char('%'),
                            font, align));
        page.page.add(label(lower,
                            QStringLiteral("Past average") + middle + QStringLiteral(": ") +
                                twoDecimalString(meanOf(lines[k].past)) + QLatin1Char('%'),
                            font, align, grayColor));
    }
    for (std::size_t k = 0; k < 5; ++k) {
        charts::LineChartSpec spec = sectionPercentChart(k > 0);
        spec.dataSets.push_back(reportLine(lines[k].current, Qt::black, QStringLiteral("Percentage"), true));
        spec.dataSets.push_back(reportLine(lines[k].past, halfBlack, QStringLiteral("Percentage"), true));
        // Neighbouring charts drop the axes that face each other; chart 0 spans both columns' role
        // and keeps its two.
        if (k == 1 || k == 3) spec.rightAxis.enabled = false;
        if (k == 2 || k == 4) spec.leftAxis.enabled = false;
        // Two lines of text stand above every chart here, so the reduced frame is used without a
        // condition.
        reports::addChart(page, belowPastAverage(k), std::move(spec));
    }
}

}  // namespace gt::season_reports
