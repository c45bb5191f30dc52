#pragma once
// The clips of clip-mode fixed-camera files, cut for the run-analysis screen one after another
// off the main thread: each named in its run, in the open record and in its file once it is
// written; one alert at the end lists the clips that failed, a cancel drops those still to cut.
#include <QObject>
#include <QStringList>
#include <cstddef>
#include <deque>
#include <vector>

#include "analyzer/sessions/fix_clip_extraction.h"

namespace gt {
class mainAnalyzerVC;
namespace media {
class MediaTask;
}
}  // namespace gt

namespace gt::analyzer {

class FixClipCutter : public QObject {
public:
    explicit FixClipCutter(mainAnalyzerVC& vc) : vc_(vc) {}

    // The plans' clips after those already waiting; their skipped recordings are printed.
    void start(std::vector<FixClipPlan> plans);
    bool isCutting() const { return task_ != nullptr || !jobs_.empty(); }

private:
    void cutNext();
    void clipCut(const FixClipJob& job);

    mainAnalyzerVC& vc_;
    std::deque<FixClipJob> jobs_;
    media::MediaTask* task_ = nullptr;  // a child of the screen: cancelled and waited for with it
    std::size_t planned_ = 0;
    std::size_t done_ = 0;
    QStringList failed_;
};

}  // namespace gt::analyzer
