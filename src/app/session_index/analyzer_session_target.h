#pragma once
// What other screens hand to a run-analysis screen: one analysis (or fixed-camera) file, a
// mixed session of several files, or a tagged session. The run analysis implements the
// interface (Q_INTERFACES); a caller that opens a new analysis window reaches it through
// qobject_cast on that window's screen, others through currentAnalyzerSessionTarget().
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <vector>

#include "app/app_state.h"
#include "records/sessions/tagstruct.h"

namespace gt {

class AnalyzerSessionTarget {
public:
    virtual ~AnalyzerSessionTarget() = default;

    // Opens one analysis or fixed-camera file into the screen, without an open panel.
    virtual void loadAnalyzerSession(const QUrl& url) = 0;
    // One session of the runs of every file, in order; only runs of the given athletes and
    // finishing positions (an empty list keeps every run); shuffled when `random`.
    virtual void loadMixedSession(const QList<QUrl>& urls, const QStringList& athletes,
                                  const std::vector<std::int64_t>& positions, bool random) = 0;
    // One session of the tagged moments of the files chosen by the tag rule (tagsSelected)
    // and the athletes; shuffled when `random`.
    virtual void loadTaggedSession(const QList<QUrl>& urls, const QStringList& athletes,
                                   const std::vector<tagStruct>& tags, bool random) = 0;
    // Hides the official-results view (a session of several files has no one document).
    virtual void hideOfficialResultsView() = 0;
};

}  // namespace gt

#define GT_ANALYZER_SESSION_TARGET_IID "org.gatetracer.AnalyzerSessionTarget/1.0"
Q_DECLARE_INTERFACE(gt::AnalyzerSessionTarget, GT_ANALYZER_SESSION_TARGET_IID)

namespace gt {

// The run-analysis screen set up last, or none.
inline AnalyzerSessionTarget* currentAnalyzerSessionTarget() {
    if (!hasAppState()) return nullptr;
    return qobject_cast<AnalyzerSessionTarget*>(appState().screens.curMainAnalyzerVC.data());
}

}  // namespace gt
