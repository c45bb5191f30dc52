#pragma once
// What a screen wrote, told to the coach in one way everywhere: what it is and where it went
// ("PDF report written to …/Race/Ana_report.pdf"), with "Show file". Where no file manager
// answers Show file, the coach is told where the file is instead of nothing happening.
#include <QString>
#include <filesystem>
#include <vector>

namespace gt {

// The file as a finishing line names it: its folder and name ("…/calendars/ICF.ics"), or the
// name alone for a file without a folder.
QString shortFilePath(const std::filesystem::path& file);

// Shows the file in the file manager. When none answers, an alert names the file's whole path
// (with "Copy path"), so the coach still learns where it is. False in that case. Main thread.
bool showFile(const std::filesystem::path& file);

// The line that names what was written: "<what> written to …/folder/name" for one file,
// "<what> written to …/folder" for several files of one folder.
QString writtenLine(const QString& what, const std::vector<std::filesystem::path>& files);

// Tells the coach the line, with the files' whole paths below it (then `note`, when given: what
// else the action did or left), and "OK" and "Show file" (which shows the first file). Nothing
// when `files` is empty. Main thread.
void tellFilesWritten(const QString& what, const std::vector<std::filesystem::path>& files,
                      const QString& note = {});
void tellFileWritten(const QString& what, const QString& file, const QString& note = {});
// The path of a file named by Qt's text, in the file system's own bytes.
std::filesystem::path filePathOf(const QString& file);

}  // namespace gt
