#pragma once
// Opening sessions in the run-analysis screen: a file or a folder on its own, the runs of
// several files side by side, tagged moments, plain videos as runs, and the run list worked
// out again. Files are read and runs built on the thread pool; the result is applied on the
// main thread one load at a time, in the loader's order, and dropped when the screen has gone.
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "analyzer/sessions/session_open.h"

namespace gt {
class mainAnalyzerVC;
struct tagStruct;
}  // namespace gt

namespace gt::analyzer {

class SessionLoader : public QObject {
public:
    explicit SessionLoader(mainAnalyzerVC& vc) : vc_(vc) {}

    // true: the file named by `fromsessionURL`; false: the coach chooses a folder.
    void loadAnalyzerSession(bool fromSessionURL);
    void loadMixedSession(const QList<QUrl>& files, const QStringList& athletes,
                          const std::vector<std::int64_t>& positions, bool random);
    void loadTaggedSession(const QList<QUrl>& files, const QStringList& athletes,
                           const std::vector<tagStruct>& tags, bool random);
    void loadVideoFolder(const QUrl& folder);
    void addDroppedVideos(const std::vector<QUrl>& videos);
    void switchToMultiVideoMode();
    void rebuildRunList();
    // A load reads off the main thread; loads asked for meanwhile wait their turn.
    bool isLoadingSession() const { return sessionLoadRunning_; }
    // Applies a file read off the main thread, in the loader's order.
    void applyOpenedSession(OpenedSession opened, const QUrl& url);

private:
    // Starts `load` now, or after the loads before it; it calls its `done` when applied.
    void runSessionLoad(std::function<void(std::function<void()> done)> load);
    void sessionLoadFinished();

    mainAnalyzerVC& vc_;
    bool sessionLoadRunning_ = false;
    std::deque<std::function<void(std::function<void()>)>> waitingSessionLoads_;
};

}  // namespace gt::analyzer
