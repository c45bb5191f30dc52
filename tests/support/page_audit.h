#pragma once
// The report audit: what a coach reads cut, covered or crossed on a printed page. Works on the
// laid-out pages themselves (the PDFs hold one picture per page, so a PDF reader finds no text
// in them): every text must fit its field, lie inside the printable part of the page, overlap
// no other text, be crossed by no drawn rule nor by a line a picture draws (a chart's frame, axis
// or grid), be painted over by no box drawn after it, and never read "nan" or "inf".
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/pdf/page.h"

namespace gt::test {

struct PageFinding {
    int page = 0;   // from 1
    QString kind;   // "cut", "edge", "overlap", "rule", "covered", "nan"
    QString text;   // the text concerned
    QString other;  // the second text of an overlap
    QString line() const;
};

// With GT_AUDIT_GRAB=folder set, a picture of every audited page is kept there too, to look at.
std::vector<PageFinding> auditPages(const std::vector<pdf::Page>& pages);
// The findings as lines, for a test's failure message.
QStringList findingLines(const std::vector<PageFinding>& findings);

}  // namespace gt::test
