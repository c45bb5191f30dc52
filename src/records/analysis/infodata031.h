#pragma once
// The session description of the current analysis file, and one row of imported official
// results.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

struct allresultsdata030 {
    std::int64_t pos;
    std::int64_t bib;
    std::string name;
    std::string nationality;
    double time;       // run time without penalties
    std::int64_t pen;  // penalty seconds
    double total;      // time + pen
};
GT_RECORD(allresultsdata030, pos, bib, name, nationality, time, pen, total)

struct infodata031 {
    double date;  // seconds since 2001
    std::string place;
    std::string title;
    std::string session;  // "Race", "Training", "Test", "Mixed session"
    std::string event;
    std::string techniquetype;  // "", "Mixed", "Tags"
    std::string category;
    std::int64_t gates;
    std::vector<std::int64_t> upGates;
    std::vector<std::vector<std::int64_t>> definedsections;  // [first boundary, last boundary]
    std::vector<std::string> splitTitles;                    // one per section slot
    std::int64_t totalsplits;
    std::string watertype;  // "WW"
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;                  // PDF
    Bytes officialresultsAnalysis;          // PDF
    std::vector<double> resultsofinterest;  // the four reference-result boxes
    double perfectRun;
    std::string siwicode;
    std::vector<allresultsdata030> resultsCSVdata;
    double lastSavedDate;  // seconds since 2001
};
GT_RECORD(infodata031, date, place, title, session, event, techniquetype, category, gates, upGates,
          definedsections, splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          officialresultsAnalysis, resultsofinterest, perfectRun, siwicode, resultsCSVdata, lastSavedDate)
inline bool gtRecordCheck(const infodata031& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

}  // namespace gt
