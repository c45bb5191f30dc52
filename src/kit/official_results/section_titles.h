#pragma once
// The titles of the section buttons of a loaded session: first gate, " - ", last gate, the
// start written "S" and a last gate beyond the course written "F".
#include <QString>
#include <cstdint>
#include <vector>

namespace gt::official {

// One title per button to retitle, from section 0 on, while the section is below
// `totalsplits`, is defined with two gates and has a button; the first section that fails
// ends the list, and buttons past it keep their titles.
std::vector<QString> sectionTitleTexts(std::int64_t totalsplits,
                                       const std::vector<std::vector<std::int64_t>>& sectiondefined,
                                       std::size_t buttonCount, std::int64_t gates);

}  // namespace gt::official
