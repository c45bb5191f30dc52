#pragma once
// What the run-analysis screen shows over and beside the video besides the players: the
// chronometer labels, the turn analysis panel, the full-screen sensor mode, the chart under the
// video with the runs chart, and the section video's copy, share and mirror.
#include <QObject>
#include <memory>
#include <optional>

#include "analyzer/screen/pane_layout.h"
#include "kit/input/chronometer.h"

class QChart;
class QTemporaryDir;
class QWidget;

namespace gt {
class mainAnalyzerVC;
namespace media {
class PlayerView;
}
}  // namespace gt

namespace gt::analyzer {

class VideoViews : public QObject {
    Q_OBJECT
public:
    explicit VideoViews(mainAnalyzerVC& screen);
    ~VideoViews() override;

    // The chronometer over the players, counting video time.
    void toggleChronometer();
    void chronotimerfunc();
    // The turn analysis between two marks on the main video.
    void markRotationAnalysis();
    void copyRotationAnalysis();

    void toggleFullScreenSensorMode();
    // How long the full-screen mode's frames take to change (0 in tests: at once).
    int fullScreenAnimationMs = 500;
    // To the frame over `ms` milliseconds (at once for 0).
    void animateFrame(QWidget* view, const Frame& to, int ms);

    // The chart under the video: the sensor chart or the runs chart.
    void toggleSensorChart();
    void updateRunsChart();
    void restoreSensorChart();

    // The shown section's video: a copy where the coach chooses, shared, mirrored.
    void exportvideo();
    void AirDropvideo();
    void flipvideo();
    // Video copies still running; each ends silently or in its alert.
    int videoCopiesRunning() const { return videoCopiesRunning_; }
    // The session's PDF report (or its training results) written into the screen's private
    // temporary folder and offered there.
    void shareSessionReport(bool trainingResults);

private:
    std::optional<double> shownSeconds(const media::PlayerView* view) const;
    void showRunsChartIn(QChart* chart);

    mainAnalyzerVC& vc_;
    Chronometer chronometer_;
    QChart* sensorChart_ = nullptr;  // the chart under the video while the runs chart is shown
    QChart* runsChart_ = nullptr;
    std::unique_ptr<QTemporaryDir> shareDir_;  // the reports the share items offer
    int videoCopiesRunning_ = 0;
};

}  // namespace gt::analyzer
