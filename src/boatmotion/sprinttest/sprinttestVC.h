#pragma once
// The sprint-test screen "sprinttest": the video of a sprint and the boat-motion recording made
// during it. The recording's y acceleration is charted in a 10 s window about the video's
// position; S marks a sprint's start and end on the video, and the sprint's speed, distance,
// stroke rate, time to top speed and roll are computed for the athlete named in the name box
// and listed. Every command is a key (never while the name box has the focus):
//   I import a video and its recording; S mark; A print the sample at the video time;
//   up/down choose the athlete; left/right the results chart's kind; Return or Space play or
//   pause; Escape full screen. A right click on the recording chart offers "Save graph".
//
// The video's recording start is the time origin of the samples. The recording is read in any
// layout (readDatedRecording), on the thread pool; one redraw timer follows the video from the
// first recording on.
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTableWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/video_follower.h"
#include "records/sensors/sprint_test_records.h"

class QContextMenuEvent;
class QKeyEvent;

namespace gt::boatmotion {

class sprinttestVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit sprinttestVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // --- set-up (sprinttestVC_setup.cpp) ---
    // The names of the bundled list, one a line; "not good" on the console when it is missing.
    void fillAthleteNames(const QString& resource = QStringLiteral(":/sprinttest/ranking.csv"));
    // Asks for the video and opens it off the screen's thread; once it is shown, asks for the
    // recording (takeVideoAndAskForRecording), or says why it did not open.
    void importVideoAndRecording();
    void takeVideoAndAskForRecording();
    void tellVideoNotOpened(const QString& path, const QString& reason);
    // Takes a recording's samples (the load's end); rebuilds the chart columns.
    void takeRecording(std::vector<boatmotiondata> samples);
    bool isLoadingRecording() const { return loadingRecording_; }

    // --- keys (sprinttestVC_keys.cpp) ---
    bool handleKey(QKeyEvent* event);
    void markSprint();
    // The sample nearest the video time; none without a video or samples.
    std::optional<std::size_t> sampleAtVideoTime() const;

    // --- charts (sprinttestVC_charts.cpp) ---
    void redrawRecordingChart();
    void redrawResultsChart();
    void computeSprint(std::size_t first, std::size_t second);
    void reloadSplits();
    void showGraphMenu(const QPoint& at);  // at: in this screen's coordinates
    void savegraphto();
    // Seconds of each sample from the video's start.
    double recordingTime(std::size_t sample) const;

    // Outlets.
    QComboBox* athletenameCB = nullptr;
    VideoFollower* sprinttestP = nullptr;
    QTableWidget* splitsTV = nullptr;
    MotionChart* chartView = nullptr;
    MotionChart* testView = nullptr;
    QMenu* graphMenu = nullptr;  // "Save graph"
    QLabel* hintL = nullptr;

    double startdate = 0;  // seconds since 2001: the video's recording start
    sprinttestcodable alldata;
    SharedList<boatmotiondata> curbmdata;  // shared with the athletes' records made from it
    std::optional<athlsprinttestcodable> curathletedata;
    int selectedAthlete = 0;
    int selectedData = 1;
    std::vector<std::size_t> startandstop;

signals:
    void recordingLoaded();  // a chosen recording was read (or failed to be)

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void layOut();
    void rebuildColumns();

    MotionSeries columns_;  // recording time (from startdate) and "y acce"
    bool loadingRecording_ = false;
    bool followingBeforeOpen_ = false;  // whether the redraw timer ran when the video was asked for
};

}  // namespace gt::boatmotion
