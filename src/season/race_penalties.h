#pragma once
// The race penalty statistics: one record per race file read, flattened into a table with one
// row per athlete and file, and the clean rate and penalty distribution over the sections of
// the runs that pass the athlete (or event) and phase filters.
#include <QList>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/charts/chart_specs.h"
#include "season/legacy_files.h"

namespace gt::season {

struct penaltiesracedata {
    std::filesystem::path fileurl;
    double date = 0;
    std::string locationplace;
    std::string comments;
    std::vector<std::string> tags;
    bool hastags = false;
    std::string event;
    std::vector<std::string> athletes;
    std::vector<std::vector<std::int64_t>> penalties{
        {}};  // ten lists, sections 1 to 10, one value per athlete
    std::vector<double> realtimes;
    std::vector<std::int64_t> realpos;
    std::int64_t gates = 0;
    bool hascomments = false;
    std::string phase;
    std::string session = "Race";
    std::string cat;
};

penaltiesracedata makeRaceRecord(const std::filesystem::path& file, const GkwRace& race);

// The table, column by column: row i is entry i of every list.
struct athlANDpen {
    std::vector<std::string> athletes, event, phase;
    std::array<std::vector<std::int64_t>, 10> sp;  // s1p ... s10p
    std::vector<std::int64_t> gates;

    std::size_t rows() const { return athletes.size(); }
    void appendRow(const std::string& athlete, const std::string& ev, const std::string& ph,
                   const std::array<std::int64_t, 10>& sections, std::int64_t g);
    template <class Keep>
    void keepRows(Keep&& keep);
};

athlANDpen buildPenaltyTable(const std::vector<penaltiesracedata>& alldata);

// Segment 0 of the data control: per athlete, phases by the four boxes; segment 1: per event,
// heats (phase segment 0) or semi-final and final (1).
struct RaceFilter {
    int dataMode = 0;
    std::string text;                                    // kept when the key contains it (case-sensitive)
    std::array<bool, 4> phases{true, true, true, true};  // H1, H2, SF, FL
    int phaseSegment = -1;                               // event mode; -1 none selected
};

struct RaceStatistics {
    athlANDpen table;  // the kept rows and the "Distribution" row
    std::array<std::int64_t, 10> sectionTotals{};
    std::int64_t penaltyTotal = 0;
    std::int64_t gateTotal = 0;
    QString cleanRateText;        // "Clean rate: 95.0 %", "Clean rate: -" without gates
    QList<QPointF> distribution;  // (section, share of the penalties); none without penalties
};

RaceStatistics computeRaceStatistics(const std::vector<penaltiesracedata>& alldata, const RaceFilter& filter,
                                     int totalsplits);

// The chart of the distribution: "Probability" in black, described "Penalty distribution".
charts::LineChartSpec penaltyDistributionChart(const QList<QPointF>& points, bool legend);

// The combo box items of a mode: the table's athletes (0) or events (1).
std::vector<std::string> comboItems(const athlANDpen& table, int dataMode);

}  // namespace gt::season
