#pragma once
// Hands a URL to the desktop (the browser, the mail program) through the application state's
// hook, so tests see what would have opened.
#include <QUrl>

namespace gt {

// False when the URL is empty or invalid, or the desktop refused it.
bool openWithWorkspace(const QUrl& url);

}  // namespace gt
