/*
 * Session data is turned into the records that are saved, reported or exported here, and a loaded
 * record is put back into the session. The four record builders share sessionInfo for the header
 * part, then each chooses its own runs and overrides the fields that differ. Only
 * collectSplitsData and takeLoadedRecord change the session. The rest are helpers for file names,
 * dates, autosave texts, the CSV text and finding files in folders.
 */
#include "splittaker/split_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <algorithm>

#include "records/analysis/analysis_file_rules.h"
#include "records/analysis/crossdata030.h"
#include "records/analysis/derived_values.h"
#include "splittaker/current_run.h"
#include "splittaker/split_values.h"

namespace gt::splittaker {

namespace {

// The reference is fixed in UTC, so a stored number means the same moment in every time zone.
const QDateTime& referenceDate() {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

// The category comes from the session, not from the header, so a category just chosen on screen
// counts only after collectSplitsData has copied it over.
infodata031 sessionInfo(const Session& session, const SessionHeader& header, double now) {
    infodata031 info{};
    info.date = header.date;
    info.place = header.place;
    info.title = header.sessionTitle;
    info.session = header.sessionTitle;
    info.event = header.event;
    info.category = session.category;
    info.gates = gatesOrDefault(header.gatesText);
    info.upGates = session.upGates;
    info.definedsections = session.sectiondefined;
    info.splitTitles = session.splitTitles;
    info.totalsplits = session.totalsplits;
    info.watertype = "WW";
    info.coursedesign = session.coursedesign;
    info.officialresults = session.officialresults;
    info.officialresultsAnalysis = session.officialanalysis;
    // A missing result still adds a 0, so every number keeps the position of its field.
    for (const auto& field : header.resultsOfInterest)
        info.resultsofinterest.push_back(resultOfInterest(field));
    info.perfectRun = session.perfectTime;
    info.siwicode = header.siwicode;
    info.resultsCSVdata = session.resultsCSV;
    info.lastSavedDate = now;
    return info;
}

}  // namespace

// Whole milliseconds are kept as the fraction: 90.5 is a minute and a half and 500 ms after the
// reference. Earlier moments give negative numbers.
double secondsSince2001(const QDateTime& moment) {
    return static_cast<double>(referenceDate().msecsTo(moment)) / 1000.0;
}

// Fractions below a millisecond are cut off, and the result is in local time for display.
QDateTime dateFromSeconds2001(double seconds) {
    return referenceDate().addMSecs(static_cast<qint64>(seconds * 1000.0)).toLocalTime();
}

// "/races/a.gkx" gives "/races/.a.gkxautosave". Its extension is then "gkxautosave", so the copy
// is not taken for an analysis file.
QString autosavePath(const QString& splitsfile) {
    const QFileInfo info(splitsfile);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral("autosave");
}

// Only the names that category and first phase would produce are compared, so an autosave with
// more or fewer runs still belongs to its file.
bool autosaveBelongsTo(const splittakerdata031& autosave, const splittakerdata031& file) {
    auto nameOf = [](const splittakerdata031& r) {
        return analysisFileName(r.info.category,
                                r.athletes.empty() ? std::string() : r.athletes.front().phase);
    };
    return nameOf(autosave) == nameOf(file);
}

// Three runs with category "K1W" and first phase "Final" give "3 runs of K1W Final"; without
// category and phase only "3 runs" is left.
QString autosaveContents(const splittakerdata031& autosave) {
    const auto runs = autosave.athletes.size();
    QString what = QString::fromStdString(autosave.info.category);
    if (!autosave.athletes.empty() && !autosave.athletes.front().phase.empty())
        what += (what.isEmpty() ? QString() : QStringLiteral(" ")) +
                QString::fromStdString(autosave.athletes.front().phase);
    const QString count = runs == 1 ? QStringLiteral("1 run") : QStringLiteral("%1 runs").arg(runs);
    return what.isEmpty() ? count : count + QStringLiteral(" of ") + what;
}

QString autosaveQuestion(const splittakerdata031& autosave) {
    const QString when =
        dateFromSeconds2001(autosave.info.lastSavedDate).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // Both values go into one arg call, so a percent sign in the category is not taken for a
    // placeholder.
    return QStringLiteral("It looks like there is autovased data. Do you want to load it?\n%1, autosaved %2")
        .arg(autosaveContents(autosave), when);
}

// The folder stays and only the file name changes; nothing is renamed on disk.
QString renamedSplitsFile(const QString& splitsfile, const std::string& category,
                          const std::string& firstPhase) {
    return QFileInfo(splitsfile).path() + QLatin1Char('/') +
           QString::fromStdString(analysisFileName(category, firstPhase));
}

// The 25 stands in only for text that does not parse; a 0 that was typed is kept.
std::int64_t gatesOrDefault(const std::string& gatesText) {
    return parseWholeNumber(gatesText).value_or(25);
}

double resultOfInterest(const std::optional<std::string>& text) {
    if (!text) return 0;
    return parseDecimalNumber(*text).value_or(0);
}

// The order matters: the category must be in the session before the file name is derived from it,
// and the perfect time must be computed before sessionInfo copies it.
splittakerdata031 collectSplitsData(Session& session, const SessionHeader& header, double now) {
    session.category = header.category;
    const std::string firstPhase =
        session.athletesdata.empty() ? std::string() : session.athletesdata.front().phase;
    // A session that has no file yet stays without one.
    if (session.splitsfile)
        session.splitsfile = renamedSplitsFile(*session.splitsfile, session.category, firstPhase);
    // The perfect run belongs to the runs of this file, not to runs removed or loaded before.
    computePerfectTime(session);
    splittakerdata031 out{};
    out.info = sessionInfo(session, header, now);
    out.athletes = session.athletesdata;
    // Only the copy is put in order. The session's own runs keep their places, so indexes into
    // them, such as selectedAthlete, stay right.
    orderRunsForWriting(out.athletes);
    out.crossracedata = emptyCrossdata030();
    return out;
}

// The session is left unchanged, so the perfect time is the one last computed or loaded.
splittakerdata031 reportRecord(const Session& session, const SessionHeader& header, double now) {
    splittakerdata031 out{};
    out.info = sessionInfo(session, header, now);
    // Here unreadable gate text becomes 0 instead of the 25 that sessionInfo put in.
    out.info.gates = parseWholeNumber(header.gatesText).value_or(0);
    for (const auto& run : session.athletesdata) {
        const auto& times = run.sectioninfo.times;
        // A run whose first split is 0 is left out: {0, 31.2} goes, {30.5, 0} stays, and so does a
        // run with no times at all.
        if (times.empty() || times.front() != 0) out.athletes.push_back(run);
    }
    // The stable sort leaves runs with equal positions in session order.
    std::stable_sort(out.athletes.begin(), out.athletes.end(),
                     [](const athletedata031& a, const athletedata031& b) { return a.pos < b.pos; });
    out.crossracedata = emptyCrossdata030();
    return out;
}

splittakerdata031 customExportRecord(const Session& session, const SessionHeader& header, double now) {
    splittakerdata031 out{};
    out.info = sessionInfo(session, header, now);
    // Entry i of customExport stands for run i, so both lists must keep the same order; if their
    // lengths differ, the loop ends with the shorter.
    for (std::size_t i = 0; i < session.customExport.size() && i < session.athletesdata.size(); ++i)
        if (session.customExport[i].checked) out.athletes.push_back(session.athletesdata[i]);
    // The expected times of the exported file are those of its own runs.
    out.info.perfectRun = gt::computeExpectedTimes(out.athletes);
    out.crossracedata = emptyCrossdata030();
    return out;
}

// For 2 splits the heading is "Name;Phase;S1;P1;S2;P2;Total;P", with each time followed by its
// penalty. Slots beyond totalsplits are not written.
std::string splitsCSV(const std::vector<athletedata031>& runs, std::int64_t totalsplits) {
    std::string text = "Name;Phase;";
    for (std::int64_t n = 1; n <= totalsplits; ++n)
        text += "S" + std::to_string(n) + ";P" + std::to_string(n) + ";";
    text += "Total;P\n";
    for (const auto& run : runs) {
        const auto& s = run.sectioninfo;
        text += (run.names.empty() ? std::string() : run.names.front()) + ";" + run.phase + ";";
        for (std::int64_t j = 0; j < totalsplits; ++j) {
            const auto i = static_cast<std::size_t>(j);
            // A run with fewer slots than the session's splits writes its missing ones as 0.
            text += shortestDecimal(i < s.times.size() ? s.times[i] : 0.0) + ";";
            text += std::to_string(i < s.pens.size() ? s.pens[i] : 0) + ";";
        }
        text += shortestDecimal(s.totaltime) + ";" + std::to_string(s.totalpen) + "\n";
    }
    return text;
}

// Column headings that are not splits are removed by exact match; the other titles keep their
// order.
std::vector<std::string> cleanedSplitTitles(const std::vector<std::string>& titles) {
    std::vector<std::string> out;
    for (const auto& t : titles)
        if (t != "P" && t != "Name" && t != "Hand" && t != "Phase") out.push_back(t);
    return out;
}

// Each section is a pair of neighbouring numbers, so 3 splits give {1,2}, {2,3}, {3,4}.
std::vector<std::vector<std::int64_t>> defaultSectionDefinitions(std::int64_t totalsplits) {
    std::vector<std::vector<std::int64_t>> out;
    for (std::int64_t n = 1; n <= totalsplits; ++n) out.push_back({n, n + 1});
    return out;
}

// The definitions are used only if there is one per split. Four definitions for five splits are
// all dropped in favour of the defaults, not filled up.
std::vector<std::vector<std::int64_t>> loadedSections(const std::vector<std::vector<std::int64_t>>& defined,
                                                      std::int64_t totalsplits) {
    if (static_cast<std::int64_t>(defined.size()) != totalsplits)
        return defaultSectionDefinitions(totalsplits);
    return defined;
}

// The category and the file path are not set here, so the caller has to see to both.
void takeLoadedRecord(Session& session, const splittakerdata031& record) {
    const auto& info = record.info;
    session.upGates = info.upGates;
    std::sort(session.upGates.begin(), session.upGates.end());
    session.coursedesign = info.coursedesign;
    session.officialresults = info.officialresults;
    session.officialanalysis = info.officialresultsAnalysis;
    session.perfectTime = info.perfectRun;
    session.resultsCSV = info.resultsCSVdata;
    // The count is forced into 1 to maxSections, so a stored 0 becomes 1. This comes before
    // loadedSections, which compares against the corrected count.
    session.totalsplits = std::clamp<std::int64_t>(info.totalsplits, 1, maxSections);
    session.athletesdata = record.athletes;
    // The export list is rebuilt with one unchecked entry per run, in run order, as
    // customExportRecord relies on.
    session.customExport.clear();
    for (const auto& run : record.athletes)
        session.customExport.push_back(
            {false, run.names.empty() ? std::string() : run.names.front(), run.pos});
    session.sectiondefined = loadedSections(info.definedsections, session.totalsplits);
    session.splitTitles = cleanedSplitTitles(info.splitTitles);
    // Default titles go up to maxSections and not just to totalsplits, so every possible split has
    // one.
    if (session.splitTitles.empty())
        for (std::int64_t n = 1; n <= maxSections; ++n)
            session.splitTitles.push_back("Split " + std::to_string(n));
    // An index from the previous session could point past the end of the new runs, so the
    // selection is reset.
    session.selectedAthlete = -1;
}

FolderWalkRule analysisFolderWalkRule() {
    return FolderWalkRule{{"gkx"}, {}};
}

// A walk that is not whole gives an empty list instead of a partial one, so callers that must tell
// this from a folder without files have to ask the walk. Sorting makes the result independent of
// the walk's order.
QStringList analysisFilesIn(const FolderWalk& walk, Qt::CaseSensitivity extensionCase) {
    if (!walk.whole()) return {};
    QStringList found;
    for (const std::filesystem::path& file : walk.files) {
        const QString path = QFile::decodeName(QByteArray(file.c_str()));
        if (QFileInfo(path).suffix().compare(QLatin1String("gkx"), extensionCase) == 0) found << path;
    }
    found.sort();
    return found;
}

// An empty list without an error means a readable folder with no matching videos. The names come
// back without their folder.
QStringList videoFilesIn(const QString& folder, QString* error) {
    const QDir dir(folder);
    if (!dir.exists() || !dir.isReadable()) {
        if (error) *error = QStringLiteral("The folder cannot be read");
        return {};
    }
    static const QStringList extensions{"MOV", "mp4", "MP4", "mov", "MTS", "MPG"};
    QStringList names;
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
        if (extensions.contains(info.suffix())) names << info.fileName();
    // Comparing UTF-8 bytes gives the same order on every system, whatever its language: "run10"
    // comes before "run2", and "B" before "a".
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    return names;
}

// Without an athlete the run is named after its file, "heat.run1.mp4" giving "heat.run1", and its
// phase stays empty. With an athlete the phase is the run's number.
athletedata031 runFromVideo(const QString& fileName, std::int64_t totalsplits, const std::string& athlete,
                            std::int64_t number) {
    athletedata031 run{};
    run.names = {athlete.empty() ? QFileInfo(fileName).completeBaseName().toStdString() : athlete};
    run.hand = "ND";
    run.phase = athlete.empty() ? std::string() : std::to_string(number);
    // The video name is stored once per split, and at least once even when totalsplits is 0.
    run.videoname.assign(static_cast<std::size_t>(std::max<std::int64_t>(totalsplits, 1)),
                         fileName.toStdString());
    run.sectioninfo = emptySectiondata030(7);
    run.athletesscore = -1;
    run.coachsscore = -1;
    return run;
}

// Every run goes in, in session order, without the sorting or filtering of the other records. The
// gates are set to 0 and the results of interest emptied, whatever the header holds.
splittakerdata031 folderSessionRecord(const Session& session, const SessionHeader& header, double now) {
    splittakerdata031 out{};
    out.info = sessionInfo(session, header, now);
    out.info.gates = 0;
    out.info.resultsofinterest.clear();
    out.athletes = session.athletesdata;
    out.crossracedata = emptyCrossdata030();
    return out;
}

}  // namespace gt::splittaker
