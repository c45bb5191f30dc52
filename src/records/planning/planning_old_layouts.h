#pragma once
// The five older layouts of the planning file, read only (nothing writes them). A file carries
// no version: it is of the newest layout that decodes it, so readers try 6, 5, 4, 3, 2, 1 in
// that order; an older layout accepts many newer files and silently drops what it does not know.
//
//   version  planning           athlete               season               week
//   1        planningdatac_v1   athletesplanning_v1   yearsplannings_v1    microsplanning_v1
//   2        planningdatac_v2   athletesplanning_v1   yearsplannings_v1    microsplanning_v1  (+favintses)
//   3        planningdatac_v3   athletesplanning_v3   yearsplannings_v3    microsplanning_v1  (statistics v3)
//   4        planningdatac_v4   athletesplanning_v4   yearsplannings_v4    microsplanning_v1  (+season goals)
//   5        planningdatac_v5   athletesplanning_v5   yearsplannings_v5    microsplanning_v5  (sessions as
//   records) 6        planningdatac_v6   (planning_records.h)                                          (heart
//   data v2)
#include <cstdint>
#include <string>
#include <vector>

#include "records/planning/planning_records.h"

namespace gt {

// One document per kind, where the current layout keeps a list.
struct testdataplanning_v1 {
    Bytes blood;
    Bytes endurance;
    Bytes water;
};
GT_RECORD(testdataplanning_v1, blood, endurance, water)

// A week of layouts 1 to 4: the sessions are parallel per-slot lists inside the week (the slot
// is the list position, numbered like dayPosition), and the health keys follow the totals.
// Layouts 1 to 3 store titleanddes and data by slot (inner list k belongs to slot k); layout 4
// stores those two by field (inner list j holds text or figure j of every slot) and leaves
// dateinInts unused. Nothing inside a week tells the two apart: the file's layout does.
struct microsplanning_v1 {
    std::int64_t number;
    double monday;
    std::vector<std::vector<std::int64_t>> dateinInts;
    double percentaje;
    std::string mesocycle;
    std::string macrocycle;
    std::string event;
    std::string place;
    std::string watertest;
    std::string endurancetest;
    std::string bloodtest;
    std::vector<std::vector<std::int64_t>> trainingtimeInt;
    std::vector<std::string> trainingtimezones;
    std::vector<double> trainingtime;
    std::vector<std::string> trainingplace;
    std::vector<std::vector<std::string>> titleanddes;
    std::vector<std::vector<double>> data;
    std::vector<std::int64_t> total;
    std::vector<double> totalq;
    std::int64_t health;
    std::string injurypart;
    std::string healthdes;
    std::vector<std::string> goals;
    testdataplanning_v1 testdata;
};
GT_RECORD(microsplanning_v1, number, monday, dateinInts, percentaje, mesocycle, macrocycle, event, place,
          watertest, endurancetest, bloodtest, trainingtimeInt, trainingtimezones, trainingtime,
          trainingplace, titleanddes, data, total, totalq, health, injurypart, healthdes, goals, testdata)

struct variabilitydataplanning_v1 {
    double date;
    double hrvmax;  // highest variability of the day
    double hrvmin;  // lowest
};
GT_RECORD(variabilitydataplanning_v1, date, hrvmax, hrvmin)

struct heartdataplanning_v1 {
    std::vector<restingdataplanning_v1> resting;
    std::vector<variabilitydataplanning_v1> variability;
};
GT_RECORD(heartdataplanning_v1, resting, variability)

// racedataplanning_v3's first columns, up to gates, without pendetails.
struct racedataplanning_v1 {
    std::vector<double> date;
    std::vector<std::string> event;
    std::vector<std::string> phase;
    std::vector<std::string> location;
    std::vector<std::vector<double>> percentajes;
    std::vector<std::vector<std::int64_t>> penalties;
    std::vector<std::int64_t> gates;
};
GT_RECORD(racedataplanning_v1, date, event, phase, location, percentajes, penalties, gates)

struct statisticsplanning_v1 {
    racedataplanning_v1 racedata;
    penaltydataplanning_v1 pendata;
};
GT_RECORD(statisticsplanning_v1, racedata, pendata)

struct yearsplannings_v1 {
    std::int64_t year;
    std::vector<microsplanning_v1> micros;
    std::vector<healthdataplanning_v1> healthdata;
    heartdataplanning_v1 heartdata;
    statisticsplanning_v1 statisticsdata;
    icfdataplanning_v1 icfdata;
    std::vector<gymdataplanning_v1> gymdata;
};
GT_RECORD(yearsplannings_v1, year, micros, healthdata, heartdata, statisticsdata, icfdata, gymdata)

struct yearsplannings_v3 {
    std::int64_t year;
    std::vector<microsplanning_v1> micros;
    std::vector<healthdataplanning_v1> healthdata;
    heartdataplanning_v1 heartdata;
    statisticsplanning_v3 statisticsdata;
    icfdataplanning_v1 icfdata;
    std::vector<gymdataplanning_v1> gymdata;
};
GT_RECORD(yearsplannings_v3, year, micros, healthdata, heartdata, statisticsdata, icfdata, gymdata)

struct yearsplannings_v4 {
    std::int64_t year;
    std::vector<microsplanning_v1> micros;
    std::vector<healthdataplanning_v1> healthdata;
    heartdataplanning_v1 heartdata;
    statisticsplanning_v3 statisticsdata;
    icfdataplanning_v1 icfdata;
    std::vector<gymdataplanning_v1> gymdata;
    std::vector<std::string> seasongoalgroups;
    std::vector<std::vector<std::string>> seasonsubgoalsstatus;
    std::vector<std::vector<std::string>> seasongoals;
    std::vector<std::vector<std::string>> seasonsubgoals;
};
GT_RECORD(yearsplannings_v4, year, micros, healthdata, heartdata, statisticsdata, icfdata, gymdata,
          seasongoalgroups, seasonsubgoalsstatus, seasongoals, seasonsubgoals)

struct yearsplannings_v5 {
    std::int64_t year;
    std::vector<microsplanning_v5> micros;
    std::vector<healthdataplanning_v1> healthdata;
    heartdataplanning_v1 heartdata;
    statisticsplanning_v3 statisticsdata;
    icfdataplanning_v1 icfdata;
    std::vector<gymdataplanning_v1> gymdata;
    std::vector<std::string> seasongoalgroups;
    std::vector<std::vector<std::string>> seasonsubgoalsstatus;
    std::vector<std::vector<std::string>> seasongoals;
    std::vector<std::vector<std::string>> seasonsubgoals;
};
GT_RECORD(yearsplannings_v5, year, micros, healthdata, heartdata, statisticsdata, icfdata, gymdata,
          seasongoalgroups, seasonsubgoalsstatus, seasongoals, seasonsubgoals)

// The athlete records differ from athletesplanning_v6 only in their season layout.
struct athletesplanning_v1 {
    std::string name;
    std::string email;
    std::string phone;
    Bytes photo;
    std::vector<std::string> categories;
    std::vector<yearsplannings_v1> year;
};
GT_RECORD(athletesplanning_v1, name, email, phone, photo, categories, year)

struct athletesplanning_v3 {
    std::string name;
    std::string email;
    std::string phone;
    Bytes photo;
    std::vector<std::string> categories;
    std::vector<yearsplannings_v3> year;
};
GT_RECORD(athletesplanning_v3, name, email, phone, photo, categories, year)

struct athletesplanning_v4 {
    std::string name;
    std::string email;
    std::string phone;
    Bytes photo;
    std::vector<std::string> categories;
    std::vector<yearsplannings_v4> year;
};
GT_RECORD(athletesplanning_v4, name, email, phone, photo, categories, year)

struct athletesplanning_v5 {
    std::string name;
    std::string email;
    std::string phone;
    Bytes photo;
    std::vector<std::string> categories;
    std::vector<yearsplannings_v5> year;
};
GT_RECORD(athletesplanning_v5, name, email, phone, photo, categories, year)

// Version 1 has no favourites.
struct planningdatac_v1 {
    std::string coach;
    std::vector<athletesplanning_v1> athletes;
};
GT_RECORD(planningdatac_v1, coach, athletes)

// Version 2 has no athlete record of its own.
struct planningdatac_v2 {
    std::string coach;
    std::vector<athletesplanning_v1> athletes;
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningdatac_v2, coach, athletes, favintses)

struct planningdatac_v3 {
    std::string coach;
    std::vector<athletesplanning_v3> athletes;
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningdatac_v3, coach, athletes, favintses)

struct planningdatac_v4 {
    std::string coach;
    std::vector<athletesplanning_v4> athletes;
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningdatac_v4, coach, athletes, favintses)

struct planningdatac_v5 {
    std::string coach;
    std::vector<athletesplanning_v5> athletes;
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningdatac_v5, coach, athletes, favintses)

}  // namespace gt
