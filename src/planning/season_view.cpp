/*
 * Turns one season's records into week labels and table cells, and translates between week indexes
 * and column identifiers. The lookups build on each other: athleteAt feeds seasonAt, whose pointer
 * goes into weekAt, and a null or bad index at one step comes out as null at the end. weekCell
 * then picks the record list by table and row and derives text and colour from the value. Nothing
 * is cached here, so a caller sees changed records on its next call.
 */
#include "planning/season_view.h"

#include <QDateTime>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace gt::planning {
namespace {

// Copies the entry out, so a list shorter than the table expects leaves the cell empty instead of
// being read past its end.
template <class T>
std::optional<T> entry(const std::vector<T>& list, std::size_t i) {
    if (i < list.size()) return list[i];
    return std::nullopt;
}

// Cuts toward zero rather than rounding: 7.9 shows as "7" and -0.5 as "0".
std::string intText(double v) {
    return std::to_string(static_cast<std::int64_t>(std::trunc(v)));
}

Rgba orange(double opacity) {
    return Rgba{232, 173, 36, std::min(1.0, opacity)};
}

}  // namespace

const athletesplanning_v6* athleteAt(const planningdatac_v6& planning, int athlete) {
    if (athlete < 0 || static_cast<std::size_t>(athlete) >= planning.athletes.size()) return nullptr;
    return &planning.athletes[static_cast<std::size_t>(athlete)];
}

const yearsplannings_v6* seasonAt(const planningdatac_v6& planning, int athlete, int season) {
    const athletesplanning_v6* a = athleteAt(planning, athlete);
    if (!a || season < 0 || static_cast<std::size_t>(season) >= a->year.size()) return nullptr;
    return &a->year[static_cast<std::size_t>(season)];
}

// Accepts a null season so that the result of seasonAt can be passed on unchecked.
const microsplanning_v5* weekAt(const yearsplannings_v6* season, int week) {
    if (!season || week < 0 || static_cast<std::size_t>(week) >= season->micros.size()) return nullptr;
    return &season->micros[static_cast<std::size_t>(week)];
}

// Reuses the const lookup. Casting const away is allowed because the planning itself arrives as
// non-const. The pointer leads into the season's vector and is void once that vector reallocates.
microsplanning_v5* weekAt(planningdatac_v6& planning, int athlete, int season, int week) {
    return const_cast<microsplanning_v5*>(weekAt(seasonAt(planning, athlete, season), week));
}

std::vector<WeekLabel> weekLabels(const yearsplannings_v6* season, bool darkAppearance) {
    std::vector<WeekLabel> labels(weeksPerSeason);
    // Counts World Cups in week order, so the number depends on the weeks before: cups in weeks 3
    // and 10 become "WC1 " and "WC2 ".
    int worldCups = 0;
    for (int w = 0; w < weeksPerSeason; ++w) {
        const microsplanning_v5* week = weekAt(season, w);
        if (!week) continue;
        // A health value other than 0 fades the event colours; weeks without a known event stay
        // opaque white.
        const double a = week->health == 0 ? 1.0 : 0.65;
        WeekLabel& label = labels[static_cast<std::size_t>(w)];
        std::string prefix;
        const std::string& e = week->event;
        if (e == "World Cup") {
            prefix = "WC" + std::to_string(++worldCups) + " ";
            label.background = {253, 145, 145, a};
        } else if (e == "World Championship" || e == "Continental Championship") {
            prefix = e == "World Championship" ? "WCH " : "CCH ";
            label.background = {120, 120, 120, a};
            label.whiteText = true;
        } else if (e == "Selection Race") {
            prefix = "SR ";
            label.background = {255, 248, 178, a};
        } else if (e == "Training Camp") {
            prefix = "TC ";
            label.background = {158, 212, 161, a};
        } else if (e == "Olympic Games") {
            prefix = "OLY ";
            label.background = {205, 63, 63, a};
            label.whiteText = true;
        } else {
            label.background = {255, 255, 255, 1};
            label.whiteText = darkAppearance;
        }
        label.text = prefix + week->place;
    }
    return labels;
}

int rowCount(WeekTable table) {
    switch (table) {
        case WeekTable::Upper:
            return 1;
        case WeekTable::Middle:
            return 3;
        case WeekTable::TrainingScore:
            return 1;
        case WeekTable::Test:
            return 3;
        case WeekTable::Lower:
            return 3;
    }
    return 0;
}

