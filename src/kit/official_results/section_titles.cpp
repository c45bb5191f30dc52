/*
 * Builds the button titles from the gate pairs of the sections, stopping at the first section that
 * cannot be titled.
 */
#include "kit/official_results/section_titles.h"

namespace gt::official {

std::vector<QString> sectionTitleTexts(std::int64_t totalsplits,
                                       const std::vector<std::vector<std::int64_t>>& sectiondefined,
                                       std::size_t buttonCount, std::int64_t gates) {
    std::vector<QString> titles;
    for (std::size_t i = 0;
         static_cast<std::int64_t>(i) < totalsplits && i < sectiondefined.size() && i < buttonCount; ++i) {
        const auto& section = sectiondefined[i];
        if (section.size() < 2) break;
        const QString first = section[0] == 0 ? QStringLiteral("S") : QString::number(section[0]);
        // With 24 gates, {0, 7} gives "S - 7", {18, 25} gives "18 - F" and {18, 24} gives "18 -
        // 24".
        const QString last = section[1] > gates ? QStringLiteral("F") : QString::number(section[1]);
        titles.push_back(first + QStringLiteral(" - ") + last);
    }
    return titles;
}

}  // namespace gt::official
