#pragma once
// The planning file in its current layout: a coach's plan for a group of athletes, season by
// season and week by week, with the season's health, heart, race, ranking and gym data and
// goals, and the group's favourite interval sessions. The heart-data file ("gkh") is one
// heartdataplanning_v2. Dates are seconds since 2001.
//
// Many records keep lists side by side; they are parallel (entry i of each belongs to the same
// item). The coding does not check their lengths: users must not assume them equal.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/pendata015.h"
#include "records/coding/coding.h"

namespace gt {

// Documents attached to a week's tests (PDF files), several per kind.
struct testdataplanning_v5 {
    std::vector<Bytes> blood;
    std::vector<Bytes> endurance;
    std::vector<Bytes> water;
};
GT_RECORD(testdataplanning_v5, blood, endurance, water)

// One planned session; the meaning of `data` by position and of `dayPosition` is in
// planned_session.h.
struct sessioninmicro_v5 {
    std::vector<std::int64_t> dateinInts;       // [year, month, day]
    std::vector<std::int64_t> trainingtimeInt;  // [hour, minute] in the session's time zone
    std::string trainingtimezones;              // a time-zone identifier (a new one: the computer's)
    double trainingtime;                        // start (date)
    std::string trainingplace;
    std::vector<std::string> titleanddes;  // [0] title, [1] description, [2] kind of session
    std::vector<double> data;              // 42 values of fixed meaning by position
    std::int64_t dayPosition;              // canvas slot 0..41
};
GT_RECORD(sessioninmicro_v5, dateinInts, trainingtimeInt, trainingtimezones, trainingtime, trainingplace,
          titleanddes, data, dayPosition)

// One week (microcycle) from layout 5 on. Built field by field by the planning reader for the
// weeks of older files, hence a plain aggregate in declaration order.
struct microsplanning_v5 {
    std::int64_t number;  // from 1
    double monday;        // first day of the week (date)
    double percentaje;    // load of the week in percent
    std::string mesocycle;
    std::string macrocycle;
    std::string event;  // one of planningEvents
    std::string place;
    std::string watertest;
    std::string endurancetest;
    std::string bloodtest;
    std::int64_t health;     // 0 "Healthy", 1 "Sick", 2 "Injured"
    std::string injurypart;  // one of planningInjuryParts, or empty
    std::string healthdes;
    std::vector<sessioninmicro_v5> sessions;
    std::vector<std::int64_t> total;  // four counters
    std::vector<double> totalq;       // six quantities
    std::vector<std::string> goals;   // technical, physiological, mental
    testdataplanning_v5 testdata;
};
GT_RECORD(microsplanning_v5, number, monday, percentaje, mesocycle, macrocycle, event, place, watertest,
          endurancetest, bloodtest, health, injurypart, healthdes, sessions, total, totalq, goals, testdata)

struct healthdataplanning_v1 {
    double date;
    double weight;
    double fatper;  // body fat in percent
};
GT_RECORD(healthdataplanning_v1, date, weight, fatper)

// Same shape as a heart-rate sample but its own key `rhr`: not interchangeable with
// heartmotiondata.
struct restingdataplanning_v1 {
    double date;
    double rhr;  // resting heart rate, beats per minute
};
GT_RECORD(restingdataplanning_v1, date, rhr)

struct variabilitydataplanning_v2 {
    double date;
    double AVNN;   // average of the normal beat-to-beat intervals
    double SDNN;   // their standard deviation
    double rMSSD;  // root mean square of successive differences
    double pNN50;  // share of successive intervals differing by more than 50 ms
    double LF;     // low-frequency power
    double HF;     // high-frequency power
};
GT_RECORD(variabilitydataplanning_v2, date, AVNN, SDNN, rMSSD, pNN50, LF, HF)

// A season's heart data; also the whole of a heart-data file ("gkh").
struct heartdataplanning_v2 {
    std::vector<restingdataplanning_v1> resting;
    std::vector<variabilitydataplanning_v2> variability;
};
GT_RECORD(heartdataplanning_v2, resting, variability)

// Race statistics taken from analysis files: parallel columns, one entry per race run.
struct racedataplanning_v3 {
    std::vector<double> date;
    std::vector<std::string> event;
    std::vector<std::string> phase;
    std::vector<std::string> location;
    std::vector<std::vector<double>> percentajes;      // per run, the section percentages
    std::vector<std::vector<std::int64_t>> penalties;  // per run, the penalty of each gate
    std::vector<std::vector<pendata015>> pendetails;
    std::vector<std::int64_t> gates;
    std::vector<std::int64_t> pos;
    std::vector<double> time;  // seconds
    std::vector<std::int64_t> timePen;
    std::vector<double> bestTime;
    std::vector<std::int64_t> bestTimePen;
};
GT_RECORD(racedataplanning_v3, date, event, phase, location, percentajes, penalties, pendetails, gates, pos,
          time, timePen, bestTime, bestTimePen)

// Training penalty statistics: parallel columns, one entry per run.
struct penaltydataplanning_v1 {
    std::vector<double> date;
    std::vector<std::string> session;
    std::vector<std::string> event;
    std::vector<std::string> phase;
    std::vector<std::string> water;
    std::vector<std::string> location;
    std::vector<std::int64_t> gates;
    std::vector<std::int64_t> touches;
    std::vector<std::int64_t> fifties;
    std::vector<std::vector<pendata015>> pendetails;
};
GT_RECORD(penaltydataplanning_v1, date, session, event, phase, water, location, gates, touches, fifties,
          pendetails)

struct statisticsplanning_v3 {
    racedataplanning_v3 racedata;
    penaltydataplanning_v1 pendata;
};
GT_RECORD(statisticsplanning_v3, racedata, pendata)

// Ranking history: parallel columns, one entry per ranking release.
struct icfdataplanning_v1 {
    std::vector<std::int64_t> release;
    std::vector<double> points;
    std::vector<std::int64_t> pos;
};
GT_RECORD(icfdataplanning_v1, release, points, pos)

// One gym session; the five lists are parallel, one entry per exercise.
struct gymdataplanning_v1 {
    double date;
    std::vector<std::string> exercise;
    std::vector<std::int64_t> sets;
    std::vector<std::int64_t> rep;
    std::vector<double> weight;
    std::vector<double> maxweight;  // for one repetition
};
GT_RECORD(gymdataplanning_v1, date, exercise, sets, rep, weight, maxweight)

// A favourite interval session (the type name's spelling is the file's).
struct favInvervalSessions_v2 {
    std::string title;
    std::string target;
    std::string rhythm;  // "R0" to "R7"
    std::string brake;   // break between sets, as text
    std::int64_t sets;
    double setrest;
    std::int64_t reps;
    double worktime;
    double workrest;
    std::string description;
    double volume;
    double intensity;
};
GT_RECORD(favInvervalSessions_v2, title, target, rhythm, brake, sets, setrest, reps, worktime, workrest,
          description, volume, intensity)

// One season of an athlete. The four goal lists are parallel by goal group; within a group the
// three inner lists are parallel by goal (a new goal's status is "Pending").
struct yearsplannings_v6 {
    std::int64_t year;                      // unique within the athlete
    std::vector<microsplanning_v5> micros;  // 52 weeks, in order
    std::vector<healthdataplanning_v1> healthdata;
    heartdataplanning_v2 heartdata;
    statisticsplanning_v3 statisticsdata;
    icfdataplanning_v1 icfdata;
    std::vector<gymdataplanning_v1> gymdata;
    std::vector<std::string> seasongoalgroups;
    std::vector<std::vector<std::string>> seasonsubgoalsstatus;
    std::vector<std::vector<std::string>> seasongoals;
    std::vector<std::vector<std::string>> seasonsubgoals;
};
GT_RECORD(yearsplannings_v6, year, micros, healthdata, heartdata, statisticsdata, icfdata, gymdata,
          seasongoalgroups, seasonsubgoalsstatus, seasongoals, seasonsubgoals)

struct athletesplanning_v6 {
    std::string name;
    std::string email;
    std::string phone;
    Bytes photo;                          // image data, may be empty
    std::vector<std::string> categories;  // each from planningCategories
    std::vector<yearsplannings_v6> year;
};
GT_RECORD(athletesplanning_v6, name, email, phone, photo, categories, year)

// The planning file ("planning"), current layout. A new planning has an empty coach and no
// athletes or favourites.
struct planningdatac_v6 {
    std::string coach;
    std::vector<athletesplanning_v6> athletes;
    std::vector<favInvervalSessions_v2> favintses;
};
GT_RECORD(planningdatac_v6, coach, athletes, favintses)

}  // namespace gt
