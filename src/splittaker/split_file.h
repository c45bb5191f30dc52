#pragma once
// The analysis file of the split taker: collecting the session into a record, the names of
// the file and its autosave copy, reading a file back into the session, the splits CSV, the
// runs made from a folder of videos and the record of a custom export.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/folder_walk.h"
#include "records/analysis/splittakerdata031.h"
#include "splittaker/split_state.h"

namespace gt::splittaker {

// ".<name>autosave" beside the file.
QString autosavePath(const QString& splitsfile);

// An autosave copy belongs to a file when it holds the same session: its category and its first
// run's phase give the file's name. A copy left by another session under that name does not.
bool autosaveBelongsTo(const splittakerdata031& autosave, const splittakerdata031& file);

// What an autosave copy holds: "3 runs of WC1 H1", "1 run".
QString autosaveContents(const splittakerdata031& autosave);

// The question that offers an autosave copy back, saying what it holds: "... 3 runs of WC1 H1,
// autosaved 29/12/2026 07:40".
QString autosaveQuestion(const splittakerdata031& autosave);

// The file's folder with the name built from the category and the first run's phase.
QString renamedSplitsFile(const QString& splitsfile, const std::string& category,
                          const std::string& firstPhase);

// The number of gates the autosave and the save write: the whole number in the field, 25
// when the field holds none.
std::int64_t gatesOrDefault(const std::string& gatesText);

// A result of interest: the visible field's whole text as a number, else 0.
double resultOfInterest(const std::optional<std::string>& text);

// The analysis file of the session. Takes the header's category as the session's, renames
// `splitsfile` after the category and the first run's phase, and recomputes the perfect run and
// every run's expected time over the runs written. Runs with a position come first.
splittakerdata031 collectSplitsData(Session& session, const SessionHeader& header, double now);

// The record the race report is made from: the session's own category, the gate field as a
// whole number (0 when it holds none), and only the runs whose first section is timed,
// ordered by position.
splittakerdata031 reportRecord(const Session& session, const SessionHeader& header, double now);

// The ticked runs, in row order, with the session's description; the file name and the
// session's location are not touched.
splittakerdata031 customExportRecord(const Session& session, const SessionHeader& header, double now);

// ";"-separated table of the runs: "Name;Phase;S1;P1;...;Total;P" and one line per run.
std::string splitsCSV(const std::vector<athletedata031>& runs, std::int64_t totalsplits);

// --- loading --------------------------------------------------------------------------------

// The split titles of a file without the column names older writers mixed in.
std::vector<std::string> cleanedSplitTitles(const std::vector<std::string>& titles);

// The section definitions of a file, or the defaults when their count does not match.
std::vector<std::vector<std::int64_t>> loadedSections(const std::vector<std::vector<std::int64_t>>& defined,
                                                      std::int64_t totalsplits);

// The default definitions [n, n + 1] of `totalsplits` sections.
std::vector<std::vector<std::int64_t>> defaultSectionDefinitions(std::int64_t totalsplits);

// Takes the runs and the course of a loaded file into the session (the controls are the
// screen's).
void takeLoadedRecord(Session& session, const splittakerdata031& record);

// The walk that looks for a chosen folder's analysis files: the drops' bounds.
FolderWalkRule analysisFolderWalkRule();

// Every file with the extension exactly "gkx" that a walk by analysisFolderWalkRule found,
// subfolders and hidden items included, in path order; none when the walk stopped before its
// end. With Qt::CaseInsensitive "GKX" counts too: the rule of a dropped file, for the files of a
// dropped folder.
QStringList analysisFilesIn(const FolderWalk& walk, Qt::CaseSensitivity extensionCase = Qt::CaseSensitive);

// The videos directly in the folder (extensions MOV, mp4, MP4, mov, MTS, MPG), sorted by
// file name in character-code order. `error` receives the reason when the folder cannot be read.
QStringList videoFilesIn(const QString& folder, QString* error = nullptr);

// A run made from a video file of a folder: named after the file, or `athlete` with the run
// number as phase.
athletedata031 runFromVideo(const QString& fileName, std::int64_t totalsplits,
                            const std::string& athlete = {}, std::int64_t number = 0);

// The training file written for a folder of one athlete's videos.
inline constexpr char folderSessionFileName[] = "treining.gkx";
splittakerdata031 folderSessionRecord(const Session& session, const SessionHeader& header, double now);

// Seconds since 2001 of a moment.
double secondsSince2001(const QDateTime& moment);
QDateTime dateFromSeconds2001(double seconds);

}  // namespace gt::splittaker
