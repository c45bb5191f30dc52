#pragma once
// What other screens ask of the open session browser. The browser implements the interface
// (Q_INTERFACES) and registers itself in appState().screens.curSessionVC; callers find it with
// currentSessionBrowser() and never need the browser's own class.
#include <QObject>
#include <string>

#include "app/app_state.h"

namespace gt {

class SessionBrowser {
public:
    virtual ~SessionBrowser() = default;

    // Every row's watched mark anew from watchedFilesList; the table is reloaded.
    virtual void updateWatchedMarks() = 0;
    // The shown list rebuilt from every session by the current search criteria.
    virtual void applySessionFilters() = 0;
    // After an analysis file was written elsewhere: the watched marks, the sessions of the
    // imported folders read again, and the filters applied. Does nothing while the browser has
    // imported no folder.
    virtual void refreshAfterAnalysisFileSaved() = 0;
    // A screen wrote an analysis file and the program's index holds its new row (`key`: the
    // file's SessionRowKeys key): a browser shows the row at once in place of the file's old
    // one, or adds it; one showing imported folders that do not list the file reads them again.
    virtual void sessionSaved(const eventdataRef& row, const std::string& key) = 0;
    // Whether the browser has imported folders to refresh from.
    virtual bool hasImportingFolders() const = 0;
};

}  // namespace gt

#define GT_SESSION_BROWSER_IID "org.gatetracer.SessionBrowser/1.0"
Q_DECLARE_INTERFACE(gt::SessionBrowser, GT_SESSION_BROWSER_IID)

namespace gt {

// The session browser open now, or none.
inline SessionBrowser* currentSessionBrowser() {
    if (!hasAppState()) return nullptr;
    return qobject_cast<SessionBrowser*>(appState().screens.curSessionVC.data());
}

}  // namespace gt
