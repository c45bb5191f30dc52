#pragma once
// What the start-up sequence needs of the launcher's loading panel. Every label and progress
// step reaches the launcher through these calls, always on the main thread.
#include <QString>

namespace gt {

class StartupView {
public:
    virtual ~StartupView() = default;
    virtual void startSpinner() = 0;
    virtual void setLoadingLabel(const QString& text) = 0;
    // Advances the progress bar by the increment it holds when the step runs.
    virtual void advanceStartupProgress() = 0;
    virtual void setStartLoadPIIncrement(double increment) = 0;
    // "Complete!", the loading panel fades out, the main menu is enabled, then the intro plays.
    virtual void finishStartupLoading() = 0;
    // Once the loading finished: the online group's planning was not used, and why (the whole
    // sentence of onlinePlanningNotUsedText).
    virtual void tellOnlinePlanningNotUsed(const QString& text) = 0;
};

}  // namespace gt
