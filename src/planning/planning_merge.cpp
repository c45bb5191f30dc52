/*
 * Merges two descendants of one base planning, value by value: a side that left a value alone
 * yields to the side that changed it, and a value both changed differently is a conflict settled
 * by `keepMine`. The merge walks down from the planning to athletes, seasons, weeks and sessions,
 * so edits in different places both survive. One Context passes through all levels and gathers the
 * conflict names and whether anything came from the file. Week totals follow the sessions and are
 * counted again when the merged list matches neither side.
 */
#include "planning/planning_merge.h"

#include <algorithm>
#include <string_view>

#include "formats/list_merge.h"
#include "planning/week/week_totals.h"
#include "records/coding/equality.h"
#include "records/planning/planned_session.h"

namespace gt::planning {

namespace {

// Carried by reference through every level, so a conflict deep in a week lands in the same
// PlanningMerge the caller receives. `keepMine` matters only where both sides changed a value.
struct Context {
    PlanningMerge& out;
    bool keepMine;

    void conflict(const std::string& what) {
        // A name is listed once even if several values share it: `total` and `totalq` of a week
        // both report "totals", which gives one entry to ask about.
        if (std::find(out.conflicts.begin(), out.conflicts.end(), what) == out.conflicts.end())
            out.conflicts.push_back(what);
    }

    // One value, three ways.
    template <class T>
    T pick(const T& base, const T& mine, const T& theirs, const std::string& what) {
        // With base 60, mine 60 and theirs 70 the result is 70 and counts as taken from the file.
        // Mine 65 against an unchanged 60 stays 65, and 65 against 70 is a conflict. When mine
        // equals base and theirs does too, the flag is left as it was.
        if (coding::equalValues(mine, base)) {
            out.tookFromFile = out.tookFromFile || !coding::equalValues(theirs, base);
            return theirs;
        }
        if (coding::equalValues(theirs, base) || coding::equalValues(mine, theirs)) return mine;
        conflict(what);
        // A conflict settled for the file also brings in a value of the file, so the caller must
        // know that the result differs from mine.
        out.tookFromFile = out.tookFromFile || !keepMine;
        return keepMine ? mine : theirs;
    }

