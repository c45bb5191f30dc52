#pragma once
// The boat-motion viewer "smartBM": a test session's strokes, turns and heart rate as a chart
// beside the session's video, a position line on the chart following the playback.
//
// Keys (never while a field has the focus): I opens a video, Ctrl+I imports a test session
// ("bms" or "bce"); any other modifier blocks both.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <vector>

#include "app/view_controller.h"
#include "boatmotion/viewer/test_session_view.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/series_button_bar.h"
#include "kit/boatmotion/video_follower.h"

class QKeyEvent;

namespace gt::boatmotion {

class smartBMVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit smartBMVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // Opens the video off the screen's thread: takeOpenedVideo or tellVideoNotOpened follows.
    void openSessionVideo();
    void takeOpenedVideo();
    void tellVideoNotOpened(const QString& path, const QString& reason);
    // A file chosen: true when its session replaced the one shown.
    void importTestSession();
    bool importTestSessionFile(const QString& path);
    void followVideo();
    void toggleFocusView();
    void calculateSpeed();
    void drawSessionChart();
    void drawSpeedChart();
    void layoutOptionButtons();
    bool handleKey(QKeyEvent* event);

    // Seconds since 2001 that session time counts from: the video's recording start while a
    // video is loaded, else the first record.
    double sessionOrigin() const;
    double playbackPosition() const;
    std::array<int, 4> optionStates() const;

    VideoFollower* bmPlayerV = nullptr;
    QSlider* controlSlider = nullptr;  // position in hundredths of a second
    MotionChart* chartView = nullptr;
    SeriesButtonBar* chartOptionsV = nullptr;
    QPushButton* fullViewB = nullptr;
    QPushButton* calculateSpeedB = nullptr;
    QLabel* backgroundIV = nullptr;
    QLabel* hintL = nullptr;

    std::vector<smartBMdata> curBMdata;
    std::vector<smartSprintdata> cursprintdata;
    double startdate = 0;  // seconds since 2001
    std::vector<double> yv;

    // The slider's value, range and position in seconds.
    double sliderSeconds() const;
    void setSliderSeconds(double seconds);
    void setSliderRange(double minimum, double maximum);
    double sliderMinimum() const;
    double sliderMaximum() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOut();
};

}  // namespace gt::boatmotion
