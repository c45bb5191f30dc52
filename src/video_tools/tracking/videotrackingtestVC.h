#pragma once
// The object-tracking screen "videotrackingtest": I opens a video, its first frame shows; in
// object mode the coach drags boxes around what to follow, in rectangle mode rectangles are
// found; Start follows them through the video (Stop ends the run after the frame in hand), the
// right arrow shows the next frame. Every read of the video runs on the screen's one worker, so
// the picture never freezes the screen and the reader is never read from two threads.
#include <QLabel>
#include <QPointF>
#include <QPushButton>
#include <atomic>
#include <memory>
#include <optional>

#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "video_tools/tracking/TrackingImageView.h"
#include "video_tools/tracking/tracking_worker.h"
#include "video_tools/tracking/vision_tracker_processor.h"

class QKeyEvent;

namespace gt::tracking {

class videotrackingtestVC : public ViewControllerBase {
    Q_OBJECT
public:
    enum class State { tracking, stopped };

    explicit videotrackingtestVC(QWidget* parent = nullptr);
    ~videotrackingtestVC() override;

    void viewDidLoad() override;

    void handleEntitySelection(int index);
    void handleModeSelection(int index);
    void clearA();
    void haddleStartStopButton();
    void mouseDown(QPointF p);
    void mouseDragged(QPointF p);
    void mouseUp(QPointF p);
    bool keyDown(QKeyEvent* event);
    // Asks for a video and reads it off the window's thread: takeVideo follows.
    void openVideo();
    bool isOpeningVideo() const { return opening_; }
    void applyState();

    SegmentedControl* entitySelector = nullptr;
    SegmentedControl* modeSelector = nullptr;
    QPushButton* clearButton = nullptr;
    QPushButton* startStopButton = nullptr;
    TrackingImageView* trackingView = nullptr;
    QLabel* frameCounterLabel = nullptr;
    QWidget* frameCounterLabelBackplate = nullptr;
    QLabel* hintL = nullptr;

    std::shared_ptr<VisionTrackerProcessor> visionProcessor;
    TrackedObjectType trackedObjectType = TrackedObjectType::object;
    QList<TrackedPolyRect> objectsToTrack;
    State state = State::stopped;
    QPointF sPoint, ePoint;
    // The pause after each tracked frame for processors made from now on; none: the video's.
    std::optional<std::uint32_t> framePause;

    TrackingWorker* worker() const { return workQueue_.get(); }

private:
    void takeVideo(const QString& path, std::shared_ptr<VisionTrackerProcessor> processor);
    void reshowFirstFrame();
    void stepForward();
    void handleError(VisionTrackerProcessorError error);
    void showDelivered();
    void trackingDidEnd();
    void enableControls();

    std::unique_ptr<TrackingWorker> workQueue_;
    // Cleared by Stop: a run queued but not yet started then does not start.
    std::shared_ptr<std::atomic<bool>> runWanted_;
    bool banding_ = false;    // a press on the picture began a rubber band
    quint64 opensAsked_ = 0;  // counts the opens asked: only the last one asked is taken
    bool opening_ = false;
};

void registerTrackingScreens();

}  // namespace gt::tracking
