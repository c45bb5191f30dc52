/*
 * Gathers training sessions per athlete and turns them into rates by month and by place.
 * addTrainingSession and addTrainingRuns fill the same `alldata` rows, whose lists run in
 * parallel, one entry per session. buildPenaltyTables then picks one athlete, adds the sessions
 * into cells for the ticked types and closes both tables with a total row. Counts are kept beside
 * the rates so that a cell's rates can be recomputed after each addition.
 */
#include "season/training_penalties.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <limits>

#include "season/penalty_seconds.h"

namespace gt::season {

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

void appendSession(athpenTraining& row, const std::string& type, const std::string& place, double date,
                   std::int64_t g, std::int64_t t, std::int64_t f) {
    row.sessiontype.push_back(type);
    row.place.push_back(place);
    row.date.push_back(date);
    row.gates.push_back(g);
    row.touches.push_back(t);
    row.fifties.push_back(f);
}

// The reference is valid only until `alldata` grows again, so callers use it at once.
athpenTraining& newRow(std::vector<athpenTraining>& alldata, const std::string& name) {
    alldata.push_back(athpenTraining{name, {}, {}, {}, {}, {}, {}});
    return alldata.back();
}

// Takes a fraction and returns per cent with two decimals: 0.95238 becomes 9523.8, then 9524, then
// 95.24.
double round2(double v) {
    return std::round(v * 10000.0) / 100.0;
}

// With 20 gates, 1 touch and 1 fifty the rates are 90, 5 and 5. The early return for zero gates
// avoids the division and marks the cell as having no rate.
void setRates(RateRow& r, std::size_t k) {
    const double g = double(r.gates[k]);
    if (r.gates[k] == 0) {
        r.cr[k] = r.tr[k] = r.fr[k] = nan;
        return;
    }
    r.cr[k] = round2(1.0 - double(r.touches[k] + r.fifties[k]) / g);
    r.tr[k] = round2(double(r.touches[k]) / g);
    r.fr[k] = round2(double(r.fifties[k]) / g);
}

RateRow emptyRow(const std::string& type, const std::vector<std::string>& columns) {
    const std::size_t n = columns.size();
    return RateRow{type,
                   columns,
                   std::vector<std::int64_t>(n),
                   std::vector<std::int64_t>(n),
                   std::vector<std::int64_t>(n),
                   std::vector<double>(n, nan),
                   std::vector<double>(n, nan),
                   std::vector<double>(n, nan)};
}

// The total row: sums, and the mean of the types' rates where they are defined and not 0.
RateRow totalRow(const std::vector<RateRow>& rows, const std::vector<std::string>& columns, int& numsess,
                 std::vector<int>& counted) {
    // The total's rates are not derived from its summed counts. They are unweighted means, so 90
    // and 95 give 92.5 however many gates each type had.
    RateRow total = emptyRow("Total", columns);
    counted.assign(columns.size(), 0);
    numsess = 0;
    std::vector<double> cr(columns.size()), tr(columns.size()), fr(columns.size());
    for (const RateRow& r : rows) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            total.gates[k] += r.gates[k];
            total.touches[k] += r.touches[k];
            total.fifties[k] += r.fifties[k];
            // The clean rate alone decides whether a cell counts, and touch and fifty rates share
            // its divisor. The gates and penalties above are summed either way. `numsess` thus
            // counts the cells used over all types and columns, not training sessions.
            if (!std::isfinite(r.cr[k]) || r.cr[k] == 0) continue;
            ++numsess;
            ++counted[k];
            cr[k] += r.cr[k];
            tr[k] += r.tr[k];
            fr[k] += r.fr[k];
        }
    }
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (counted[k] == 0) continue;
        total.cr[k] = std::round(cr[k] / counted[k] * 100.0) / 100.0;
        total.tr[k] = std::round(tr[k] / counted[k] * 100.0) / 100.0;
        total.fr[k] = std::round(fr[k] / counted[k] * 100.0) / 100.0;
    }
    return total;
}

}  // namespace

// A name that occurs twice in the session gets two entries. Gates, touches and fifties are indexed
// by the name's position, so they must be at least as long as `names`.
void addTrainingSession(std::vector<athpenTraining>& alldata, const GkpSession& s) {
    for (std::size_t i = 0; i < s.names.size(); ++i) {
        bool found = false;
        for (athpenTraining& row : alldata) {
            if (row.athletes != s.names[i]) continue;
            appendSession(row, s.sessionType, s.place, s.date, s.gates[i], s.touches[i], s.fifties[i]);
            found = true;
        }
        if (!found)
            appendSession(newRow(alldata, s.names[i]), s.sessionType, s.place, s.date, s.gates[i],
                          s.touches[i], s.fifties[i]);
    }
}

