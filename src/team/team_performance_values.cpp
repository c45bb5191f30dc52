/*
 * Computes the figures of the performance reports: results per race, progress from phase to phase,
 * and penalties. The team functions reach their seasons through forEachSeason, where takesPart
 * decides which category entries belong to the group; the athlete functions read a single entry.
 * Nothing is kept between calls. The years 2021 and 2024 have their own race numbers and divisors,
 * spread over several functions that have to agree.
 */
#include "team/team_performance_values.h"

namespace gt {

namespace {

// Every season of the year of every category entry taking part in the group.
template <class F>
void forEachSeason(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group, int year, F f) {
    for (const myTeamStruct& athlete : roster)
        for (const mtCatsStruct& entry : athlete.cats) {
            if (!takesPart(group, entry)) continue;
            for (const mtSeasonStruct& season : entry.seasons)
                if (season.year == year) f(season);
        }
}

int placedWithin(const mtSeasonStruct& season, std::int64_t threshold) {
    int n = 0;
    for (const mtRaceStruct& race : season.races)
        if (race.finalPos >= 1 && race.finalPos <= threshold) ++n;
    return n;
}

double percent(int numerator, int denominator) {
    // The factor 100.0 makes this a floating-point division, so 1 of 8 gives 12.5; a group without
    // cases gives 0 instead of dividing by zero.
    return denominator == 0 ? 0.0 : 100.0 * numerator / denominator;
}

// The order of penaltyPhaseCodes matters: teamProgression takes index 1 as H2, 2 as SF and 3 as
// FL. An unknown code gives -1, which callers must skip before indexing.
int phaseIndex(const std::string& code) {
    for (std::size_t i = 0; i < penaltyPhaseCodes.size(); ++i)
        if (code == penaltyPhaseCodes[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<TeamReportGroup> teamReportGroups() {
    std::vector<TeamReportGroup> groups = {
        {"Overall", false, false}, {"Slalom", false, false}, {"Cross", false, true}};
    for (auto code : teamCategories) {
        const std::string name(code);
        groups.push_back({name, true, isCrossCategory(name)});
    }
    groups.push_back({"MX1", true, true});
    groups.push_back({"WX1", true, true});
    return groups;
}

bool isCrossCategory(const std::string& category) {
    return category.find('X') != std::string::npos;
}

bool takesPart(const TeamReportGroup& group, const mtCatsStruct& entry) {
    // A category group matches by exact name. Of the others, Overall is tested by name first, so
    // its cross flag plays no part; Slalom and Cross take the entries whose category lacks or has
    // an X.
    if (group.category) return entry.cat == group.name;
    return group.name == "Overall" || isCrossCategory(entry.cat) == group.cross;
}

bool groupHasRaces(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                   const std::vector<int>& years) {
    bool any = false;
    for (int year : years)
        forEachSeason(roster, group, year, [&](const mtSeasonStruct& s) { any = any || !s.races.empty(); });
    return any;
}

const char* metricName(ResultMetric metric) {
    switch (metric) {
        case ResultMetric::Medals:
            return "Medals";
        case ResultMetric::Finals:
            return "Finals";
        case ResultMetric::Top15s:
            return "Top 15s";
    }
    return "";
}

std::int64_t resultThreshold(ResultMetric metric, bool cross) {
    switch (metric) {
        case ResultMetric::Medals:
            return 3;
        case ResultMetric::Finals:
            return cross ? 8 : 10;
        case ResultMetric::Top15s:
            return cross ? 16 : 15;
    }
    return 0;
}

bool teamCorrectionApplies(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                           const std::string& extraResultAthlete) {
    // Overall never gets the correction, and an empty name turns it off. For MC1 the named athlete
    // must also have an MC1 entry, for Slalom any entry without an X.
    if (extraResultAthlete.empty() || (group.name != "Slalom" && group.name != "MC1")) return false;
    for (const myTeamStruct& athlete : roster)
        if (athlete.name == extraResultAthlete)
            for (const mtCatsStruct& entry : athlete.cats)
                if (takesPart(group, entry)) return true;
    return false;
}

std::vector<double> teamResultsPerRace(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                       const std::vector<int>& years, std::int64_t threshold,
                                       const std::string& extraResultAthlete) {
    const bool corrected = teamCorrectionApplies(roster, group, extraResultAthlete);
    std::vector<double> values;
    for (int year : years) {
        int count = 0;
        forEachSeason(roster, group, year,
                      [&](const mtSeasonStruct& s) { count += placedWithin(s, threshold); });
        // A double, so the division below keeps its fraction. Three results give 3 / 6 = 0.5 in
        // 2024; in 2021 they give the same without the correction and 4 / 7, about 0.57, with it.
        // The count covers the whole group, so a value can exceed 1.
        double races = 7;
        if (year == 2024) {
            races = 6;
        } else if (year == 2021) {
            // One result of that season is missing from the lists of the athlete the
            // installation names: it is added only where that athlete takes part.
            if (corrected)
                ++count;
            else
                races = 6;
        }
        values.push_back(count / races);
    }
    return values;
}

TeamProgression teamProgression(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                int year) {
    int races = 0, h1ToSF = 0, withH2 = 0, h2ToSF = 0, withSF = 0, sfToFL = 0, withFL = 0, medalInFL = 0;
    int h2Faster = 0, h2Slower = 0, flFaster = 0, flSlower = 0;
    forEachSeason(roster, group, year, [&](const mtSeasonStruct& season) {
        for (const mtRaceStruct& race : season.races) {
            int n[4] = {0, 0, 0, 0};
            for (std::size_t i = 0; i < race.phases.size(); ++i) {
                const std::string& code = race.phases[i].phase;
                if (const int k = phaseIndex(code); k >= 0) ++n[k];
                // A second run is compared with the run stored before it; one stored first has none.
                if ((code == "H2" || code == "FL") && i > 0) {
                    // Compares the bare times, without pen; equal times count as slower.
                    const bool faster = race.phases[i - 1].time > race.phases[i].time;
                    if (code == "H2")
                        ++(faster ? h2Faster : h2Slower);
                    else
                        ++(faster ? flFaster : flSlower);
                }
            }
            ++races;
            // A semi-final without an H2 counts as reached from H1, measured against all races of
            // the group. The tests here ask for exactly one phase of a code, so a race that stores
            // SF twice does not count as reaching it.
            if (n[2] == 1 && n[1] == 0) ++h1ToSF;
            if (n[1] == 1) {
                ++withH2;
                if (n[2] == 1) ++h2ToSF;
            }
            if (n[2] == 1) {
                ++withSF;
                if (n[3] == 1) ++sfToFL;
            }
            if (n[3] == 1) {
                ++withFL;
                // A final without a known position (0) is no medal.
                if (race.finalPos >= 1 && race.finalPos < 4) ++medalInFL;
            }
        }
    });
    // Filled in by position, so the order must follow the members of TeamProgression.
    return {percent(h1ToSF, races),
            percent(h2ToSF, withH2),
            percent(sfToFL, withSF),
            percent(medalInFL, withFL),
            percent(h2Faster, h2Faster + h2Slower),
            percent(flFaster, flFaster + flSlower)};
}

SplitPenalty splitPenaltySeconds(std::int64_t seconds) {
    SplitPenalty p;
    // Takes off whole fifties first and halves the rest: 104 gives two fifties and two touches. An
    // odd remainder is rounded down, 5 giving 2 touches.
    while (seconds >= 50) {
        ++p.fifties;
        seconds -= 50;
    }
    if (seconds > 0) p.touches = seconds / 2;
    return p;
}

void PenaltyTotals::add(const mtRaceStruct& race) {
    for (const mtPhaseStruct& phase : race.phases) {
        const int k = phaseIndex(phase.phase);
        if (k < 0) continue;
        const SplitPenalty p = splitPenaltySeconds(phase.pen);
        // Slot 4 holds the sum over the phases; a phase with an unknown code is skipped above and
        // so is missing from the sum too.
        for (const int slot : {k, 4}) {
            byPhase[static_cast<std::size_t>(slot)].touches += p.touches;
            byPhase[static_cast<std::size_t>(slot)].fifties += p.fifties;
        }
    }
}

PenaltyTotals teamPenaltyTotals(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                int year) {
    PenaltyTotals totals;
    forEachSeason(roster, group, year, [&](const mtSeasonStruct& season) {
        for (const mtRaceStruct& race : season.races) totals.add(race);
    });
    return totals;
}

double teamPenaltyDivisor(const TeamReportGroup& group, int year, bool corrected) {
    if (year == 2024) return 18;
    if (year == 2021) return group.name == "MC1" && corrected ? 21 : 18;
    return 21;
}

std::vector<double> athleteResultCounts(const mtCatsStruct& entry, const std::vector<int>& years,
                                        std::int64_t threshold, bool extra) {
    std::vector<double> counts;
    for (int year : years) {
        int count = 0;
        for (const mtSeasonStruct& season : entry.seasons)
            if (season.year == year) count += placedWithin(season, threshold);
        // The extra result is added whatever the threshold is. Years without a season still give
        // an entry, so counts lines up with years.
        if (extra && year == 2021) ++count;
        counts.push_back(count);
    }
    return counts;
}

// Pass the same extra as to athleteResultCounts: it adds one result there and a seventh race here.
double athleteRacesOfYear(int year, bool extra) {
    if (year == 2024) return 6;
    if (year == 2021) return extra ? 7 : 6;
    return 7;
}

PenaltyTotals athletePenaltyTotals(const mtCatsStruct& entry, int year) {
    PenaltyTotals totals;
    for (const mtSeasonStruct& season : entry.seasons)
        if (season.year == year)
            for (const mtRaceStruct& race : season.races) totals.add(race);
    return totals;
}

// Three times athleteRacesOfYear for the same arguments, 18 for 6 and 21 for 7, so the two must
// change together.
double athletePenaltyDivisor(int year, bool extra) {
    if (year == 2024) return 18;
    if (year == 2021) return extra ? 21 : 18;
    return 21;
}

}  // namespace gt
