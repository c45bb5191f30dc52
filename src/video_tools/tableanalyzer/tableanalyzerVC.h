#pragma once
// The table analyzer "tableanalyzer": every run of the analysis files a coach drops (or opens
// with Ctrl+I) as one row of the split table, section by section, each time coloured against
// the best of its column; a click on a time opens that section's video in the player window;
// C and the arrows compare two runs in a second table and two stacked players; a right click
// shares or saves a picture of the split table. It only reads analysis files (older layouts are
// upgraded in place by the reader).
//
// Keys (never while a field has the focus), by their place on the keyboard: A and D step the
// players 0.04 s back and forward, S the speed, Return or Space play or pause, Escape full
// screen of the player window (these whatever the modifiers); C comparison and T chronometer
// without modifiers; Ctrl+I opens a file; the arrows on release choose the run and section.
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/view_controller.h"
#include "kit/playback/mode_badge.h"
#include "video_tools/tableanalyzer/split_cells.h"
#include "video_tools/tableanalyzer/table_state.h"

class QKeyEvent;
class QLabel;
class QMenu;
class QTableView;

namespace gt {
class AnalysisDropTarget;
class HighlightHeaderView;
}  // namespace gt

namespace gt::video_tools {

class SplitTableModel;
class tableanalyzerplayerVC;

class tableanalyzerVC : public ViewControllerBase {
    Q_OBJECT
public:
    explicit tableanalyzerVC(QWidget* parent = nullptr);
    ~tableanalyzerVC() override;

    void viewDidLoad() override;

    // Outlets
    AnalysisDropTarget* importDraggingIV = nullptr;
    QWidget* splitsSV = nullptr;  // the split area: its picture is shared
    QTableView* splitsTV = nullptr;
    QWidget* comparisonSV = nullptr;  // hidden outside a comparison
    QTableView* comparisonTV = nullptr;
    QLabel* emptyHintL = nullptr;  // over the empty split table: how runs get in

    // State
    TableAnalyzerState st;
    float rt = 1.0f;                        // the rate of this window's player keys
    analyzer::ModeBadge* speedV = nullptr;  // shown in the player window

    // Loading: Ctrl+I asks for one file; drops hand over files in order.
    void loadAnalysisFile();
    void loadAnalysisFiles(const std::vector<std::filesystem::path>& files);

    // Selection and comparison (the table's clicks and keys).
    void butfunc(int row, const QString& columnId);
    void tableclickaction();
    void moveSelectedRun(int step);
    void moveSelectedSection(int step);
    void highlightSectionHeader();
    void toggleComparison();
    void layoutComparison();

    // The player window, made at the first click and kept for this window.
    tableanalyzerplayerVC* playerWindow() const { return player_.get(); }
    bool playerWindowOpen() const;
    void openPlayerWindow(int run);
    void showSectionInPlayers(int section);
    void togglePlayback();
    void frameStep(double seconds);
    void cycleSpeed();

    // Keys.
    bool handleKeyPress(QKeyEvent* event);
    bool handleKeyRelease(QKeyEvent* event);

    // The picture of the split area and its menu.
    QImage splitsPicture();
    // The menu of a right click at `pos` (screen coordinates), not shown yet; none outside the
    // split area or before a load.
    QMenu* contextMenuAt(const QPoint& pos);
    void AirDropPicture();
    void savepictureto();
    QString sharedPicturePath() const;

    // The two tables' models (tests read them).
    SplitTableModel* splitsModel() const { return splitsModel_; }
    SplitTableModel* comparisonModel() const { return comparisonModel_; }
    HighlightHeaderView* splitsHeader() const { return splitsHeader_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setUpTables();
    void applyLayout();
    void reloadTables();
    void placeTables();
    bool appendFile(const std::filesystem::path& file, splittakerdata031 record);

    CellPrefs cellPrefs_;  // read at each reload
    SplitTableModel* splitsModel_ = nullptr;
    SplitTableModel* comparisonModel_ = nullptr;
    HighlightHeaderView* splitsHeader_ = nullptr;
    std::unique_ptr<tableanalyzerplayerVC> player_;
    std::unique_ptr<QTemporaryDir> pictureFolder_;
};

void registerTableAnalyzerScreens();

}  // namespace gt::video_tools