WeekCell weekCell(WeekTable table, int row, const yearsplannings_v6* season, int week,
                  bool planningHasAthletes) {
    WeekCell cell;
    if (table == WeekTable::Upper) return cell;  // the week labels are their own widgets
    // Handled before the check for an empty planning, so test cells stay blank there while the
    // other tables show "0".
    if (table == WeekTable::Test) {
        const microsplanning_v5* w = planningHasAthletes ? weekAt(season, week) : nullptr;
        if (!w) return cell;
        const std::vector<Bytes>* docs = row == 0   ? &w->testdata.water
                                         : row == 1 ? &w->testdata.endurance
                                         : row == 2 ? &w->testdata.blood
                                                    : nullptr;
        if (docs && !docs->empty()) {
            cell.text = "x";
            // Row 1 at week index 4 gives 105. Week numbers stay below 100, so row and week can be
            // told apart again, and the smallest tag is 1, which leaves 0 free for "no documents".
            cell.testTag = row * 100 + week + 1;
        }
        return cell;
    }
    if (!planningHasAthletes) {
        cell.text = "0";
        return cell;
    }
    const microsplanning_v5* w = weekAt(season, week);
    if (!w) {
        // Not a week column, or a week the season lacks.
        if (table == WeekTable::Middle) {
            cell.text = "0";
            cell.background = orange(0.05);
        }
        return cell;
    }
    // The tables share one list: Middle rows 1 and 2 read entries 0 and 1, TrainingScore reads
    // entry 2, and Lower rows 0 to 2 read entries 3 to 5. Reordering totalq would shift all of
    // them.
    const auto q = [&](std::size_t i) { return entry(w->totalq, i); };
    switch (table) {
        case WeekTable::Middle: {
            if (row == 0) {
                if (auto t = entry(w->total, 0)) {
                    cell.text = std::to_string(*t);
                    // The 0.05 keeps a faint tint at zero. A total of 6 gives about 0.51, and 13
                    // gives 1.05, which orange caps at 1.
                    cell.background = orange(static_cast<double>(*t) / 13.0 + 0.05);
                }
            } else if (row == 1 || row == 2) {
                if (auto v = q(static_cast<std::size_t>(row - 1))) {
                    cell.text = intText(*v);
                    cell.background = orange(*v / (row == 1 ? 16.0 : 10.0) + 0.05);
                }
            }
            break;
        }
        case WeekTable::TrainingScore:
            if (auto v = q(2)) {
                cell.text = intText(*v);
                cell.background = Rgba{222, 211, 64, std::min(1.0, *v / 18.0 + 0.05)};
            }
            break;
        case WeekTable::Lower: {
            if (row < 0 || row > 2) break;
            const auto v = q(static_cast<std::size_t>(row + 3));
            if (!v) break;
            // Zero leaves the cell without text and colour; a negative value gets text but no
            // colour.
            if (*v != 0) cell.text = intText(*v);
            // Two ramps meet at 2: up to there the colour brightens, reaching 193, 196, 10; above
            // it the green darkens with the value, so 10 gives a green of 110.
            if (*v > 0 && *v <= 2)
                cell.background = Rgba{170 + 11.5 * *v, 98 * *v, 5 * *v, 0.8};
            else if (*v > 2)
                cell.background = Rgba{0, 205 - 9.5 * *v, 0, 0.8};
            break;
        }
        default:
            break;
    }
    return cell;
}

std::optional<int> weekOfColumn(const std::string& identifier) {
    constexpr std::string_view prefix = "idenM";
    if (identifier.size() <= prefix.size() || identifier.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char* first = identifier.data() + prefix.size();
    const char* last = identifier.data() + identifier.size();
    // Refusing a leading zero leaves one spelling per week, matching weekColumnIdentifier:
    // "idenM7" is index 6, "idenM07" is none.
    if (*first == '0') return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(first, last, n);
    // The end check rejects trailing characters as in "idenM7x", and the range check rejects
    // negative numbers, which from_chars would accept.
    if (ec != std::errc{} || end != last || n < 1 || n > weeksPerSeason) return std::nullopt;
    return n - 1;
}

std::string weekColumnIdentifier(int week) {
    return "idenM" + std::to_string(week + 1);
}

}  // namespace gt::planning
