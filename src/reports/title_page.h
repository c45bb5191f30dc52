#pragma once
// The first page of the season, career and race reports: its own background, a large logo with
// the footer under it, and the athlete's name and country at the lower right. Each report adds
// its own title lines.
#include <QImage>
#include <QString>

#include "platform/pdf/page.h"

namespace gt::reports {

// A new title page; `logo` replaces the program's logo drawing when it is not null.
pdf::Page makeTitlePageView(const QImage& logo = {});

// The athlete's name at (250, 160, 300, 30) and country at (300, 130, 250, 30), right-aligned,
// or "Athlete: UNKNOWN" and "---" for an anonymous report.
void addAthleteLines(pdf::Page& page, const QString& name, const QString& country, bool anonymous);

}  // namespace gt::reports
