/*
 * Counts the career's touches in one pass over the penalty records, then draws the counts as a
 * line chart, three pies and two lines of text. careerPenaltyData does all the counting, and
 * layoutCareerPenalty only places what it finds there. Within a record, penkind, gatekind, penway
 * and polekind are parallel lists: index j describes the same entry in each. Only entries whose
 * penkind is 1 count as touches.
 */
#include "performance/season_report/career_penalty_page.h"

#include "core/values.h"
#include "performance/season_report/penalty_analysis_page.h"
#include "platform/fonts/font_table.h"

namespace gt::season_reports {
namespace {

// Guards the parallel lists, which may be shorter than penkind. The 0 it returns matches no cause
// and no pole, but as a gate kind it counts among the ups, since only 1 is a down.
std::int64_t codeAt(const std::vector<std::int64_t>& list, std::size_t j) {
    return j < list.size() ? list[j] : 0;
}

// Indexed by penway code minus 1, in step with causeColours and the counters in careerPenaltyData;
// reordering one means reordering all three.
const QString causeLabels[6] = {QStringLiteral("Front boat"), QStringLiteral("Middle boat"),
                                QStringLiteral("Paddle"),     QStringLiteral("Head"),
                                QStringLiteral("Body"),       QStringLiteral("Arms")};
const QColor causeColours[6] = {{128, 162, 255}, {58, 98, 206},   {120, 120, 120},
                                {178, 102, 255}, {255, 102, 189}, {255, 122, 122}};

}  // namespace

CareerPenaltyData careerPenaltyData(const SeasonReportInput& input) {
    CareerPenaltyData data;
    // The distribution takes its races by the equality rule, while the totals and pies below use
    // the contains rule, so the two can rest on different sets of races.
    const RaceList distributionRaces = careerRaces(input, CategoryRule::equality);
    // Sized for the longest race, so addTouches drops nothing.
    std::vector<int> row(touchSections(distributionRaces), 0);
    for (const performanceracesstatisticStruct* race : distributionRaces) addTouches(*race, row);
    data.distribution = distributionPoints(penaltyDistribution(row), input.totalsplits);

    std::int64_t ups = 0, downs = 0, inner = 0, outer = 0;
    double causes[6] = {};
    for (const performanceracesstatisticStruct* race : careerRaces(input, CategoryRule::contains)) {
        // Added once per race, outside the record loop; inside it the gates would be multiplied by
        // the number of records.
        data.totalGates += race->gates;
        for (const pendata030& record : race->pendetail)
            for (std::size_t j = 0; j < record.penkind.size(); ++j) {
                if (record.penkind[j] != 1) continue;
                (codeAt(record.gatekind, j) == 1 ? downs : ups) += 1;
                const std::int64_t way = codeAt(record.penway, j);
                // A code outside 1 to 6 adds to no cause, yet the touch still counts among the ups
                // or downs and so in totalPenalties.
                if (way >= 1 && way <= 6) causes[way - 1] += 1;
                const std::int64_t pole = codeAt(record.polekind, j);
                if (pole == 1) ++inner;
                if (pole == 2) ++outer;
            }
    }
    data.totalPenalties = ups + downs;
    if (ups + downs > 0)
        data.gates = {
            {share(double(ups), double(ups + downs)), QStringLiteral("Ups"), QColor(213, 33, 33)},
            {share(double(downs), double(ups + downs)), QStringLiteral("Downs"), QColor(49, 151, 18)}};
    // The causes are shared out over the touches with a known cause, not over all of them. With 10
    // touches of which 8 have a cause, 2 on the paddle are 2 of 8. The poles below work the same
    // way with inner + outer.
    double causeSum = 0;
    for (double c : causes) causeSum += c;
    for (int c = 0; c < 6; ++c)
        if (const double v = share(causes[c], causeSum); v > 0)
            data.causes.push_back({v, causeLabels[c], causeColours[c]});
    if (inner + outer > 0)
        data.poles = {
            {share(double(outer), double(inner + outer)), QStringLiteral("Outer pole"), QColor(204, 204, 10)},
            {share(double(inner), double(inner + outer)), QStringLiteral("Inner pole"),
             QColor(255, 153, 51)}};
    return data;
}

QString totalPenaltiesText(std::int64_t penalties, std::int64_t gates) {
    // The rate is touches per hundred gates: 18 over 240 gates is 18 * 100 / 240 = 7.50. The
    // percent sign after %2 is literal text.
    return QStringLiteral("Total penalties: %1 (%2%)")
        .arg(penalties)
        .arg(twoDecimalString(gates > 0 ? double(penalties) * 100 / double(gates) : 0));
}

void layoutCareerPenalty(ChartedPage& page, const CareerPenaltyData& data) {
    const pdf::PageRect line{47.5, 430, 500, 300};
    // The frames, pieTitles and slices are matched by index: gates, causes, poles. y grows
    // upwards, so a title is placed from its frame's y plus height.
    const pdf::PageRect pies[3] = {{347.5, 220, 180, 180}, {47.5, 30, 180, 180}, {347.5, 30, 180, 180}};
    addGoldLabel(page, {line.x, line.y + line.height - 8, 500, 30},
                 QStringLiteral("Penalty Distribution Function"));
    const QString pieTitles[3] = {QStringLiteral("Gates"), QStringLiteral("Penalty type"),
                                  QStringLiteral("Pole")};
    for (int i = 0; i < 3; ++i)
        addGoldLabel(page, {pies[i].x, pies[i].y + pies[i].height - 20, 180, 30}, pieTitles[i]);

    charts::LineChartSpec spec = distributionChart();
    spec.dataSets.push_back(
        reportLine(data.distribution, redColor, QStringLiteral("Penalty probability"), false));
    reports::addChart(page, line, std::move(spec));

    const std::vector<charts::PieSlice>* slices[3] = {&data.gates, &data.causes, &data.poles};
    for (int i = 0; i < 3; ++i) {
        charts::PieChartSpec pie = analysisPie(8, 7);
        // data is const and is only read here, so the pie gets its own copy of the slices.
        pie.slices = *slices[i];
        pie.labelColor = Qt::black;
        pie.labelFont = fonts::systemFont(6);
        pie.legendFontSize = 8;
        pie.legendOffset = 30;
        reports::addChart(page, pies[i], std::move(pie));
    }
    const QFont font = fonts::systemFont(13);
    page.page.add(label({47.5, 355, 180, 30}, QStringLiteral("Total gates: %1").arg(data.totalGates), font,
                        Qt::AlignLeft));
    page.page.add(label({47.5, 325, 180, 30}, totalPenaltiesText(data.totalPenalties, data.totalGates), font,
                        Qt::AlignLeft));
}

}  // namespace gt::season_reports
