#pragma once
// The run-analysis screen's sensor displays that follow the video: the chart under it with its
// read-out rows, the full-screen pictures, labels, acceleration target and gauges, and the map.
// Every stream is placed on the video by the screen's sensorClock of the player shown.
#include <QObject>
#include <map>
#include <memory>

namespace gt {
class mainAnalyzerVC;
namespace charts {
class ChartCanvas;
}
namespace media {
class PlayerView;
}
}  // namespace gt

namespace gt::analyzer {

class SensorChartView;
class SensorExtremesCache;

class SensorDisplays : public QObject {
public:
    explicit SensorDisplays(mainAnalyzerVC& vc) : vc_(vc) {}

    // Every stream on the view's sensorClock. `startdate` is the caller's recording start of
    // the run's video; the view's clock gives its other terms.
    void updateSensorDisplays(int run, charts::ChartCanvas* chart, media::PlayerView* player,
                              double startdate);
    // The chart's timer: the full-screen displays, or the charts and the map of the players.
    void timerAction();
    // The full-screen sensor timer: what the settings ask for, read at every tick.
    void fullBMTimerAction();
    void showRollAttitude();
    void showPitchAttitude();
    void showHandAngle();
    void updateHeartRateLabel();
    void updateAccelerationTarget();
    void updateGauges();
    void drawGPSTrack();
    void updateMapPosition();
    // How many times a sensor chart was built (paused ticks build none).
    int sensorChartRebuilds = 0;

private:
    mainAnalyzerVC& vc_;
    // Shared pointers: the types stay incomplete here.
    std::shared_ptr<SensorExtremesCache> extremesCache_;
    std::map<const charts::ChartCanvas*, std::shared_ptr<SensorChartView>> sensorCharts_;
};

}  // namespace gt::analyzer
