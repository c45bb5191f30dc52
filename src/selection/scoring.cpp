/*
 * Turns times and penalties into percentages behind the best total, scores athletes from them,
 * orders the standings and writes the texts shown. Scoring makes two passes over the series: the
 * first finds the best totals of each race and category, the second measures the athletes against
 * them, so no percentage can be worked out until the first pass is complete. Sorting then reads
 * the fresh scores, and the juniors are removed last. All of this changes the series passed in,
 * while the text functions only read.
 */
#include "selection/scoring.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <numeric>

#include "core/values.h"
#include "selection/series_edits.h"

namespace gt::selection {

namespace {

// A file may hold fewer flags than there are groups; a group beyond the list, or a negative one,
// counts as not set.
bool flag(const std::vector<bool>& flags, int g) {
    return g >= 0 && static_cast<std::size_t>(g) < flags.size() && flags[static_cast<std::size_t>(g)];
}

// -1.0 stands for no bonus, also when the list is too short, so a bonus of 0 is still a real one.
double bonusOf(const srAthleteStruct_v3& a, int g) {
    if (g < 0 || static_cast<std::size_t>(g) >= a.bonuses.size()) return -1.0;
    return a.bonuses[static_cast<std::size_t>(g)];
}

// Composed and decomposed forms of an accented letter give the same key. UCS-4 makes the
// comparison go by code point; UTF-16 units would put characters above U+FFFF before some lower
// ones.
std::u32string clubKey(const std::string& club) {
    const QList<uint> ucs = QString::fromStdString(club).normalized(QString::NormalizationForm_C).toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

}  // namespace

// The exact comparison needs the time as stored, before any penalty: 999.9 with 2 added would no
// longer be recognised.
bool isMissingTime(double time) {
    return time == 999.9 || time == 0.0;
}

void computeStandings(selectionracesStruct_v3& series, const ScoringOptions& options) {
    const std::size_t categoryCount = series.categories.size();
    const int g = options.group;
    for (sRaceStruct& race : series.races) {
        // Resizing only fills new entries, so the old ones are reset separately below; otherwise a
        // best total from an earlier scoring would outlive a correction to a slower time.
        race.bestTimes.resize(std::max(race.bestTimes.size(), categoryCount), 999.0);
        race.bestxTimes.resize(std::max(race.bestxTimes.size(), categoryCount), 999.0);
        std::fill_n(race.bestTimes.begin(), categoryCount, 999.0);
        std::fill_n(race.bestxTimes.begin(), categoryCount, 999.0);
    }
    for (std::size_t r = 0; r < series.races.size(); ++r) {
        sRaceStruct& race = series.races[r];
        for (std::size_t c = 0; c < categoryCount; ++c) {
            for (const srAthleteStruct_v3& a : series.categories[c].athletes) {
                if (r >= a.racedata.size()) continue;
                const saRaceStruct& d = a.racedata[r];
                const double pen = static_cast<double>(d.pen);
                const double t = d.resultTime + pen;
                // A recorded 0 would beat every real time, so it is left out, while 999.9 stays
                // above the starting 999.0 unless a penalty is negative. The preselection option
                // applies to this time only; the x-times below are not filtered by it.
                if (t < race.bestTimes[c] && d.resultTime != 0.0 &&
                    (options.countPreselected || !flag(a.preselected, g)))
                    race.bestTimes[c] = t;
                const double x = d.xTime + pen;
                if (x < race.bestxTimes[c] && d.xTime != 0.0) race.bestxTimes[c] = x;
            }
        }
    }
    for (std::size_t c = 0; c < categoryCount; ++c) {
        for (srAthleteStruct_v3& a : series.categories[c].athletes) {
            const std::size_t raced = std::min(a.racedata.size(), series.races.size());
            for (std::size_t r = 0; r < raced; ++r) {
                saRaceStruct& d = a.racedata[r];
                const double pen = static_cast<double>(d.pen);
                // With a best total of 100, a time of 98.5 and a penalty of 4 make 102.5, which
                // gives 2.5.
                d.resultPer = isMissingTime(d.resultTime)
                                  ? missingPercentage
                                  : ((d.resultTime + pen) / series.races[r].bestTimes[c] - 1.0) * 100.0;
                d.resultxPer = isMissingTime(d.xTime)
                                   ? missingPercentage
                                   : ((d.xTime + pen) / series.races[r].bestxTimes[c] - 1.0) * 100.0;
            }
            std::vector<double> values;
            values.reserve(series.races.size() + 1);
            // Races the athlete has no entry for enter as missing, so a short list gains nothing
            // over a full one.
            for (std::size_t r = 0; r < series.races.size(); ++r)
                values.push_back(r < raced ? a.racedata[r].resultPer : missingPercentage);
            const double bonus = bonusOf(a, g);
            const bool bonusAdded = options.countBonuses && bonus > -1.0;
            if (bonusAdded) values.push_back(bonus);
            std::ranges::sort(values);
            // The largest value is dropped, and a second one when a bonus joined, so the bonus can
            // displace a race or be dropped itself. Races of 0, 2, 4 and 10 lose the 10 and score
            // 6 / 3 = 2; with a bonus of 1 the 4 goes too, and the score is 3 / 3 = 1. The divisor
            // stays 3 whatever the number of races.
            if (!values.empty()) values.pop_back();
            if (bonusAdded && !values.empty()) values.pop_back();
            a.result = std::accumulate(values.begin(), values.end(), 0.0) / 3.0;
        }
    }
    sortStandings(series, options);
    // This erases the juniors from the series itself, not just from a view of it. They took part
    // in the best times above, so the percentages of the others still reflect them.
    if (options.hideJuniors && g == 1)
        for (srCategoryStruct_v3& category : series.categories)
            std::erase_if(category.athletes, [](const srAthleteStruct_v3& a) { return isJunior(a.year); });
}

void sortStandings(selectionracesStruct_v3& series, const ScoringOptions& options) {
    const int g = options.group;
    for (srCategoryStruct_v3& category : series.categories) {
        auto& athletes = category.athletes;
        if (options.overview) {
            // Partitioning after the sort, and stably, keeps both the preselected and the rest in
            // score order.
            std::ranges::stable_sort(athletes, {}, &srAthleteStruct_v3::result);
            std::ranges::stable_partition(
                athletes, [g](const srAthleteStruct_v3& a) { return flag(a.preselected, g); });
        } else if (options.race >= 0) {
            const auto r = static_cast<std::size_t>(options.race);
            std::ranges::stable_sort(athletes, {}, [r](const srAthleteStruct_v3& a) {
                // Infinity puts missing results behind every real total; a bare 0 would lead the
                // list.
                if (r >= a.racedata.size() || isMissingTime(a.racedata[r].resultTime))
                    return std::numeric_limits<double>::infinity();
                return a.racedata[r].resultTime + static_cast<double>(a.racedata[r].pen);
            });
        }
        if (options.sortByClub) {
            // Each key is built once instead of in every comparison. The stable sort keeps the
            // order from above within a club. The records are moved out and back, so `athletes`
            // holds moved-from entries until the last loop ends.
            std::vector<std::pair<std::u32string, srAthleteStruct_v3>> keyed;
            keyed.reserve(athletes.size());
            for (srAthleteStruct_v3& a : athletes) keyed.emplace_back(clubKey(a.club), std::move(a));
            std::ranges::stable_sort(keyed, {}, &std::pair<std::u32string, srAthleteStruct_v3>::first);
            for (std::size_t i = 0; i < keyed.size(); ++i) athletes[i] = std::move(keyed[i].second);
        }
    }
}

int worstRace(const srAthleteStruct_v3& athlete) {
    if (athlete.racedata.empty()) return -1;
    int worst = 0;
    double largest = 0.0;
    for (std::size_t r = 0; r < athlete.racedata.size(); ++r)
        if (athlete.racedata[r].resultPer > largest) {
            largest = athlete.racedata[r].resultPer;
            worst = static_cast<int>(r);
        }
    return worst;
}

QString raceTotalText(double time, std::int64_t pen) {
    return isMissingTime(time) ? QStringLiteral("-") : twoDecimalString(time + static_cast<double>(pen));
}

QString racePercentText(double time, double percent) {
    if (isMissingTime(time)) return QStringLiteral("-");
    // A result entered since the last scoring still holds a marker, not a percentage.
    if (percent >= notScoredPercentage) return QString();
    return twoDecimalString(percent) + QLatin1Char('%');
}

QString scoreText(const srAthleteStruct_v3& athlete, int g) {
    // Preselection is tested first, so the star shows even without results. The check for any
    // result keeps four missing races from reading as 999.99%.
    if (flag(athlete.preselected, g)) return QStringLiteral("*");
    const bool anyResult = std::ranges::any_of(
        athlete.racedata, [](const saRaceStruct& d) { return !isMissingTime(d.resultTime); });
    return anyResult ? twoDecimalString(athlete.result) + QLatin1Char('%') : QStringLiteral("-");
}

}  // namespace gt::selection
