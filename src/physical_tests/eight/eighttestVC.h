#pragma once
// The figure-eight test screen "eighttest": imports the timed runs of a test from a legacy split
// archive (one row per run, with its boat-motion series and turn peaks), shows them in the
// splits table and the chosen run's summary, plays the run's video at each split with the
// boat-motion chart beside it, and opens the results window "results8" and the chart window
// "chart". Everything is driven from the keyboard (never while a field has the focus):
//   I import, Up/Down choose the athlete, Left/Right the split, Return/Space play or pause,
//   Escape full screen, / prints the chosen run's right-turn peaks.
// One class over eighttestVC_*.cpp: set-up here, the import, the playback and the tables.
#include <QStringList>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/view_controller.h"
#include "kit/boatmotion/motion_chart.h"
#include "physical_tests/eight/datafor8.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableView;

namespace gt {
class HighlightHeaderView;
}
namespace gt::boatmotion {
class VideoFollower;
}

namespace gt::eight {

class SplitsTableModel;
class SummaryTableModel;

// The sixteen chart series: key, colour (fixed RGB of the named colours) and, for the nine
// sensor series, the record field shown while its button is on.
struct SensorSeries {
    const char* key;
    QColor color;
    std::vector<double> datafor8::*field;  // null: no data
};
const std::array<SensorSeries, 16>& sensorSeries();

class eighttestVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit eighttestVC(QWidget* parent = nullptr);
    ~eighttestVC() override;

    void viewDidLoad() override;

    // ---- Import (eighttestVC_import.cpp) ----
    void importEightTest();  // asks for the file
    void importEightTestFile(const QString& path);

    // ---- Playback (eighttestVC_playback.cpp) ----
    bool handleKey(QKeyEvent* event);
    void chooseAthlete(int step);  // -1 Up, +1 Down
    // Shows the chosen run's video at the split: read off the screen's thread when it is not the
    // one shown (showPendingSplit or tellVideoNotOpened follows), else sought at once.
    void loadVideoAtSplit(int split);
    void showPendingSplit();
    void tellVideoNotOpened(const QString& path, const QString& reason);
    CMTime videoTimeForSplit(int split) const;
    void togglePlayback();
    void timerAction();
    void updateSensorChart();
    // The chart of the chosen run around video time t (what updateSensorChart draws).
    void drawSensorChart(double t);

    // ---- Tables (eighttestVC_tables.cpp) ----
    void singleClickOnTable(int column);     // a header click of the splits table
    void singleClickOnTableDos(int column);  // a header click of the summary table
    void fullresultsA();
    void highlightSplitColumn(int split);
    // The row selected in the splits table, -1 for none.
    int selectedRow() const;
    Datafor8Ref selectedRun() const;
    void reloadTables();

    // Outlets.
    boatmotion::VideoFollower* eightplayer = nullptr;
    boatmotion::MotionChart* chartView = nullptr;
    QTableView* splitsTV = nullptr;
    QTableView* dataTV = nullptr;
    HighlightHeaderView* splitsHeader = nullptr;
    std::array<QCheckBox*, 9>
        seriesButtons{};  // xacceB, yacceB, zacceB, xrotB, yrotB, zrotB, pitchB, rollB, yawB
    QPushButton* fullresultsB = nullptr;
    QLabel* statusL = nullptr;  // why the chosen run's video is not shown, when it is not
    SplitsTableModel* splitsModel = nullptr;
    SummaryTableModel* dataModel = nullptr;

    std::vector<Datafor8Ref> alldata;
    std::optional<std::filesystem::path> folderpath;
    double startdate = 0;  // seconds since 2001: the loaded video's recording start
    // The split to show once the video being opened is, and what to say beside it.
    struct PendingVideo {
        int split = 1;
        QStringList problems;
        QString videoName;
    };
    std::optional<PendingVideo> pendingVideo_;
    bool isimported = false;
    bool minfirst = false;
    QStringList values;
    int totalsplits = 5;
    int n = -1;
    int si = 1;
    int selerow1 = -1;

private:
    void buildLayout();
    void openChart(const QString& columnId);
    // The chart's columns of the chosen run, built once per run and recording start.
    struct ChartColumns {
        const datafor8* run = nullptr;
        double start = 0;
        boatmotion::Column x;
        std::array<boatmotion::Column, 9> y;
        std::array<boatmotion::Extremes, 9> extremes;
    };
    const ChartColumns& chartColumns(const datafor8& run);
    ChartColumns columns_;
};

}  // namespace gt::eight
