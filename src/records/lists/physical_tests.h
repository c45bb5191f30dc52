#pragma once
// The tests file ("testing"): a tested group's athletes and, season by season, their sprint and
// figure-eight ("8 Test") results. One layout only; a file that does not decode cannot be opened.
// Units are those of the screens that fill the values.
#include <cstdint>
#include <string>
#include <vector>

#include "records/coding/coding.h"

namespace gt {

struct sprintTest {
    double date;
    std::string location;
    std::vector<double> strokeRate;
    double timetoMaxSpeed;
};
GT_RECORD(sprintTest, date, location, strokeRate, timetoMaxSpeed)

struct eightTest {
    double date;
    std::string location;
    std::int64_t lapNumber;
    std::vector<double> splits;
    double totaltime;
    std::vector<double> turnDurations;
    std::vector<double> turnMaxSpeed;
    std::vector<double> strokeRate;
};
GT_RECORD(eightTest, date, location, lapNumber, splits, totaltime, turnDurations, turnMaxSpeed, strokeRate)

struct testSeason {
    std::int64_t year;
    std::vector<sprintTest> sprintTests;
    std::vector<eightTest> eightTests;
};
GT_RECORD(testSeason, year, sprintTests, eightTests)

struct testAthletes {
    std::string name;
    std::string club;
    std::string email;
    std::string category;
    Bytes image;  // empty when there is none
    std::vector<testSeason> season;
};
GT_RECORD(testAthletes, name, club, email, category, image, season)

struct testsData_v1 {
    std::string group;
    std::vector<testAthletes> athletes;
};
GT_RECORD(testsData_v1, group, athletes)

}  // namespace gt
