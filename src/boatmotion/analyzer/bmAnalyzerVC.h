#pragma once
// The boat-motion analyzer "bmAnalyzer": recordings listed by name, laid over each other from
// their first samples in one chart of nine series over a six-second window, the velocity
// estimate of every loaded recording, and a session file written beside each one.
//
// Each window keeps its own recordings and takes the drops that fall on it; Ctrl+N opens
// another, empty one. Files are read on the thread pool, one after the other, and appended in
// the order asked for; a file none of the layouts reads is named in one alert once the load or
// drop is done.
//
// Keys (Ctrl alone; any other modifier does nothing): I import a recording, N a new analyzer,
// V the velocity estimate, S the sample search (console only).
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <deque>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/helpers/drop_target.h"
#include "app/view_controller.h"
#include "boatmotion/analyzer/analyzer_series.h"
#include "formats/upgrade_note.h"
#include "kit/boatmotion/motion_chart.h"
#include "kit/boatmotion/series_button_bar.h"
#include "kit/boatmotion/stepper_field.h"

class QKeyEvent;
class QWheelEvent;

namespace gt::boatmotion {

class bmAnalyzerVC;

// The drop area over the recording list: a folder, or a file whose extension is "gkb" in any case.
class importBMAnalyzerDragImageView final : public DropTarget {
    Q_OBJECT
public:
    importBMAnalyzerDragImageView(bmAnalyzerVC* screen, QWidget* parent);

protected:
    bool acceptsDraggedItem(const DraggedItem& item) const override;
    bool takeDroppedItem(const DraggedItem& item) override;
    std::optional<FolderWalkRule> folderWalkRule() const override { return FolderWalkRule{{"gkb"}, {}}; }

private:
    bmAnalyzerVC* screen_;
};

class bmAnalyzerVC : public ViewControllerBase {
    Q_OBJECT
public:
    static constexpr double chartHalfWindow = 3.0;  // seconds either side of the slider

    explicit bmAnalyzerVC(QWidget* parent = nullptr);

    void viewDidLoad() override;

    // --- set-up (bmAnalyzerVC_setup.cpp) ---
    void setUpAnalyzerScreen();
    bool handleKey(QKeyEvent* event);
    void toggleRecordingShown(std::size_t index);
    void searchSamples();
    bmAnalyzerVC* openNewAnalyzer();
    // The analyzer Ctrl+N opened last from this one.
    bmAnalyzerVC* openedAnalyzer() const { return opened_.data(); }

    // --- loading (bmAnalyzerVC_loading.cpp) ---
    void chooseRecordingToImport();
    // Queues files to be read and appended in this order; one listed or queued already is left
    // out and said to be open.
    void loadRecordings(const std::vector<std::filesystem::path>& files);
    // Queues the recordings the drop's walk found below the folder, in byte order.
    void loadFolder(const std::filesystem::path& folder,
                    const std::vector<std::filesystem::path>& recordings);
    void appendRecording(AnalyzerRecording recording);
    bool isLoading() const { return loading_; }

    // --- chart (bmAnalyzerVC_chart.cpp) ---
    void buildSeriesButtons();
    void cycleAnalyzerSeries(int index);
    void applyAxisFields();
    void redrawAnalyzerChart();
    // False when no loaded recording gives a curve (fewer than 11 samples each): nothing changes.
    bool drawVelocityChart();
    bool showsVelocity() const { return showsVelocity_; }
    std::vector<int> seriesStates() const;
    double sliderSeconds() const;
    void setSliderSeconds(double seconds);
    double sliderMaximum() const;
    void setSliderMaximum(double seconds);

    // --- export (bmAnalyzerVC_export.cpp) ---
    void exportExtraSessions();
    bool isExporting() const { return exporting_; }

    // Outlets.
    QLabel* backgroundIV = nullptr;
    MotionChart* chartView = nullptr;
    QTableWidget* dataTV = nullptr;
    std::vector<QPushButton*> athleteBs;
    SeriesButtonBar* buttonsView = nullptr;  // its buttons are the series buttons, in title order
    QSlider* graphSlider = nullptr;          // milliseconds from a recording's first sample
    importBMAnalyzerDragImageView* importBMIV = nullptr;
    StepperField* xAxisMinS = nullptr;  // its field is xAxisMinTF
    StepperField* xAxisMaxS = nullptr;  // its field is xAxisMaxTF
    QPushButton* exporttestB = nullptr;
    QLabel* legendL = nullptr;  // the drawn data sets' labels in their colours
    QLabel* hintL = nullptr;

    std::vector<AnalyzerRecording> bmdata;
    int selectedGraphButton = -1;

signals:
    void loadsFinished();  // the queue of files ran empty (and its alert, if any, was shown)
    void exportFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void layOut();
    void showLegend();
    int fillLegend(int width);  // the legend's text in lines of `width`; returns its height
    void paintRecordingButton(std::size_t index);
    void startNextLoad();
    void finishLoads();

    struct Failure {
        std::filesystem::path path;
        std::string reason;
    };
    // Whether the file is listed, queued or being read.
    bool isOpenOrQueued(const std::filesystem::path& file) const;
    std::deque<std::filesystem::path> queue_;
    bool loading_ = false;  // something is queued or read
    bool readingFile_ = false;
    std::filesystem::path fileBeingRead_;
    std::vector<Failure> failures_;
    std::vector<LeftOutFile> alreadyOpen_;  // of the loads not yet finished
    int loadedInBatch_ = 0;
    UpgradeNotes notes_;
    struct LegendEntry {
        QColor color;
        QString label;
        bool operator==(const LegendEntry&) const = default;
    };
    std::vector<LegendEntry> legendEntries_;  // the drawn data sets' labels, in drawing order
    bool showsVelocity_ = false;
    bool exporting_ = false;
    QPointer<bmAnalyzerVC> opened_;
};

}  // namespace gt::boatmotion
