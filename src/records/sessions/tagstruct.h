#pragma once
// One entry of a tag search and the one rule that decides whether a tagged moment is chosen by
// a search. The session browser's list, the session export and the tagged analysis session
// all decide with tagsSelected, so the three always take the same moments. The chip that shows
// an entry on screen belongs to the browser, not to the entry.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace gt {

struct tagStruct {
    QString tag;
    bool mustContain = false;
    bool mustExclude = false;  // counts only while mustContain is clear
};

// Tags are compared whole, letter for letter. The entries are split, in order, into plain
// ones, must-contain ones and must-exclude ones. A moment holding any must-exclude tag is
// rejected; otherwise it is chosen when it holds a plain tag, or holds every must-contain tag
// (when there is at least one), or when the search has must-exclude entries only. An empty
// search chooses nothing.
bool tagsSelected(const QStringList& tags, const std::vector<tagStruct>& search);
bool tagsSelected(const std::vector<std::string>& tags, const std::vector<tagStruct>& search);

}  // namespace gt
