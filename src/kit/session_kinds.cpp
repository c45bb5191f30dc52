/*
 * Edits a run's lists in place by its session's kind and tells which kinds come from the app.
 */
#include "kit/session_kinds.h"

namespace gt::analyzer {

void applySessionKindRule(const std::string& session, sectionmaindata& s) {
    if (session == "Training") return;
    if (session == "Test" && !s.times.empty()) {
        // For a 0 followed by ten times, the 0 moves to the end and is the eleventh entry popped
        // below.
        if (s.times.front() == 0) {
            s.times.erase(s.times.begin());
            s.times.push_back(0);
        }
        if (s.times.size() >= 11) {
            s.times.pop_back();
            if (!s.pens.empty()) s.pens.pop_back();
        }
    }
    appendTotalSlot(s);
}

bool isFromAppSession(const std::string& session) {
    return session == "Training" || session == "Test";
}

}  // namespace gt::analyzer