void addTrainingRuns(std::vector<athpenTraining>& alldata, const GkeSession& s) {
    const std::int64_t n = std::int64_t(s.penaltySeconds.size());
    // The gates are shared out by integer division, so 50 gates over 3 runs give 16 per run. The
    // test for n avoids dividing by zero.
    const std::int64_t perRunGates = n > 0 ? s.firstGates / n : 0;
    for (std::size_t i = 0; i < s.runNames.size(); ++i) {
        const PenaltySplit split = penalty_seconds(s.penaltySeconds[i]);
        bool found = false;
        for (athpenTraining& row : alldata) {
            if (row.athletes != s.runNames[i]) continue;
            found = true;
            std::size_t k = 0;
            while (k < row.date.size() && row.date[k] != s.date) ++k;
            if (k < row.date.size()) {
                row.gates[k] += perRunGates;
                row.touches[k] += split.touches;
                row.fifties[k] += split.fifties;
            } else {
                appendSession(row, s.sessionType, s.place, s.date, perRunGates, split.touches, split.fifties);
            }
        }
        if (!found)
            appendSession(newRow(alldata, s.runNames[i]), s.sessionType, s.place, s.date, perRunGates,
                          split.touches, split.fifties);
    }
}

int seasonMonthColumn(double secondsSince2001) {
    // 978307200 is the number of seconds from the start of 1970 to the start of 2001, in UTC. The
    // month is read in local time, so a session near midnight at a month's end can change column
    // with the time zone.
    const QDateTime d =
        QDateTime::fromMSecsSinceEpoch(qint64(std::llround((secondsSince2001 + 978307200.0) * 1000.0)));
    return (d.date().month() + 2) % 12;  // October (10) -> 0, January -> 3, September -> 11
}

PenaltyTables buildPenaltyTables(const std::vector<athpenTraining>& alldata, const std::string& athlete,
                                 const std::array<bool, 4>& ticked) {
    static const std::vector<std::string> monthNames{
        "October", "November", "December", "January", "February",  "March", "April",
        "May",     "June",     "July",     "August",  "September", "Total"};
    PenaltyTables t;
    // Places come from all athletes, so the place columns stay the same whichever athlete is
    // chosen.
    for (athpenTraining const& row : alldata)
        for (const std::string& p : row.place)
            if (std::find(t.places.begin(), t.places.end(), p) == t.places.end()) t.places.push_back(p);

    const auto& types = trainingSessionTypes();
    // Both tables get their rows in the same order, which lets one index `r` address the same type
    // in each. `ticked` follows the order of trainingSessionTypes().
    for (std::size_t b = 0; b < 4; ++b) {
        if (!ticked[b]) continue;
        t.toshow.push_back(emptyRow(types[b], monthNames));
        t.toshowPlaces.push_back(emptyRow(types[b], t.places));
    }
    for (const athpenTraining& row : alldata) {
        if (row.athletes != athlete) continue;
        for (std::size_t j = 0; j < row.sessiontype.size(); ++j) {
            for (std::size_t r = 0; r < t.toshow.size(); ++r) {
                if (t.toshow[r].sessiontype != row.sessiontype[j]) continue;
                // Rates are recomputed from the accumulated counts at each call, so the order of
                // the sessions does not affect the result.
                auto add = [&](RateRow& cell, std::size_t k) {
                    cell.gates[k] += row.gates[j];
                    cell.touches[k] += row.touches[j];
                    cell.fifties[k] += row.fifties[j];
                    setRates(cell, k);
                };
                add(t.toshow[r], std::size_t(seasonMonthColumn(row.date[j])));
                // The search always succeeds, because `t.places` was collected from these same
                // rows.
                const auto at = std::find(t.places.begin(), t.places.end(), row.place[j]);
                add(t.toshowPlaces[r], std::size_t(at - t.places.begin()));
            }
        }
    }
    int monthSessions = 0;
    std::vector<int> perMonth;
    // Both totals are computed before either is appended, so a total row never feeds into itself.
    // The session counts handed out come from the place table; those of the months are dropped.
    RateRow monthTotal = totalRow(t.toshow, monthNames, monthSessions, perMonth);
    RateRow placeTotal = totalRow(t.toshowPlaces, t.places, t.numsess, t.numsessmonth);
    t.toshow.push_back(std::move(monthTotal));
    t.toshowPlaces.push_back(std::move(placeTotal));
    return t;
}

}  // namespace gt::season
