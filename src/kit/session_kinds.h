#pragma once
// The kinds of analysis session and what they do to a run's lists, as the run analysis and the
// table analyzer read them.
#include <string>

#include "records/analysis/analyzerdata.h"

namespace gt::analyzer {

// The section and penalty lists of a run by its session's kind: "Training" keeps the sections;
// "Test" moves a leading 0 to the end, keeps at most ten sections and appends the total; every
// other kind appends the total. A "Test" run without times just gets the total.
void applySessionKindRule(const std::string& session, sectionmaindata& s);
// "Training" and "Test" sessions come from the app.
bool isFromAppSession(const std::string& session);

}  // namespace gt::analyzer
