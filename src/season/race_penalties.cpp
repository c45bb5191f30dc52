/*
 * Turns parsed races into penalty figures and a chart of them. makeRaceRecord copies one race into
 * a record, buildPenaltyTable spreads the records into rows, and computeRaceStatistics filters
 * those rows, sums them and derives the shares and the clean rate. The table is stored as parallel
 * columns, so appendRow and keepRows change all of them together. Inside computeRaceStatistics the
 * order matters: filter, then sum, then add the summary row.
 */
#include "season/race_penalties.h"

#include <cmath>

#include "core/values.h"
#include "season/penalty_seconds.h"

namespace gt::season {

penaltiesracedata makeRaceRecord(const std::filesystem::path& file, const GkwRace& race) {
    penaltiesracedata r;
    r.fileurl = file;
    r.date = race.date;
    r.locationplace = race.place;
    r.comments = race.comments;
    r.tags = race.tags;
    r.hastags = !race.tags.empty();
    r.hascomments = !race.comments.empty();
    r.event = race.event;
    r.phase = race.phase;
    r.athletes = race.athletes;
    r.penalties.assign(race.sectionPenalties.begin(), race.sectionPenalties.end());
    r.realtimes = race.realtimes;
    // A race without positions gets a 0 for each athlete, so the list still lines up with
    // athletes.
    r.realpos = race.positions ? *race.positions : std::vector<std::int64_t>(race.athletes.size(), 0);
    r.gates = race.gates;
    r.cat = race.category;
    return r;
}

void athlANDpen::appendRow(const std::string& athlete, const std::string& ev, const std::string& ph,
                           const std::array<std::int64_t, 10>& sections, std::int64_t g) {
    athletes.push_back(athlete);
    event.push_back(ev);
    phase.push_back(ph);
    for (std::size_t k = 0; k < 10; ++k) sp[k].push_back(sections[k]);
    gates.push_back(g);
}

// Compacts the columns in place and preserves row order. `out` never passes `i`, so a row is read
// before its slot is overwritten, and `keep` receives the index the row had before the call.
// Keeping rows 0 and 2 of three moves row 2 to slot 1 and cuts the columns to two. The resizes
// wait until after the loop because rows() reads the length of athletes.
template <class Keep>
void athlANDpen::keepRows(Keep&& keep) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < rows(); ++i) {
        if (!keep(i)) continue;
        athletes[out] = athletes[i];
        event[out] = event[i];
        phase[out] = phase[i];
        for (auto& s : sp) s[out] = s[i];
        gates[out] = gates[i];
        ++out;
    }
    athletes.resize(out);
    event.resize(out);
    phase.resize(out);
    for (auto& s : sp) s.resize(out);
    gates.resize(out);
}

athlANDpen buildPenaltyTable(const std::vector<penaltiesracedata>& alldata) {
    athlANDpen t;
    for (const penaltiesracedata& r : alldata) {
        for (std::size_t j = 0; j < r.athletes.size(); ++j) {
            std::array<std::int64_t, 10> s{};
            // A missing section list, or an athlete beyond the end of one, counts as 0. The race's
            // gate count goes into each athlete's row, so three athletes in a 20-gate race add 60
            // gates to the later sum.
            for (std::size_t k = 0; k < 10 && k < r.penalties.size(); ++k)
                s[k] = j < r.penalties[k].size() ? r.penalties[k][j] : 0;
            t.appendRow(r.athletes[j], r.event, r.phase, s, r.gates);
        }
    }
    return t;
}

RaceStatistics computeRaceStatistics(const std::vector<penaltiesracedata>& alldata, const RaceFilter& filter,
                                     int totalsplits) {
    RaceStatistics st;
    athlANDpen& t = st.table;
    t = buildPenaltyTable(alldata);
    if (!filter.text.empty()) {
        // `keys` refers to a column of the table itself, so the mask is completed before keepRows
        // moves the strings.
        const auto& keys = filter.dataMode == 1 ? t.event : t.athletes;
        std::vector<bool> keep(t.rows());
        for (std::size_t i = 0; i < t.rows(); ++i) keep[i] = keys[i].find(filter.text) != std::string::npos;
        t.keepRows([&](std::size_t i) { return keep[i]; });
    }
    // Drops rows whose phase is listed; a phase outside the four known names therefore passes both
    // modes.
    auto without = [&](std::initializer_list<const char*> phases) {
        std::vector<bool> keep(t.rows(), true);
        for (std::size_t i = 0; i < t.rows(); ++i)
            for (const char* p : phases)
                if (t.phase[i] == p) keep[i] = false;
        t.keepRows([&](std::size_t i) { return keep[i]; });
    };
    if (filter.dataMode == 1) {
        if (filter.phaseSegment == 0)
            without({"SF", "FL"});
        else if (filter.phaseSegment == 1)
            without({"H1", "H2"});
    } else {
        static const char* names[] = {"H1", "H2", "SF", "FL"};
        for (int b = 0; b < 4; ++b)
            if (!filter.phases[b]) without({names[b]});
    }
    // The sums use the count() of each cell's penalty_seconds, not the raw cell value.
    for (std::size_t i = 0; i < t.rows(); ++i) {
        for (std::size_t k = 0; k < 10; ++k) st.sectionTotals[k] += penalty_seconds(t.sp[k][i]).count();
        st.gateTotal += t.gates[i];
    }
    for (auto v : st.sectionTotals) st.penaltyTotal += v;
    // Added after the sums so that it is not counted in them. Its section cells hold counts, while
    // the rows above hold the values from the files.
    t.appendRow("Distribution", "", "", st.sectionTotals, st.gateTotal);

    if (st.penaltyTotal != 0) {
        // The divisor covers all ten sections, so with fewer splits the shares may add up to less
        // than 1. With 3 of 12 penalties in section 2, the point is (2, 0.25).
        for (int k = 1; k <= std::min(totalsplits, 10); ++k)
            st.distribution.append({double(k), double(st.sectionTotals[k - 1]) / double(st.penaltyTotal)});
    }
    if (st.gateTotal > 0) {
        // Rounded to a whole per cent: 10 penalties over 200 gates give 1 - 0.05, hence 95.
        const double rate = std::round((1.0 - double(st.penaltyTotal) / double(st.gateTotal)) * 100.0);
        st.cleanRateText =
            QStringLiteral("Clean rate: ") + shortestDecimalString(rate) + QStringLiteral(" %");
    } else {
        st.cleanRateText = QStringLiteral("Clean rate: -");
    }
    return st;
}

charts::LineChartSpec penaltyDistributionChart(const QList<QPointF>& points, bool legend) {
    charts::LineChartSpec spec;
    charts::LineDataSet set;
    set.points = points;
    set.label = QStringLiteral("Probability");
    set.color = Qt::black;
    set.width = 2.5;
    set.horizontalBezier = true;
    spec.dataSets.push_back(set);
    spec.xAxis.formatter = std::make_shared<stringToAxis>();
    spec.xAxis.granularity = 1;
    spec.legend = legend;
    return spec;
}

// Gives one item per table row, in row order, without merging repeated names.
std::vector<std::string> comboItems(const athlANDpen& table, int dataMode) {
    return dataMode == 1 ? table.event : table.athletes;
}

}  // namespace gt::season
