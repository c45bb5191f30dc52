#pragma once
// What the four team reports share: their title page, content page, section titles, rank
// badges, the result table and the count lines. Pages are models; writing them is the chain's.
#include <QColor>
#include <QString>
#include <vector>

#include "platform/pdf/page.h"
#include "records/lists/team_lists.h"
#include "team/team_report_values.h"

namespace gt::team_reports {

inline const QColor goldColor{214, 194, 120};
inline const QColor darkGoldColor{147, 133, 81};

// The three title lines at (75, 500), (75, 420) and (100, 350); `logo` "logo2025_base" or
// "logo2024_base".
pdf::Page makeTeamTitlePage(const QString& first, const QString& second, const QString& third, const char* logo);
// The content page: background, the small "logo2025_base" and the footer.
pdf::Page makeTeamReportPage();

// The section title centred at y with the rule under it.
void addSectionTitle(pdf::Page& page, const QString& title, double y);
// A rounded badge behind a number; nothing when the number has no badge colour.
void addRankBadge(pdf::Page& page, const pdf::PageRect& frame, std::int64_t value);
void addText(pdf::Page& page, const pdf::PageRect& frame, const QString& text, double size, bool bold = false,
             Qt::Alignment alignment = Qt::AlignLeft, QColor colour = Qt::black);

// The result table of the given seasons from y (header), rows 35 apart; returns the y after it.
double addResultTable(pdf::Page& page, const std::vector<const mtSeasonStruct*>& seasons, double y);
// The athlete's name with the rule under it.
void addAthleteHeading(pdf::Page& page, const QString& name, double y, double ruleWidth);
// "ICF Ranking: n" at the right with its badge, widened to 15 points from `wideFrom` on.
void addRankingLine(pdf::Page& page, const mtCatsStruct& entry, double y, int wideFrom);
// The four count lines from y, 20 apart; returns the y after them.
double addCountLines(pdf::Page& page, const TeamResultCounts& counts, const QString& top6Label, double y);

// The final position of the season at the event: the last race of it with one, else none.
std::int64_t seasonEventPosition(const mtSeasonStruct& season, const char* event);

}  // namespace gt::team_reports
