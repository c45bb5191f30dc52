#pragma once
// Plannings for the screen tests, the preview and the benchmark: athletes with seasons of 52
// weeks starting on a Monday at 06:00 local time, as the group editor makes them.
#include <QDate>
#include <QDateTime>
#include <string>

#include "records/planning/planning_records.h"

namespace gt::test {

inline double localInstant(const QDate& day, int hour) {
    return static_cast<double>(QDateTime(day, QTime(hour, 0)).toSecsSinceEpoch() - 978307200);
}

inline microsplanning_v5 plannedWeek(const QDate& monday, int number) {
    microsplanning_v5 w{};
    w.number = number;
    w.monday = localInstant(monday, 6);
    w.percentaje = 50;
    w.event = "Home";
    w.total = {0, 0, 0, 0};
    w.totalq = {0, 0, 0, 0, 0, 0};
    w.goals = {"", "", ""};
    return w;
}

// A season of 52 weeks from the first Monday of January of `year`.
inline yearsplannings_v6 plannedSeason(int year) {
    yearsplannings_v6 s{};
    s.year = year;
    QDate monday(year, 1, 1);
    while (monday.dayOfWeek() != Qt::Monday) monday = monday.addDays(1);
    for (int i = 0; i < 52; ++i) s.micros.push_back(plannedWeek(monday.addDays(7 * i), i + 1));
    return s;
}

// A lively season: loads, events, totals, a few tests, macro- and mesocycles.
inline yearsplannings_v6 livelySeason(int year) {
    yearsplannings_v6 s = plannedSeason(year);
    const char* events[] = {"Home",           "Training Camp", "Home",    "World Cup",
                            "Selection Race", "Home",          "ICF Race"};
    for (int i = 0; i < 52; ++i) {
        auto& w = s.micros[static_cast<std::size_t>(i)];
        w.percentaje = 45 + (i * 37) % 60;
        w.event = events[(i / 3) % 7];
        if (w.event == "World Cup") w.place = "Tacen";
        if (w.event == "Training Camp") w.place = "Ivrea";
        w.total = {i % 12, 0, 0, 0};
        w.totalq = {static_cast<double>(i % 16),
                    static_cast<double>(i % 9),
                    static_cast<double>((i * 5) % 18),
                    static_cast<double>(i % 4),
                    static_cast<double>((i + 1) % 5) * 0.7,
                    static_cast<double>(i % 3)};
        w.macrocycle = i < 20 ? "Preparation" : (i < 44 ? "Competition" : "Transition");
        w.mesocycle = "M" + std::to_string(i / 6 + 1);
        if (i % 9 == 2) {
            Bytes pdf;
            pdf.assign({'%', 'P', 'D', 'F'});
            w.testdata.blood.push_back(pdf);
        }
        if (i == 30) w.health = 1;
    }
    s.micros[40].event = "Olympic Games";
    s.micros[26].event = "World Championship";
    return s;
}

inline athletesplanning_v6 plannedAthlete(const std::string& name, std::vector<int> years) {
    athletesplanning_v6 a{};
    a.name = name;
    a.categories = {"MK1"};
    for (int y : years) a.year.push_back(livelySeason(y));
    return a;
}

// A group planning of `athletes` by one coach, with a favourite interval session whose title
// holds a quote (a character the byte-level scanners must not take for structure).
inline planningdatac_v6 groupPlanning(std::vector<athletesplanning_v6> athletes) {
    planningdatac_v6 p{};
    p.coach = "Coach Vale";
    p.athletes = std::move(athletes);
    p.favintses.push_back(favInvervalSessions_v2{});
    p.favintses.back().title = "6 x 40\"";
    return p;
}

}  // namespace gt::test
