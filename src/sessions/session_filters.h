#pragma once
// The shown list of the session browser as a function of every session and the search
// criteria. Each row's searched texts are upper-cased (NFC) once per full list, so a keystroke
// costs one pass of substring tests and a sort, not a case mapping of every row.
#include <QString>
#include <vector>

#include "records/sessions/eventdata.h"
#include "records/sessions/tagstruct.h"

namespace gt {

// An empty text is no criterion. `bm` is the title of the boat-motion pop-up ("BM", "Fix",
// anything else keeps every row); `watchedSegment` 0 keeps the watched, 1 the unwatched, any
// other value every row.
struct SessionCriteria {
    QString year, month;
    QString location, water, sessionType, event, phase, cat, type;
    QString bm;
    std::vector<tagStruct> tags;
    QString comments;
    int watchedSegment = 2;
};

// Year and month of a session date (seconds since 2001) in the local calendar, as the search
// compares them: "2024", "3".
QString sessionYearText(double date);
QString sessionMonthText(double date);

class SessionFilter {
public:
    // The full list (kept in its order); prepares the searched texts of every row.
    void setRows(std::vector<eventdataRef> rows);
    const std::vector<eventdataRef>& rows() const { return rows_; }
    // One row replaced (`at` below the size) or appended (`at` the size); only its texts are
    // prepared.
    void setRow(std::size_t at, eventdataRef row);

    // The rows meeting every criterion, oldest first (equal dates keep their order). A row
    // passes the tag entries when the shared tag rule selects the tags of at least one run.
    std::vector<eventdataRef> apply(const SessionCriteria& criteria) const;

private:
    struct Texts {
        QString year, month, location, water, session, event, phase, cat, type, comments;
    };
    static Texts textsOf(const eventdata& row);
    std::vector<eventdataRef> rows_;
    std::vector<Texts> texts_;
};

// Upper case after NFC, the form both sides of a search are compared in.
QString searchForm(const QString& text);

// The run tags of a row chosen by the tag entries (true when there are none).
bool rowTagsSelected(const eventdata& row, const std::vector<tagStruct>& tags);

}  // namespace gt
