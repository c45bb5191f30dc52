/*
 * Tells the user where files were written and offers to show the first of them. tellFilesWritten
 * logs a one-line summary and then raises an alert with the full paths; its second button leads to
 * showFile, which raises an alert of its own when the file cannot be revealed. Without an
 * application state there is no alert, only the log. Answers are button indices, so they depend on
 * the order of the labels.
 */
#include "app/helpers/written_file.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>

#include "app/app_state.h"
#include "app/helpers/workspace.h"
#include "core/file_urls.h"
#include "core/log.h"

namespace gt {
namespace fs = std::filesystem;

namespace {
QString wholePath(const fs::path& file) {
    return displayText(file.is_absolute() ? file : fs::absolute(file));
}

// A path with no last name, such as the root, is shown whole.
QString shortFolder(const fs::path& folder) {
    const QString name = displayText(folder.filename());
    return name.isEmpty() ? wholePath(folder) : QStringLiteral("\u2026/") + name;
}
}  // namespace

QString shortFilePath(const fs::path& file) {
    // /home/reports/a.pdf is shown as …/reports/a.pdf, while /a.pdf has no named folder and is
    // shown as a.pdf.
    const QString folder = displayText(file.parent_path().filename());
    const QString name = displayText(file.filename());
    return folder.isEmpty() ? name : QStringLiteral("\u2026/") + folder + QStringLiteral("/") + name;
}

bool showFile(const fs::path& file) {
    if (revealInFileManager(file)) return true;
    // No file manager took it (the desktop has no launcher): the path is what the coach needs.
    const QString path = wholePath(file);
    log(QStringLiteral("No file manager showed ") + path);
    if (!hasAppState()) return false;
    const int answer = appState().dialogs().alert({QStringLiteral("No file manager could show the file"),
                                                   QStringLiteral("The file is here:\n") + path,
                                                   {QStringLiteral("OK"), QStringLiteral("Copy path")}});
    if (answer == 1)
        if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(path);
    // Still false after the alert, even if the path was copied: the result says whether the file
    // was shown.
    return false;
}

QString writtenLine(const QString& what, const std::vector<fs::path>& files) {
    if (files.empty()) return {};
    bool oneFolder = true;
    for (const fs::path& f : files) oneFolder = oneFolder && f.parent_path() == files.front().parent_path();
    // Files in several folders are named by the folder above the first file's own: /out/red/1.csv
    // and /out/blue/2.csv give …/out. This fits sibling folders; the other files' parents are not
    // looked at.
    const QString where = files.size() == 1 ? shortFilePath(files.front())
                          : oneFolder       ? shortFolder(files.front().parent_path())
                                            : shortFolder(files.front().parent_path().parent_path());
    return what + QStringLiteral(" written to ") + where;
}

fs::path filePathOf(const QString& file) {
    // Encodes the name as Qt does for its own file access, so the path names the same file.
    return fs::path(QFile::encodeName(file).toStdString());
}

void tellFilesWritten(const QString& what, const std::vector<fs::path>& files, const QString& note) {
    if (files.empty()) return;
    const QString line = writtenLine(what, files);
    log(line);
    if (!hasAppState()) return;
    QStringList paths;
    for (const fs::path& f : files) paths << wholePath(f);
    if (!note.isEmpty()) paths << note;
    const int answer = appState().dialogs().alert(
        {line, paths.join(QLatin1Char('\n')), {QStringLiteral("OK"), QStringLiteral("Show file")}});
    if (answer == 1) showFile(files.front());
}

void tellFileWritten(const QString& what, const QString& file, const QString& note) {
    tellFilesWritten(what, {filePathOf(file)}, note);
}

}  // namespace gt
