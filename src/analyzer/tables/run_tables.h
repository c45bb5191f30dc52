#pragma once
// The run analysis's eleven tables on the screen: a model and a delegate per table, what a
// reload reads from the screen's state and settings, and where a clicked cell or header goes.
// The cells themselves come from cell_values.h; the screen's outlets hold the views.
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyzer/tables/cell_values.h"
#include "analyzer/tables/table_columns.h"
#include "app/preferences/preferences.h"

class QTableView;

namespace gt {
class mainAnalyzerVC;
}

namespace gt::analyzer {

class CellDelegate;
class RunTableModel;

class RunTables : public QObject {
public:
    explicit RunTables(mainAnalyzerVC& screen);
    ~RunTables() override;

    // Gives every table its model and delegate.
    void setUp();
    RunTableModel* model(const QTableView* view) const;
    double rowHeight() const;

    // The splits and comparison tables' columns for the data type, from the session's splits
    // and section titles; reloads the tables when the columns change their meaning.
    void rebuildSplitsColumns(std::int64_t totalsplits, const std::vector<QString>& titles);
    // A table's columns at the widths the data type, the penalties and the zoom give them.
    void applyColumns(QTableView* table, const std::vector<ColumnSpec>& columns);

    // Reloads read the display's settings afresh; the run tables also take the zoom.
    void reloadRunTables();
    void reloadTagTables();
    void reloadTimeLossTables();
    void reloadLinesTable();

    // Clicks arrive as a table's row and column identifier.
    void cellClicked(QTableView* table, int row, const QString& columnId);
    void splitsCellClicked(int row, const QString& columnId);
    void sortByColumn(const QString& columnId);
    // The summary rows and the timer rows, shown or hidden.
    void showhidenopotential();
    void showhideSD();
    void showhidenotimers();
    // The splits table between its fixed-camera view and the splits; the section toggle also
    // shows the line-detection controls with the cameras.
    void toggleFixCamerasView();
    void selectFixCamerasSection();

private:
    void addTable(QTableView* view, std::function<int()> rows,
                  std::function<CellSpec(int, const QString&)> cell, bool selectable,
                  std::vector<ColumnSpec> columns = {});
    void addRunTables();
    void addMarkingTables();
    void addSensorTables();
    // The length of a run's video for its duration cell, read once and off the window's thread:
    // none until it is read, when the duration cells are painted again.
    std::optional<double> videoDuration(const Url& url);
    void takeVideoDuration(const std::string& url, double seconds);

    mainAnalyzerVC& screen_;
    Preferences prefs_;
    std::map<const QTableView*, std::pair<RunTableModel*, CellDelegate*>> models_;
    std::optional<CellContext> cellContext_;
    // Seconds by the video's address; none while being read.
    std::map<std::string, std::optional<double>> videoDurations_;
    bool durationsRepaintAsked_ = false;
    // Two reads at a time: each reads the file's streams, as an open does.
    QThreadPool durationReads_;
};

}  // namespace gt::analyzer