    template <class T>
    std::vector<T> list(const std::vector<T>& base, const std::vector<T>& mine, const std::vector<T>& theirs,
                        const ListPairing<T>& pairing, const std::string& what,
                        const ElementMerge<T>& combine = {}) {
        auto merged = mergeList(base, mine, theirs, keepMine, pairing, combine);
        // However many elements clash, the list reports one name; clashes inside paired elements
        // are reported by `combine` through the same context.
        if (!merged.conflicts.empty()) conflict(what);
        out.tookFromFile = out.tookFromFile || merged.tookFromFile;
        return std::move(merged.list);
    }
};

// A session is the same session by its place on the week canvas (day and slot) and its title:
// one moved or renamed on one side is that side's removal and addition.
std::string sessionIdentity(const sessioninmicro_v5& s) {
    // The separator keeps place and title apart: without it, place 1 titled "2" and place 12
    // without a title would both read "12" and be paired as one session.
    return std::to_string(s.dayPosition) + '\x1f' +
           (s.titleanddes.empty() ? std::string() : s.titleanddes.front());
}

// "session Monday 1"
std::string sessionWords(const sessioninmicro_v5& s) {
    static constexpr const char* days[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                           "Friday", "Saturday", "Sunday"};
    const auto slot = canvasSlotOf(s.dayPosition);
    // A place with no canvas slot still gets a distinct name, so its conflict can be reported.
    if (!slot) return "session at place " + std::to_string(s.dayPosition);
    // Days count from 1 and the array from 0: day 3, slot 2 reads "session Wednesday 2".
    return std::string("session ") + days[slot->day - 1] + " " + std::to_string(slot->slot);
}

// The coach's words for a member of a week.
std::string weekMemberWords(std::string_view member) {
    // Members that share a word share a conflict entry: `health` and `injurypart` changed on both
    // sides give a single "health" line for that week. A member not named here goes by its field
    // name.
    if (member == "percentaje") return "load";
    if (member == "health" || member == "injurypart" || member == "healthdes") return "health";
    if (member == "watertest" || member == "endurancetest" || member == "bloodtest") return "tests";
    if (member == "testdata") return "test documents";
    if (member == "monday") return "dates";
    return std::string(member);
}

// A week member by member and its sessions one by one, so two sides planning different sessions
// of one week both keep theirs. Sessions from both sides are counted and ordered again.
microsplanning_v5 mergeWeek(Context& ctx, const std::string& week, const microsplanning_v5& base,
                            const microsplanning_v5& mine, const microsplanning_v5& theirs) {
    // The same rule as `pick`, applied to the whole week first: only a week changed differently on
    // both sides is taken apart below.
    if (coding::equalValues(mine, base)) {
        ctx.out.tookFromFile = ctx.out.tookFromFile || !coding::equalValues(theirs, base);
        return theirs;
    }
    if (coding::equalValues(theirs, base) || coding::equalValues(mine, theirs)) return mine;
    microsplanning_v5 out = mine;
    coding::forEachField<microsplanning_v5>([&](const auto& fd) {
        const std::string_view name = fd.name;
        // These depend on each other: the sessions are merged as a list, and the totals can be
        // settled only once that list is known.
        if (name == "sessions" || name == "total" || name == "totalq") return true;
        out.*fd.member =
            ctx.pick(base.*fd.member, mine.*fd.member, theirs.*fd.member, week + " " + weekMemberWords(name));
        return true;
    });
    // No element merge is given, so a session is taken whole from one side, never mixed field by
    // field.
    auto sessions = mergeList(base.sessions, mine.sessions, theirs.sessions, ctx.keepMine,
                              pairedByKey<sessioninmicro_v5>(sessionIdentity));
    for (const auto& c : sessions.conflicts) ctx.conflict(week + " " + sessionWords(c));
    ctx.out.tookFromFile = ctx.out.tookFromFile || sessions.tookFromFile;
    out.sessions = std::move(sessions.list);
    // If mine added a Monday session and theirs a Tuesday one, the list holds both and equals
    // neither side, so neither side's stored totals would fit it.
    const bool fromBoth = !coding::equalValues(out.sessions, mine.sessions) &&
                          !coding::equalValues(out.sessions, theirs.sessions);
    if (fromBoth) {
        // As a save of the session editor leaves a week.
        recomputeWeekTotals(out);
        sortWeekSessions(out);
    } else {
        // One side's session list came through whole, so the stored totals are merged like other
        // values instead of being counted again.
        out.total = ctx.pick(base.total, mine.total, theirs.total, week + " totals");
        out.totalq = ctx.pick(base.totalq, mine.totalq, theirs.totalq, week + " totals");
    }
    return out;
}

yearsplannings_v6 mergeSeason(Context& ctx, const std::string& athlete, const yearsplannings_v6& base,
                              const yearsplannings_v6& mine, const yearsplannings_v6& theirs) {
    // Prefixes every conflict below it, so the third week's load reads as athlete, year, "week 3
    // load".
    const std::string season = athlete + " " + std::to_string(mine.year);
    yearsplannings_v6 out = mine;
    // Weeks one by one: a week planned here and another in the file are both kept.
    if (base.micros.size() == mine.micros.size() && base.micros.size() == theirs.micros.size()) {
        for (std::size_t w = 0; w < base.micros.size(); ++w)
            out.micros[w] = mergeWeek(ctx, season + " week " + std::to_string(w + 1), base.micros[w],
                                      mine.micros[w], theirs.micros[w]);
    } else {
        // Weeks are paired by index, which means the same week only when all three lists have
        // equal length. Otherwise the whole list is one value, and changes on both sides make a
        // single conflict.
        out.micros = ctx.pick(base.micros, mine.micros, theirs.micros, season + " weeks");
    }
    out.healthdata = ctx.pick(base.healthdata, mine.healthdata, theirs.healthdata, season + " health");
    out.heartdata = ctx.pick(base.heartdata, mine.heartdata, theirs.heartdata, season + " heart rates");
    out.statisticsdata =
        ctx.pick(base.statisticsdata, mine.statisticsdata, theirs.statisticsdata, season + " statistics");
    out.icfdata = ctx.pick(base.icfdata, mine.icfdata, theirs.icfdata, season + " ranking");
    out.gymdata = ctx.pick(base.gymdata, mine.gymdata, theirs.gymdata, season + " gym");
    // The goal lists are parallel: they go together.
    const auto goals = [](const yearsplannings_v6& y) {
        return std::make_tuple(y.seasongoalgroups, y.seasonsubgoalsstatus, y.seasongoals, y.seasonsubgoals);
    };
    // Compared as one tuple: a goal changed here and a subgoal changed in the file conflict,
    // rather than giving lists whose entries no longer match.
    const auto g = ctx.pick(goals(base), goals(mine), goals(theirs), season + " goals");
    std::tie(out.seasongoalgroups, out.seasonsubgoalsstatus, out.seasongoals, out.seasonsubgoals) = g;
    return out;
}

athletesplanning_v6 mergeAthlete(Context& ctx, const athletesplanning_v6& base,
                                 const athletesplanning_v6& mine, const athletesplanning_v6& theirs) {
    athletesplanning_v6 out = mine;
    // The name is the key that paired these records, so it is not merged itself; a renamed athlete
    // no longer pairs with its old entry.
    const std::string& name = mine.name;
    out.email = ctx.pick(base.email, mine.email, theirs.email, name + " e-mail");
    out.phone = ctx.pick(base.phone, mine.phone, theirs.phone, name + " phone");
    out.photo = ctx.pick(base.photo, mine.photo, theirs.photo, name + " photo");
    out.categories = ctx.pick(base.categories, mine.categories, theirs.categories, name + " categories");
    // Seasons pair by year, and a season on both sides goes through mergeSeason, so work in
    // different seasons or weeks is kept from both.
    out.year = ctx.list<yearsplannings_v6>(
        base.year, mine.year, theirs.year,
        pairedByKey<yearsplannings_v6>([](const yearsplannings_v6& y) { return std::to_string(y.year); }),
        name + " seasons",
        [&](const auto& b, const auto& m, const auto& t) { return mergeSeason(ctx, name, b, m, t); });
    return out;
}

}  // namespace

PlanningMerge mergePlanning(const planningdatac_v6& base, const planningdatac_v6& mine,
                            const planningdatac_v6& theirs, bool keepMine) {
    PlanningMerge result;
    // Holds a reference to `result`, so its conflicts and `tookFromFile` fill in while the
    // planning's parts are merged.
    Context ctx{result, keepMine};
    result.planning.coach = ctx.pick(base.coach, mine.coach, theirs.coach, "the coach");
    result.planning.athletes = ctx.list<athletesplanning_v6>(
        base.athletes, mine.athletes, theirs.athletes,
        pairedByKey<athletesplanning_v6>([](const athletesplanning_v6& a) { return a.name; }), "the athletes",
        [&](const auto& b, const auto& m, const auto& t) { return mergeAthlete(ctx, b, m, t); });
    // Favourites are identified by title and have no element merge, so each one comes whole from
    // one side.
    result.planning.favintses = ctx.list<favInvervalSessions_v2>(
        base.favintses, mine.favintses, theirs.favintses,
        pairedByIdentity<favInvervalSessions_v2>([](const favInvervalSessions_v2& f) { return f.title; }),
        "the favourite interval sessions");
    return result;
}

}  // namespace gt::planning
