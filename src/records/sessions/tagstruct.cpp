/*
 * Decides in one pass over the search entries whether a set of tags is chosen. Both overloads pass
 * a membership test to the same template, so the two tag list types follow one rule.
 */
#include "records/sessions/tagstruct.h"

#include <algorithm>

namespace gt {
namespace {

template <typename Holds>
bool selected(const Holds& holds, const std::vector<tagStruct>& search) {
    bool anyPlain = false, anyRequired = false, anyExcluded = false;
    bool plainHeld = false, allRequiredHeld = true;
    for (const tagStruct& entry : search) {
        const bool held = holds(entry.tag);
        // Checked before mustExclude, so an entry with both flags counts as required.
        if (entry.mustContain) {
            anyRequired = true;
            allRequiredHeld = allRequiredHeld && held;
        } else if (entry.mustExclude) {
            anyExcluded = true;
            // Can return at once, since an exclusion overrides whatever earlier entries found.
            if (held) return false;
        } else {
            anyPlain = true;
            plainHeld = plainHeld || held;
        }
    }
    if (plainHeld) return true;
    // allRequiredHeld starts true, so without anyRequired a search of unheld plain tags would
    // match.
    if (anyRequired && allRequiredHeld) return true;
    return anyExcluded && !anyPlain && !anyRequired;
}

}  // namespace

bool tagsSelected(const QStringList& tags, const std::vector<tagStruct>& search) {
    return selected([&](const QString& tag) { return tags.contains(tag, Qt::CaseSensitive); }, search);
}

bool tagsSelected(const std::vector<std::string>& tags, const std::vector<tagStruct>& search) {
    return selected(
        [&](const QString& tag) {
            const std::string wanted = tag.toStdString();
            return std::find(tags.begin(), tags.end(), wanted) != tags.end();
        },
        search);
}

}  // namespace gt
