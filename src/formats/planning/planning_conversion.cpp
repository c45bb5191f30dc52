/*
 * Rebuilds a decoded planning of layouts 1 to 5 as a planningdatac_v6, from the top down:
 * toCurrentPlanning hands it to currentPlanning, which converts the athletes, their seasons and
 * their weeks in turn. Overloads of currentSeason and currentStatistics choose the treatment by
 * the record's type, so one set of templates serves several layouts. Weeks differ most: those of
 * layout 5 are copied, those of layout 4 go through weekFromFields and earlier ones through
 * weekFromSlots. The old records are only read, and no state is kept between calls.
 */
#include "formats/planning/planning_conversion.h"

#include <QDateTime>
#include <cmath>
#include <string>

#include "records/sensors/sensor_samples.h"

namespace gt {

namespace {

constexpr std::size_t penaltyDetailSlots = 10;  // one empty penalty record per section of a race run

// Entry k of an old per-slot list; a list shorter than the week's slots gives the fallback,
// so a damaged week still converts.
template <class T>
T entryOr(const std::vector<T>& list, std::size_t k, T fallback) {
    return k < list.size() ? list[k] : std::move(fallback);
}

// Year, month and day of a date in the user's calendar and time zone.
std::vector<std::int64_t> calendarDay(double date) {
    // The sum moves the count of seconds to Qt's 1970 start. Rounding matters at midnight: a time
    // a hair below the whole millisecond would otherwise be cut to the one before and give the
    // previous day.
    const auto ms = static_cast<qint64>(std::llround((date + secondsFrom1970To2001) * 1000.0));
    const QDate day = QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().date();
    return {day.year(), day.month(), day.day()};
}

// The old layouts held a single document where the current one holds a list; empty bytes mean no
// document, not a list with one empty entry.
std::vector<Bytes> documentList(const Bytes& document) {
    if (document.empty()) return {};
    return {document};
}

// The week comes back without sessions, which weekFromSlots and weekFromFields then add. The
// values are matched to fields by position, so two of the same type in the wrong order would still
// compile.
microsplanning_v5 weekCommon(const microsplanning_v1& o, std::int64_t number) {
    return microsplanning_v5{
        number,
        o.monday,
        o.percentaje,
        o.mesocycle,
        o.macrocycle,
        o.event,
        o.place,
        o.watertest,
        o.endurancetest,
        o.bloodtest,
        o.health,
        o.injurypart,
        o.healthdes,
        {},
        o.total,
        o.totalq,
        o.goals,
        testdataplanning_v5{documentList(o.testdata.blood), documentList(o.testdata.endurance),
                            documentList(o.testdata.water)}};
}

// The old variability values hold only the day's highest and lowest value. Their midpoint goes
// to rMSSD, the measure the planning's charts read, so the season's curve survives; the other
// measures were never taken and stay 0.
heartdataplanning_v2 currentHeart(const heartdataplanning_v1& old) {
    heartdataplanning_v2 out{old.resting, {}};
    out.variability.reserve(old.variability.size());
    // A day with 80 and 40 gets 60 as its fourth value.
    for (const variabilitydataplanning_v1& v : old.variability)
        out.variability.push_back({v.date, 0, 0, (v.hrvmax + v.hrvmin) / 2, 0, 0, 0});
    return out;
}

// Lets seasonCommon make the same call for seasons that already hold the current statistics. The
// result refers to the argument, so it must be copied while that lives.
const statisticsplanning_v3& currentStatistics(const statisticsplanning_v3& s) {
    return s;
}

statisticsplanning_v3 currentStatistics(const statisticsplanning_v1& old) {
    const racedataplanning_v1& r = old.racedata;
    // The date list alone sets the length of the added lists: 3 dates give 3 lists of 10 empty
    // penalty records and five lists of 3 zeros. The copied lists keep their own lengths, which
    // nothing here compares.
    const std::size_t runs = r.date.size();
    racedataplanning_v3 race{
        r.date,
        r.event,
        r.phase,
        r.location,
        r.percentajes,
        r.penalties,
        std::vector<std::vector<pendata015>>(runs, std::vector<pendata015>(penaltyDetailSlots)),
        r.gates,
        std::vector<std::int64_t>(runs, 0),
        std::vector<double>(runs, 0.0),
        std::vector<std::int64_t>(runs, 0),
        std::vector<double>(runs, 0.0),
        std::vector<std::int64_t>(runs, 0)};
    return {std::move(race), old.pendata};
}

template <class Season>
yearsplannings_v6 seasonCommon(const Season& s) {
    // Weeks and goals stay empty here; each currentSeason adds the weeks, and the goals where its
    // layout has them.
    yearsplannings_v6 y{};
    y.year = s.year;
    y.healthdata = s.healthdata;
    y.heartdata = currentHeart(s.heartdata);
    y.statisticsdata = currentStatistics(s.statisticsdata);
    y.icfdata = s.icfdata;
    y.gymdata = s.gymdata;
    return y;
}

template <class Season>
void copyGoals(const Season& s, yearsplannings_v6& y) {
    y.seasongoalgroups = s.seasongoalgroups;
    y.seasonsubgoalsstatus = s.seasonsubgoalsstatus;
    y.seasongoals = s.seasongoals;
    y.seasonsubgoals = s.seasonsubgoals;
}

yearsplannings_v6 currentSeason(const yearsplannings_v5& s) {
    yearsplannings_v6 y = seasonCommon(s);
    y.micros = s.micros;
    copyGoals(s, y);
    return y;
}

yearsplannings_v6 currentSeason(const yearsplannings_v4& s) {
    yearsplannings_v6 y = seasonCommon(s);
    y.micros.reserve(s.micros.size());
    // The week's stored number is not used: the week at index 2 gets number 3.
    for (std::size_t k = 0; k < s.micros.size(); ++k)
        y.micros.push_back(weekFromFields(s.micros[k], static_cast<std::int64_t>(k) + 1));
    copyGoals(s, y);
    return y;
}

// Seasons of layouts 1 to 3: weeks by slot, no goals.
template <class Season>
yearsplannings_v6 currentSeasonBySlot(const Season& s) {
    yearsplannings_v6 y = seasonCommon(s);
    y.micros.reserve(s.micros.size());
    for (const microsplanning_v1& w : s.micros) y.micros.push_back(weekFromSlots(w));
    return y;
}
yearsplannings_v6 currentSeason(const yearsplannings_v3& s) {
    return currentSeasonBySlot(s);
}
// Layouts 1 and 2 share this season record.
yearsplannings_v6 currentSeason(const yearsplannings_v1& s) {
    return currentSeasonBySlot(s);
}

template <class Athlete>
athletesplanning_v6 currentAthlete(const Athlete& a) {
    athletesplanning_v6 out{a.name, a.email, a.phone, a.photo, a.categories, {}};
    out.year.reserve(a.year.size());
    // The season's type selects the overload, so a further layout needs its own currentSeason
    // before this compiles.
    for (const auto& season : a.year) out.year.push_back(currentSeason(season));
    return out;
}

template <class Planning>
planningdatac_v6 currentPlanning(const Planning& p, std::vector<favInvervalSessions_v2> favourites) {
    planningdatac_v6 out{p.coach, {}, std::move(favourites)};
    out.athletes.reserve(p.athletes.size());
    for (const auto& a : p.athletes) out.athletes.push_back(currentAthlete(a));
    return out;
}

}  // namespace

// Only counts the dates in the old records and allocates nothing, so the upgrade can refuse a
// planning before toCurrentPlanning makes the large lists.
std::uint64_t upgradeGrowthBytes(const std::vector<athletesplanning_v1>& athletes) {
    // The penalty records' list and its ten records, two counts, two times and a penalty.
    constexpr std::uint64_t perRaceDate = sizeof(std::vector<pendata015>) +
                                          penaltyDetailSlots * sizeof(pendata015) + 3 * sizeof(std::int64_t) +
                                          2 * sizeof(double);
    std::uint64_t dates = 0;
    for (const athletesplanning_v1& a : athletes)
        for (const yearsplannings_v1& season : a.year) dates += season.statisticsdata.racedata.date.size();
    return dates * perRaceDate;
}

microsplanning_v5 weekFromSlots(const microsplanning_v1& old) {
    microsplanning_v5 week = weekCommon(old, old.number);
    // The length of data decides how many slots are looked at. Skipped slots leave no gap in
    // sessions, but each session keeps its slot index as its last value: slots 0 and 2 filled give
    // two sessions marked 0 and 2.
    for (std::size_t k = 0; k < old.data.size(); ++k) {
        // A slot without texts holds no session, like one whose title is empty.
        if (k >= old.titleanddes.size() || old.titleanddes[k].empty() || old.titleanddes[k].front().empty())
            continue;
        // A slot without a time starts at the week's monday, and a missing day is then worked out
        // from that same start.
        const double start = entryOr(old.trainingtime, k, old.monday);
        // A stored day is preferred because it does not shift with the time zone of the computer
        // doing the upgrade.
        week.sessions.push_back({k < old.dateinInts.size() ? old.dateinInts[k] : calendarDay(start),
                                 entryOr(old.trainingtimeInt, k, {}), entryOr(old.trainingtimezones, k, {}),
                                 start, entryOr(old.trainingplace, k, {}), old.titleanddes[k], old.data[k],
                                 static_cast<std::int64_t>(k)});
    }
    return week;
}

microsplanning_v5 weekFromFields(const microsplanning_v1& old, std::int64_t number) {
    microsplanning_v5 week = weekCommon(old, number);
    // The first text list holds the titles and sets the number of possible sessions; without it
    // the week has none.
    if (old.titleanddes.empty()) return week;
    const std::vector<std::string>& titles = old.titleanddes.front();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].empty()) continue;
        // A text or figure list shorter than the title list gives an empty text or a 0.
        std::vector<std::string> texts;
        // Turns lists per text into texts per session, three for each. With titles "Run" and
        // "Gym", a second list holding only "a" and no third, session 1 gets "Gym" and two empty
        // texts.
        for (std::size_t j = 0; j < 3; ++j)
            texts.push_back(j < old.titleanddes.size() ? entryOr(old.titleanddes[j], i, {}) : std::string());
        std::vector<double> figures;
        figures.reserve(old.data.size());
        // Takes entry i of each figure list: lists 5, 6 and 7 alone give session 1 the figures 6
        // and 0.
        for (const std::vector<double>& figure : old.data) figures.push_back(entryOr(figure, i, 0.0));
        // This layout's days are always computed from the start, in the local time zone.
        const double start = entryOr(old.trainingtime, i, old.monday);
        week.sessions.push_back({calendarDay(start), entryOr(old.trainingtimeInt, i, {}),
                                 entryOr(old.trainingtimezones, i, {}), start,
                                 entryOr(old.trainingplace, i, {}), std::move(texts), std::move(figures),
                                 static_cast<std::int64_t>(i)});
    }
    return week;
}

planningdatac_v6 toCurrentPlanning(const planningdatac_v5& old) {
    return currentPlanning(old, old.favintses);
}
planningdatac_v6 toCurrentPlanning(const planningdatac_v4& old) {
    return currentPlanning(old, old.favintses);
}
planningdatac_v6 toCurrentPlanning(const planningdatac_v3& old) {
    return currentPlanning(old, old.favintses);
}
planningdatac_v6 toCurrentPlanning(const planningdatac_v2& old) {
    return currentPlanning(old, old.favintses);
}
planningdatac_v6 toCurrentPlanning(const planningdatac_v1& old) {
    // No favourites are taken from layout 1, so the list starts empty.
    return currentPlanning(old, {});
}

}  // namespace gt
