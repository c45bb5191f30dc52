#pragma once
// The sprint-test creator "smartBMCreator": a 30-second sprint's boat-motion recording in step
// with its video, cut to the sprint, its strokes and turns found, its intervals numbered, saved
// as a session file ("<athlete>_Sprint.bms") and printed as a report.
//
// Keys (never while a field has the focus, Ctrl chords excepted): I opens the video, Ctrl+I
// imports a recording ("gkb"), Ctrl+T numbers the intervals, Ctrl+E saves the session file,
// Ctrl+R makes the report. Any other modifier with these keys does nothing.
//
// Chart time: a sample's date minus the video's recording start, without a video minus the
// first sample's date. The slider holds that time in seconds; with a video the 0.05 s timer
// puts it at the video's time and redraws the boat-motion chart.
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/view_controller.h"
#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/recording_reader.h"
#include "kit/boatmotion/series_button_bar.h"
#include "kit/boatmotion/stepper_field.h"
#include "kit/boatmotion/video_follower.h"
#include "records/sensors/boat_motion_session.h"

class QKeyEvent;

namespace gt::boatmotion {

class smartBMCreatorVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit smartBMCreatorVC(QWidget* parent = nullptr);

    // ---- set-up, keys and settings (smartBMCreatorVC_setup.cpp)
    bool handleKey(QKeyEvent* event);
    void sensibilityTFA(QLineEdit* field);
    void sensibilityStepperA();
    // The four steppers in the order turn sensitivity, stroke sensitivity, weight, upper limit.
    std::array<StepperField*, 4> steppers() const;

    // ---- video and recording (smartBMCreatorVC_loading.cpp)
    // Opens the video off the screen's thread: takeOpenedVideo or tellVideoNotOpened follows.
    void openVideo();
    void takeOpenedVideo();
    void tellVideoNotOpened(const QString& path, const QString& reason);
    void importRecording();
    // Reads the file on the thread pool; the result is applied on this screen's thread.
    void importRecordingFile(const QString& path);
    bool isImporting() const { return importsRunning_ > 0; }
    void followPlayingVideo();

    // ---- charts (smartBMCreatorVC_charts.cpp)
    void buildSeriesButtons();
    void toggleSeries(int tag);
    void redrawBoatMotionChart();
    void redrawSmartChart();
    void controlSliderA();
    void toggleFullView();
    double chartOrigin() const;  // seconds since 2001 of chart time 0
    double cursorTime() const;   // the video's time, else the slider's
    double sliderSeconds() const { return sliderValue_; }
    double sliderMinimum() const { return sliderMin_; }
    double sliderMaximum() const { return sliderMax_; }
    void setSliderSeconds(double seconds);
    void setSliderRange(double minimum, double maximum);

    // ---- detection, points and intervals (smartBMCreatorVC_detection.cpp)
    void convertBA();
    void startPointBA();
    void endPointBA();
    // A time typed into the start or end field sets that point, as the slider there and the button.
    void pointTyped(QLineEdit* field);
    double pointsOrigin() const;  // the clock of the fields: the video's start, else the recording's
    void numberSprintIntervals();

    // ---- session file and report (smartBMCreatorVC_output.cpp)
    QString athleteName() const;  // the field's text, else the recording file's name
    // True when the session file was written.
    bool saveSprintTestSession();
    void makeSprintTestReportPDF();
    // Strokes converted and not written into a session file yet; Save is the session's save.
    bool hasUnsavedChanges() const override { return !curStrokesData.empty() && !strokesSaved_; }
    bool saveChanges() override { return saveSprintTestSession(); }
    QString unsavedChangesSubject() const override { return QStringLiteral("the sprint test"); }

    // Outlets.
    VideoFollower* bmPlayerV = nullptr;
    MotionChart* chartView = nullptr;
    MotionChart* smartChartView = nullptr;
    SeriesButtonBar* chartOptionsV = nullptr;
    QSlider* controlSlider = nullptr;  // hundredths of a second
    QDateTimeEdit* testDateP = nullptr;
    QLineEdit* athleteNameTF = nullptr;
    QLineEdit* turnSensibilityTF = nullptr;
    StepperField* turnSensibilityS = nullptr;
    QLineEdit* strokeSensibilityTF = nullptr;
    StepperField* strokeSensibilityS = nullptr;
    QLineEdit* weightTF = nullptr;
    StepperField* weightS = nullptr;
    QLineEdit* upperLimitTF = nullptr;
    StepperField* upperLimitS = nullptr;
    QLineEdit* startTimeTF = nullptr;
    QLineEdit* endTimeTF = nullptr;
    QLineEdit* turnsTF = nullptr;
    QPushButton* fullViewB = nullptr;
    QPushButton* convertB = nullptr;
    QPushButton* startPointB = nullptr;
    QPushButton* endPointB = nullptr;
    QLabel* hintL = nullptr;

    // State (dates in seconds since 2001).
    std::vector<smartBMdata_v3> curStrokesData;
    bool strokesSaved_ = false;  // the strokes shown are the last session file's
    std::vector<boatmotionrawdata> curBMdata;
    std::vector<gpsrawdata> curGPSdata;
    std::vector<heartmotiondata> curHRdata;
    std::vector<smartBMdata> curSmartBMdata;
    double startdate = 0;         // the video's recording start: chart time 0 while a video is open
    double startDate = 0;         // the sprint's start point
    double endDate = 0;           // the sprint's end point
    bool startPointSet_ = false;  // the start point was set on the recording shown
    bool endPointSet_ = false;    // the end point was set on the recording shown
    double recordingStart_ = 0;   // the first sample's date as the recording was imported
    QString recordingBaseName_;   // the recording file's name without its extension
    QString recordingLocation_;   // where the recording was made, as it says; empty: unknown
    double testDate = 0;          // what testDateP shows

    // The series keys of the two charts, in drawing order.
    static const std::array<const char*, 10> toshowValues;
    static const std::array<const char*, 3> toshowSmartValues;

signals:
    void recordingImported(bool loaded);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpSettings();
    void layOut();
    void applyRecording(const QString& path, DatedRecordingResult result);
    void recordingChanged();  // the samples changed: the chart columns are built again
    void strokesChanged();    // the turn samples changed
    void setRejected(QLineEdit* field, bool rejected);
    // Cut at `seconds` from `origin`; false after telling the coach why nothing was cut.
    bool setStartPoint(double origin, double seconds);
    bool setEndPoint(double origin, double seconds);
    QString pointText(bool start) const;  // what the start or end field shows
    void showPoints();
    const Column& boatTimes();   // chart times of curBMdata for the current origin
    const Column& smartTimes();  // chart times of curSmartBMdata for the current origin

    double sliderValue_ = 0;
    double sliderMin_ = 0;
    double sliderMax_ = 0;
    int importsRunning_ = 0;
    std::uint64_t importGeneration_ = 0;

    // Chart columns, built when their data change.
    std::uint64_t dataVersion_ = 0;
    std::array<Column, 9> boatValues_;
    Column boatTimes_;
    double boatTimesOrigin_ = 0;
    std::uint64_t boatTimesVersion_ = ~std::uint64_t{0};
    AxisRangeCache axisCache_;
    std::uint64_t smartVersion_ = 0;
    Column smartStrokeRate_;
    Column smartRotation_;
    AxisBounds smartStrokeBounds_;
    AxisBounds smartRotationBounds_;
    Column smartTimes_;
    double smartTimesOrigin_ = 0;
    std::uint64_t smartTimesVersion_ = ~std::uint64_t{0};
    QPalette fieldPalette_;
};

}  // namespace gt::boatmotion
