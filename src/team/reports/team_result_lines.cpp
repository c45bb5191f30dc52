// The team reports' result parts: the season results table, an athlete's heading, a ranking line
// and the counts of results.
#include "team/reports/team_report_kit.h"

#include "kit/product_image.h"
#include "platform/fonts/font_table.h"
#include "platform/pdf/page_renderer.h"

#include <algorithm>
#include <memory>

namespace gt::team_reports {

// The header row stands at y, the first season 30 below it and each further one 35 lower: from y =
// 700, two seasons stand at 670 and 635, and 600 is returned. The pointers must not be null.
double addResultTable(pdf::Page& page, const std::vector<const mtSeasonStruct*>& seasons, double y) {
    static const char* heads[] = {" ", "EP", "WC1", "WC2", "WC3", "WC4", "WC5", "SP"};
    // Runs parallel to heads, so both lists must change together. Slot 0 is null because the year
    // column takes the continue below before an event would be compared.
    static const char* events[] = {nullptr, "EUROS", "WC1", "WC2", "WC3", "WC4", "WC5", "WCH"};
    for (int c = 0; c < 8; ++c)
        addText(page, {130.0 + 40 * c, y, 40, 20}, QString::fromLatin1(heads[c]), 9, true, Qt::AlignHCenter);
    y -= 30;
    for (const mtSeasonStruct* season : seasons) {
        for (int c = 0; c < 8; ++c) {
            const double x = 130.0 + 40 * c;
            if (c == 0) {
                addText(page, {x, y, 40, 20}, QString::number(season->year), 9, false, Qt::AlignHCenter);
                continue;
            }
            const std::int64_t pos = seasonEventPosition(*season, events[c]);
            // The badge goes behind the number: added first, drawn first.
            if (pos != 0) addRankBadge(page, {x + 10, y + 9, 20, 10}, pos);
            addText(page, {x, y, 40, 20}, pos != 0 ? QString::number(pos) : QStringLiteral("-"), 9, false,
                    Qt::AlignHCenter);
        }
        y -= 35;
    }
    return y;
}

void addAthleteHeading(pdf::Page& page, const QString& name, double y, double ruleWidth) {
    page.add(pdf::BoxItem{{30, y - 6, ruleWidth, 3}, darkGoldColor});
    // The name has the rule's width: nothing else stands on its line.
    addText(page, {30, y, ruleWidth, 20}, name, 15, true);
}

void addRankingLine(pdf::Page& page, const mtCatsStruct& entry, double y, int wideFrom) {
    // Only the first stored season counts; an entry without seasons gives 0 and so gets no badge,
    // while the text is still added.
    const std::int64_t ranking = entry.seasons.empty() ? 0 : entry.seasons.front().icfrankingpos;
    // Both badges end at x = 500, the right edge of the text frame. With wideFrom 10, rank 7 takes
    // the 10 wide box from 490 and rank 12 the 15 wide one from 485.
    if (ranking > 0 && ranking <= 15)
        addRankBadge(
            page, ranking >= wideFrom ? pdf::PageRect{485, y + 8, 15, 10} : pdf::PageRect{490, y + 8, 10, 10},
            ranking);
    addText(page, {300, y, 200, 20}, icfRankingText(entry), 10, false, Qt::AlignRight);
}

double addCountLines(pdf::Page& page, const TeamResultCounts& c, const QString& top6Label, double y) {
    QString medals = QStringLiteral("Medals: ") + QString::number(c.medals);
    if (c.championshipMedals > 0)
        medals += QStringLiteral(" (with ") + QString::number(c.championshipMedals) +
                  QStringLiteral(" in EP or SP)");
    // The number follows top6Label directly, so the label must bring its own colon and space.
    const QString lines[] = {
        medals, top6Label + QString::number(c.top6), QStringLiteral("Top 15: ") + QString::number(c.top15),
        QStringLiteral("International events: ") + QString::number(c.internationalEvents)};
    for (const QString& line : lines) {
        addText(page, {30, y, 160, 20}, line, 9);
        y -= 20;
    }
    return y;
}

}  // namespace gt::team_reports
