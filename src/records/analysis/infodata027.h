#pragma once
// The session description of analysis files 0.27 to 0.29; still written inside the 0.29 files
// of the race video downloader. No resultsCSVdata and no lastSavedDate yet.
#include <cstdint>
#include <string>
#include <vector>

#include "records/analysis/section_counts.h"
#include "records/coding/coding.h"

namespace gt {

struct infodata027 {
    double date;  // seconds since 2001
    std::string place;
    std::string title;
    std::string session;
    std::string event;
    std::string techniquetype;
    std::string category;
    std::int64_t gates;
    std::vector<std::int64_t> upGates;
    std::vector<std::vector<std::int64_t>> definedsections;
    std::vector<std::string> splitTitles;
    std::int64_t totalsplits;
    std::string watertype;
    std::string comments;
    std::vector<std::string> tags;
    Bytes coursedesign;
    Bytes officialresults;
    Bytes officialresultsAnalysis;  // new in 0.27
    std::vector<double> resultsofinterest;
    double perfectRun;
    std::string siwicode;
};
GT_RECORD(infodata027, date, place, title, session, event, techniquetype, category, gates, upGates,
          definedsections, splitTitles, totalsplits, watertype, comments, tags, coursedesign, officialresults,
          officialresultsAnalysis, resultsofinterest, perfectRun, siwicode)
inline bool gtRecordCheck(const infodata027& r, coding::FailureTrail& t) {
    return checkSessionCounts(r, t);
}

}  // namespace gt
