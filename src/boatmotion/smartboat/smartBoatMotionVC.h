#pragma once
// The smart-boat motion screen "boatMotion": per-stroke metrics of boat-motion sessions over
// time or distance, the boat's position on the GPS track at the time cursor, the turns of the
// opened sessions, power-meter samples from a CSV file, and a grid comparing sessions.
//
// Keys (never while a field has the focus): Right/Left move the cursor 0.4 s (time axis),
// O imports a power-meter CSV, Ctrl+I opens sessions, Ctrl+N opens the boat-motion analyzer.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <filesystem>
#include <vector>

#include "app/helpers/segmented_control.h"
#include "app/view_controller.h"
#include "boatmotion/smartboat/distance_metrics.h"
#include "boatmotion/smartboat/power_meter_import.h"
#include "boatmotion/smartboat/session_loading.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/series_button_bar.h"
#include "platform/map/track_map_view.h"

class QKeyEvent;
class QWheelEvent;

namespace gt::boatmotion {

struct rotData {
    QPushButton* but = nullptr;
    map::GeoCoordinate loca;
    smartRotation rotinfo{};
};

class smartBoatMotionVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit smartBoatMotionVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // ---- set-up (smartBoatMotionVC_setup.cpp)
    void setUpMotionScreen();
    bool handleMotionKey(QKeyEvent* event);
    void cycleSeriesButton(int index);

    // ---- sessions (smartBoatMotionVC_sessions.cpp)
    void openSessionFiles();
    void loadSessionFiles(const QStringList& paths);
    void athTVSelectionChanged();
    int nearestStrokeIndex(double seconds);
    int nearestGPSIndex(double seconds);
    void choosePowerMeterCSV();
    bool importPowerMeterCSV(const QString& path);
    void openAnalyzer();

    // ---- map (smartBoatMotionVC_map.cpp)
    void showTrack(const smartAlldata_v4& session);
    void updateMapMarker();
    void rotbutfunc(int tag);

    // ---- charts (smartBoatMotionVC_charts.cpp)
    void drawTimeCharts();
    void drawDistanceCharts();
    void xAxisSCA();
    void xAxisChoiceSCA();
    void controlSliderA();
    void moveCursor(double delta);
    void gapEdited(const QString& text);

    // ---- summary (smartBoatMotionVC_summary.cpp)
    void buildSummaryTable();
    void showSegmentInfo();

    double sliderSeconds() const;
    void setSliderSeconds(double seconds);
    double sliderMaximum() const;
    std::vector<int> selectedRows() const;
    QStringList legendTexts() const;             // the legend strip's texts, in order
    QString sessionName(std::size_t row) const;  // file name without its extension

    // Outlets.
    QLabel* backgroundIV = nullptr;
    MotionChart* chartView = nullptr;
    QWidget* chartSubView = nullptr;
    map::TrackMapView* mapView = nullptr;
    QSlider* controlSlider = nullptr;  // hundredths of a second
    SeriesButtonBar* buttonsView = nullptr;
    SegmentedControl* xAxisChooseSC = nullptr;
    SegmentedControl* xAxisSC = nullptr;
    QLineEdit* segmentXaxisgapTF = nullptr;
    QWidget* summaryV = nullptr;
    QTableWidget* athTV = nullptr;
    QTableWidget* rotTV = nullptr;
    QPushButton* analyzeB = nullptr;
    QPushButton* importCSVB = nullptr;
    QLineEdit* clockOffsetTF = nullptr;
    QLabel* gapL = nullptr;          // names segmentXaxisgapTF
    QLabel* clockOffsetL = nullptr;  // names clockOffsetTF
    QLabel* hintL = nullptr;

    // State.
    std::vector<smartAlldata_v4> thedatas;
    std::vector<double> thedatasDis;
    std::vector<std::filesystem::path> thedataURLs;
    std::vector<segmentStruct> segmentSummary;
    std::vector<smartMetersData> thedataMeters;
    double xAxisGap = 20;
    std::vector<rotData> rotationofAthlete;
    PowerMeterSamples rokpower;
    int selectedAthlete = -1;
    int index1 = 0;
    std::int64_t currentSegment = 1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layOut();
    void reloadSessionsTable();
    void reloadTurnsTable();
    void refreshSelectedSessionData();
    // The legend strip: one item per curve.
    void clearLegend();
    void addLegendItem(QString text, const QColor& color, bool empty = false);
    int legendX_ = 25;
    int legendRows_ = 1;
};

}  // namespace gt::boatmotion
