/*
 * Turns the chosen season's penalty records into six pies and one line of totals, in two steps.
 * penaltyCausesData walks races, records and touches once, tallies five codes per touch and
 * converts the tallies to percentages; layoutPenaltyCauses then only places those results on the
 * page. Both steps rely on the same pie order: pie 0 is the gate kind, and code table t feeds pie
 * t + 1. The label tables also set the size of the tallies, so a code without a label is left out
 * of its pie.
 */
#include "performance/season_report/penalty_causes_page.h"

#include "core/log.h"
#include "core/values.h"
#include "platform/fonts/font_table.h"

namespace gt::season_reports {
namespace {

// A detail list shorter than the penalty kinds reads as undetermined there.
std::int64_t codeAt(const std::vector<std::int64_t>& list, std::size_t j) {
    // The detail lists are matched to penkind by position, so entry j of each one describes touch
    // j. Reading 0 past the end keeps a record with short lists in the count.
    return j < list.size() ? list[j] : 0;
}

// Indexed by code, so it needs as many entries as the longest table using it, the eight labels of
// the first one. Entry 0 is not reached through sliceColour, which handles code 0 first.
const QColor codeColours[8] = {blueColor,       {128, 162, 255}, {58, 98, 206},   {120, 120, 120},
                               {178, 102, 255}, {255, 102, 189}, {255, 122, 122}, {158, 198, 206}};

struct CodeTable {
    QStringList labels;
    QColor zeroColour;
};

// `pie` counts the coded pies from 0 and must stay within 0 to 4: touched part, pole, direction,
// style, moment. That is one less than the index in PenaltyCausesData::pies. A label's position in
// its list is the code it stands for, so inserting or reordering labels changes what existing
// records show.
const CodeTable& table(int pie) {
    static const CodeTable tables[5] = {
        {{"Undertermined", "Front boat", "Middle boat", "Paddle", "Head", "Body", "Arms", "Tail"}, blueColor},
        {{"Undertermined", "Inner pole", "Outer pole"}, systemBlueColor},
        {{"Undertermined", "Right", "Left", "Spin right", "Spint left"}, systemBlueColor},
        {{"Undertermined", "Draw", "Sweep", "Backstroke", "Punt", "Crossbow"}, blueColor},
        {{"Undertermined", "Entry", "Rotation", "Exit"}, systemBlueColor},
    };
    return tables[pie];
}

QColor sliceColour(int pie, int code) {
    if (code == 0) return table(pie).zeroColour;
    // The pole pie has its own two colours, one for code 1 and one for code 2.
    if (pie == 1) return code == 1 ? QColor(204, 204, 10) : QColor(255, 153, 51);
    return codeColours[code];
}

}  // namespace

PenaltyCausesData penaltyCausesData(const SeasonReportInput& input) {
    PenaltyCausesData data;
    std::int64_t ups = 0, downs = 0;
    std::array<std::vector<double>, 5> tallies;
    for (int t = 0; t < 5; ++t)
        tallies[static_cast<std::size_t>(t)].assign(static_cast<std::size_t>(table(t).labels.size()), 0);
    for (const performanceracesstatisticStruct* race : seasonRaces(input, CategoryRule::contains).season) {
        // Gates are added for each race, with or without a touch, because they are the base of the
        // touch rate.
        data.totalGates += race->gates;
        for (const pendata030& r : race->pendetail)
            for (std::size_t j = 0; j < r.penkind.size(); ++j) {
                // Only kind 1 is a touch; other entries are skipped but still use up their
                // position j in the detail lists.
                if (r.penkind[j] != 1) continue;
                (codeAt(r.gatekind, j) == 1 ? downs : ups) += 1;
                // The order must match the tables in table(), since the position here selects both
                // the tally and its labels.
                const std::int64_t codes[5] = {codeAt(r.penway, j), codeAt(r.polekind, j),
                                               codeAt(r.direction, j), codeAt(r.style, j),
                                               codeAt(r.moment, j)};
                bool undetermined = false;
                for (std::size_t t = 0; t < 5; ++t) {
                    undetermined |= codes[t] == 0;
                    // A code outside the page's table has no slice.
                    if (codes[t] >= 0 && codes[t] < static_cast<std::int64_t>(tallies[t].size()))
                        tallies[t][static_cast<std::size_t>(codes[t])] += 1;
                }
                // One log entry per touch, however many of its five codes are 0.
                if (undetermined) log("Undertermined " + race->event + " " + race->phase);
            }
    }
    data.totalPenalties = ups + downs;
    // Without touches the gate pie stays empty. With at least one, both slices are added, even one
    // of 0 percent: 9 ups and 3 downs give 75 and 25.
    if (ups + downs > 0)
        data.pies[0] = {
            {share(double(ups), double(ups + downs)), QStringLiteral("Ups"), QColor(213, 33, 33)},
            {share(double(downs), double(ups + downs)), QStringLiteral("Downs"), QColor(49, 151, 18)}};
    for (int t = 0; t < 5; ++t) {
        const auto& tally = tallies[static_cast<std::size_t>(t)];
        // The base is the sum of the codes that have a slice, not the number of touches, so the
        // slices still make up 100 percent when a code was left out. Tallies of 1, 3 and 0 give
        // slices of 25 and 75 and none for the third.
        double sum = 0;
        for (double c : tally) sum += c;
        for (std::size_t c = 0; c < tally.size(); ++c)
            if (const double v = share(tally[c], sum); v > 0)
                data.pies[static_cast<std::size_t>(t) + 1].push_back(
                    {v, table(t).labels[static_cast<int>(c)], sliceColour(t, static_cast<int>(c))});
    }
    return data;
}

QString penaltyTotalsText(std::int64_t gates, std::int64_t penalties) {
    return QStringLiteral("Total gates: %1    -    Total penalties: %2 (%3%)")
        .arg(gates)
        .arg(penalties)
        .arg(twoDecimalString(gates > 0 ? double(penalties) * 100 / double(gates) : 0));
}

void layoutPenaltyCauses(ChartedPage& page, const PenaltyCausesData& data) {
    const QString titles[6] = {QStringLiteral("Gate"),  QStringLiteral("Penalty cause"),
                               QStringLiteral("Pole"),  QStringLiteral("Direction of Turn"),
                               QStringLiteral("Style"), QStringLiteral("Phase of Movement")};
    const double w2 = pdf::pageWidth / 2;
    for (int i = 0; i < 6; ++i) {
        // Even i go to the left column and odd i to the right. The integer division i / 2 gives
        // the row, so the frames start at y 480, 240 and 0.
        const pdf::PageRect frame{i % 2 == 0 ? w2 - 250 : w2, 480.0 - 240.0 * (i / 2), 250, 250};
        charts::PieChartSpec pie = analysisPie(8, 7);
        pie.slices = data.pies[static_cast<std::size_t>(i)];
        pie.labelColor = Qt::black;
        pie.labelFont = fonts::systemFont(8);
        pie.legendFontSize = 8;
        pie.legendOffset = 30;
        reports::addChart(page, frame, std::move(pie));
    }
    // The captions come after all the pies because they overlap them: the second row's caption
    // spans y 470 to 500, while the first row's charts begin at 480.
    for (int i = 0; i < 6; ++i) {
        const pdf::PageRect frame{i % 2 == 0 ? w2 - 250 : w2, 480.0 - 240.0 * (i / 2) + 250 - 20, 250, 30};
        addGoldLabel(page, frame, titles[i], 22, Qt::AlignHCenter, true);
    }
    page.page.add(label({w2 - 250, 740, 500, 35}, penaltyTotalsText(data.totalGates, data.totalPenalties),
                        fonts::systemFont(11)));
}

}  // namespace gt::season_reports
