/*
 * Averages the athlete's time loss in each section and draws the result as five charts with their
 * averages in words. splitAnalysisData picks the builder by report kind; both builders count a run
 * in chart 0 and, where it has a phase chart, in one of charts 1 to 4. layoutSplitAnalysis takes
 * the finished lines and must get the same kind they were built with, because only the season
 * review fills and draws the past line.
 */
#include "performance/season_report/split_analysis_page.h"

#include "core/values.h"
#include "platform/fonts/font_table.h"

namespace gt::season_reports {
namespace {

// Running totals of one group of losses. Keeping the largest beside the sum lets one loss be taken
// out later without storing the list.
struct Half {
    double sum = 0;
    int count = 0;
    double largest = 0;
    void add(double loss) {
        sum += loss;
        ++count;
        if (loss > largest) largest = loss;
    }
    // Call it once, after the last add: largest is not worked out again, so a second call could
    // subtract the same loss twice. Losses of 1, 1, 1, 1, 1 and 7 have sum 12 and count 6;
    // afterwards they are 5 and 5, and the average falls from 2 to 1. A group of five is left as
    // it is.
    void dropOutlier() {
        if (count <= 5) return;
        sum -= largest;
        --count;
    }
};

PhaseLines seasonReviewLines(const SeasonReportInput& input) {
    PhaseLines lines;
    const int n = reportSections(input);
    for (int s = 1; s <= n; ++s) {
        // Declared inside the section loop so that each section starts from zero.
        std::array<Half, 5> current, past;
        for (const performanceyearStruct& season : input.athlete.years) {
            // The seasons other than the chosen one share one pool, so the outlier rule takes one
            // loss from the whole pool, not one per season.
            auto& halves = isReportSeason(input, season) ? current : past;
            for (const auto& race : season.races) {
                double loss = 0;
                // A run without a loss for this section is passed over here only; it can still
                // count in the other sections.
                if (!containsRule(race.category, input.reportCategory) || !sectionLoss(race, s, loss))
                    continue;
                halves[0].add(loss);
                // A phaseChart of 0 means that the run has no phase chart, so it counts in the
                // overall chart alone.
                if (const int k = phaseChart(race.phase)) halves[static_cast<std::size_t>(k)].add(loss);
            }
        }
        // This has to wait until the seasons are all added and must come before the division
        // below. Each chart judges its own group: with six runs overall and three in one phase,
        // the overall chart loses its largest while the phase chart keeps all three.
        for (Half& h : current) h.dropOutlier();
        for (Half& h : past) h.dropOutlier();
        for (std::size_t k = 0; k < 5; ++k) {
            // A section without runs gets a 0 in the current line but no point in the past line.
            // The averages in the text follow from that: values 2, none and 4 give a mean of 2 for
            // current and of 3 for past.
            lines[k].current.append({double(s), current[k].count ? current[k].sum / current[k].count : 0});
            if (past[k].count > 0) lines[k].past.append({double(s), past[k].sum / past[k].count});
        }
    }
    return lines;
}

PhaseLines careerLines(const SeasonReportInput& input) {
    PhaseLines lines;
    // The ticked races are chosen once, as the choice does not depend on the section. No outlier
    // is dropped for the career, and the past lists stay empty.
    const RaceList runs = careerTickedRaces(input, CategoryRule::contains);
    const int n = reportSections(input);
    for (int s = 1; s <= n; ++s) {
        std::array<Half, 5> all;
        for (const performanceracesstatisticStruct* race : runs) {
            double loss = 0;
            if (!sectionLoss(*race, s, loss)) continue;
            all[0].add(loss);
            if (const int k = phaseChart(race->phase)) all[static_cast<std::size_t>(k)].add(loss);
        }
        for (std::size_t k = 0; k < 5; ++k)
            lines[k].current.append({double(s), all[k].count ? all[k].sum / all[k].count : 0});
    }
    return lines;
}

}  // namespace

double meanOf(const QList<QPointF>& points) {
    if (points.isEmpty()) return 0;
    double sum = 0;
    // Sections weigh the same however many runs stand behind them: a section mean of 2 from ten
    // runs and one of 4 from a single run give 3.
    for (const QPointF& p : points) sum += p.y();
    return sum / double(points.size());
}

PhaseLines splitAnalysisData(const SeasonReportInput& input, ReportKind kind) {
    return kind == ReportKind::seasonReview ? seasonReviewLines(input) : careerLines(input);
}

void layoutSplitAnalysis(ChartedPage& page, const PhaseLines& lines, ReportKind kind) {
    const bool review = kind == ReportKind::seasonReview;
    if (review)
        page.page.add(fittedLabel(
            {47.5, 750, 500, 22},
            QStringLiteral("Average time loss against the fastest athelte in each split. If there "
                           "are more than 5 runs, outliers are deleted."),
            fonts::systemFont(11), Qt::AlignLeft));
    else
        page.page.add(label({100, 770, 400, 22},
                            QStringLiteral("Average time loss against the fastest athelte in each split"),
                            fonts::systemFont(15), Qt::AlignLeft));
    addPhaseCaptions(page);

    for (std::size_t k = 0; k < 5; ++k) {
        const pdf::PageRect& c = phaseChartFrames[k];
        const bool overall = k == 0;
        // Charts 1 and 3 stand on the left and 2 and 4 on the right. The left ones measure their
        // text box from the frame's right edge and align right, the right ones start 10 in from
        // the left edge.
        const bool leftColumn = k == 1 || k == 3;
        const QFont font = copperplate(overall ? 12 : 10);
        const Qt::Alignment align = overall ? (review ? Qt::AlignRight : Qt::AlignLeft)
                                            : (leftColumn ? Qt::AlignRight : Qt::AlignLeft);
        const QString current = twoDecimalString(meanOf(lines[k].current)) + QLatin1Char('%');
        if (review) {
            const pdf::PageRect upper =
                overall      ? pdf::PageRect{c.x + c.width - 300, c.y + c.height - 15, 290, 30}
                : leftColumn ? pdf::PageRect{c.x + c.width - 130, c.y + c.height - 8, 120, 22}
                             : pdf::PageRect{c.x + 10, c.y + c.height - 8, 150, 22};
            // y grows upwards, so lowering it puts the past average under the current one. The
            // step of 15 or 10 is smaller than the box height, so the two boxes overlap and only
            // the step keeps the lines of text apart.
            pdf::PageRect lower = upper;
            lower.y -= overall ? 15 : 10;
            const QString middle = overall ? QStringLiteral(" time loss per section") : QString();
            page.page.add(label(upper, QStringLiteral("Average") + middle + QStringLiteral(": ") + current,
                                font, align));
            page.page.add(label(lower,
                                QStringLiteral("Past average") + middle + QStringLiteral(": ") +
                                    twoDecimalString(meanOf(lines[k].past)) + QLatin1Char('%'),
                                font, align, grayColor));
        } else {
            const pdf::PageRect frame =
                overall      ? pdf::PageRect{c.x + c.width - 210, c.y + c.height - 15, 200, 30}
                : leftColumn ? pdf::PageRect{c.x + c.width - 110, c.y + c.height - 8, 100, 22}
                             : pdf::PageRect{c.x + 10, c.y + c.height - 8, 100, 22};
            page.page.add(label(
                frame,
                (overall ? QStringLiteral("Average time loss: ") : QStringLiteral("Average: ")) + current,
                font, align));
        }
    }

    for (std::size_t k = 0; k < 5; ++k) {
        charts::LineChartSpec spec = sectionPercentChart(k > 0);
        spec.dataSets.push_back(reportLine(lines[k].current, Qt::black, QStringLiteral("Percentage"), true));
        if (review)
            spec.dataSets.push_back(reportLine(lines[k].past, halfBlack, QStringLiteral("Percentage"), true));
        // Charts side by side keep only their outer axis; the overall chart keeps both.
        if (k == 1 || k == 3) spec.rightAxis.enabled = false;
        if (k == 2 || k == 4) spec.leftAxis.enabled = false;
        // The review has a second line of text above each chart, so its charts take their frames
        // from belowPastAverage. The career page has one line and uses the frames as they are.
        reports::addChart(page, (review ? belowPastAverage(k) : phaseChartFrames[k]), std::move(spec));
    }
}

}  // namespace gt::season_reports
