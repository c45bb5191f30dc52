/*
 * Turns the lines of a semicolon-separated list into new athletes of the matching categories, and
 * counts or collects the lines that add none.
 */
#include "selection/athlete_list.h"

#include <algorithm>

#include "core/log.h"
#include "core/numbers.h"
#include "selection/results_import.h"
#include "selection/series_edits.h"

namespace gt::selection {

AthleteListOutcome importAthleteListText(std::vector<srCategoryStruct_v3>& categories, std::size_t raceCount,
                                         const std::string& bytes) {
    AthleteListOutcome outcome;
    std::vector<QString> lines = textLines(bytes);
    // Starts at 1 to pass over the title row.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QStringList f = lines[i].split(QLatin1Char(';'));
        // Splitting even an empty line gives one field, so f[0] exists before the blank test.
        const std::string code = f[0].toStdString();
        if (lines[i].trimmed().isEmpty()) continue;
        if (std::none_of(categories.begin(), categories.end(),
                         [&](const srCategoryStruct_v3& c) { return c.cat == code; }))
            ++outcome.otherCategory;
        // Goes through all categories: if two share a code, both get the athlete and added rises
        // by two.
        for (srCategoryStruct_v3& category : categories) {
            if (category.cat != code) continue;
            // The size test also guards f[4] further down.
            const auto year = f.size() >= 5 ? parseWholeNumber(f[3].toStdString()) : std::nullopt;
            if (!year) {
                outcome.skipped.push_back(lines[i].toStdString());
                log("Athlete line skipped (needs Cat;Name;Surname;year;club): " + lines[i].toStdString());
                continue;
            }
            category.athletes.push_back(newAthlete((f[2] + QLatin1Char(' ') + f[1]).toStdString(), *year,
                                                   f[4].toStdString(), raceCount));
            ++outcome.added;
        }
    }
    return outcome;
}

}  // namespace gt::selection
