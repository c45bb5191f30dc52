#pragma once
// The boat-motion session creator "sbmCreator": a recording's chart around the time cursor,
// segment marks (by hand or detected), the session file made of the marked segments, a power
// meter's CSV merged into the session, the recording cut to two marks, and the training report.
//
// Keys (never while a field has the focus): Delete or Backspace removes the selected marks;
// exactly Ctrl+I opens a recording, Ctrl+S saves the edited recording, Ctrl+E shows or hides
// the report options. Horizontal scrolling over the chart moves the cursor.
//
// Split by concern: _setup (the set-up), _loading, _marks, _chart, _convert (session file,
// power-meter merge, edited recording), _report, _keys (keys, scrolling, quick help).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTableWidget>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "boatmotion/sessioncreator/creator_tables.h"
#include "boatmotion/sessioncreator/power_meter_merge.h"
#include "boatmotion/sessioncreator/segment_mark_list.h"
#include "kit/boatmotion/axis_ranges.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/motion_series.h"
#include "kit/boatmotion/recording_reader.h"
#include "kit/boatmotion/series_button_bar.h"
#include "records/sensors/boat_motion_recording.h"
#include "records/sensors/boat_motion_session.h"

class QKeyEvent;
class QWheelEvent;

namespace gt {
class DropTarget;
}

namespace gt::boatmotion {

struct reportToIncludeStruct {
    QCheckBox* but = nullptr;
    QString toAddName;
    QString toAddNameN;
};

class sbmCreatorVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit sbmCreatorVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // ---- set-up (sbmCreatorVC_setup.cpp)
    void setUpCreatorScreen();

    // ---- loading (sbmCreatorVC_loading.cpp)
    void chooseRecording();
    // Reads on the thread pool; the result is applied here (the last request wins).
    void loadRecording(const std::filesystem::path& url);
    bool loadSessionFile(const std::filesystem::path& url);
    bool isLoadingRecording() const { return pendingLoads_ > 0; }

    // ---- marks (sbmCreatorVC_marks.cpp)
    void addSegmentBA();
    void jumpToBA();
    void deleteBeforeBA();
    void deleteAfterBA();
    void autodetectBA();
    void selectSegmentMark(int tag);  // the action of a mark's button
    void reloadSegmentsTable();
    void removeSelectedMarks();
    QPushButton* segmentButton(int row) const;

    // ---- chart (sbmCreatorVC_chart.cpp)
    void toggleSeries(int index);
    void redrawBoatMotionChart();
    std::size_t nearestSampleIndex(double t) const;
    void jumpOneStep(int tag);
    double sliderValue() const;
    void setSliderValue(double seconds);  // clamped to the slider's range
    double sliderMaximum() const;
    void setSliderRange(double maximum);

    // ---- conversion, merge, edited recording (sbmCreatorVC_convert.cpp)
    void convertBA();
    // Marks not converted into a session file yet; Save is Convert.
    bool hasUnsavedChanges() const override;
    bool saveChanges() override;
    QString unsavedChangesSubject() const override;
    void mergePowerMeterCSV(const std::filesystem::path& url);
    void saveEditedRecording();

    // ---- report (sbmCreatorVC_report.cpp)
    void applyPrebuiltInterval(int index);
    void makeTrainingReport();
    void setHeartRateOptions(bool on);

    // ---- keys, scrolling, quick help (sbmCreatorVC_keys.cpp)
    bool handleCreatorKey(QKeyEvent* event);
    void toggleQuickHelp();

    // Outlets.
    QLabel* backgroundIV = nullptr;
    MotionChart* bmChartV = nullptr;
    QWidget* bmChartSubV = nullptr;
    QLabel* timeL = nullptr;      // the cursor's clock time, in bmChartSubV
    QWidget* timeBarV = nullptr;  // the black bar beside it
    QLabel* sbmChartV = nullptr;
    QLabel* chartHintL = nullptr;  // over the recording chart until a recording is loaded
    DropTarget* importDragIV = nullptr;
    DropTarget* importSMBDragIV = nullptr;
    QLineEdit* nameTF = nullptr;
    QLineEdit* locationTF = nullptr;
    QSlider* bmSlider = nullptr;  // hundredths of a second from the first sample
    SeriesButtonBar* bmButtonsV = nullptr;
    QTableWidget* segmentsTV = nullptr;
    QPushButton* jumpToB = nullptr;
    QLineEdit* jumpToTF = nullptr;
    std::vector<QPushButton*> jumpOneButtons;  // tag in the property "tag", seconds
    QPushButton* addSegmentB = nullptr;
    QPushButton* deleteBeforeB = nullptr;
    QPushButton* deleteAfterB = nullptr;
    QPushButton* autodetectB = nullptr;
    QPushButton* convertB = nullptr;
    QPushButton* helpB = nullptr;
    QWidget* reportV = nullptr;
    QComboBox* reportTypePUB = nullptr;
    QLineEdit* reportTitleTF = nullptr;
    QLineEdit* reportSubtitleTF = nullptr;
    QPlainTextEdit* reportExplanationTextV = nullptr;
    QScrollArea* reportToIncludeSV = nullptr;
    QWidget* reportToIncludeV = nullptr;  // the document view of the options
    QLineEdit* repspersetTF = nullptr;
    QComboBox* prebuiltIntervalsPUB = nullptr;
    QComboBox* weightNormalizedPUB = nullptr;
    QPushButton* createPDFB = nullptr;
    QWidget* helpView = nullptr;  // built on first use

    // State.
    std::optional<std::filesystem::path> fileURL;
    std::optional<std::filesystem::path> smbFileURL;
    std::optional<bmrawdata_v5> bmdata;
    std::optional<smartAlldata_v4> sbmdata;
    SegmentMarkList segments;
    std::vector<double> convertedMarks_;  // the marks of the last session file written
    std::vector<reportToIncludeStruct> reportToInclude;
    std::vector<prebuiltStruct> prebuiltIntervals;
    PowerMeterMerge powerMeter;  // its rokpower: the samples merged into the current session

    // The first boat sample's timestamp as the recording was loaded: the heart samples and the
    // power meter's rows are placed on it, also after a cut.
    std::optional<double> loadedFirstTimestamp;
    // Seconds from the first sample of the recording now (after cuts), for the chart.
    double firstTimestamp() const;
    const MotionSeries& series() const { return series_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void layOutReport(int width);
    // Shows or hides the report options; the session's area makes room for them.
    void showReportOptions(bool shown);
    void applyRecording(const std::filesystem::path& url, RecordingReadResult read);
    void recordingChanged();  // the series again, the axis cache out of date
    QPushButton* makeSegmentButton(std::size_t index);
    void buildQuickHelp();
    // Horizontal scrolling at `at` (screen coordinates) moves the cursor when over the chart.
    bool scrollCursor(QPoint at, QPoint angleDelta);
    void writeSessionFile(const smartAlldata_v4& session, const std::filesystem::path& target, bool ask);

    MotionSeries series_;
    AxisRangeCache axisCache_;
    std::uint64_t dataVersion_ = 0;
    int pendingLoads_ = 0;
    std::uint64_t loadGeneration_ = 0;
};

}  // namespace gt::boatmotion
