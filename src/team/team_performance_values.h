#pragma once
// The numbers the two performance reports chart, year by year: results per race of the team's
// groups and of each athlete, how often runs reach the next phase, and penalties per phase.
// Years 2021 and 2024 had fewer races than the usual seven; their divisors say so.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/lists/team_lists.h"

namespace gt {

// ---- Groups of the team performance report ----------------------------------------------

struct TeamReportGroup {
    std::string name;
    bool category = false;  // one of the six category codes: only that category takes part
    bool cross = false;     // "Cross", "MX1", "WX1"
    bool slalom() const { return !cross && name != "Overall"; }
};

// "Overall", "Slalom", "Cross", the six codes, then "MX1" and "WX1" once more.
std::vector<TeamReportGroup> teamReportGroups();
// "MX1", "WX1": the codes of kayak cross.
bool isCrossCategory(const std::string& category);
// Every category of every athlete takes part in "Overall"; the cross categories in "Cross",
// the others in "Slalom"; a category group takes its own category.
bool takesPart(const TeamReportGroup& group, const mtCatsStruct& entry);
// Whether any athlete taking part raced in one of the years.
bool groupHasRaces(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                   const std::vector<int>& years);

// ---- Results ---------------------------------------------------------------------------

enum class ResultMetric { Medals, Finals, Top15s };
inline constexpr std::array<ResultMetric, 3> resultMetrics = {ResultMetric::Medals, ResultMetric::Finals,
                                                              ResultMetric::Top15s};
const char* metricName(ResultMetric metric);  // "Medals", "Finals", "Top 15s"
// The worst final position that counts: 3, 10, 15; for cross groups 3, 8, 16.
std::int64_t resultThreshold(ResultMetric metric, bool cross);

// The 2021 correction (one result more over seven races) of "Slalom" and "MC1": only when the
// installation names an athlete (`extraResultAthlete`, empty for nobody) who takes part.
bool teamCorrectionApplies(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                           const std::string& extraResultAthlete);

// The group's races with a final position from 1 to the threshold in each year, over every
// athlete (retired ones too), divided by the races of the year.
std::vector<double> teamResultsPerRace(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                       const std::vector<int>& years, std::int64_t threshold,
                                       const std::string& extraResultAthlete = {});

// ---- Progression from phase to phase ---------------------------------------------------

struct TeamProgression {
    double h1ToSF = 0;  // percent
    double h2ToSF = 0;
    double sfToFL = 0;
    double medalInFL = 0;
    double h2Faster = 0;  // "H2 faster than H1"
    double flFaster = 0;  // "FL faster than SF"
};
TeamProgression teamProgression(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                int year);

// ---- Penalties ---------------------------------------------------------------------------

struct SplitPenalty {
    std::int64_t touches = 0;
    std::int64_t fifties = 0;
};
// Fifties while 50 or more seconds remain, then half the rest as touches (an odd second dropped).
SplitPenalty splitPenaltySeconds(std::int64_t seconds);

inline constexpr std::array<const char*, 4> penaltyPhaseCodes = {"H1", "H2", "SF", "FL"};
inline constexpr std::array<const char*, 5> penaltyPhaseTitles = {"Heats 1", "Heats 2", "Semifinal", "Final",
                                                                  "All"};

// Touches and fifties per phase ("H1", "H2", "SF", "FL", then all four) of one year.
struct PenaltyTotals {
    std::array<SplitPenalty, 5> byPhase{};
    void add(const mtRaceStruct& race);
};

PenaltyTotals teamPenaltyTotals(const std::vector<myTeamStruct>& roster, const TeamReportGroup& group,
                                int year);
// 18 for 2024 and 2021 (21 in "MC1" for 2021 with the correction), 21 otherwise.
double teamPenaltyDivisor(const TeamReportGroup& group, int year, bool corrected = false);

// ---- One athlete's category -------------------------------------------------------------

// The category's races with a final position from 1 to the threshold in each year; the
// correction of `extra` adds one result to 2021.
std::vector<double> athleteResultCounts(const mtCatsStruct& entry, const std::vector<int>& years,
                                        std::int64_t threshold, bool extra);
// The races of a year for an athlete: 6 in 2024 and 2021 (7 for the corrected athlete), else 7.
double athleteRacesOfYear(int year, bool extra);
PenaltyTotals athletePenaltyTotals(const mtCatsStruct& entry, int year);
// 18 for 2024 and 2021 (21 for the corrected athlete in 2021), 21 otherwise.
double athletePenaltyDivisor(int year, bool extra);

}  // namespace gt
