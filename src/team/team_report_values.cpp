/*
 * Turns stored races and seasons into the numbers and strings that the team reports print.
 * teamResultCounts tallies final positions, and categorizationVerdict picks a level from that
 * tally alone, so the two are called in that order. The season that forRoster settles on feeds the
 * charted years and the names of the results and performance files. Functions here only read the
 * roster and keep no state between calls.
 */
#include "team/team_report_values.h"

#include <algorithm>

namespace gt {

std::optional<QColor> rankBadgeColour(std::int64_t value) {
    if (value <= 0 || value > 15) return std::nullopt;
    // The guard above has removed 0, negatives and everything over 15, so the last colour stands
    // for 7 to 15 only.
    QColor c = value <= 3 ? QColor(212, 198, 0) : value <= 6 ? QColor(12, 198, 0) : QColor(12, 155, 200);
    c.setAlphaF(0.75f);
    return c;
}

TeamResultCounts teamResultCounts(const mtCatsStruct& category, std::size_t seasonCount) {
    TeamResultCounts c;
    // A category may hold fewer seasons than asked for; the smaller number keeps the index inside
    // the vector.
    const std::size_t n = std::min(seasonCount, category.seasons.size());
    for (std::size_t i = 0; i < n; ++i)
        for (const mtRaceStruct& race : category.seasons[i].races) {
            const std::int64_t p = race.finalPos;
            if (p == 0) continue;
            ++c.internationalEvents;
            // The three ranges are nested: a 2nd place raises top15, top6 and medals together, so
            // medals never exceed top6 and top6 never exceeds top15.
            if (p >= 1 && p <= 15) ++c.top15;
            if (p >= 1 && p <= 6) ++c.top6;
            if (p >= 1 && p <= 3) {
                ++c.medals;
                if (race.event == "EUROS" || race.event == "WCH") ++c.championshipMedals;
            }
        }
    return c;
}

// Notes and level are worked out separately. With medals 2, championshipMedals 0, top6 2 and top15
// 4, the first two notes are added and the verdict reads "Categorization: Final ready *".
CategorizationVerdict categorizationVerdict(const TeamResultCounts& c) {
    CategorizationVerdict v;
    auto note = [&](const char* level) {
        v.notes.push_back(QStringLiteral("* One result missing for ") + QString::fromLatin1(level));
    };
    // One championship medal is enough for "Medalist", so with one there is no missing result to
    // report.
    if (c.medals == 2 && c.championshipMedals == 0) note(categorizationLevels[0]);
    if (c.top6 == 2 && c.championshipMedals == 0) note(categorizationLevels[1]);
    if (c.top15 == 3) note(categorizationLevels[2]);
    const QString marker = v.notes.empty() ? QString() : QStringLiteral("*");
    QString level;
    // Tested from the highest level down, because counts that satisfy a higher level often satisfy
    // a lower one as well.
    if (c.medals >= 3 || c.championshipMedals >= 1)
        level = QStringLiteral("Medalist");
    else if (c.top6 >= 3)
        level = QStringLiteral("Medal ready");
    else if (c.top15 >= 4)
        level = QStringLiteral("Final ready");
    else
        level = QStringLiteral("Senior development");
    v.verdict = QStringLiteral("Categorization: ") + level + QStringLiteral(" ") + marker;
    return v;
}

const mtCatsStruct* categorizationEntry(const myTeamStruct& athlete, const std::string& category) {
    if (athlete.isretired) return nullptr;
    const mtCatsStruct* entry = nullptr;
    // There is no break, so the last of several entries with the same code is taken. The result
    // points into the athlete's own list and lasts only as long as that list is unchanged.
    for (const auto& c : athlete.cats)
        if (c.cat == category) entry = &c;
    if (!entry || entry->seasons.size() < 2) return nullptr;
    for (std::size_t i = 0; i < 2; ++i)
        for (const auto& race : entry->seasons[i].races)
            if (race.finalPos >= 1) return entry;
    return nullptr;
}

QString icfRankingText(const mtCatsStruct& entry) {
    if (entry.seasons.empty() || entry.seasons.front().icfrankingpos <= 0)
        return QStringLiteral("ICF Ranking: -");
    return QStringLiteral("ICF Ranking: ") + QString::number(entry.seasons.front().icfrankingpos);
}

// The limits are exclusive: a largest value of 4 still gets steps of 0.5, and 1.5 gets 0.25.
double automaticGranularity(double largestY) {
    if (largestY > 4) return 1;
    if (largestY > 1.5) return 0.5;
    if (largestY > 0.6) return 0.25;
    return 0.15;
}

TeamReportYears TeamReportYears::forRoster(int runYear, const std::vector<myTeamStruct>& roster) {
    TeamReportYears years{runYear, runYear - 1};
    // Retired athletes count here too: a single season of the run year anywhere moves the report
    // season from runYear - 1 to runYear.
    for (const myTeamStruct& athlete : roster)
        for (const mtCatsStruct& category : athlete.cats)
            for (const mtSeasonStruct& season : category.seasons)
                if (season.year == runYear) years.lastSeason = runYear;
    return years;
}

QString TeamReportYears::categorizationFile() const {
    return QString::number(runYear) + QStringLiteral(" Categorization.pdf");
}
QString TeamReportYears::fullResultsFile() const {
    return QString::number(reportSeason()) + QStringLiteral(" Full results.pdf");
}
QString TeamReportYears::teamPerformanceFile() const {
    return QString::number(reportSeason()) + QStringLiteral(" Performance report.pdf");
}
QString TeamReportYears::athletePerformanceFile() const {
    return QString::number(reportSeason()) + QStringLiteral(" Athlete Performance report slalom.pdf");
}

std::vector<int> TeamReportYears::chartedYears() const {
    std::vector<int> years;
    // A report season of 2022 gives 2018, 2019, 2021, 2022; one before 2018 gives an empty list.
    for (int y = 2018; y <= reportSeason(); ++y)
        if (y != 2020) years.push_back(y);
    return years;
}

QString fullResultsSpan(const std::vector<myTeamStruct>& roster, int reportSeason) {
    std::int64_t first = reportSeason;
    for (const myTeamStruct& athlete : roster) {
        if (athlete.isretired) continue;
        // Years of 0 or less are passed over, as they would otherwise become the minimum. With
        // seasons 2019 and 2023 and report season 2025 the text is "2019 - 2025".
        for (const mtCatsStruct& entry : athlete.cats)
            for (const mtSeasonStruct& season : entry.seasons)
                if (season.year > 0) first = std::min(first, season.year);
    }
    if (first == reportSeason) return QString::number(reportSeason);
    return QString::number(first) + QStringLiteral(" - ") + QString::number(reportSeason);
}

}  // namespace gt
