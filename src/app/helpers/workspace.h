#pragma once
// Hands a URL to the desktop (the browser, the mail program) and shows files in the file
// manager, through the application state's hooks, so tests see what would have opened.
// Nothing here goes through a shell: names with spaces or ';' reach the desktop whole.
#include <QString>
#include <QUrl>
#include <filesystem>

namespace gt {

// False when the URL is empty or invalid, or the desktop refused it.
bool openWithWorkspace(const QUrl& url);

// Shows the file selected in the file manager (org.freedesktop.FileManager1.ShowItems); when
// no file manager answers, opens the file's folder with openWithWorkspace. The path's bytes are
// kept in the URL, so names that are not UTF-8 are found. False when neither worked.
bool revealInFileManager(const std::filesystem::path& path);
bool revealInFileManager(const QString& path);

}  // namespace gt
