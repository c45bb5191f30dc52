/*
 * Holds one session description as plain data, lists its fields for the record coding and hands
 * each record to the shared count check.
 */
#pragma once
// The session description of analysis files 0.18 to 0.24: the current one without title,
// officialresultsAnalysis, siwicode, resultsCSVdata and lastSavedDate.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

struct infodata018 {
    double date;  // seconds since 2001
    std::string place;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::int64_t> upGates;
    // The type does not fix the inner length; infodata031 describes an inner list as [first
    // boundary, last boundary].
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;
    std::vector<double> resultsofinterest;
    double perfectRun;  // new in 0.18
};
// The list repeats the declaration field for field, so keep the two in step.
GT_RECORD(infodata018, date, place, session, event, techniquetype, category, gates, upGates, definedsections,
          splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          resultsofinterest, perfectRun)
inline bool gtRecordCheck(const infodata018& r, coding::FailureTrail& t) {
    // The result is passed on unchanged: this layout adds no rule of its own.
    return checkSessionCounts(r, t);
}

}  // namespace gt
