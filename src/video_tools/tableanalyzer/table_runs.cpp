/*
 * Turns the athletes of an analysis file into table runs and adds them to the shared state.
 * appendFileRuns drives the load: it builds each run with tableRunOf, lets the first athlete
 * loaded fix the columns, and then recomputes the derived values over all runs. Files are
 * recognised by a path key, which the two lookup functions compare so that a caller can refuse a
 * file before appending it.
 */
#include "video_tools/tableanalyzer/table_runs.h"

#include <algorithm>

#include "core/file_names.h"
#include "core/file_urls.h"
#include "kit/session_kinds.h"
#include "records/sensors/boat_motion_defaults.h"
#include "video_tools/tableanalyzer/split_columns.h"
#include "video_tools/tableanalyzer/table_derived.h"

namespace gt::video_tools {
namespace fs = std::filesystem;

namespace {
// The URL keeps the path's bytes, whatever their encoding.
Url urlOf(const fs::path& path) {
    // Full encoding leaves only ASCII in the string, so a space in a folder name is stored as %20.
    // firstRunOfFile turns the URL back into a path.
    return Url{fileUrlOf(path).toString(QUrl::FullyEncoded).toStdString()};
}
}  // namespace

analyzerdata tableRunOf(const athletedata031& athlete, const infodata031& info, const fs::path& file) {
    analyzerdata run{};
    run.name = athlete.names.empty() ? std::string("??") : athlete.names.front();
    run.names = athlete.names;
    run.hand = athlete.hand;
    run.phase = athlete.phase;
    run.pos = std::to_string(athlete.pos);
    run.event = info.event;
    run.location = info.place;
    // A stored name is sanitised: it never leaves the file's folder.
    const fs::path folder = file.parent_path();
    // The order must be kept, since sectionVideo takes entry k - 1 for section k. Building on the
    // folder the file was loaded from lets a folder moved together with its videos still resolve.
    for (const std::string& v : athlete.videoname)
        run.videoname.push_back(urlOf(folder / sanitizeFileName(v)));
    for (const std::string& f : athlete.fixcameras)
        run.fixcameras.push_back(urlOf(folder / sanitizeFileName(f)));

    const sectiondata030& s = athlete.sectioninfo;
    sectionmaindata& m = run.sectioninfo;
    m.times = s.times;
    m.pens = s.pens;
    m.cmtimes = s.cmtimes;
    m.comments = s.comments;
    m.teamradio = s.teamradio;
    m.realtime = s.realtime;
    m.realpen = s.realpen;
    m.sprinttime = s.sprinttime;
    m.xTime = s.xTime;
    m.xPer = s.xPer;
    m.totaltime = s.totaltime;
    m.totalpen = s.totalpen;
    // Starting values only: a percentage needs the best over all runs, which is known once
    // appendFileRuns calls computeTableDerived.
    m.realpertime = m.sprintpertime = sectionReferenceSentinel;
    m.totalpertime = m.totalpertimeandpen = totalReferenceSentinel;
    // Must follow the copies above, because the rule works on the lists and totals already in m.
    analyzer::applySessionKindRule(info.session, m);

    run.customData = athlete.customData;
    run.sbm = emptySession(info.date);
    run.fileURL = urlOf(file);
    run.athleteInt = -1;
    return run;
}

std::vector<std::string> sectionTitlesOf(const infodata031& info) {
    // Without titles of its own a file gets ten, whatever its number of sections; the column count
    // is passed to buildSplitColumns separately.
    if (!info.splitTitles.empty()) return info.splitTitles;
    std::vector<std::string> titles;
    for (int k = 1; k <= 10; ++k) titles.push_back("Split " + std::to_string(k));
    return titles;
}

bool isFileShown(const TableAnalyzerState& st, const fs::path& file) {
    // shownFiles already holds keys made by samePathKey, so only the argument needs converting.
    const fs::path key = samePathKey(file);
    return std::find(st.shownFiles.begin(), st.shownFiles.end(), key) != st.shownFiles.end();
}

// The pointer leads into st.alldata, so it must not be kept across a load, which can move the
// runs. A file without athletes gives null here even though isFileShown is true for it.
const analyzerdata* firstRunOfFile(const TableAnalyzerState& st, const fs::path& file) {
    const fs::path key = samePathKey(file);
    for (const analyzerdata& run : st.alldata)
        if (samePathKey(localPathOf(QUrl(QString::fromStdString(run.fileURL.text)))) == key) return &run;
    return nullptr;
}

bool appendFileRuns(TableAnalyzerState& st, const fs::path& file, splittakerdata031 record) {
    st.shownFiles.push_back(samePathKey(file));
    st.folderpath = file.parent_path();
    // A negative count in the file becomes 0.
    st.totalsplits = int(std::max<std::int64_t>(record.info.totalsplits, 0));
    if (!record.info.officialresults.empty()) st.pdfdato = record.info.officialresults;
    const bool fromApp = analyzer::isFromAppSession(record.info.session);
    bool laidOut = false;
    st.alldata.reserve(st.alldata.size() + record.athletes.size());
    for (const athletedata031& athlete : record.athletes) {
        st.alldata.push_back(tableRunOf(athlete, record.info, file));
        if (fromApp) st.isFromApp = true;
        // This sits inside the loop, so a file without athletes lays out nothing and leaves that
        // to the next file that has one.
        if (!st.hasimported) {
            st.sectiontitles = sectionTitlesOf(record.info);
            st.layout = buildSplitColumns(st.totalsplits, st.sectiontitles, false, &record);
            st.hasimported = true;
            laidOut = true;
        }
    }
    // The move has to wait until here, as the loop and the column layout still read the record.
    st.currentGKXdata = std::move(record);
    // A new best changes the older runs too: a time of 10.0 that was best at 0 percent becomes 25
    // percent once a time of 8.0 is loaded.
    computeTableDerived(st.alldata, st.maxredper);
    return laidOut;
}

}  // namespace gt::video_tools
